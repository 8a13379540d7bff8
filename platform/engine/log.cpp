/*
 * Collects log lines in one bounded, process-wide buffer and can copy them to stderr. Write and
 * Once take the mutex and then share Append, so the echo and the buffer get lines in the same
 * order. Drain empties the buffer but leaves the once-keys, which last until Reset.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <deque>
#include <iterator>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;
  std::set<std::string, std::less<>> once_keys;
  bool echo = true;
};

LogState& State() {
  // C++ runs this initialiser exactly once, even when several threads make the first call
  // together.
  static LogState* state = new LogState();  // never destroyed: static destructors may still log
  return *state;
}

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo: return "info";
    case LogLevel::kWarning: return "warning";
    case LogLevel::kError: return "error";
  }
  return "info";
}

// Caller holds the mutex.
void Append(LogState& s, LogLevel level, std::string_view line) {
  if (s.echo) {
    // One write per line so lines from different processes don't interleave mid-line.
    const std::string echoed = "[" + std::string(LevelTag(level)) + "] " + std::string(line) + "\n";
    std::fwrite(echoed.data(), 1, echoed.size(), stderr);
  }
  s.lines.emplace_back(line);
  while (s.lines.size() > Log::kMaxLines) s.lines.pop_front();
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::kInfo, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::kWarning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::kError, line); }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  Append(s, level, line);
}

void Log::Once(std::string_view key, LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The key alone decides: a second call with the same key is dropped even if its level or text
  // differs.
  if (!s.once_keys.emplace(key).second) return;
  Append(s, level, line);
}

std::vector<std::string> Log::Drain() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Moves the strings out instead of copying them; the emptied shells stay in the deque until the
  // clear below.
  std::vector<std::string> out(std::make_move_iterator(s.lines.begin()),
                               std::make_move_iterator(s.lines.end()));
  s.lines.clear();
  return out;
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Log::Reset() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
  s.once_keys.clear();
  s.echo = true;
}

}  // namespace engine
