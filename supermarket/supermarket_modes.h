// The supermarket's modes, one shown at a time. A mode's "ShowMode_NextMode" tween ends by
// asking for the next one here, so the order of the modes is the scene's list.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class SupermarketModes : public engine::Behaviour {
  ENGINE_CLASS(SupermarketModes)
 public:
  std::vector<engine::ObjectRef> Modes;
  void ShowMode(int index);  // shows Modes[index] and hides every other mode
};

}  // namespace game
