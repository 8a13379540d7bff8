#include "platform/engine/data_dir.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kAppFolder = "icecream-factory";

// An unset, empty or relative variable is ignored: a relative data home would move the saves
// whenever the game is started from another folder.
const char* AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return nullptr;
  return value;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / kAppFolder;
  if (const char* home = AbsoluteEnv("HOME")) {
    return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
  }
  return std::filesystem::path(".") / "data";
}

}  // namespace engine
