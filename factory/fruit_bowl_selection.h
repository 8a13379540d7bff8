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
  static inline FruitBowlSelection* instance = nullptr;

  std::vector<engine::ObjectRef> Items;                // not used by the code
  std::vector<engine::ObjectRef> FruitItems_OkButons;  // the tick on each fruit, by fruit number - 1
  engine::ObjectRef NextButton;
  std::vector<engine::ObjectRef> rewardIcons;          // the video badge on each fruit

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;

  void SetEnabledFalse_FruitItems_OkButtons();  // hides every tick
  void NextButton_FruitItemClicked();
};

}  // namespace game
