/*
 * Runs the pouring of the mixed bowl into a shaped pan as a chain of small steps. The start fixes
 * the shape, then dresses bowl and pan by shape and fruit. A delivered drag calls Item_1_Dragged,
 * whose tween leads to PlayAnimations_Item1; the animation's event leads to
 * MixingAnimCompleted_ShapeMode, and its tween to MoveOutsideScreen_Item1, which offers the Next
 * button. Tweens and events find their next step by method name, so those strings must match the
 * names registered in the class table.
 */
#include "factory/shape_mode_f_live.h"

#include <string>

#include "cake/saved_cake_choices.h"
#include "factory/bowl_mode_steps.h"
#include "frame/scene_tween_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/mode_tweens.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/relays.h"
#include "frame/list_at.h"

namespace game {
namespace {

constexpr int kBakingMode = 5;  // the factory's Modes entry that bakes the filled pan

using SM = ShapeMode_F_Live;

// The shaped mixture of each shape: its pan object and its sprites by fruit.
struct ShapeMixture {
  int pan_part;
  SM::Sprites SM::*sprites;
  const char* sprites_name;
};

const ShapeMixture kMixtures[] = {
    {2, &SM::RoundShapes_Mixtures, "ShapeMode_F_Live.RoundShapes_Mixtures"},
    {3, &SM::HeartShapes_Mixtures, "ShapeMode_F_Live.HeartShapes_Mixtures"},
    {4, &SM::StarShapes_Mixtures, "ShapeMode_F_Live.StarShapes_Mixtures"},
};

// Turns the 1-based shape into a table row: shape 2 gives row 1, the heart, drawn on pan part 3.
// Outside 1 to 3 it logs one error per value and returns null, which both callers take as "skip
// the mixture".
const ShapeMixture* MixtureOf(int shape) {
  if (shape >= 1 && shape <= 3) return &kMixtures[shape - 1];
  engine::Log::Once("shape:" + std::to_string(shape), engine::LogLevel::kError,
                    "ShapeMode_F_Live has no shape " + std::to_string(shape) + " (1 to 3); its mixture is skipped");
  return nullptr;
}

// The class-wide fruit number is 1-based and the sprite and colour lists are 0-based, so fruit 1
// reads entry 0.
int Fruit() { return GameManager_F_Live::FruitSelected_IceCreamMakng - 1; }

}  // namespace

using S = SoundController;
using engine::Ease;

int CurrentShape(engine::World& world) {
  // Here 0 means "not chosen", so a real choice must never be stored as 0. A choice is returned
  // unchanged; a saved 2 becomes 3, the star.
  const int chosen = IceCreamMaking_F_Live::CurrentShapeSelected_IceCream;
  if (chosen != 0) return chosen;
  // No shape chosen in this run (the class-wide value starts at 0): the saved key is 0-based,
  // read as the cake modes read it, so a damaged save gives the same round tin everywhere.
  return SavedCakeShape(world) + 1;
}

void ShapeMode_F_Live::OnStart() {
  // The flag is class-wide and outlives this object, so a delivery from an earlier visit must be
  // cleared before the bowl can be dragged anew.
  GameManager_F_Live::Item_1_Dragged = false;
  // Read before the setters below, which index by shape_. Later steps use this stored value, so
  // pan and mixture agree even if the picker's value changes meanwhile.
  shape_ = CurrentShape(world());
  SetCurrentFruit_MixingAnim();
  SetCurrent_BowlShape();
  SetCurrent_ShapeMixture();
}

void ShapeMode_F_Live::SetCurrentFruit_MixingAnim() {
  ShowSpriteAt(BowlPart(1), Fruits_MixingAnims, Fruit(), "ShapeMode_F_Live.Fruits_MixingAnims");
  TintAt(BowlPart(5), MixtureAnim_Colors, Fruit(), "ShapeMode_F_Live.MixtureAnim_Colors");
}

void ShapeMode_F_Live::SetCurrent_BowlShape() {
  ShowSpriteAt(PanPart(0), BowlShapes, shape_ - 1, "ShapeMode_F_Live.BowlShapes");
  ShowSpriteAt(PanPart(1), BowlShapes_Fronts, shape_ - 1, "ShapeMode_F_Live.BowlShapes_Fronts");
}

void ShapeMode_F_Live::SetCurrent_ShapeMixture() {
  if (const ShapeMixture* m = MixtureOf(shape_))
    ShowSpriteAt(PanPart(m->pan_part), this->*m->sprites, Fruit(), m->sprites_name);
}

void ShapeMode_F_Live::Item_1_Dragged() {
  engine::GameObject* bowl = MainBowl.get();
  SetShown(Hint(), false);
  if (bowl) bowl->SetLocalPosition({1.7f, 1.45f, 0});
  PlayCues({{&S::OtherzSounds, 23}, {&S::Buttons, 17}});
  // Only this tween names PlayAnimations_Item1 as the next step; the scaling beside it just
  // accompanies the tilt. Naming the step in both would start the pour twice.
  RotateGameObject_At_ZAxis(bowl, -40, 0.2f, 0.5f, Ease::kOutBack, "PlayAnimations_Item1");
  ScaleGameObject(bowl, 0.6f, 0.6f, 0.2f, 0.5f, Ease::kOutBack, "");
  PlayTaskParticles({5});
}

void ShapeMode_F_Live::PlayAnimations_Item1() {
  // The pan's mixture starts to grow in the same step that starts the bowl's pouring animation, so
  // the two run side by side.
  ScaleShapeMixture();
  SetAnimatorEnabled(MainBowl.get(), true);
  // 68 is above the 51 to 54 that the drag gives the bowl's layers when it is put back, so the
  // pan's front is drawn over them.
  SetSortingOrder(PanPart(1), 68);
  PlayCues({{&S::OtherzSounds, 33}});
  PlayParticlesOn(BowlPart(4));
  SetShown(BowlPart(5), true);
  PlayCues({{&S::GameSounds, 0}});
}

void ShapeMode_F_Live::ScaleShapeMixture() {
  if (const ShapeMixture* m = MixtureOf(shape_)) RestartSceneTween(PanPart(m->pan_part), "Scale_ShapeInBowl");
}

void ShapeMode_F_Live::MixingAnimCompleted_ShapeMode() {
  // The animator is switched off before the tween turns the bowl back to 0 degrees, so the two do
  // not both drive its rotation.
  SetAnimatorEnabled(MainBowl.get(), false);
  SetShown(BowlPart(1), false);
  RotateGameObject_At_ZAxis(MainBowl.get(), 0, 0.5f, 0.2f, Ease::kInBack, "MoveOutsideScreen_Item1");
}

// Nothing moves here in spite of the name: this is the end of the chain, reached once the bowl is
// upright again, and the first point at which Next is offered.
void ShapeMode_F_Live::MoveOutsideScreen_Item1() {
  PlayCues({{&S::OtherzSounds, 35}});
  PlayTaskParticles({6});
  SetShown(NextButton.get(), true);
}

void ShapeMode_F_Live::NextButtonClicked() {
  InterstitialRequestOnNext(world());
  SetShown(NextButton.get(), false);
  object().SetActive(false);
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  // Without a factory instance the loading step is handed null instead of the baking mode.
  ShowLoadingThenObject(LoadingObj.get(), factory ? factory->ModeAt(kBakingMode) : nullptr);
}

void ShapeMode_F_Live::SetBowlLayerOrders(std::initializer_list<int> orders) {
  SetLayerOrders(MainBowl_Objects, "ShapeMode_F_Live.MainBowl_Objects", orders);
}

engine::GameObject* ShapeMode_F_Live::BowlPart(int i) const {
  return EntryOf(*this, MainBowl_Objects, i);
}

engine::GameObject* ShapeMode_F_Live::Hint() const {
  return EntryOf(*this, ItemsFaded_Indications, 0);
}

engine::GameObject* ShapeMode_F_Live::PanPart(int i) const {
  return EntryOf(*this, ShapeBowl_Objects, i);
}

ENGINE_DEFINE_CLASS(ShapeMode_F_Live, engine::Behaviour, c) {
  RelayEvent(c, RelaySide::kFactory, "MixingAnimCompleted_ShapeMode", &SM::MixingAnimCompleted_ShapeMode);
  c.Field("MainBowl", &SM::MainBowl);
  c.List("DragItems_Name", &SM::DragItems_Name, 1);
  c.List("DragItem_TargetOjects", &SM::DragItem_TargetOjects, 1);
  c.Field("CurrentDragItem_Pivot", &SM::CurrentDragItem_Pivot);
  c.List("ItemsFaded_Indications", &SM::ItemsFaded_Indications, 1);
  // The minimum sizes follow the highest parts used: BowlPart(5) is the stream and PanPart(4) the
  // star mixture, hence 6 and 5. Raise them when a step uses a further part.
  c.List("MainBowl_Objects", &SM::MainBowl_Objects, 6);
  c.List("ShapeBowl_Objects", &SM::ShapeBowl_Objects, 5);
  // Lists by fruit need at least the first fruit, the default; lists by shape all three.
  c.List("Fruits_MixingAnims", &SM::Fruits_MixingAnims, 1);
  c.List("BowlShapes", &SM::BowlShapes, 3);
  c.List("BowlShapes_Fronts", &SM::BowlShapes_Fronts, 3);
  c.List("RoundShapes_Mixtures", &SM::RoundShapes_Mixtures, 1);
  c.List("HeartShapes_Mixtures", &SM::HeartShapes_Mixtures, 1);
  c.List("StarShapes_Mixtures", &SM::StarShapes_Mixtures, 1);
  c.List("MixtureAnim_Colors", &SM::MixtureAnim_Colors, 1);
  c.Field("NextButton", &SM::NextButton);
  c.Field("LoadingObj", &SM::LoadingObj);

  c.Method("SetCurrentFruit_MixingAnim", &SM::SetCurrentFruit_MixingAnim);
  c.Method("SetCurrent_BowlShape", &SM::SetCurrent_BowlShape);
  c.Method("SetCurrent_ShapeMixture", &SM::SetCurrent_ShapeMixture);
  c.Method("Item_1_Dragged", &SM::Item_1_Dragged);
  c.Method("PlayAnimations_Item1", &SM::PlayAnimations_Item1);
  c.Method("ScaleShapeMixture", &SM::ScaleShapeMixture);
  c.Method("MixingAnimCompleted_ShapeMode", &SM::MixingAnimCompleted_ShapeMode);
  c.Method("MoveOutsideScreen_Item1", &SM::MoveOutsideScreen_Item1);
  c.Method("NextButtonClicked", &SM::NextButtonClicked);
}

}  // namespace game
