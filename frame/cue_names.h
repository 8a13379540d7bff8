// Which bank and index a cue object sits at, so that scripted play can report sounds the way
// the game names them ("OtherzSounds"[12]).
#pragma once

#include <optional>
#include <string>

#include "platform/engine/object_id.h"

namespace game {

struct CueName {
  std::string bank;
  int index = 0;
};

std::optional<CueName> NameCue(engine::ObjectId cue);  // none when the object is in no bank

}  // namespace game
