// Turns one JSON entry of assets/sounds.json into a SoundEntry.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/sound_entry.h"

namespace content {

// Reads `value` into *out; false when it names no sound that can be made. Problems are appended.
bool ReadSoundEntry(const nlohmann::json& value, SoundEntry* out, std::vector<std::string>* problems);

// Whether id can be a file name on every platform: letters, digits, '_' and '-'.
bool IsSafeSoundId(const std::string& id);

}  // namespace content
