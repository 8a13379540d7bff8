// A behaviour that speaks through an audio source it adds to its own object: the guide, the
// party. An object that already plays a sound of its own keeps it; the speaker is told once.
#pragma once

#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class OwnVoice {
 public:
  // Plays `clip` on `object`'s audio source, adding one the first time; false, with one log
  // line naming `who`, when the object came with an audio source of its own.
  bool Play(engine::GameObject& object, engine::SoundRef clip, std::string_view who);

 private:
  bool checked_ = false, shared_ = false;
};

}  // namespace game
