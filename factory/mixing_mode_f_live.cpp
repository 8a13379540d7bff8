/*
 * Runs the mixing mode from each item's arrival at the bowl to the step that follows it.
 * ItemDelivered sends items 0 to 3 through PlaceInBowl, which poses the item from a table row and
 * names the method to call when its turn ends; the milk and egg steps then go on from callback to
 * callback. The mixer is swapped for its copy in the bowl and starts the bowl's animation. Because
 * steps are linked by name, the strings in the tables and calls must match the methods registered
 * at the end.
 */
#include "factory/mixing_mode_f_live.h"

#include <string>

#include "frame/scene_tween_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_draw_orders.h"
#include "factory/mixing_object_steps.h"
#include "frame/mode_tweens.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/relays.h"
#include "frame/saved_keys.h"

namespace game {
namespace {

using S = SoundController;
constexpr engine::Ease kOutBack = engine::Ease::kOutBack;

// Where items 0 to 3 settle when they reach the bowl, and the turn that pours them in.
struct Placement {
  // The item is moved here at once, before its turn starts.
  engine::Vec3 at;          // local position
  bool rest_orders;         // drawn at the resting orders again
  // Child of the item that is hidden on arrival, such as child 1 of the milk.
  int hidden_child;         // -1: none
  float angle, time, delay;
  // A name, not a pointer, so renaming the method means changing it here and in its registration
  // too.
  const char* then;         // called on this mode when the turn ends
  Cue cue;                  // none when its bank is empty
  int sparkle;              // TaskParticles entry; -1 none
};

// Rows follow the DragItems order: milk, first egg, second egg, fruit bowl. The mixer has no row
// because it is replaced, not tipped.
const Placement kPlacements[] = {
    {{-2.8f, 1.81f, 0}, true, 1, 80, 1, 0, "PlayAnimations_Item1", {&S::OtherzSounds, 24}, 0},
    {{-1.637f, 2.326f, 0}, true, 0, -40, 0.5f, 0.3f, "PlayAnimation_EggBroken1", {}, -1},
    {{-1.012f, 1.808f, 0}, true, 0, -40, 0.5f, 0.3f, "PlayAnimation_EggBroken2", {}, -1},
    {{10, 2, 0}, false, -1, 65, 1, 0, "PlayAnimations_Item3", {&S::OtherzSounds, 23}, 4},
};

// The two eggs differ only in which objects they use and what they cheer with.
struct EggSteps {
  int item;       // DragItems entry
  // Counts from 0 over the eggs alone, so the first egg is DragItems entry 1 but EggBroken_Objects
  // entry 0.
  int cracked;    // EggBroken_Objects entry
  Cue cheers[3];
  int sparkle;
};

const EggSteps kEggs[] = {
    {1, 0, {{&S::OtherzSounds, 29}, {&S::VoiceSounds, 15}, {&S::OtherzSounds, 23}}, 3},
    {2, 1, {{&S::OtherzSounds, 29}, {&S::VoiceSounds, 1}, {&S::OtherzSounds, 26}}, 4},
};

}  // namespace

void MixingMode_F_Live::OnStart() {
  GameManager_F_Live::ClearDelivered(5);
  // The number is 1-based: 1 picks SingleFruits_OBJS entry 0 and the bowl state
  // MainBowlAnimation_Fruit1, so both lookups have a valid fruit before the player picks one.
  GameManager_F_Live::FruitSelected_IceCreamMakng = 1;
  IceCreamMaking_F_Live* factory = FactoryController();
  // The resets above do not need the factory controller, so they come first. Without it the bowl
  // keeps the images it has.
  if (!factory) return;
  const int bowl = ReadKey(world().prefs(), keys::kBowlChoice);
  // The saved choice indexes the back and front lists alike, so the same position in both must
  // hold the same bowl.
  if (const auto* back = ListAt(*factory, factory->IceCreamBowl_Sprites, bowl))
    IceCreamBowl->sprite = back->id;
  if (const auto* front =
          ListAt(*factory, factory->IceCreamBowlFront_Sprites, bowl))
    IceCreamBowl_FrontImage->sprite = front->id;
}

engine::GameObject* MixingMode_F_Live::DragItem(int k) const {
  return EntryOf(*this, DragItems, k);
}

engine::GameObject* MixingMode_F_Live::Ingredient(int k) const {
  return EntryOf(*this, MainBowl_Ingredients, k);
}

// Deliveries.

void MixingMode_F_Live::ItemDelivered(int k) {
  // This range check protects the unchecked table lookup in PlaceInBowl, which has rows for 0 to 3
  // only.
  if (k >= 0 && k < 4) PlaceInBowl(k);
  else if (k == 4) Item_5_Dragged();
}

// The numbers in these names start at 1 and the indexes at 0. Each call does the same as
// ItemDelivered with that index.
void MixingMode_F_Live::Item_1_Dragged() { PlaceInBowl(0); }
void MixingMode_F_Live::Item_2_Dragged() { PlaceInBowl(1); }
void MixingMode_F_Live::Item_3_Dragged() { PlaceInBowl(2); }
void MixingMode_F_Live::Item_4_Dragged() { PlaceInBowl(3); }

// Takes k from 0 to 3. For the first egg, k = 1: it moves to (-1.637, 2.326), returns to its
// resting orders, hides child 0, waits 0.3, turns to -40 degrees over 0.5 and then calls
// PlayAnimation_EggBroken1.
void MixingMode_F_Live::PlaceInBowl(int k) {
  const Placement& p = kPlacements[k];
  SetShown(MainBowlIndication.get(), false);
  SetShown(EntryOf(*this, ItemsFaded_Indications, k), false);
  engine::GameObject* item = DragItem(k);
  // The follow-up method hangs on the item's turn, so without an item the chain stops here, though
  // the cue and sparkle below still play.
  if (item) {
    item->SetLocalPosition(p.at);
    // The fruit bowl's row skips this, which leaves its parts at the orders they have.
    if (p.rest_orders) SetMixingDrawOrder(*item, k, false);
    RotateGameObject_At_ZAxis(item, p.angle, p.time, p.delay, kOutBack, p.then);
    if (p.hidden_child >= 0) SetShown(ChildOf(item, p.hidden_child), false);
  }
  p.cue.Play();
  // The eggs have neither cue nor sparkle here; their sound starts in PlayEggAnimation.
  if (p.sparkle >= 0) PlayTaskParticles({p.sparkle});
}

void MixingMode_F_Live::Item_5_Dragged() {
  SetShown(DragItem(4), false);
  SetShown(EntryOf(*this, ItemsFaded_Indications, 4), false);
  // FruitMixerAnimationCompleted checks whether this object is live to tell the mixer's stir from
  // the beater's, so it must be shown before the bowl animation can end.
  SetShown(Ingredient(5), true);
  // Starts the state of the chosen fruit from its beginning; fruit 3 plays
  // MainBowlAnimation_Fruit3.
  PlayBowlAnimation();
  SetShown(MainBowlIndication.get(), false);
  PlayCues({{&S::OtherzSounds, 26}, {&S::CookingSounds, 35}});
  PlayTaskParticles({2});
}

// Milk.

void MixingMode_F_Live::PlayAnimations_Item1() {
  // The stream runs until MilkInMainBowl_Scaled stops it.
  if (const auto* stream = ListAt(*this, Particles_DragItems, 0))
    (*stream)->Play();
  RestartSceneTween(Ingredient(0), "Scale_Milk_InMainBowl");
  PlayCues({{&S::CookingSounds, 35}});
}

void MixingMode_F_Live::MilkInMainBowl_Scaled() {
  if (const auto* stream = ListAt(*this, Particles_DragItems, 0))
    (*stream)->Stop();
  // Undoes the 80 degree pouring turn after a delay of 1, and only then sends the milk away
  // through MoveOutsideScreen_Item1.
  RotateGameObject_At_ZAxis(DragItem(0), 0, 1, 1, kOutBack, "MoveOutsideScreen_Item1");
  PlayCues({{&S::OtherzSounds, 23}});
  PlayTaskParticles({3});
}

void MixingMode_F_Live::MoveOutsideScreen_Item1() {
  // The tween is looked up on the Items entry, not on the DragItems entry that was turned.
  RestartSceneTween(EntryOf(*this, Items, 0), "MoveOutside_Item1");
  PlayCues({{&S::VoiceSounds, 6}, {&S::OtherzSounds, 23}, {&S::OtherzSounds, 33}});
  PlayTaskParticles({1});
}

// Item 2 by name is index 1, the first egg; its collider lets it be touched.
void MixingMode_F_Live::SetActiveTrue_Item2() { SetColliderEnabled(DragItem(1), true); }

// Eggs.

void MixingMode_F_Live::PlayAnimation_EggBroken1() { PlayEggAnimation(0); }
void MixingMode_F_Live::PlayAnimation_EggBroken2() { PlayEggAnimation(1); }
void MixingMode_F_Live::SetActiveTrue_BrokenEgg1() { SwapToCrackedEgg(0); }
void MixingMode_F_Live::SetActiveTrue_BrokenEgg2() { SwapToCrackedEgg(1); }
void MixingMode_F_Live::BrokenEgg1_ButtonClicked() { OpenCrackedEgg(0); }
void MixingMode_F_Live::BrokenEgg2_ButtonClicked() { OpenCrackedEgg(1); }

// Takes the kEggs row, not the drag index: egg 0 animates DragItem(1).
void MixingMode_F_Live::PlayEggAnimation(int egg) {
  PlayCues({{&S::OtherzSounds, 27}});
  RestartSceneTween(DragItem(kEggs[egg].item), "EggBroken_Animation");
}

void MixingMode_F_Live::SwapToCrackedEgg(int egg) {
  SetShown(DragItem(kEggs[egg].item), false);
  SetShown(EntryOf(*this, EggBroken_Objects, kEggs[egg].cracked), true);
  // Opening follows the swap at once, with no tap needed. The two ButtonClicked methods reach the
  // same step.
  OpenCrackedEgg(egg);
}

void MixingMode_F_Live::OpenCrackedEgg(int egg) {
  const EggSteps& steps = kEggs[egg];
  if (engine::GameObject* cracked = EntryOf(*this, EggBroken_Objects, steps.cracked)) {
    // Turned off so that a tap on the opened egg does not run the cheers again.
    DisableButton(cracked);
    // Only the renderer is switched off. Hiding the whole object would hide the children shown
    // next as well.
    if (engine::SpriteRenderer* shell = cracked->sprite()) shell->enabled = false;
    // Children 0 and 1 are hidden again in FruitMixerAnimationCompleted, while child 2 is left
    // showing.
    for (int child = 0; child < 3; ++child) SetShown(ChildOf(cracked, child), true);
  }
  for (const Cue& cue : steps.cheers) cue.Play();
  PlayTaskParticles({steps.sparkle});
}

// The end.

void MixingMode_F_Live::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  SetShown(LoadingBarObj.get(), true);
}

ENGINE_DEFINE_CLASS(MixingMode_F_Live, engine::Behaviour, c) {
  using M = MixingMode_F_Live;
  // All six relayed names are registered again as methods below, so a rename has to cover both
  // places.
  RelayEvent(c, RelaySide::kFactory, "SetActiveTrue_BrokenEgg1", &M::SetActiveTrue_BrokenEgg1);
  RelayEvent(c, RelaySide::kFactory, "SetActiveTrue_BrokenEgg2", &M::SetActiveTrue_BrokenEgg2);
  RelayEvent(c, RelaySide::kFactory, "RotateFruitBowlAgain", &M::RotateFruitBowlAgain);
  RelayEvent(c, RelaySide::kFactory, "FruitAnimationCompleted", &M::FruitAnimationCompleted);
  RelayEvent(c, RelaySide::kFactory, "SetFalse_AllSingleFruits_OBJS", &M::SetFalse_AllSingleFruits_OBJS);
  RelayEvent(c, RelaySide::kFactory, "FruitMixerAnimationCompleted", &M::FruitMixerAnimationCompleted);
  c.List("DragItems", &M::DragItems, 5);
  // Entry k must name the object in DragItems entry k: the drag finds k by name, and PlaceInBowl
  // then moves DragItems[k].
  c.List("DragItems_Name", &M::DragItems_Name, 5);
  c.List("DragItem_TargetOjects", &M::DragItem_TargetOjects, 1);
  c.Field("CurrentDragItem_Pivot", &M::CurrentDragItem_Pivot);
  c.List("ItemsFaded_Indications", &M::ItemsFaded_Indications, 5);
  c.Field("MainBowlIndication", &M::MainBowlIndication);
  c.List("Items", &M::Items, 5);
  c.Field("MainBowl", &M::MainBowl);
  c.Field("IceCreamBowl", &M::IceCreamBowl);
  c.Field("IceCreamBowl_FrontImage", &M::IceCreamBowl_FrontImage);
  // The steps use entry 0 for the milk, 4 for the chosen fruit's picture and 5 for the mixer.
  c.List("MainBowl_Ingredients", &M::MainBowl_Ingredients, 6);
  c.List("Particles_DragItems", &M::Particles_DragItems, 1);
  c.List("EggBroken_Objects", &M::EggBroken_Objects, 2);
  c.Field("FruitBowl", &M::FruitBowl);
  c.Field("FruitSelection_Popup", &M::FruitSelection_Popup);
  c.List("FruitItems_Sprites", &M::FruitItems_Sprites, 1);  // fruit 1 is the choice when none is made
  c.List("SingleFruits_OBJS", &M::SingleFruits_OBJS, 1);
  // Entry 0 is moved by the tweens, 1 and 2 take the chosen body and blade images, and 3 is hidden
  // while the beater is held.
  c.List("Beater_OBJS", &M::Beater_OBJS, 4);
  c.Field("Salt", &M::Salt);
  c.Field("WaterJug", &M::WaterJug);
  c.Field("LoadingBarObj", &M::LoadingBarObj);
  c.Field("ItemSelection_Beater", &M::ItemSelection_Beater);

  c.Method("Item_1_Dragged", &M::Item_1_Dragged);
  c.Method("Item_2_Dragged", &M::Item_2_Dragged);
  c.Method("Item_3_Dragged", &M::Item_3_Dragged);
  c.Method("Item_4_Dragged", &M::Item_4_Dragged);
  c.Method("Item_5_Dragged", &M::Item_5_Dragged);
  c.Method("PlayAnimations_Item1", &M::PlayAnimations_Item1);
  c.Method("MilkInMainBowl_Scaled", &M::MilkInMainBowl_Scaled);
  c.Method("MoveOutsideScreen_Item1", &M::MoveOutsideScreen_Item1);
  c.Method("SetActiveTrue_Item2", &M::SetActiveTrue_Item2);
  c.Method("PlayAnimation_EggBroken1", &M::PlayAnimation_EggBroken1);
  c.Method("PlayAnimation_EggBroken2", &M::PlayAnimation_EggBroken2);
  c.Method("SetActiveTrue_BrokenEgg1", &M::SetActiveTrue_BrokenEgg1);
  c.Method("SetActiveTrue_BrokenEgg2", &M::SetActiveTrue_BrokenEgg2);
  c.Method("BrokenEgg1_ButtonClicked", &M::BrokenEgg1_ButtonClicked);
  c.Method("BrokenEgg2_ButtonClicked", &M::BrokenEgg2_ButtonClicked);
  c.Method("FruitBowl_ButtonClicked", &M::FruitBowl_ButtonClicked);
  c.Method("CurrentFruitSelected", &M::CurrentFruitSelected);
  c.Method("PlayAnimations_Item3", &M::PlayAnimations_Item3);
  c.Method("RotateFruitBowlAgain", &M::RotateFruitBowlAgain);
  c.Method("SetParentOf_SingleFruits", &M::SetParentOf_SingleFruits);
  c.Method("FruitAnimationCompleted", &M::FruitAnimationCompleted);
  c.Method("Hide_DragItem4", &M::Hide_DragItem4);
  c.Method("SetActiveTrue_Item5", &M::SetActiveTrue_Item5);
  c.Method("SetFalse_AllSingleFruits_OBJS", &M::SetFalse_AllSingleFruits_OBJS);
  c.Method("FruitMixerAnimationCompleted", &M::FruitMixerAnimationCompleted);
  c.Method("SetCurrentBeater_ForMixingMode", &M::SetCurrentBeater_ForMixingMode);
  c.Method("SetActiveTrue_BeaterSelected", &M::SetActiveTrue_BeaterSelected);
  c.Method("BeaterButtonClicked", &M::BeaterButtonClicked);
  c.Method("BeaterButton_NotClicked", &M::BeaterButton_NotClicked);
  c.Method("MixingGameplay_Completed", &M::MixingGameplay_Completed);
  c.Method("NextButtonClicked", &M::NextButtonClicked);
  c.Method("StartFreezing_Gameplay", &M::StartFreezing_Gameplay);
}

}  // namespace game
