/*
 * Covers the baked cake with cream once the topping tool reaches it. OnStart places and dresses
 * the cake, its decorations and the tray from the saved choices. The drag then calls
 * Item_1_Dragged, which starts the tool's animator and the tween of the cream-covered cake.
 * ColorOff_ToppingAnimations and PlayFinalParticles are registered by name for the scene to call;
 * the second one brings up Next, which hands over to the decoration and switches this mode off.
 */
#include "cake/cake_topping_mode.h"

#include <string>

#include "cake/saved_cake_choices.h"
#include "cake/tray_under_cake.h"
#include "factory/bowl_mode_steps.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "frame/loading_bar.h"
#include "frame/scene_tween_steps.h"
#include "frame/sprite_swap.h"
#include "platform/engine/world.h"

namespace game {
namespace {

using T = CakeToppingMode;
using S = SoundController;

// Gathers all that depends on the shape, so the methods need no branches on it. The lists are
// pointers to members and get their object only when used, as in `this->*layout.cake`.
struct ToppingLayout {
  engine::Vec3 cake_at, layer_at, topping_at;  // BakedCakeObjects [1], [2] and ToppingCake
  T::Sprites T::*cake;
  const char* cake_field;
  T::Sprites T::*topping;
  const char* topping_field;
  // The position in this array is the cream number, while the member names count from 1: cream 0
  // is Color1 and cream 3 is Color4.
  T::Sprites T::*colours[kCakeCreams];  // the decorations in creams 0 to 3
};

// The row order must match kRound, kHeart and kStar (0, 1, 2), since both the saved shape and
// those constants index this table.
const ToppingLayout kToppings[kCakeShapes] = {
    {{-0.2f, -0.2f, 0}, {0, 0.4f, 0}, {0.07f, 0.36f, 0},
     &T::RoundBakedCakeFull_Sprites, "RoundBakedCakeFull_Sprites", &T::RoundToppingCake_Sprites,
     "RoundToppingCake_Sprites",
     {&T::RoundCakeTopping_Color1Sprites, &T::RoundCakeTopping_Color2Sprites, &T::RoundCakeTopping_Color3Sprites,
      &T::RoundCakeTopping_Color4Sprites}},
    {{-0.03f, -0.35f, 0}, {0, 0.03f, 0}, {0, 0.1f, 0},
     &T::HeartBakedCakeFull_Sprites, "HeartBakedCakeFull_Sprites", &T::HeartToppingCake_Sprites,
     "HeartToppingCake_Sprites",
     {&T::HeartCakeTopping_Color1Sprites, &T::HeartCakeTopping_Color2Sprites, &T::HeartCakeTopping_Color3Sprites,
      &T::HeartCakeTopping_Color4Sprites}},
    {{0.07f, 0.2f, 0}, {0, 0.45f, 0}, {0.07f, 0.4f, 0},
     &T::StarBakedCakeFull_Sprites, "StarBakedCakeFull_Sprites", &T::StarToppingCake_Sprites,
     "StarToppingCake_Sprites",
     {&T::StarCakeTopping_Color1Sprites, &T::StarCakeTopping_Color2Sprites, &T::StarCakeTopping_Color3Sprites,
      &T::StarCakeTopping_Color4Sprites}},
};

// Tolerates a missing object, so a gap in the scene's lists costs one placement and not the whole
// start.
void PlaceAt(engine::GameObject* o, engine::Vec3 at) {
  if (o) o->SetLocalPosition(at);
}

}  // namespace

void CakeToppingMode::OnStart() {
  // FillDragRules hands this same static flag to the drag of each cake mode, so it may still be
  // set from an earlier one and has to start out false here.
  GameManager_F_Live::Item_1_Dragged = false;
  const int shape = SavedCakeShape(world());
  const ToppingLayout& layout = kToppings[shape];
  engine::GameObject* cake = EntryOf(BakedCakeObjects, 1, ListName("BakedCakeObjects"));
  PlaceAt(cake, layout.cake_at);
  PlaceAt(EntryOf(BakedCakeObjects, 2, ListName("BakedCakeObjects")), layout.layer_at);
  PlaceAt(ToppingCake.get(), layout.topping_at);
  // The fruit choice counts from 1, so fruit 1 takes sprite 0. The cream used for the topping cake
  // below counts from 0 and needs no such shift.
  ShowSpriteAt(cake, this->*layout.cake, GameManager_F_Live::FruitSelected_IceCreamMakng - 1,
               ListName(layout.cake_field));
  ShowSpriteAt(ToppingCake.get(), this->*layout.topping, SavedCakeCream(world()), ListName(layout.topping_field));
  DressDecorations(shape);
  ShowTrayUnderCake(*this, Tray_Objs, TraySprites);
}

// Sprite j goes to decoration j, and the sprite list sets the pace. With 3 sprites and 5
// decorations the last two are left untouched; with 5 sprites and 3 decorations the loop ends at j
// = 3.
void CakeToppingMode::DressDecorations(int shape) {
  // Heart (1) with cream 2, for example, picks HeartCakeTopping_Color3Sprites.
  const Sprites& colours = this->*kToppings[shape].colours[SavedCakeCream(world())];
  for (size_t j = 0; j < colours.size(); ++j) {
    const engine::ObjectRef* decoration =
        ListAt(CakeTopping_Animations, static_cast<int>(j), ListName("CakeTopping_Animations"));
    // Once one index is past the end, all later ones are too, so the loop stops here.
    if (!decoration) break;
    SetShown(decoration->get(), true);
    SetSprite(decoration->get(), colours[j]);
  }
}

// Both hints go off, unlike in ShowDragHints, which would leave one of them showing: the tool's
// job is done and nothing is left to drag.
void CakeToppingMode::Item_1_Dragged() {
  SetShown(Hint(0), false);
  SetShown(Hint(1), false);
  engine::GameObject* tool = Tool();
  // Moves the tool from wherever it was dropped to one fixed local position before its animator is
  // switched on, so the start does not depend on the drop point.
  if (tool) tool->SetLocalPosition({-2.5f, 3, 0});
  SetAnimatorEnabled(tool, true);
  RestartSceneTween(ToppingCake.get(), "ColorOn_ToppingCake");
  PlayCues({{&S::OtherzSounds, 24}});
}

// Runs over all decorations, including those DressDecorations had no sprite for.
void CakeToppingMode::ColorOff_ToppingAnimations() {
  for (const engine::ObjectRef& decoration : CakeTopping_Animations)
    RestartSceneTween(decoration.get(), "ColorOff_ToppingAnimations");
}

// Next is shown here and not on the tool's arrival, so the child cannot leave before this final
// step has been called.
void CakeToppingMode::PlayFinalParticles() {
  PlayCues({{&S::ParticlesSounds, 0}, {&S::VoiceSounds, 18}});
  // ListAt returns a pointer to the list's component reference, hence the double step to reach
  // Play. A missing entry is skipped, and Next still appears.
  for (int i : {0, 1})
    if (const auto* sparkle = ListAt(TaskParticles, i, ListName("TaskParticles"))) (*sparkle)->Play();
  SetShown(NextButton.get(), true);
}

// The loading object gets the decoration as its follow-up before this mode's object is switched
// off, so the handover is already under way by then.
void CakeToppingMode::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  SetShown(NextButton.get(), false);
  ShowLoadingThenObject(LoadingObj.get(), CakeDecoration.get());
  object().SetActive(false);
}

// The tool, its target, the pivot and NextButton are not repeated here, as the base class
// CakeDragMode registers them.
ENGINE_DEFINE_CLASS(CakeToppingMode, CakeDragMode, c) {
  c.List("Items_Indications", &T::Items_Indications, 2);
  c.List("BakedCakeObjects", &T::BakedCakeObjects, 3);
  c.Field("ToppingCake", &T::ToppingCake);
  c.Field("CakeTopping_Animations", &T::CakeTopping_Animations);
  c.List("RoundBakedCakeFull_Sprites", &T::RoundBakedCakeFull_Sprites, 1);
  c.List("HeartBakedCakeFull_Sprites", &T::HeartBakedCakeFull_Sprites, 1);
  c.List("StarBakedCakeFull_Sprites", &T::StarBakedCakeFull_Sprites, 1);
  // By cream: all four creams.
  c.List("RoundToppingCake_Sprites", &T::RoundToppingCake_Sprites, kCakeCreams);
  c.List("HeartToppingCake_Sprites", &T::HeartToppingCake_Sprites, kCakeCreams);
  c.List("StarToppingCake_Sprites", &T::StarToppingCake_Sprites, kCakeCreams);
  // The colour lists, like CakeTopping_Animations, are registered without an entry count;
  // DressDecorations copes with lists of differing lengths, empty ones included.
  c.Field("RoundCakeTopping_Color1Sprites", &T::RoundCakeTopping_Color1Sprites);
  c.Field("RoundCakeTopping_Color2Sprites", &T::RoundCakeTopping_Color2Sprites);
  c.Field("RoundCakeTopping_Color3Sprites", &T::RoundCakeTopping_Color3Sprites);
  c.Field("RoundCakeTopping_Color4Sprites", &T::RoundCakeTopping_Color4Sprites);
  c.Field("HeartCakeTopping_Color1Sprites", &T::HeartCakeTopping_Color1Sprites);
  c.Field("HeartCakeTopping_Color2Sprites", &T::HeartCakeTopping_Color2Sprites);
  c.Field("HeartCakeTopping_Color3Sprites", &T::HeartCakeTopping_Color3Sprites);
  c.Field("HeartCakeTopping_Color4Sprites", &T::HeartCakeTopping_Color4Sprites);
  c.Field("StarCakeTopping_Color1Sprites", &T::StarCakeTopping_Color1Sprites);
  c.Field("StarCakeTopping_Color2Sprites", &T::StarCakeTopping_Color2Sprites);
  c.Field("StarCakeTopping_Color3Sprites", &T::StarCakeTopping_Color3Sprites);
  c.Field("StarCakeTopping_Color4Sprites", &T::StarCakeTopping_Color4Sprites);
  c.List("Tray_Objs", &T::Tray_Objs, 2);
  c.List("TraySprites", &T::TraySprites, 1);
  c.List("TaskParticles", &T::TaskParticles, 2);
  c.Field("LoadingObj", &T::LoadingObj);
  c.Field("CakeDecoration", &T::CakeDecoration);
  c.Method("ColorOff_ToppingAnimations", &T::ColorOff_ToppingAnimations);
  c.Method("PlayFinalParticles", &T::PlayFinalParticles);
  c.Method("NextButtonClicked", &T::NextButtonClicked);
  // These three dress the decorations for a fixed shape, whatever shape is saved, but still in the
  // saved cream.
  c.Method("SetAllSprites_RoundCakeToppingAnimations", &T::SetAllSprites_RoundCakeToppingAnimations);
  c.Method("SetAllSprites_HeartCakeToppingAnimations", &T::SetAllSprites_HeartCakeToppingAnimations);
  c.Method("SetAllSprites_StarCakeToppingAnimations", &T::SetAllSprites_StarCakeToppingAnimations);
}

}  // namespace game
