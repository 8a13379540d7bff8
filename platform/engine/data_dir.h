// Where the game keeps its saved files on a desktop.
#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/icecream-factory, else $HOME/.local/share/icecream-factory, else ./data.
std::filesystem::path DefaultDataDir();

}  // namespace engine
