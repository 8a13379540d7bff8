// The pouring mode's first two tasks: the bowl tips its mixture into the machine, then the
// scissors cut the sugar pack, which the player drags in to drop its cubes.
#include "factory/bowl_mode_steps.h"
#include "frame/scene_tween_steps.h"
#include "factory/mixing_object_steps.h"
#include "factory/pouring_mode_f_live.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "frame/list_at.h"

namespace game {

using S = SoundController;
using engine::Ease;

// Starts the bowl's chain. The last argument of the rotation names the method to call when it
// ends, while the scaling that runs beside it passes an empty name, so the pour is started once.
void PouringMode_F_Live::Item_1_Dragged() {
  engine::GameObject* bowl = Bowl();
  SetShown(Hint(0), false);
  SetShown(Hint(1), false);
  SetShown(EntryOf(*this, MainBowl_Objects, 3), false);
  if (bowl) bowl->SetLocalPosition({0.34f, 3.35f, 0});
  // The fourth number is the lowest, as in the drag's held set {62, 63, 64, 61} and resting set
  // {15, 17, 20, 9}; this set lies between those two.
  SetBowlLayerOrders({47, 48, 49, 46});
  PlayCues({{&S::OtherzSounds, 23}, {&S::Buttons, 17}});
  RotateGameObject_At_ZAxis(bowl, 0, 0, 0.5f, Ease::kOutBack, "PlayAnimations_Item1");
  ScaleGameObject(bowl, 0.3f, 0.3f, 0.5f, 0, Ease::kOutBack, "");
  PlayTaskParticles({5});
}

void PouringMode_F_Live::PlayAnimations_Item1() {
  PlayCues({{&S::OtherzSounds, 33}});
  SetAnimatorEnabled(Bowl(), true);  // the bowl pours
}

void PouringMode_F_Live::MixingAnimCompleted_PouringMode() {
  // Reached through the relay when the pour animation ends. The animator goes off before the
  // rotation starts, so that the two do not both drive the bowl.
  SetAnimatorEnabled(Bowl(), false);
  SetShown(EntryOf(*this, MainBowl_Objects, 1), false);
  RotateGameObject_At_ZAxis(Bowl(), 0, 0.5f, 0.2f, Ease::kInBack, "MoveOutsideScreen_Item1");
}

void PouringMode_F_Live::MoveOutsideScreen_Item1() {
  PlayCues({{&S::OtherzSounds, 35}});
  PlayTaskParticles({6});
  RestartSceneTween(Bowl(), "MoveBowlIOut_PouringMode");
}

void PouringMode_F_Live::Enabled_ScissorButton() {
  SetColliderEnabled(PackPart(2), true);
  SetShown(PackPart(4), true);
}

void PouringMode_F_Live::ScissorButtonClicked() {
  // Closed at once, so a second tap cannot reach the scissors while they cut.
  SetColliderEnabled(PackPart(2), false);
  SetShown(PackPart(4), false);
  SetAnimatorEnabled(PackPart(2), true);
}

void PouringMode_F_Live::PlayAnimation_SugarPackCut() { SetAnimatorEnabled(PackPart(1), true); }

// The scissors leave before the pack's collider is turned on, so they are not in the way when the
// player takes hold of the pack.
void PouringMode_F_Live::ScissorAnimCompleted_PouringSugar() {
  SetAnimatorEnabled(PackPart(2), false);
  SetShown(PackPart(2), false);
  SetActiveTrue_Item1();
}

void PouringMode_F_Live::SetActiveTrue_Item1() {
  SetColliderEnabled(Pack(), true);
  SetShown(Hint(2), true);
}

// Starts the pack's chain, where each step names the next: Animate_Item1, Rotate_Item1,
// Animate_SugarCubes, the timed drop, MoveOutside_Item1 and at last Enable_OnButton, which hands
// over to the machine.
void PouringMode_F_Live::Item_2_Dragged() {
  SetShown(PackPart(1), false);
  SetShown(Hint(1), false);
  if (engine::GameObject* pack = Pack()) pack->SetLocalPosition({1, 1, 0});
  MovePack({10, 5}, 0, "Animate_Item1");
  PlayTaskParticles({0});
  PlayCues({{&S::OtherzSounds, 24}});
}

void PouringMode_F_Live::Animate_Item1() {
  SetPackOrders(44, 45);
  ScaleGameObject(Pack(), 0.5f, 0.5f, 0.5f, 0.5f, Ease::kLinear, "");
  MovePack({9, 5}, 0.5f, "Rotate_Item1");
}

void PouringMode_F_Live::Rotate_Item1() {
  RotateGameObject_At_ZAxis(Pack(), 90, 0.5f, 0.2f, Ease::kInBack, "Animate_SugarCubes");
}

void PouringMode_F_Live::Animate_SugarCubes() {
  PlayCues({{&S::CookingSounds, 22}});
  SetSortingOrder(PackPart(5), 50);
  ShowCubes(0, 1, true);
  StartRoutine(DropSugarCubes());
}

// Counted from Animate_SugarCubes, which shows cubes 0 and 1: cubes 2 and 3 appear at 0.3 s, 4 and
// 5 at 0.8 s, and all six are hidden at 1.3 s as the pack turns back.
engine::Routine PouringMode_F_Live::DropSugarCubes() {
  co_await engine::WaitSeconds(0.3f);
  ShowCubes(2, 3, true);
  co_await engine::WaitSeconds(0.5f);
  ShowCubes(4, 5, true);
  co_await engine::WaitSeconds(0.5f);
  ShowCubes(0, 5, false);
  PlayCues({{&S::OtherzSounds, 24}});
  RotateGameObject_At_ZAxis(Pack(), 0, 0.5f, 0.2f, Ease::kInBack, "");
  // Of the two tweens only the move names a next step, so the exit waits for the move to land.
  MovePack({-0.9f, -0.4f}, 1, "MoveOutside_Item1");
}

void PouringMode_F_Live::MoveOutside_Item1() {
  PlayTaskParticles({4, 6});
  PlayCues({{&S::OtherzSounds, 23}, {&S::VoiceSounds, 14}});
  MovePack({-12, -0.4f}, 0.5f, "Enable_OnButton");
}

void PouringMode_F_Live::Enable_OnButton() {
  SetColliderEnabled(MachinePart(1), true);
  SetShown(Hint(3), true);
}

// Every move of the pack takes half a second and overshoots a little as it lands.
void PouringMode_F_Live::MovePack(engine::Vec2 to, float delay, std::string_view next) {
  // Without a pack no tween is made, so `next` is not called either. The pack's own z is passed
  // back in, which keeps its depth while x and y change.
  engine::GameObject* pack = Pack();
  if (!pack) return;
  world()
      .tweens()
      .MoveLocal(*pack, {to.x, to.y, pack->local_position().z})
      .Time(0.5f)
      .Delay(delay)
      .SetEase(Ease::kOutBack)
      .OnComplete(&object(), next);
}

// `last` is included: 0 to 5 covers all six cubes.
void PouringMode_F_Live::ShowCubes(int first, int last, bool shown) {
  for (int i = first; i <= last; ++i) SetShown(EntryOf(*this, SugarCube_Objs, i), shown);
}

}  // namespace game
