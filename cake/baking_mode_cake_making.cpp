/*
 * Runs the baking step as a chain of handlers, most of them registered by name at the end. OnStart
 * dresses the tin from the saved shape and the selected fruit; dropping the tin starts its tweens
 * into the oven. The on button then starts the colour tweens, the cooking sound and two routines:
 * one counts down to the off button, the other buzzes until stopped. Button colliders keep the
 * order: each is enabled when its step is due and disabled when pressed. The off button ends the
 * sound and the routines and shows Next.
 */
#include "cake/baking_mode_cake_making.h"

#include "cake/saved_cake_choices.h"
#include "factory/bowl_mode_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/loading_bar.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/device.h"
#include "platform/engine/world.h"

namespace game {
namespace {

constexpr float kBakeSeconds = 10;   // the oven's timer
constexpr float kSettleSeconds = 1;  // from the timer's end until Off can be pressed
constexpr int kTrayPicker = 6;       // the factory's Modes entry after baking
// Each order list given to SetLayerOrders below has this many values, one per entry of
// MainBowl_Ingredients; change them together.
constexpr int kTinLayers = 5;

using B = BakingMode_CakeMaking;
using S = SoundController;

// Where the raw batter and the baked cake sit in each tin, and which images they take.
struct TinLayout {
  engine::Vec3 batter_at;
  float batter_scale;
  // A pointer to member lets this constant table name a list before any mode exists; OnStart
  // applies it with this->*.
  B::Sprites B::*batter;
  // The same list's name as text, passed to ListName. It must be kept in step with the pointer
  // above.
  const char* batter_field;
  engine::Vec3 cake_at;
  float cake_scale;
  B::Sprites B::*cake;
  const char* cake_field;
};

// Indexed by the saved shape, so the rows must stay in the order round, heart, star.
const TinLayout kTins[kCakeShapes] = {
    {{-0.1f, -3.4f, 0}, 1, &B::RoundShapes_Mixtures, "RoundShapes_Mixtures",
     {-0.23f, -1.3f, 0}, 0.9f, &B::Baked_RoundShapes_Mixtures, "Baked_RoundShapes_Mixtures"},
    {{0.18f, -3.4f, 0}, 1, &B::HeartShapes_Mixtures, "HeartShapes_Mixtures",
     {-0.02f, -1.29f, 0}, 1, &B::Baked_HeartShapes_Mixtures, "Baked_HeartShapes_Mixtures"},
    {{-0.05f, -2.65f, 0}, 0.98f, &B::StarShapes_Mixtures, "StarShapes_Mixtures",
     {-0.02f, -1.39f, 0}, 1, &B::Baked_StarShapes_Mixtures, "Baked_StarShapes_Mixtures"},
};

// Skips a missing object, so the rest of the layout is still set up.
void Place(engine::GameObject* o, engine::Vec3 at, float scale) {
  if (!o) return;
  o->SetLocalPosition(at);
  o->SetLocalScale({scale, scale, 0});
}

}  // namespace

void BakingMode_CakeMaking::OnStart() {
  // This flag is static and outlives a mode, so it is cleared here lest an earlier drag carry
  // over.
  GameManager_F_Live::Item_1_Dragged = false;
  const int shape = SavedCakeShape(world());
  ShowSpriteAt(Layer(0), CakeBowl_Sprites, shape, ListName("CakeBowl_Sprites"));
  ShowSpriteAt(Layer(2), CakeBowlFront_Sprites, shape, ListName("CakeBowlFront_Sprites"));
  const TinLayout& tin = kTins[shape];
  // The selection counts from 1 and the sprite lists from 0: fruit 1 takes entry 0.
  const int fruit = GameManager_F_Live::FruitSelected_IceCreamMakng - 1;
  Place(Layer(1), tin.batter_at, tin.batter_scale);
  ShowSpriteAt(Layer(1), this->*tin.batter, fruit, ListName(tin.batter_field));
  // The baked cake gets its place and image now, so switching the oven on needs just the colour
  // tweens.
  Place(Layer(4), tin.cake_at, tin.cake_scale);
  ShowSpriteAt(Layer(4), this->*tin.cake, fruit, ListName(tin.cake_field));
}

// The button is disabled by the same press that opens the door, so a second press does not restart
// the tween.
void BakingMode_CakeMaking::OvenDoor_ButtonClicked() {
  DisableButton(OvenPart(0));
  RestartSceneTween(OvenPart(0), "Open_OvenDoor");
}

// Both sets keep the same stacking: bottom, back, batter, rim. The batter and the baked cake share
// an order (63 or 17) because one replaces the other in the same place.
void BakingMode_CakeMaking::SetToolOrders(bool lifted) {
  if (lifted) SetLayerOrders(MainBowl_Ingredients, ListName("MainBowl_Ingredients"), {62, 63, 64, 61, 63});
  else SetLayerOrders(MainBowl_Ingredients, ListName("MainBowl_Ingredients"), {15, 17, 20, 9, 17});
}

void BakingMode_CakeMaking::Item_1_Dragged() {
  engine::GameObject* tin = Tool();
  // Snaps the tin to a fixed point, so its way into the oven looks the same wherever it was let
  // go.
  if (tin) tin->SetLocalPosition({-0.25f, -0.6f, 0});
  // 51 to 54 lies between the resting orders (9 to 20) and the lifted ones (61 to 64), with the
  // stacking unchanged.
  SetLayerOrders(MainBowl_Ingredients, ListName("MainBowl_Ingredients"), {52, 53, 54, 51, 53});
  RestartSceneTween(tin, "Move_BowlInOven");
  RestartSceneTween(tin, "Scale_BowlInOven");
  SetShown(Hint(0), false);
  SetShown(Hint(1), false);
  PlayTaskParticles({5});
  PlayCues({{&S::ParticlesSounds, 7}});
}

// Makes the on button pressable. No method here calls it; it is reached through its registered
// name.
void BakingMode_CakeMaking::Enable_OvenOnButton() {
  SetColliderEnabled(OvenPart(1), true);
  SetShown(Hint(2), true);
}

void BakingMode_CakeMaking::Oven_OnButtonClicked() {
  SetShown(OvenPart(3), true);
  // Without this a second press would start another countdown and another buzzing loop beside the
  // first.
  SetColliderEnabled(OvenPart(1), false);
  SetShown(Timer.get(), true);
  SetShown(ClockTimer.get(), true);
  RestartSceneTween(ClockTimer.get(), "MoveIn_ClockTimer");
  SetShown(Hint(2), false);
  // Fades layer 1 out while layer 4 fades in; OnStart has already given both the same fruit.
  RestartSceneTween(Layer(1), "ColorOff_UnBakedDough");
  RestartSceneTween(Layer(4), "ColorOn_BakedDough");
  SetTimeDelay_Baking();
  PlayCues({{&S::CookingSounds, 41}});
  StartRoutine(PlayVibration());
}

// A plain void wrapper that can be registered as a method, while the routine itself stays private.
void BakingMode_CakeMaking::SetTimeDelay_Baking() { StartRoutine(TimeDelay_Baking()); }

// The off button comes 10 + 1 = 11 seconds after the oven is switched on. The routine runs on its
// own, so the click handler returns at once.
engine::Routine BakingMode_CakeMaking::TimeDelay_Baking() {
  co_await engine::WaitSeconds(kBakeSeconds);
  SetShown(Timer.get(), false);
  co_await engine::WaitSeconds(kSettleSeconds);
  Enable_OvenOffButton();
}

engine::Routine BakingMode_CakeMaking::PlayVibration() {
  // One buzz a second for as long as the oven runs; Off stops every routine of the mode.
  for (;;) {
    // Inside the loop, so this zero wait comes before every buzz; the one-second spacing comes
    // from the wait after it.
    co_await engine::WaitSeconds(0);
    world().device().Vibrate();
    co_await engine::WaitSeconds(1);
  }
}

// The sound and the buzzing go on past this point, until the player presses Off.
void BakingMode_CakeMaking::Enable_OvenOffButton() {
  PlayCues({{&S::OtherzSounds, 23}});
  PlayTaskParticles({5, 1});
  SetShown(Hint(3), true);
  SetColliderEnabled(OvenPart(2), true);
}

void BakingMode_CakeMaking::Oven_OffButtonClicked() {
  SetShown(OvenPart(3), false);
  SetShown(Hint(3), false);
  SetColliderEnabled(OvenPart(2), false);
  RestartSceneTween(Character.get(), "MoveOff_Character");
  PlayCues({{&S::OtherzSounds, 37}, {&S::VoiceSounds, 9}});
  PlayTaskParticles({9, 10});
  SetShown(NextButton.get(), true);
  // Must name the same list and index that Oven_OnButtonClicked played, or the cooking sound would
  // run on.
  StopCue(&S::CookingSounds, 41);
  // Ends PlayVibration, which has no exit of its own.
  StopAllRoutines();
}

void BakingMode_CakeMaking::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  DisableButton(NextButton.get());
  RestartSceneTween(NextButton.get(), "MoveOut_NextButton");
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  // Without a factory instance the target is null rather than a read through a null pointer.
  ShowLoadingThenObject(LoadingObj.get(), factory ? factory->ModeAt(kTrayPicker) : nullptr);
}

// The same hand-over as NextButtonClicked, but through LoadingBarObj and to the factory's
// DecorationMode.
void BakingMode_CakeMaking::StartCookingMode_Gameplay() {
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  ShowLoadingThenObject(LoadingBarObj.get(), factory ? factory->DecorationMode.get() : nullptr);
}

engine::GameObject* BakingMode_CakeMaking::Layer(int i) const {
  return EntryOf(MainBowl_Ingredients, i, ListName("MainBowl_Ingredients"));
}

engine::GameObject* BakingMode_CakeMaking::OvenPart(int i) const {
  return EntryOf(OvenObjects, i, ListName("OvenObjects"));
}

ENGINE_DEFINE_CLASS(BakingMode_CakeMaking, CakeDragMode, c) {
  // Lists by shape need all three shapes; lists by fruit at least the first fruit, the default.
  c.List("CakeBowl_Sprites", &B::CakeBowl_Sprites, kCakeShapes);
  c.List("CakeBowlFront_Sprites", &B::CakeBowlFront_Sprites, kCakeShapes);
  c.List("RoundShapes_Mixtures", &B::RoundShapes_Mixtures, 1);
  c.List("HeartShapes_Mixtures", &B::HeartShapes_Mixtures, 1);
  c.List("StarShapes_Mixtures", &B::StarShapes_Mixtures, 1);
  c.List("Baked_RoundShapes_Mixtures", &B::Baked_RoundShapes_Mixtures, 1);
  c.List("Baked_HeartShapes_Mixtures", &B::Baked_HeartShapes_Mixtures, 1);
  c.List("Baked_StarShapes_Mixtures", &B::Baked_StarShapes_Mixtures, 1);
  // The minimum covers the highest index used: hints 0 to 3 here, and oven parts 0 to 3 below.
  c.List("ItemsFaded_Indications", &B::ItemsFaded_Indications, 4);
  c.List("MainBowl_Ingredients", &B::MainBowl_Ingredients, kTinLayers);
  c.List("OvenObjects", &B::OvenObjects, 4);
  c.Field("Timer", &B::Timer);
  c.Field("ClockTimer", &B::ClockTimer);
  c.Field("Character", &B::Character);
  c.Field("LoadingObj", &B::LoadingObj);
  c.Field("LoadingBarObj", &B::LoadingBarObj);
  // These strings are what scene data binds to, so renaming one means changing the scenes as well.
  c.Method("OvenDoor_ButtonClicked", &B::OvenDoor_ButtonClicked);
  c.Method("Enable_OvenOnButton", &B::Enable_OvenOnButton);
  c.Method("Oven_OnButtonClicked", &B::Oven_OnButtonClicked);
  c.Method("SetTimeDelay_Baking", &B::SetTimeDelay_Baking);
  c.Method("Enable_OvenOffButton", &B::Enable_OvenOffButton);
  c.Method("Oven_OffButtonClicked", &B::Oven_OffButtonClicked);
  c.Method("NextButtonClicked", &B::NextButtonClicked);
  c.Method("StartCookingMode_Gameplay", &B::StartCookingMode_Gameplay);
  c.Method("SetOvenSprite", &B::SetOvenSprite);
}

}  // namespace game
