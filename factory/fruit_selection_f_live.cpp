/*
 * Takes the popup from opening to Next through methods called by scene events, taps and the
 * knife's drag. FruitChosen records the fruit twice, as a number in GameManager_F_Live and as
 * CurrentFruitObj. The delivered knife uses the number to pick its animation, and the strokes use
 * the object to find the pieces. A choice must therefore come before the delivery, and the
 * delivery before the cuts. Stroke events reach Cut either through the relay or as actions on this
 * object, both built from the table in fruit_cuts.cpp.
 */
#include "factory/fruit_selection_f_live.h"

#include "frame/scene_tween_steps.h"
#include "factory/fruit_cuts.h"
#include "factory/fruit_cutting_drag_script.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "frame/relays.h"

namespace game {
namespace {

using S = SoundController;
constexpr int kFruits = 6;
// The three states of a fruit button differ only in alpha: 0.7 while waiting, 1 when it can be
// chosen, 0.5 once a choice is made.
constexpr engine::Color kWaiting{1, 1, 1, 0.7f};
constexpr engine::Color kChoosable{1, 1, 1, 1};
constexpr engine::Color kPassedOver{1, 1, 1, 0.5f};

}  // namespace

void FruitsSelection_F_Live::OnStart() {
  for (const engine::ObjectRef& button : Items) SetAnimatorEnabled(button.get(), true);
  SetShown(Title.get(), true);
  // The knife's drag copies this class-wide flag into its guard, so a leftover true would carry
  // over to the next drag.
  GameManager_F_Live::Knife_FruitCutting_Dragged = false;
}

// Opening.

void FruitsSelection_F_Live::SetEnabledFalse_FruitItemsAnimation() {
  for (const engine::ObjectRef& button : Items) SetAnimatorEnabled(button.get(), false);
  RestartSceneTween(&object(), "StartGameplay_FruitSelection");
}

// Dims every button and stops its taps. ActivateFruit then opens buttons one by one, and
// SetActiveTrue_AllFruitsButtons opens them together.
void FruitsSelection_F_Live::SetEnableFalse_AllFruitsItems() {
  for (const engine::ObjectRef& button : Items) {
    Tint(button.get(), kWaiting);
    SetColliderEnabled(button.get(), false);
  }
}

// Here `i` counts from 0, unlike the number given to FruitChosen: the third fruit is 2 here and 3
// there.
void FruitsSelection_F_Live::ActivateFruit(int i) {
  engine::GameObject* button = EntryOf(*this, Items, i);
  Tint(button, kChoosable);
  SetColliderEnabled(button, true);
  SetShown(EntryOf(*this, Items_Indications, i), true);
}

// Opens all buttons at once. It leaves the hints alone, which only ActivateFruit shows.
void FruitsSelection_F_Live::SetActiveTrue_AllFruitsButtons() {
  for (const engine::ObjectRef& button : Items) {
    SetColliderEnabled(button.get(), true);
    Tint(button.get(), kChoosable);
    PlayStateFromStart(button.get(), "ItemAnim");
  }
}

void FruitsSelection_F_Live::MoveIn_FruitRacks() {
  RestartSceneTween(EntryOf(*this, FruitRacks, 0), "MoveIn_LeftSideRack");
  RestartSceneTween(EntryOf(*this, FruitRacks, 1), "MoveIn_RightSideRack");
}

// Runs at the choice and again at Next, where it restarts the same two tweens.
void FruitsSelection_F_Live::MoveOutRacks() {
  RestartSceneTween(EntryOf(*this, FruitRacks, 0), "MoveOut_LeftSideRack");
  RestartSceneTween(EntryOf(*this, FruitRacks, 1), "MoveOut_RightSideRack");
}

// Choosing.

bool FruitsSelection_F_Live::FruitChosen(int n) {
  // Looked up before anything changes, so a number without a fruit leaves the popup and the stored
  // choice as they were. For n = 3 this is Fruits[2].
  engine::GameObject* fruit = EntryOf(*this, Fruits, n - 1);
  if (!fruit) return false;
  GameManager_F_Live::FruitCutting_IceCreamMakng = n;
  // Hides the fruit of an earlier choice too; the chosen one is made active again further down, so
  // the order matters.
  ShowAll(Fruits, false);
  for (const engine::ObjectRef& button : Items) {
    // With the colliders off, no other fruit can be tapped while this one is being cut.
    SetColliderEnabled(button.get(), false);
    SetAnimatorEnabled(button.get(), false);
    Tint(button.get(), kPassedOver);
  }
  ShowAll(Items_Indications, false);
  MoveOutRacks();
  SetShown(Title.get(), false);
  CurrentFruitObj = engine::ObjectRef(fruit);
  fruit->SetActive(true);
  RestartSceneTween(fruit, "ShowFruit");
  engine::GameObject* knife_group = EntryOf(*this, Knife_Objs, 0);
  SetShown(knife_group, true);
  RestartSceneTween(knife_group, "MoveIn_KnifeOBJ");
  // The popup owns the wait: the racks that hold the buttons may be hidden as they slide out.
  StartRoutine(SayFruitName(n));
  return true;
}

// The name is spoken 1.5 seconds after the choice. `n` is the routine's own copy, so the cue stays
// that of the fruit it was started for.
engine::Routine FruitsSelection_F_Live::SayFruitName(int n) {
  co_await engine::WaitSeconds(1.5f);
  PlayCue(Sounds, n - 1, "FruitsSelection_F_Live.Sounds");
}

// The knife.

void FruitsSelection_F_Live::AddDragScript_Knife() {
  // The drag goes on the knife itself, entry 1, while entry 0 is the group that slides in and out.
  engine::GameObject* knife = EntryOf(*this, Knife_Objs, 1);
  // One drag at a time: a second would move the knife twice and cut twice.
  if (knife && !knife->GetBehaviour<FruitCutting_DragScript>()) knife->AddBehaviour<FruitCutting_DragScript>();
}

// Called by the knife's drag on delivery. It starts the cutting state of the chosen fruit, whose
// events then come back one by one as Cut.
void FruitsSelection_F_Live::Item_1_Dragged() {
  engine::GameObject* knife = EntryOf(*this, Knife_Objs, 1);
  // FruitsSelection_KnifeAnimationCompleted leaves the animator off, so it has to be on again
  // before a state is played.
  SetAnimatorEnabled(knife, true);
  const int n = GameManager_F_Live::FruitCutting_IceCreamMakng;
  if (const std::string* state = ListAt(*this, FruitAnimations_Names, n - 1))
    PlayStateFromStart(knife, *state);
  SetShown(EntryOf(*this, ItemsFaded_Indications, 0), false);
  SetShown(EntryOf(*this, ItemsFaded_Indications, 1), false);
  PlayCues({{&S::OtherzSounds, 23}, {&S::Buttons, 17}});
}

void FruitsSelection_F_Live::Cut(const FruitCut& cut) {
  // The cut's sound comes before the checks, so it is heard even when the stroke is skipped.
  PlayCue(Sounds, 6, "FruitsSelection_F_Live.Sounds");
  engine::GameObject* fruit = CurrentFruitObj.get();
  if (!fruit) {
    engine::Log::Once("fruit-cut-before-choice", engine::LogLevel::kError,
                      std::string("the cut '") + cut.event + "' came before a fruit was chosen; it is skipped");
    return;
  }
  const auto* pieces = fruit->GetBehaviour<FruitCuttingScript>();
  if (!pieces) {
    // The path is part of the key, so each fruit without the script gets a log entry of its own.
    engine::Log::Once("no-cutting-script:" + fruit->Path(), engine::LogLevel::kError,
                      "'" + fruit->Path() + "' has no FruitCuttingScript; its cuts are skipped");
    return;
  }
  PlayFruitCut(*pieces, cut);
}

// Comes through the relay or by name when the knife is done. The fruit leaves but stays in
// CurrentFruitObj until the next choice replaces it.
void FruitsSelection_F_Live::FruitsSelection_KnifeAnimationCompleted() {
  RestartSceneTween(CurrentFruitObj.get(), "MoveOutside_AfterCutting");
  SetAnimatorEnabled(EntryOf(*this, Knife_Objs, 1), false);
  RestartSceneTween(EntryOf(*this, Knife_Objs, 0), "MoveOut_KnifeOBJ");
}

// The end.

void FruitsSelection_F_Live::ShowNextButton() {
  PlayTaskParticles({5});
  PlayCues({{&S::ParticlesSounds, 0}});
  PlayCue(Sounds, 9, "FruitsSelection_F_Live.Sounds");
  SetShown(NextButton.get(), true);
}

void FruitsSelection_F_Live::NextButton_FruitPopupClicked() {
  InterstitialRequestOnNext(world());
  // Next is put out of use before the picker opens, so one press opens it once.
  DisableButton(NextButton.get());
  SetShown(NextButton.get(), false);
  SetShown(FruitBowlSelection_Mode.get(), true);
  MoveOutRacks();
}

void FruitsSelection_F_Live::PlayStarParticles() {
  if (const auto* stars = ListAt(*this, Main_Particles, 0)) (*stars)->Play();
  // The cue is 24 plus a random offset starting at 0, so the star cues must stay next to each
  // other in the bank.
  PlayCue(&S::OtherzSounds, 24 + world().random().Range(0, 3));
}

void FruitsSelection_F_Live::PlaySound_UseKnife() { PlayCue(Sounds, 8, "FruitsSelection_F_Live.Sounds"); }

ENGINE_DEFINE_CLASS(FruitsSelection_F_Live, engine::Behaviour, c) {
  using F = FruitsSelection_F_Live;
  RelayEvent(c, RelaySide::kFactory, "SetEnabledFalse_FruitItemsAnimation", &F::SetEnabledFalse_FruitItemsAnimation);
  RelayEvent(c, RelaySide::kFactory, "FruitsSelection_KnifeAnimationCompleted", &F::FruitsSelection_KnifeAnimationCompleted);
  // Each row is bound by reference, which holds because the table is constant and outlives the
  // handlers. The popup is looked up when the event arrives, so a stroke with no popup live does
  // nothing.
  for (const FruitCut& cut : FruitCuts())  // AnimateFruit_Piece1 to AnimateFruit6_Piece2
    AddRelayRow(RelaySide::kFactory, cut.event, [&cut] {
      if (F* popup = F::instance) popup->Cut(cut);
    });
  c.List("Items", &F::Items, kFruits);
  c.List("Items_Indications", &F::Items_Indications, kFruits);
  c.List("FruitRacks", &F::FruitRacks, 2);
  c.List("Fruits", &F::Fruits, kFruits);
  c.Field("CurrentFruitObj", &F::CurrentFruitObj);
  c.List("Knife_Objs", &F::Knife_Objs, 2);
  c.List("FruitAnimations_Names", &F::FruitAnimations_Names, kFruits);
  c.List("DragItems", &F::DragItems, 1);
  c.List("DragItems_Name", &F::DragItems_Name, 1);
  c.List("DragItem_TargetOjects", &F::DragItem_TargetOjects, 1);
  c.Field("CurrentDragItem_Pivot", &F::CurrentDragItem_Pivot);
  c.List("ItemsFaded_Indications", &F::ItemsFaded_Indications, 2);
  c.List("Main_Particles", &F::Main_Particles, 1);
  // Ten cues are needed because the highest one played here is 9, in ShowNextButton.
  c.List("Sounds", &F::Sounds, 10);
  c.Field("NextButton", &F::NextButton);
  c.Field("FruitBowlSelection_Mode", &F::FruitBowlSelection_Mode);
  c.Field("Title", &F::Title);

  c.Method("SetEnabledFalse_FruitItemsAnimation", &F::SetEnabledFalse_FruitItemsAnimation);
  c.Method("SetEnableFalse_AllFruitsItems", &F::SetEnableFalse_AllFruitsItems);
  c.Method("Activate_FirstFruit_ForCutting", &F::Activate_FirstFruit_ForCutting);
  c.Method("Activate_SecondFruit_ForCutting", &F::Activate_SecondFruit_ForCutting);
  c.Method("Activate_ThirdFruit_ForCutting", &F::Activate_ThirdFruit_ForCutting);
  c.Method("Activate_FourthFruit_ForCutting", &F::Activate_FourthFruit_ForCutting);
  c.Method("Activate_FifthFruit_ForCutting", &F::Activate_FifthFruit_ForCutting);
  c.Method("Activate_SixthFruit_ForCutting", &F::Activate_SixthFruit_ForCutting);
  c.Method("SetActiveTrue_AllFruitsButtons", &F::SetActiveTrue_AllFruitsButtons);
  c.Method("MoveIn_FruitRacks", &F::MoveIn_FruitRacks);
  c.Method("AddDragScript_Knife", &F::AddDragScript_Knife);
  c.Method("Item_1_Dragged", &F::Item_1_Dragged);
  c.Method("FruitsSelection_KnifeAnimationCompleted", &F::FruitsSelection_KnifeAnimationCompleted);
  c.Method("ShowNextButton", &F::ShowNextButton);
  c.Method("NextButton_FruitPopupClicked", &F::NextButton_FruitPopupClicked);
  c.Method("PlayStarParticles", &F::PlayStarParticles);
  c.Method("PlaySound_UseKnife", &F::PlaySound_UseKnife);
  c.Method("SetEnabledFalse_FruitItems_OkButtons", &F::SetEnabledFalse_FruitItems_OkButtons);
  // The same stroke events again, this time as actions that receive the object they are called on
  // instead of looking up the live popup.
  for (const FruitCut& cut : FruitCuts()) c.Action(cut.event, [&cut](F& f) { f.Cut(cut); });
}

}  // namespace game
