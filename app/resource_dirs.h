// Where the game finds its scenes and assets: next to an installed program, in the source
// tree it was built from, or where the environment says.
#pragma once

#include <filesystem>
#include <string>

namespace app {

// ICECREAM_<WHAT>_DIR from the environment, then <program dir>/../share/icecream/<what>,
// then the source tree the program was built from. Empty when none exists.
std::filesystem::path FindResourceDir(const std::string& what);

}  // namespace app
