// The engine log: one process-wide list of lines that tests and the debug overlay can drain,
// optionally echoed to stderr. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

class Log {
 public:
  // Lines kept between drains; beyond this the oldest are dropped so a chatty fault can't eat memory.
  static constexpr size_t kMaxLines = 10000;

  static void Info(std::string_view line);                   // writes an informational line
  static void Warning(std::string_view line);                // writes a warning line
  static void Error(std::string_view line);                  // writes an error line
  static void Write(LogLevel level, std::string_view line);  // writes a line at the given level
  // Writes the line only the first time `key` is seen, so a fault hit every frame is reported once.
  static void Once(std::string_view key, LogLevel level, std::string_view line);
  static std::vector<std::string> Drain();  // returns the lines since the last drain, oldest first, and clears them
  static void SetEcho(bool echo);           // whether lines also go to stderr as "[info] text" (default on)
  static void Reset();                      // forgets lines and once-keys and turns echo back on (for tests)
};

}  // namespace engine
