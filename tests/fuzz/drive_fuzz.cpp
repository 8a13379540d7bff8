// The drive protocol on any bytes: each line of an input is a command to one running game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/drive_session.h"
#include "tests/fuzz/fuzz_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static app::DriveSession* session = [] {
    auto* s = new app::DriveSession(fuzzing::Runtime());
    s->HandleLine(R"({"cmd": "load", "scene": "MainMenu"})");
    return s;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  for (int lines = 0; start <= text.size() && lines < 16; ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // A quit would only end the session's answers; everything else is fair.
    if (line.find("quit") == std::string::npos) session->HandleLine(line);
    start = end + 1;
  }
  return 0;
}
