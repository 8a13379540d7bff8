// The scene reader on any bytes: each input is a scene file, read, checked and, when it is
// accepted, played for half a second.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fuzz/fuzz_runtime.h"

namespace {

// The scene a file says it is, so that an input made from a shipped scene passes the name check
// and its objects are read; "Fuzz" otherwise.
std::string SceneNameIn(const std::string& text) {
  const size_t key = text.find("\"scene\"");
  const size_t open = key == std::string::npos ? key : text.find('"', key + 7);
  const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
  std::string name = close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "Fuzz";
  return name.empty() || name.size() > 64 ? "Fuzz" : name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "scene-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  app::GameRuntime& runtime = fuzzing::Runtime();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = folder / (SceneNameIn(text) + ".json");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }
  if (runtime.Load(file.string()).empty()) runtime.FixedFrames(30);
  std::filesystem::remove(file);
  return 0;
}
