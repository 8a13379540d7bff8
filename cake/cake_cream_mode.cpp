/*
 * Puts the piped cream on the whole cake and moves on to the toppings. OnStart reads the saved
 * shape and cream and the selected fruit, and dresses the cake, cone and tray to match. Dropping
 * the cone hides it and plays the animation for the shape, whose completion event comes back
 * through a relay and shows Next. CreamAnimationsScript, a separate behaviour, colours that
 * animation; it borrows the cone images from the live CakeCreamMode instance, so that mode has to
 * exist first.
 */
#include "cake/cake_cream_mode.h"

#include <string>

#include "cake/saved_cake_choices.h"
#include "cake/tray_under_cake.h"
#include "factory/bowl_mode_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "frame/loading_bar.h"
#include "frame/scene_tween_steps.h"
#include "frame/sprite_swap.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "frame/relays.h"

namespace game {
namespace {

constexpr int kToppingMode = 10;  // the factory's Modes entry after the cream

using C = CakeCreamMode;
using S = SoundController;

struct CreamLayout {
  engine::Vec3 cake_at;
  // Points to the mode's list for this shape; cake_field repeats its name for ListName, so change
  // the two together.
  C::Sprites C::*cake;
  const char* cake_field;
  const char* state;  // the cream animation's animator state, on Canvas_CreamAnim_Objs[shape + 1]
};

// Indexed by saved shape: round, heart, star. Each state name must match a state in that shape's
// animator.
const CreamLayout kCreams[kCakeShapes] = {
    {{0.3f, -0.4f, 0}, &C::RoundBakedCakeFull_Sprites, "RoundBakedCakeFull_Sprites", "CreamAnimation"},
    {{0.3f, -0.6f, 0}, &C::HeartBakedCakeFull_Sprites, "HeartBakedCakeFull_Sprites", "CreamAnimation_Heart"},
    {{0.3f, 0, 0}, &C::StarBakedCakeFull_Sprites, "StarBakedCakeFull_Sprites", "CreamAnimation_Star"},
};

}  // namespace

void CakeCreamMode::OnStart() {
  GameManager_F_Live::Item_1_Dragged = false;
  // Kept in a member because the drop handler later needs the same shape to choose the animation.
  shape_ = SavedCakeShape(world());
  const CreamLayout& layout = kCreams[shape_];
  engine::GameObject* cake = EntryOf(Cake_Objs, 0, ListName("Cake_Objs"));
  if (cake) cake->SetLocalPosition(layout.cake_at);
  // The fruit selection counts from 1, hence the - 1; the saved cream below is used as an index
  // directly.
  ShowSpriteAt(cake, this->*layout.cake, GameManager_F_Live::FruitSelected_IceCreamMakng - 1,
               ListName(layout.cake_field));
  ShowSpriteAt(EntryOf(Cream_Objs, 0, ListName("Cream_Objs")), CreamCone_Sprites, SavedCakeCream(world()),
               ListName("CreamCone_Sprites"));
  ShowTrayUnderCake(*this, Tray_Objs, TraySprites);
}

// 100 brings the held cone to the front; 61 is its resting order.
void CakeCreamMode::SetToolOrders(bool lifted) {
  SetSortingOrder(EntryOf(Cream_Objs, 0, ListName("Cream_Objs")), lifted ? 100 : 61);
}

void CakeCreamMode::Item_1_Dragged() {
  // The cone in the hand goes away because the animation shows a cone of its own,
  // Canvas_CreamCone.
  SetShown(Tool(), false);
  Set_CurrentCreamAimation();
  SetShown(Hint(0), false);
  SetShown(Hint(1), false);
  PlayTaskParticles({5});
  PlayCues({{&S::ParticlesSounds, 7}});
}

void CakeCreamMode::Set_CurrentCreamAimation() {
  // Entry 0 is the common layer, so shapes start at 1: heart, shape 1, plays entry 2.
  engine::GameObject* animation = Animation(shape_ + 1);
  SetShown(Animation(0), true);
  SetShown(animation, true);
  // The objects are shown and the animator enabled before the state is started, so the animation
  // is live when it begins at its first frame.
  SetAnimatorEnabled(animation, true);
  PlayStateFromStart(animation, kCreams[shape_].state);
}

// Reached from the animation's last event through the relay registered below, so Next cannot be
// pressed before the cream is on.
void CakeCreamMode::CreamAnimationCompleted_CakeCreamMode() {
  SetShown(NextButton.get(), true);
  PlayCues({{&S::VoiceSounds, 6}, {&S::ParticlesSounds, 2}});
  PlayTaskParticles({5});
}

void CakeCreamMode::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  // The animations' layer is hidden by its own call, apart from the mode's object, which is
  // deactivated below.
  SetShown(Animation(0), false);
  DisableButton(NextButton.get());
  RestartSceneTween(NextButton.get(), "MoveOut_NextButton");
  object().SetActive(false);
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  // With no factory instance the target passed on is null.
  ShowLoadingThenObject(LoadingObj.get(), factory ? factory->ModeAt(kToppingMode) : nullptr);
}

engine::GameObject* CakeCreamMode::Animation(int i) const {
  return EntryOf(Canvas_CreamAnim_Objs, i, ListName("Canvas_CreamAnim_Objs"));
}

void CreamAnimationsScript::SetAllSprites_CakeToppingAnimations() {
  const CakeCreamMode* mode = CakeCreamMode::instance;
  if (!mode) {
    // Logged once under this key however often it happens. The early return leaves the scene's own
    // sprites in place, as the code below needs the mode's cone list.
    engine::Log::Once("cream-animation:no-mode", engine::LogLevel::kError,
                      "'" + object().Path() + "' found no CakeCreamMode: its animation keeps the scene's cream");
    return;
  }
  const int cream = SavedCakeCream(world());
  ShowSpriteAt(Canvas_CreamCone.get(), mode->CreamCone_Sprites, cream, "CakeCreamMode.CreamCone_Sprites");
  // The saved cream picks the list: cream 2 takes ToppingCake_Color3Sprites. A new cream needs its
  // own entry here, since a missing one would be a null pointer dereferenced just below.
  const Sprites* colours[kCakeCreams] = {&ToppingCake_Color1Sprites, &ToppingCake_Color2Sprites,
                                          &ToppingCake_Color3Sprites, &ToppingCake_Color4Sprites};
  const Sprites& sprites = *colours[cream];
  // Pairs sprites and decorations by index. A sprite with no decoration is skipped, and
  // decorations beyond the last sprite keep their scene image.
  for (size_t j = 0; j < sprites.size(); ++j)
    if (const engine::ObjectRef* decoration = ListAt(CakeTopping_Animations, static_cast<int>(j),
                                                     "CreamAnimationsScript.CakeTopping_Animations"))
      SetSprite(decoration->get(), sprites[j]);
}

ENGINE_DEFINE_CLASS(CakeCreamMode, CakeDragMode, c) {
  // The relay lets an animation event reach this mode by name; the same method is also registered
  // directly below.
  RelayEvent(c, RelaySide::kFactory, "CreamAnimationCompleted_CakeCreamMode", &C::CreamAnimationCompleted_CakeCreamMode);
  c.List("Items_Indications", &C::Items_Indications, 2);
  c.List("Cream_Objs", &C::Cream_Objs, 1);
  c.List("CreamCone_Sprites", &C::CreamCone_Sprites, kCakeCreams);
  c.List("Cake_Objs", &C::Cake_Objs, 1);
  c.List("RoundBakedCakeFull_Sprites", &C::RoundBakedCakeFull_Sprites, 1);
  c.List("HeartBakedCakeFull_Sprites", &C::HeartBakedCakeFull_Sprites, 1);
  c.List("StarBakedCakeFull_Sprites", &C::StarBakedCakeFull_Sprites, 1);
  // Two entries are required because the tray under the cake is entry 1.
  c.List("Tray_Objs", &C::Tray_Objs, 2);
  c.List("TraySprites", &C::TraySprites, 1);
  // The common layer plus one animation for each of the three shapes.
  c.List("Canvas_CreamAnim_Objs", &C::Canvas_CreamAnim_Objs, 4);
  c.Field("LoadingObj", &C::LoadingObj);
  c.Method("Set_CurrentCreamAimation", &C::Set_CurrentCreamAimation);
  c.Method("CreamAnimationCompleted_CakeCreamMode", &C::CreamAnimationCompleted_CakeCreamMode);
  c.Method("NextButtonClicked", &C::NextButtonClicked);
}

ENGINE_DEFINE_CLASS(CreamAnimationsScript, engine::Behaviour, c) {
  using A = CreamAnimationsScript;
  c.Field("Canvas_CreamCone", &A::Canvas_CreamCone);
  // Registered as plain fields with no minimum length, unlike the mode's lists above; the dressing
  // loop copes with lists of unequal length.
  c.Field("CakeTopping_Animations", &A::CakeTopping_Animations);
  c.Field("ToppingCake_Color1Sprites", &A::ToppingCake_Color1Sprites);
  c.Field("ToppingCake_Color2Sprites", &A::ToppingCake_Color2Sprites);
  c.Field("ToppingCake_Color3Sprites", &A::ToppingCake_Color3Sprites);
  c.Field("ToppingCake_Color4Sprites", &A::ToppingCake_Color4Sprites);
  c.Method("SetAllSprites_CakeToppingAnimations", &A::SetAllSprites_CakeToppingAnimations);
}

}  // namespace game
