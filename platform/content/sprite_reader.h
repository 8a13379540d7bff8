// Turns one JSON entry of assets/sprites.json into a SpriteEntry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/sprite_entry.h"

namespace content {

// Reads `value` into *out. Returns false when the entry cannot be drawn at all; every problem
// (including harmless ones such as an unknown key) is appended to *problems.
// A relative path to an .svg file that stays inside the folder it is read from.
bool IsAssetSvgPath(std::string_view path);

bool ReadSpriteEntry(const nlohmann::json& value, SpriteEntry* out, std::vector<std::string>* problems);

}  // namespace content
