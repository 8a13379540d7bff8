// The fruit-bowl picker, last page of the mixing mode's fruit popup: a row of fruits, each with
// a tick when chosen and a video badge while locked. Its Next closes the popup and puts the
// chosen fruit over the big bowl.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class FruitBowlSelection : public engine::Behaviour {
  ENGINE_CLASS(FruitBowlSelection)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<FruitBowlSelection> instance;

  std::vector<engine::ObjectRef> Items;                // not used by the code
  std::vector<engine::ObjectRef> FruitItems_OkButons;  // the tick on each fruit, by fruit number - 1
  engine::ObjectRef NextButton;
  std::vector<engine::ObjectRef> rewardIcons;          // the video badge on each fruit

  void OnCreated() override { instance = this; }

  void SetEnabledFalse_FruitItems_OkButtons();  // hides every tick
  void NextButton_FruitItemClicked();
};

}  // namespace game
