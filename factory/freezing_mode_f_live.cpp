/*
 * Runs the freezing step as a chain of small methods that are mostly reached by name through the
 * class table at the end. Only the waiting part is chained in code: pressing On starts Freeze, and
 * Freeze ends by enabling Off. The methods do not check that an earlier step has run. The order
 * holds because a step enables the control for the next one and a pressed control is switched off
 * at once. The fruit and freezer chosen earlier come from GameManager_F_Live and the saved
 * preferences, and are read once at the start.
 */
#include "factory/freezing_mode_f_live.h"

#include "factory/bowl_mode_steps.h"
#include "frame/scene_tween_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/mode_tweens.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/saved_keys.h"
#include "frame/list_at.h"

namespace game {
namespace {

constexpr float kFreezeSeconds = 10;  // the freezer's timer
constexpr float kSettleSeconds = 1;   // from the timer's end until Off can be pressed

}  // namespace

using S = SoundController;

void FreezingMode_F_Live::OnStart() {
  // The flag is class-wide, so a value set before this object existed would still stand without
  // this line.
  GameManager_F_Live::Item_1_Dragged = false;
  // Fruits are numbered from 1 and the sprites from 0: fruit 3 takes Fruits_MixingAnims[2].
  ShowSpriteAt(EntryOf(*this, MainBowl_Ingredients, 1), Fruits_MixingAnims,
               GameManager_F_Live::FruitSelected_IceCreamMakng - 1, "FreezingMode_F_Live.Fruits_MixingAnims");
  DressChosenBowl(world(), IceCreamBowl.get(), IceCreamBowl_FrontImage.get());
  // The freezer pictures belong to the factory controller. The lookup comes after the mixture and
  // the bowl, so those two are dressed even when no controller is live.
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  if (!factory) {
    engine::Log::Once("no-factory-controller:freezer", engine::LogLevel::kError,
                      "no IceCreamMaking_F_Live is live: the freezer keeps the images it has");
    return;
  }
  // One saved number picks both the body and the door, so the two sprite lists must keep the same
  // order. Unlike the fruit number it is used as it is, without subtracting 1.
  const int freezer = ReadKey(world().prefs(), keys::kFreezerChoice);
  ShowSpriteAt(Freezer.get(), factory->IceCreamFreezer_Sprites, freezer,
               "IceCreamMaking_F_Live.IceCreamFreezer_Sprites");
  ShowSpriteAt(FreezerPart(0), factory->IceCreamFreezerDoor_Sprites, freezer,
               "IceCreamMaking_F_Live.IceCreamFreezerDoor_Sprites");
}

void FreezingMode_F_Live::FreezerDoor_ButtonClicked() {
  // Disabled before the tween starts, so a second tap does not restart the opening.
  DisableButton(FreezerPart(0));
  RestartSceneTween(FreezerPart(0), "Open_FreezerDoor");
}

// Ends the bowl's drag. The bowl is first put at a fixed local position, so what follows does not
// depend on where the player let go of it.
void FreezingMode_F_Live::Item_1_Dragged() {
  engine::GameObject* bowl = EntryOf(*this, DragItems, 0);
  if (bowl) bowl->SetLocalPosition({-0.25f, -0.6f, 0});
  // Layers 0, 1 and 2 get orders 52, 53 and 54, while layer 3 gets 51, the lowest of the four.
  SetBowlLayerOrders({52, 53, 54, 51});
  RestartSceneTween(bowl, "Move_BowlInFreezer");
  RestartSceneTween(bowl, "Scale_BowlInFreezer");
  SetShown(Hint(0), false);
  SetShown(Hint(1), false);
  PlayTaskParticles({5});
  PlayCues({{&S::ParticlesSounds, 7}});
}

// Has to be called once the bowl is inside the freezer, as the delivery itself does not enable On.
void FreezingMode_F_Live::Enable_FreezerOnButton() {
  SetColliderEnabled(FreezerPart(1), true);
  SetShown(Hint(2), true);
}

void FreezingMode_F_Live::Freezer_OnButtonClicked() {
  // On goes dead first: a second press would start a second wait, and Off would then be announced
  // twice.
  SetColliderEnabled(FreezerPart(1), false);
  SetShown(Timer.get(), true);
  SetShown(ClockTimer.get(), true);
  RestartSceneTween(ClockTimer.get(), "MoveIn_ClockTimer");
  SetShown(Hint(2), false);
  PlayTaskParticles({7});
  SetTimeDelay_Freezing();
}

// Every call starts another wait and leaves a running one alone, so call it once per freezing.
void FreezingMode_F_Live::SetTimeDelay_Freezing() { StartRoutine(Freeze()); }

// Counted from the start, the timer disappears at 10 seconds and Off becomes usable at 11.
engine::Routine FreezingMode_F_Live::Freeze() {
  co_await engine::WaitSeconds(kFreezeSeconds);
  SetShown(Timer.get(), false);
  co_await engine::WaitSeconds(kSettleSeconds);
  Enable_FreezerOffButton();
}

void FreezingMode_F_Live::Enable_FreezerOffButton() {
  PlayCues({{&S::OtherzSounds, 25}});
  PlayTaskParticles({5, 1});
  SetShown(Hint(3), true);
  SetColliderEnabled(FreezerPart(2), true);
}

// Takes back the hint and the collider that Enable_FreezerOffButton gave, so the ending plays
// once.
void FreezingMode_F_Live::Freezer_OffButtonClicked() {
  SetShown(Hint(3), false);
  SetColliderEnabled(FreezerPart(2), false);
  RestartSceneTween(Character.get(), "MoveOff_Character");
  PlayCues({{&S::OtherzSounds, 37}, {&S::VoiceSounds, 16}});
  PlayTaskParticles({9, 10});
}

void FreezingMode_F_Live::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  SetShown(LoadingObj.get(), true);  // the loading object's next object is the scene's
  // Switched off last, after the loading object is shown, because that object carries the game on
  // from here.
  object().SetActive(false);
}

void FreezingMode_F_Live::SetBowlLayerOrders(std::initializer_list<int> orders) {
  SetLayerOrders(MainBowl_Ingredients, "FreezingMode_F_Live.MainBowl_Ingredients", orders);
}

engine::GameObject* FreezingMode_F_Live::Hint(int i) const {
  return EntryOf(*this, ItemsFaded_Indications, i);
}

engine::GameObject* FreezingMode_F_Live::FreezerPart(int i) const {
  return EntryOf(*this, FreezerObjects, i);
}

// The strings are the names by which fields and methods are reached from outside the code, so odd
// spellings such as DragItem_TargetOjects must match whatever refers to them. The number after a
// list is the least length expected: MainBowl_Ingredients needs 4 because SetBowlLayerOrders is
// given four orders.
ENGINE_DEFINE_CLASS(FreezingMode_F_Live, engine::Behaviour, c) {
  using F = FreezingMode_F_Live;
  c.List("DragItems", &F::DragItems, 1);
  c.List("DragItems_Name", &F::DragItems_Name, 1);
  c.List("DragItem_TargetOjects", &F::DragItem_TargetOjects, 1);
  c.List("MainBowl_Ingredients", &F::MainBowl_Ingredients, 4);
  c.Field("CurrentDragItem_Pivot", &F::CurrentDragItem_Pivot);
  c.List("ItemsFaded_Indications", &F::ItemsFaded_Indications, 4);
  c.Field("Freezer", &F::Freezer);
  c.List("FreezerObjects", &F::FreezerObjects, 3);
  c.List("Fruits_MixingAnims", &F::Fruits_MixingAnims, 1);  // by fruit; the first is the default
  c.Field("Timer", &F::Timer);
  c.Field("ClockTimer", &F::ClockTimer);
  c.Field("Character", &F::Character);
  c.Field("IceCreamBowl", &F::IceCreamBowl);
  c.Field("IceCreamBowl_FrontImage", &F::IceCreamBowl_FrontImage);
  c.Field("LoadingObj", &F::LoadingObj);
  c.Field("Items", &F::Items);
  c.Field("MainBowl", &F::MainBowl);
  c.Field("ProgressBarObj", &F::ProgressBarObj);

  c.Method("FreezerDoor_ButtonClicked", &F::FreezerDoor_ButtonClicked);
  c.Method("Item_1_Dragged", &F::Item_1_Dragged);
  c.Method("Enable_FreezerOnButton", &F::Enable_FreezerOnButton);
  c.Method("Freezer_OnButtonClicked", &F::Freezer_OnButtonClicked);
  c.Method("SetTimeDelay_Freezing", &F::SetTimeDelay_Freezing);
  c.Method("Enable_FreezerOffButton", &F::Enable_FreezerOffButton);
  c.Method("Freezer_OffButtonClicked", &F::Freezer_OffButtonClicked);
  c.Method("NextButtonClicked", &F::NextButtonClicked);
}

}  // namespace game
