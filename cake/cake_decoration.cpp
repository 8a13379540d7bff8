/*
 * Dresses the cake with a cream topping and candies, then leads out of the cake workshop. OnStart
 * puts up the cake for the saved shape and cream and clears the pick flags. A category button
 * opens its popup and holds the other buttons back; the popup's items call PickCream or
 * PickCandies, which set a flag in GameManager_F_Live, change the cake's parts and free the
 * buttons again. Once both flags are set the Next button appears, and its two handlers run in
 * turn: first tap-to-eat, then the loading of the shopping scene.
 */
#include "cake/cake_decoration.h"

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
#include "platform/engine/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/saved_keys.h"

namespace game {
namespace {

using D = CakeDecoration;

constexpr const char* kAttentionTween = "Attention";  // each category button's wobble
// Full colour at half opacity, so a held-back button fades but keeps its hues.
constexpr engine::Color kDimmed{1, 1, 1, 0.5f};

// The sprite list is named by a pointer to member, so the table can be constant while the lists
// themselves belong to the CakeDecoration object.
struct ToppedCake {
  engine::Vec3 at;
  D::Sprites D::*sprites;
  const char* field;
};

// Indexed by the saved shape, so the rows must stay in the order round, heart, star. Shape 1, for
// example, gives the heart's sprites at (0, -0.09). A missing row would compile, but leave a null
// sprite list pointer for that shape.
const ToppedCake kToppedCakes[kCakeShapes] = {
    {{0.07f, 0.36f, 0}, &D::RoundToppingCake_Sprites, "CakeDecoration.RoundToppingCake_Sprites"},
    {{0, -0.09f, 0}, &D::HeartToppingCake_Sprites, "CakeDecoration.HeartToppingCake_Sprites"},
    {{0.07f, 0.4f, 0}, &D::StarToppingCake_Sprites, "CakeDecoration.StarToppingCake_Sprites"},
};

// The icon is a separate sprite on child 0, so it has to be tinted along with the button or it
// would stand out at full strength on a dimmed one.
void TintButton(engine::GameObject* button, engine::Color color) {
  if (!button) return;
  Tint(button, color);
  if (engine::GameObject* icon = button->child(0)) Tint(icon, color);
}

}  // namespace

// The flags are static and outlive this object. Without the reset, picks from an earlier visit
// would bring up Next before both choices are made again.
void CakeDecoration::OnStart() {
  using G = GameManager_F_Live;
  // The shape is only read: the child's heart cake stays a heart, and the saved choice too.
  G::ChocolateIconClicked = G::SprinklesIconClicked = G::CandyIconClicked = G::FruitIconClicked = false;
  // The shape is used as an index directly, so it must lie between 0 and kCakeShapes - 1.
  const ToppedCake& cake = kToppedCakes[SavedCakeShape(world())];
  if (engine::GameObject* o = CakePart(1)) o->SetLocalPosition(cake.at);
  ShowSpriteAt(CakePart(1), this->*cake.sprites, SavedCakeCream(world()), cake.field);
  ShowTrayUnderCake(*this, Tray_Objs, TraySprites);
  engine::Log::Write(engine::LogLevel::kInfo, "CurrentTraySelected : " + std::to_string(CurrentTraySelected));
}

// Collider, wobble and tint change together here, so a button that looks faded is also one that
// takes no press.
void CakeDecoration::SetButtonLive(size_t i, bool live) {
  engine::GameObject* button = EntryOf(*this, MainCategoryButtons, static_cast<int>(i));
  SetColliderEnabled(button, live);
  if (live) RestartSceneTween(button, kAttentionTween);
  else PauseSceneTween(button, kAttentionTween);
  TintButton(button, live ? engine::Color{} : kDimmed);
}

// `index` counts from 1 and the lists from 0, so button 2 works on entry 1. Both lookups come
// before the first change, so an index without a popup or a button leaves the screen as it was.
void CakeDecoration::MainCategorySelection(int index) {
  const int k = index - 1;
  const engine::ObjectRef* popup = ListAt(*this, SubCategoryPopups, k);
  if (!popup || !ListAt(*this, MainCategoryButtons, k)) return;
  // The live button of an open popup closes it again, so a popup with nothing to pick (every
  // item locked and no video to watch) never leaves the child without a way on.
  if (engine::GameObject* open = popup->get(); open && open->active_self()) {
    SetShown(open, false);
    // Opening the popup held the other buttons back, so closing it has to free them all again.
    return SetButtonsTrue_MainCategory();
  }
  // Everything is switched off first and the chosen entry switched on after it. The other way
  // round, the popup just opened would be closed and its button held back with the rest.
  SetButtonsFalse_MainCategory();
  SetSubcatoryPopupsFalse();
  SetShown(popup->get(), true);
  SetColliderEnabled(EntryOf(*this, MainCategoryButtons, k), true);
  if (const engine::ObjectRef* fade = ListAt(*this, FadeImages_MainCategoryButtons, k))
    SetShown(fade->get(), false);
  // Keeps the pressed button live while its popup is open, which is what lets a second press reach
  // the closing branch above.
  SetCurrentButtonTrue_MainCategory(k);
}

void CakeDecoration::SetButtonsFalse_MainCategory() {
  for (size_t i = 0; i < MainCategoryButtons.size(); ++i) SetButtonLive(i, false);
}

void CakeDecoration::SetSubcatoryPopupsFalse() { ShowAll(SubCategoryPopups, false); }

// A negative index is dropped before the cast to size_t would turn it into a huge one.
void CakeDecoration::SetCurrentButtonTrue_MainCategory(int CurrentButtonIndex) {
  if (CurrentButtonIndex >= 0) SetButtonLive(static_cast<size_t>(CurrentButtonIndex), true);
}

void CakeDecoration::SetButtonsTrue_MainCategory() {
  for (size_t i = 0; i < MainCategoryButtons.size(); ++i) SetButtonLive(i, true);
}

// Called after each pick, in whichever order they come. After a cream alone the sprinkles flag is
// still false and nothing happens; the candies pick that follows shows the button.
void CakeDecoration::ShowNextButton() {
  if (GameManager_F_Live::ChocolateIconClicked && GameManager_F_Live::SprinklesIconClicked)
    SetShown(NextButton.get(), true);
}

void CakeDecoration::PlaySoundRadomly() {
  IceCreamMaking_F_Live::PlayRandomCelebration(world(), DecoreParticles, "CakeDecoration.DecoreParticles");
}

void CakeDecoration::PlayDecorationParticles() { PlayTaskParticles({5, 6}); }

// The flag must be set before ShowNextButton reads it. `number` counts from 1, so cream 3 takes
// sprite 2 from both layer lists. A later pick replaces the sprites of the earlier one and replays
// the tweens.
void CakeDecoration::PickCream(int number) {
  GameManager_F_Live::ChocolateIconClicked = true;
  GameManager_F_Live::CurrentChocolate_Decoration = number;
  ShowSpriteAt(CakePart(2), CreamTopping_Sprites2, number - 1, "CakeDecoration.CreamTopping_Sprites2");
  ShowSpriteAt(CakePart(3), CreamTopping_Sprites, number - 1, "CakeDecoration.CreamTopping_Sprites");
  RestartSceneTween(CakePart(2), "Animate");
  RestartSceneTween(CakePart(3), "Animate");
  engine::GameObject* machine = EntryOf(*this, ToppingMachine, 0);
  RestartSceneTween(machine, "Move_ToppingMachine");
  RestartSceneTween(machine, "Scale_ToppingMachine");
  ShowNextButton();
  PlaySoundRadomly();
  SetButtonsTrue_MainCategory();
}

// Works like PickCream, but on the single candies part, which is also switched on here because it
// may still be hidden before the first pick.
void CakeDecoration::PickCandies(int number) {
  GameManager_F_Live::CurrentSprinkle_Decoration = number;
  GameManager_F_Live::SprinklesIconClicked = true;
  SetShown(CakePart(4), true);
  ShowSpriteAt(CakePart(4), Candies_Sprites, number - 1, "CakeDecoration.Candies_Sprites");
  RestartSceneTween(CakePart(4), "Animate");
  ShowNextButton();
  PlaySoundRadomly();
  SetButtonsTrue_MainCategory();
}

// The decoration object stays active, since the second Next handler still has to run on it.
void CakeDecoration::NextButtonClicked_DecorationMode() {
  InterstitialRequestOnNext(world());
  SetShown(TapToEat.get(), true);
  SetShown(NextButton.get(), false);
}

// Deactivating the object does not end the method: the analytics event, the saved unlock and the
// interstitial request still follow, through the world reference taken at the top.
void CakeDecoration::NextButtonClicked_2_DecorationMode() {
  engine::World& w = world();
  ShowLoadingThenScene(LoadingObj.get(), "09_IceCreamShopping");
  object().SetActive(false);
  w.analytics().LogEvent("IceCream Making Scene End");
  WriteKey(w.prefs(), keys::kPanCakeModeUnlocked, 1);
  InterstitialRequestOnNext(w);
}

engine::GameObject* CakeDecoration::CakePart(int i) const {
  return EntryOf(*this, BakedCakeObjects, i);
}

// The number given with a list covers the highest entry used: BakedCakeObjects is read up to [4],
// hence 5. PickCream and PickCandies are not registered because the popup items call them directly
// in C++.
ENGINE_DEFINE_CLASS(CakeDecoration, engine::Behaviour, c) {
  c.List("MainCategoryButtons", &D::MainCategoryButtons, 2);
  c.List("FadeImages_MainCategoryButtons", &D::FadeImages_MainCategoryButtons, 2);
  c.List("SubCategoryPopups", &D::SubCategoryPopups, 2);
  c.List("BakedCakeObjects", &D::BakedCakeObjects, 5);
  c.List("RoundToppingCake_Sprites", &D::RoundToppingCake_Sprites, kCakeCreams);
  c.List("HeartToppingCake_Sprites", &D::HeartToppingCake_Sprites, kCakeCreams);
  c.List("StarToppingCake_Sprites", &D::StarToppingCake_Sprites, kCakeCreams);
  c.List("CreamTopping_Sprites2", &D::CreamTopping_Sprites2, 1);
  c.List("CreamTopping_Sprites", &D::CreamTopping_Sprites, 1);
  c.List("Candies_Sprites", &D::Candies_Sprites, 1);
  c.List("ToppingMachine", &D::ToppingMachine, 1);
  c.List("Tray_Objs", &D::Tray_Objs, 2);
  c.List("TraySprites", &D::TraySprites, 1);
  c.List("DecoreParticles", &D::DecoreParticles, 6);
  c.Field("NextButton", &D::NextButton);
  c.Field("TapToEat", &D::TapToEat);
  c.Field("LoadingObj", &D::LoadingObj);
  c.Method("MainCategorySelection", &D::MainCategorySelection);
  c.Method("SetButtonsFalse_MainCategory", &D::SetButtonsFalse_MainCategory);
  c.Method("SetSubcatoryPopupsFalse", &D::SetSubcatoryPopupsFalse);
  c.Method("SetCurrentButtonTrue_MainCategory", &D::SetCurrentButtonTrue_MainCategory);
  c.Method("SetButtonsTrue_MainCategory", &D::SetButtonsTrue_MainCategory);
  c.Method("ShowNextButton", &D::ShowNextButton);
  c.Method("PlaySoundRadomly", &D::PlaySoundRadomly);
  c.Method("PlayDecorationParticles", &D::PlayDecorationParticles);
  c.Method("NextButtonClicked_DecorationMode", &D::NextButtonClicked_DecorationMode);
  c.Method("NextButtonClicked_2_DecorationMode", &D::NextButtonClicked_2_DecorationMode);
  c.Method("ShowAd", &D::ShowAd);
}

}  // namespace game
