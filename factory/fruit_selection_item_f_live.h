// One fruit button on the racks of the fruit popup. Fruits here are never locked: the tap
// chooses at once.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class Fruits_ItemSelection_F_Live : public engine::Behaviour {
  ENGINE_CLASS(Fruits_ItemSelection_F_Live)
 public:
  int index = 1;  // the fruit's number, 1 to 6
  engine::ComponentRef<engine::ParticleSystem> Particle1, Particle2;
  std::vector<engine::ObjectRef> rewardIcons;  // not used by the code

  void RewarVideoAdButtonClicked_FruitSelection();  // the tap: this fruit is the one to cut
  void ItemSelected() {}
};

}  // namespace game
