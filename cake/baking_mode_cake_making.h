// The baking mode: the filled tin of the chosen shape goes into the oven, the oven runs for ten
// seconds with a buzz every second while the batter fades out and the cake fades in, and the
// off button lights up once it is done. Next leads on, through the loading object, to the
// factory's Modes[6] (the tray picker).
#pragma once

#include <vector>

#include "cake/cake_drag_mode.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class BakingMode_CakeMaking : public CakeModeOf<BakingMode_CakeMaking> {
  ENGINE_CLASS(BakingMode_CakeMaking)
 public:
  using Sprites = std::vector<engine::SpriteRef>;

  Sprites CakeBowl_Sprites, CakeBowlFront_Sprites;  // the tin's back and rim, by shape
  Sprites RoundShapes_Mixtures, HeartShapes_Mixtures, StarShapes_Mixtures;  // raw batter, by fruit
  Sprites Baked_RoundShapes_Mixtures, Baked_HeartShapes_Mixtures, Baked_StarShapes_Mixtures;
  Objects ItemsFaded_Indications;  // [0] tin, [1] oven while the tin is held, [2] on, [3] off
  Objects MainBowl_Ingredients;    // [0] back, [1] batter, [2] rim, [3] bottom, [4] baked cake
  Objects OvenObjects;             // [0] door, [1] on button, [2] off button, [3] glow
  engine::ObjectRef Timer, ClockTimer, Character;
  engine::ObjectRef LoadingObj;
  engine::ObjectRef LoadingBarObj;  // only for StartCookingMode_Gameplay

  void OnStart() override;

  void OvenDoor_ButtonClicked();
  void Item_1_Dragged() override;
  void Enable_OvenOnButton();
  void Oven_OnButtonClicked();
  void SetTimeDelay_Baking();
  void Enable_OvenOffButton();
  void Oven_OffButtonClicked();
  void NextButtonClicked();
  void StartCookingMode_Gameplay();
  void SetOvenSprite() {}

  void SetToolOrders(bool lifted) override;

 protected:
  const Objects& Hints() const override { return ItemsFaded_Indications; }
  const char* HintsField() const override { return "ItemsFaded_Indications"; }

 private:
  engine::Routine TimeDelay_Baking();
  engine::Routine PlayVibration();
  engine::GameObject* Layer(int i) const;
  engine::GameObject* OvenPart(int i) const;
};

}  // namespace game
