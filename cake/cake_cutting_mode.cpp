/*
 * Cuts the baked cake in two, with the knife's animation setting the pace. OnStart lays the two
 * halves ready under the whole cake, with images chosen by shape and fruit. Dropping the knife
 * starts the cutting state for the shape; from then on its events, arriving through relays, dip
 * and raise the cake, swap it for the halves, move each half and finally show Next. The saved
 * shape is read once and kept in shape_, so the cake and the knife's state agree.
 */
#include "cake/cake_cutting_mode.h"

#include "cake/saved_cake_choices.h"
#include "cake/tray_under_cake.h"
#include "factory/bowl_mode_steps.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/world.h"
#include "frame/relays.h"

namespace game {
namespace {

using C = CakeCuttingMode;
using S = SoundController;

// Where the whole cake sits for each shape, its three images and the knife's cutting state.
struct CutLayout {
  engine::Vec3 cake_at;
  // The three list pointers and the three names below run in parallel; a name that falls out of
  // step would label the wrong list.
  C::Sprites C::*full;
  C::Sprites C::*piece_1;
  C::Sprites C::*piece_2;
  const char* full_field;
  const char* piece_1_field;
  const char* piece_2_field;
  const char* knife_state;
};

// Indexed by saved shape: round, heart, star. The state names must be spelled exactly as in the
// knife's animator.
const CutLayout kCuts[kCakeShapes] = {
    {{-0.2f, -0.4f, 0}, &C::RoundBakedCakeFull_Sprites, &C::RoundBakedCake_1_Sprites, &C::RoundBakedCake_2_Sprites,
     "RoundBakedCakeFull_Sprites", "RoundBakedCake_1_Sprites", "RoundBakedCake_2_Sprites",
     "KinfrCutingAnim_BakedCake"},
    {{0.07f, -0.57f, 0}, &C::HeartBakedCakeFull_Sprites, &C::HeartBakedCake_1_Sprites, &C::HeartBakedCake_2_Sprites,
     "HeartBakedCakeFull_Sprites", "HeartBakedCake_1_Sprites", "HeartBakedCake_2_Sprites",
     "KinfrCutingAnim_HeartBakedCake"},
    {{0.3f, 0, 0}, &C::StarBakedCakeFull_Sprites, &C::StarBakedCake_1_Sprites, &C::StarBakedCake_2_Sprites,
     "StarBakedCakeFull_Sprites", "StarBakedCake_1_Sprites", "StarBakedCake_2_Sprites",
     "KinfrCutingAnim_StarBakedCake"},
};

}  // namespace

void CakeCuttingMode::OnStart() {
  GameManager_F_Live::Item_1_Dragged = false;
  shape_ = SavedCakeShape(world());
  const CutLayout& cut = kCuts[shape_];
  // Turns the selection, which counts from 1, into a list index: fruit 1 is entry 0.
  const int fruit = GameManager_F_Live::FruitSelected_IceCreamMakng - 1;
  // Moves just the whole cake; the halves stay where the scene puts them.
  if (engine::GameObject* cake = CakePart(1)) cake->SetLocalPosition(cut.cake_at);
  // Makes sure the whole cake's picture is on, since it has to cover the halves until the cut is
  // through.
  ShowWholeCake(true);
  ShowSpriteAt(CakePart(1), this->*cut.full, fruit, ListName(cut.full_field));
  // The halves are dressed now, so the cut has nothing to do but hide the whole cake and start
  // their tweens.
  ShowSpriteAt(CakePart(2), this->*cut.piece_1, fruit, ListName(cut.piece_1_field));
  ShowSpriteAt(CakePart(3), this->*cut.piece_2, fruit, ListName(cut.piece_2_field));
  ShowTrayUnderCake(*this, Tray_Objs, TraySprites);
}

// The held knife goes to 100, in front, and returns to 61 when it is let go.
void CakeCuttingMode::SetToolOrders(bool lifted) { SetSortingOrder(Knife(), lifted ? 100 : 61); }

void CakeCuttingMode::Item_1_Dragged() {
  // Sets a fixed starting point, so the cutting motion does not depend on where the knife was
  // dropped.
  if (engine::GameObject* knife = Tool()) knife->SetLocalPosition({3.2f, 0.5f, 0});
  // The animator is enabled before the state is played; KnifeAnimationCompleted turns it off
  // again.
  SetAnimatorEnabled(Knife(), true);
  PlayStateFromStart(Knife(), kCuts[shape_].knife_state);
  SetShown(Hint(0), false);
  SetShown(Hint(1), false);
  PlayTaskParticles({5});
  PlayCues({{&S::ParticlesSounds, 7}});
}

// Acts on entry 0 of Cake_Objs, not on the whole cake's picture in entry 1. The knife's events
// reach it under another name, AnimateBakedCakeDown_CakeCuttingMode.
void CakeCuttingMode::AnimateBakedCake_Down() { RestartSceneTween(CakePart(0), "AnimateBakedCake_Down"); }

void CakeCuttingMode::AnimateBakedCake_UP() { RestartSceneTween(CakePart(0), "AnimateBakedCake_UP"); }

void CakeCuttingMode::Animate_BakedCake_1() {
  // The knife is through: the whole cake gives way to its two halves, which lie under it.
  ShowWholeCake(false);
  // Move and rotate are separate scene tweens on the same half, started together so that they run
  // side by side.
  RestartSceneTween(CakePart(2), "Move_BakedCake_1");
  RestartSceneTween(CakePart(2), "Rotate_BakedCake_1");
}

// Has its own event, so the animation can time the second half apart from the first. It relies on
// Animate_BakedCake_1 to hide the whole cake.
void CakeCuttingMode::Animate_BakedCake_2() {
  RestartSceneTween(CakePart(3), "Move_BakedCake_2");
  RestartSceneTween(CakePart(3), "Rotate_BakedCake_2");
}

void CakeCuttingMode::KnifeAnimationCompleted() {
  // Stops the animator from driving the knife once the cut is done.
  SetAnimatorEnabled(Knife(), false);
  SetShown(NextButton.get(), true);
}

void CakeCuttingMode::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  DisableButton(NextButton.get());
  RestartSceneTween(NextButton.get(), "MoveOut_NextButton");
  // Next goes straight to the following mode, with no loading object between. That mode is shown
  // before this one's object is deactivated.
  SetShown(NextMode.get(), true);
  object().SetActive(false);
}

engine::GameObject* CakeCuttingMode::CakePart(int i) const { return EntryOf(Cake_Objs, i, ListName("Cake_Objs")); }

// Switches the renderer rather than the object, so entry 1 itself stays active. A missing entry or
// renderer is passed over.
void CakeCuttingMode::ShowWholeCake(bool shown) {
  if (engine::GameObject* cake = CakePart(1))
    if (engine::SpriteRenderer* picture = cake->sprite()) picture->enabled = shown;
}

engine::GameObject* CakeCuttingMode::Knife() const { return EntryOf(Knife_Objs, 0, ListName("Knife_Objs")); }

ENGINE_DEFINE_CLASS(CakeCuttingMode, CakeDragMode, c) {
  RelayEvent(c, RelaySide::kFactory, "Animate_BakedCake_1", &C::Animate_BakedCake_1);
  RelayEvent(c, RelaySide::kFactory, "Animate_BakedCake_2", &C::Animate_BakedCake_2);
  RelayEvent(c, RelaySide::kFactory, "KnifeAnimationCompleted", &C::KnifeAnimationCompleted);
  // For this and the next relay the event name differs from the method's name, so animation events
  // must use the longer one.
  RelayEvent(c, RelaySide::kFactory, "AnimateBakedCakeDown_CakeCuttingMode", &C::AnimateBakedCake_Down);
  RelayEvent(c, RelaySide::kFactory, "AnimateBakedCakeUP_CakeCuttingMode", &C::AnimateBakedCake_UP);
  c.List("Items_Indications", &C::Items_Indications, 2);
  c.List("Knife_Objs", &C::Knife_Objs, 1);
  // All four are used: 0 is tweened down and up, 1 is the whole cake, 2 and 3 are the halves.
  c.List("Cake_Objs", &C::Cake_Objs, 4);
  // By fruit: at least the first fruit, the default.
  c.List("RoundBakedCakeFull_Sprites", &C::RoundBakedCakeFull_Sprites, 1);
  c.List("RoundBakedCake_1_Sprites", &C::RoundBakedCake_1_Sprites, 1);
  c.List("RoundBakedCake_2_Sprites", &C::RoundBakedCake_2_Sprites, 1);
  c.List("HeartBakedCakeFull_Sprites", &C::HeartBakedCakeFull_Sprites, 1);
  c.List("HeartBakedCake_1_Sprites", &C::HeartBakedCake_1_Sprites, 1);
  c.List("HeartBakedCake_2_Sprites", &C::HeartBakedCake_2_Sprites, 1);
  c.List("StarBakedCakeFull_Sprites", &C::StarBakedCakeFull_Sprites, 1);
  c.List("StarBakedCake_1_Sprites", &C::StarBakedCake_1_Sprites, 1);
  c.List("StarBakedCake_2_Sprites", &C::StarBakedCake_2_Sprites, 1);
  c.List("Tray_Objs", &C::Tray_Objs, 2);
  c.List("TraySprites", &C::TraySprites, 1);
  c.Field("NextMode", &C::NextMode);
  // The steps are also registered under their own names, so they can be called without going
  // through a relay.
  c.Method("AnimateBakedCake_Down", &C::AnimateBakedCake_Down);
  c.Method("AnimateBakedCake_UP", &C::AnimateBakedCake_UP);
  c.Method("Animate_BakedCake_1", &C::Animate_BakedCake_1);
  c.Method("Animate_BakedCake_2", &C::Animate_BakedCake_2);
  c.Method("KnifeAnimationCompleted", &C::KnifeAnimationCompleted);
  c.Method("NextButtonClicked", &C::NextButtonClicked);
}

}  // namespace game
