/*
 * Builds a list of candidate folders for one kind of resource, best first, and returns the first
 * that is a directory, so a candidate that does not exist gives way to the next.
 */
#include "app/resource_dirs.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace app {
namespace {

// An unreadable link gives an empty path, which leaves the installed folder out of the search.
std::filesystem::path ProgramDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path FindResourceDir(const std::string& what) {
  // "scenes" gives ICECREAM_SCENES_DIR; a variable set to nothing counts as not set.
  std::string env = "ICECREAM_" + what + "_DIR";
  std::transform(env.begin(), env.end(), env.begin(), [](unsigned char c) { return std::toupper(c); });
  std::vector<std::filesystem::path> candidates;
  if (const char* dir = std::getenv(env.c_str()); dir && *dir) candidates.emplace_back(dir);
  if (const auto exe = ProgramDir(); !exe.empty()) candidates.push_back(exe / ".." / "share" / "icecream" / what);
  candidates.push_back(std::filesystem::path(ICECREAM_SOURCE_DIR) / what);
  for (const auto& c : candidates) {
    std::error_code ec;
    if (std::filesystem::is_directory(c, ec)) return std::filesystem::weakly_canonical(c, ec);
  }
  return {};
}

}  // namespace app
