/*
 * Runs the cone decoration from the first dressing of the cone to the return to the factory scene.
 * Starting sets the cone and cream images and clears four shared flags. Picking a category leaves
 * one button available and opens its popup; SetButtonsTrue_MainCategory gives the others back. A
 * topping pick comes in through LayTopping and then ShowNextButton, which reads the flags. The
 * first Next handler leads to tap-to-eat and the second loads the scene, so they belong in that
 * order.
 */
#include "factory/decoration_f_live.h"

#include "frame/scene_tween_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "frame/loading_bar.h"
#include "platform/engine/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/saved_keys.h"

namespace game {
namespace {

constexpr int kCategories = 4;  // chocolate, sprinkles, fruit and candies
constexpr const char* kAttentionTween = "Attention";  // each category button's wobble
constexpr const char* kLayerTween = "Animate";        // a topping layer's arrival

std::string ListName(const char* field) { return std::string("Decoration_F_Live.") + field; }

// An empty reference is passed over, so an object the scene leaves out does not stop the steps
// after it.
void SetActive(const engine::ObjectRef& ref, bool active) {
  if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

}  // namespace

void Decoration_F_Live::OnStart() {
  using G = GameManager_F_Live;
  SetActive(IceCreamMaking_F_Live_Obj, false);
  // The shared choices are 1-based and the image lists 0-based, so cone 1 takes entry 0. Only the
  // sprite changes here; unlike LayTopping, this neither activates the layer nor plays its tween.
  ShowOnLayer(kConeLayer, Cone_Sprites, ListName("Cone_Sprites"), G::CurrentConeSelected - 1);
  // The flag tells which of two numbers holds the current cream, and each number has its own image
  // list.
  if (G::Flavour_CreamSelected)
    ShowOnLayer(kCreamLayer, Cream_Cone_Sprites, ListName("Cream_Cone_Sprites"), G::FlavourCreamSelected - 1);
  else
    ShowOnLayer(kCreamLayer, FruitCream_Cone_Sprites, ListName("FruitCream_Cone_Sprites"),
                G::FruitSelected_IceCreamMakng - 1);
  // The flags are shared and outlast this object. Left set from an earlier decoration, they would
  // bring up Next before every category had a new pick.
  G::ChocolateIconClicked = G::SprinklesIconClicked = G::CandyIconClicked = G::FruitIconClicked = false;
}

// Keeps three things in step for button `i`: its collider, its wobble and its fade image. The
// button and the fade image are looked up separately, so one is still updated when the other is
// missing.
void Decoration_F_Live::SetCategoryAvailable(size_t i, bool available) {
  const int at = static_cast<int>(i);
  if (const auto* button = ListAt(MainCategoryButtons, at, ListName("MainCategoryButtons"))) {
    (*button)->enabled = available;
    if (available) RestartSceneTween(button->object().get(), kAttentionTween);
    else PauseSceneTween(button->object().get(), kAttentionTween);
  }
  if (const auto* fade = ListAt(FadeImages_MainCategoryButtons, at, ListName("FadeImages_MainCategoryButtons")))
    SetActive(*fade, !available);
}

void Decoration_F_Live::MainCategorySelection(int index) {
  // Check first: closing every button without opening a popup would leave the child stuck.
  const auto* popup = ListAt(SubCategoryPopups, index - 1, ListName("SubCategoryPopups"));
  if (!popup || !ListAt(MainCategoryButtons, index - 1, ListName("MainCategoryButtons"))) return;
  // Closes every category first and then reopens the picked one. With index 3, buttons 0 to 3 go
  // unavailable, popup 2 opens, and button 2 ends up enabled and wobbling with its fade image
  // hidden.
  for (size_t i = 0; i < MainCategoryButtons.size(); ++i) SetCategoryAvailable(i, false);
  SetActive(*popup, true);
  SetCategoryAvailable(static_cast<size_t>(index - 1), true);
}

void Decoration_F_Live::SetButtonsTrue_MainCategory() {
  for (size_t i = 0; i < MainCategoryButtons.size(); ++i) SetCategoryAvailable(i, true);
}

void Decoration_F_Live::ShowNextButton() {
  using G = GameManager_F_Live;
  // Picks may come in any order, and repeating one category does not help: each flag stands for a
  // different category. This only ever shows the button; the first Next handler hides it.
  if (G::ChocolateIconClicked && G::FruitIconClicked && G::CandyIconClicked && G::SprinklesIconClicked)
    SetActive(NextButton, true);
}

void Decoration_F_Live::PlayDecorationParticles() {
  IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  if (!factory) {
    engine::Log::Once("decoration:no-factory", engine::LogLevel::kError,
                      "Decoration_F_Live found no IceCreamMaking_F_Live for its sparkles");
    return;
  }
  // The two sparkles are entries 5 and 6 of the factory's list; a missing one is skipped and the
  // other still plays.
  for (int i : {5, 6})
    if (const auto* sparkle = ListAt(*factory, factory->TaskParticles, i))
      (*sparkle)->Play();
}

void Decoration_F_Live::NextButtonClicked_DecorationMode() {
  InterstitialRequestOnNext(world());
  // The tweens are only started here, so tap-to-eat appears without waiting for the categories and
  // the cone to finish moving.
  RestartSceneTween(MainCategory_Obj.get(), "MoveOutside_MainCategory");
  RestartSceneTween(SubCategory_Obj.get(), "MoveOutside_SubCategoryCategory");
  RestartSceneTween(Cone_Obj.get(), "MoveCone_ForTapToEat");
  SetActive(TapToEat, true);
  SetActive(NextButton, false);
  SetActive(IceCreamMaking_F_Live_Obj, false);
}

void Decoration_F_Live::NextButtonClicked_2_DecorationMode() {
  engine::World& w = world();
  ShowLoadingThenScene(LoadingObj.get(), "IceCreamFactoryScene");
  object().SetActive(false);
  w.analytics().LogEvent("IceCream Making Scene End");
  // The saved 1 records the unlock on finishing an ice cream, not on starting one; writing it
  // again after a later ice cream changes nothing.
  WriteKey(w.prefs(), keys::kPanCakeModeUnlocked, 1);
  InterstitialRequestOnNext(w);
}

void Decoration_F_Live::LayTopping(int layer, const Sprites& sprites, const std::string& sprites_name, int number) {
  // Turns the 1-based item number into a list position, so number 2 takes sprites[1]. Success also
  // proves that the layer is in range and its object exists, which the unchecked lookup and the
  // calls below rely on.
  if (!ShowOnLayer(layer, sprites, sprites_name, number - 1)) return;
  // The layer is activated before its tween restarts, so the arrival plays on an object that is
  // switched on.
  engine::GameObject* o = ConeObjects[static_cast<size_t>(layer)].object().get();
  o->SetActive(true);
  RestartSceneTween(o, kLayerTween);
}

// Both lookups run before either result is tested, so a missing layer and a missing image are each
// reported. The old sprite stays unless both are found.
bool Decoration_F_Live::ShowOnLayer(int layer, const Sprites& sprites, const std::string& sprites_name, int i) {
  const auto* renderer = ListAt(ConeObjects, layer, ListName("ConeObjects"));
  const engine::SpriteRef* sprite = ListAt(sprites, i, sprites_name);
  if (!renderer || !renderer->object() || !sprite) return false;
  (*renderer)->sprite = sprite->id;
  return true;
}

ENGINE_DEFINE_CLASS(Decoration_F_Live, engine::Behaviour, c) {
  using D = Decoration_F_Live;
  c.Field("MainCategory_Obj", &D::MainCategory_Obj);
  c.Field("SubCategory_Obj", &D::SubCategory_Obj);
  c.Field("Cone_Obj", &D::Cone_Obj);
  // Buttons, fade images and popups share one index per category, so the three lists need the same
  // length and order.
  c.List("MainCategoryButtons", &D::MainCategoryButtons, kCategories);
  c.List("FadeImages_MainCategoryButtons", &D::FadeImages_MainCategoryButtons, kCategories);
  c.List("SubCategoryPopups", &D::SubCategoryPopups, kCategories);
  // Candies has the highest layer number, 5, so the list needs six entries, 0 to 5.
  c.List("ConeObjects", &D::ConeObjects, D::kCandiesLayer + 1);
  // Choice 1 is always possible, so every table needs its first image.
  c.List("Cone_Sprites", &D::Cone_Sprites, 1);
  c.List("Cream_Cone_Sprites", &D::Cream_Cone_Sprites, 1);
  c.List("FruitCream_Cone_Sprites", &D::FruitCream_Cone_Sprites, 1);
  c.List("Chocolates_Cone_Sprites", &D::Chocolates_Cone_Sprites, 1);
  c.List("Sprinkles_Cone_Sprites", &D::Sprinkles_Cone_Sprites, 1);
  c.List("Candies_Cone_Sprites", &D::Candies_Cone_Sprites, 1);
  c.List("Fruit_Cone_Sprites", &D::Fruit_Cone_Sprites, 1);
  c.Field("NextButton", &D::NextButton);
  c.Field("TapToEat", &D::TapToEat);
  c.Field("IceCreamMaking_F_Live_Obj", &D::IceCreamMaking_F_Live_Obj);
  c.Field("LoadingObj", &D::LoadingObj);
  // These names are what scene data calls, so renaming one here breaks the buttons and tweens
  // bound to it.
  c.Method("MainCategorySelection", &D::MainCategorySelection);
  c.Method("SetButtonsTrue_MainCategory", &D::SetButtonsTrue_MainCategory);
  c.Method("ShowNextButton", &D::ShowNextButton);
  c.Method("PlayDecorationParticles", &D::PlayDecorationParticles);
  c.Method("NextButtonClicked_DecorationMode", &D::NextButtonClicked_DecorationMode);
  c.Method("NextButtonClicked_2_DecorationMode", &D::NextButtonClicked_2_DecorationMode);
  c.Method("ShowAd", &D::ShowAd);
}

}  // namespace game
