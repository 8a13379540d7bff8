/*
 * Closes the picker and hands the chosen fruit to the mixing mode. The number is not kept here: a
 * fruit's tap stores it in GameManager_F_Live and shows Next, so NextButton_FruitItemClicked
 * relies on a choice made before it.
 */
#include "factory/fruit_bowl_selection.h"

#include <string>

#include "frame/scene_tween_steps.h"
#include "factory/mixing_mode_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/log.h"
#include "frame/list_at.h"

namespace game {

void FruitBowlSelection::SetEnabledFalse_FruitItems_OkButtons() { ShowAll(FruitItems_OkButons, false); }

void FruitBowlSelection::NextButton_FruitItemClicked() {
  InterstitialRequestOnNext(world());
  // Next is disabled and hidden before the popup's closing tween, so it cannot be pressed again
  // meanwhile.
  DisableButton(NextButton.get());
  SetShown(NextButton.get(), false);
  RestartSceneTween(&object(), "HideFruitSelectionPopup");
  const int fruit = GameManager_F_Live::FruitSelected_IceCreamMakng;
  if (MixingMode_F_Live* mixing = MixingMode_F_Live::instance) {
    // All single fruits are hidden first so that only the chosen one remains: fruit 2 shows
    // SingleFruits_OBJS[1].
    mixing->SetFalse_AllSingleFruits_OBJS();
    SetShown(EntryOf(*mixing, mixing->SingleFruits_OBJS, fruit - 1), true);
  }
  engine::Log::Info("GameManager.FruitSelected_IceCreamMakng SingleFruits_OBJS: " + std::to_string(fruit));
}

ENGINE_DEFINE_CLASS(FruitBowlSelection, engine::Behaviour, c) {
  using F = FruitBowlSelection;
  c.Field("Items", &F::Items);
  c.List("FruitItems_OkButons", &F::FruitItems_OkButons, 1);  // by fruit number - 1; fruit 1 at least
  c.Field("NextButton", &F::NextButton);
  c.List("rewardIcons", &F::rewardIcons, 1);
  c.Method("SetEnabledFalse_FruitItems_OkButtons", &F::SetEnabledFalse_FruitItems_OkButtons);
  c.Method("NextButton_FruitItemClicked", &F::NextButton_FruitItemClicked);
}

}  // namespace game
