// One fruit of the fruit-bowl picker. A fruit is unlocked when the saved key named exactly as
// its scene object reads 1; a locked fruit asks for a rewarded video, whose reward unlocks and
// chooses it at once.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class FruitBowl_ItemSelection_F_Live : public engine::Behaviour {
  ENGINE_CLASS(FruitBowl_ItemSelection_F_Live)
 public:
  int index = 1;  // the fruit's number, 1-based
  engine::ComponentRef<engine::ParticleSystem> Particle1, Particle2;

  void OnStart() override;

  void ItemSelected();                              // the fruit's button
  void RewarVideoAdButtonClicked_FruitSelection();  // the reward: choose this fruit, unlocked for good

  bool Unlocked() const;
};

}  // namespace game
