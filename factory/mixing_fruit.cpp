// The mixing mode's fruit: the fruit bowl opens the fruit popup, takes the chosen fruit's
// picture, tips the fruit into the big bowl and goes back, and the mixer comes in.
#include "factory/mixing_mode_f_live.h"
#include "frame/scene_tween_steps.h"
#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "frame/sprite_swap.h"

namespace game {
namespace {

using S = SoundController;
constexpr int kFruitBowl = 3;  // its DragItems entry; child 0 is the fruit lying in it

}  // namespace

engine::GameObject* MixingMode_F_Live::ChosenSingleFruit() const {
  return EntryOf(SingleFruits_OBJS, GameManager_F_Live::FruitSelected_IceCreamMakng - 1,
                 "MixingMode_F_Live.SingleFruits_OBJS");
}

void MixingMode_F_Live::FruitBowl_ButtonClicked() {
  SetColliderEnabled(FruitBowl.get(), false);
  SetShown(ChildOf(FruitBowl.get(), 0), false);
  SetShown(FruitSelection_Popup.get(), true);
}

void MixingMode_F_Live::CurrentFruitSelected(int index) {
  const engine::SpriteRef* picture = ListAt(*this, FruitItems_Sprites, index);
  if (!picture) return;
  // The little bowl waits empty until a fruit is picked, so it never shows one not chosen yet.
  engine::GameObject* fruit_in_bowl = ChildOf(DragItem(kFruitBowl), 0);
  SetSprite(fruit_in_bowl, *picture);
  SetShown(fruit_in_bowl, true);
  SetSprite(Ingredient(4), *picture);
}

void MixingMode_F_Live::PlayAnimations_Item3() {
  PlayCues({{&S::OtherzSounds, 33}});
  SetAnimatorEnabled(ChildOf(DragItem(kFruitBowl), 0), true);
  SetAnimatorEnabled(ChosenSingleFruit(), true);
}

void MixingMode_F_Live::RotateFruitBowlAgain() {
  RotateGameObject_At_ZAxis(DragItem(kFruitBowl), 70, 0.5f, 0, engine::Ease::kOutBack, "SetParentOf_SingleFruits");
}

void MixingMode_F_Live::SetParentOf_SingleFruits() {
  engine::GameObject* fruit = ChosenSingleFruit();
  if (!fruit) return;
  SetAnimatorEnabled(fruit, false);
  fruit->SetParent(MainBowl.object().get());  // from now on it moves with the big bowl
}

void MixingMode_F_Live::FruitAnimationCompleted() {
  PlayCues({{&S::OtherzSounds, 27}, {&S::OtherzSounds, 24}});
  PlayTaskParticles({0});
  SetShown(ChildOf(DragItem(kFruitBowl), 0), false);
  RotateGameObject_At_ZAxis(DragItem(kFruitBowl), 0, 1, 0.5f, engine::Ease::kOutBack, "Hide_DragItem4");
}

void MixingMode_F_Live::Hide_DragItem4() {
  if (SoundController* sounds = SoundController::instance) sounds->PlaySoundRadomly();
  PlayCues({{&S::OtherzSounds, 33}});
  RestartSceneTween(EntryOf(*this, Items, 3), "MoveTOOriginalPosition_Item4");
}

void MixingMode_F_Live::SetActiveTrue_Item5() {
  SetShown(EntryOf(*this, Items, 3), false);
  engine::GameObject* mixer = EntryOf(*this, Items, 4);
  SetShown(mixer, true);
  RestartSceneTween(mixer, "Move_Item5_ForDragging");
}

void MixingMode_F_Live::SetFalse_AllSingleFruits_OBJS() { ShowAll(SingleFruits_OBJS, false); }

}  // namespace game
