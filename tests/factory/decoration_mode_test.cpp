// The ice-cream decoration: the cone and cream it starts with, the category buttons and popups,
// the four topping categories with their locked toppings, the Next button and the end.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "factory/decoration_f_live.h"
#include "factory/decoration_topping_item.h"
#include "factory/decoration_topping_popup.h"
#include "factory/ice_cream_making_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/tween.h"
#include "tests/frame/frame_world.h"
#include "tests/selection/fake_ads.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using G = GameManager_F_Live;
using D = Decoration_F_Live;

// What tells one topping category from another, as the player sees it.
struct Category {
  const char* name;
  int layer;  // which cone layer its pick lands on
  // A pointer to member, because the list belongs to a Decoration_F_Live that doesn't exist yet
  // when the table is built; MakeRow applies it to its own deco.
  D::Sprites D::*sprites;
  // Points at the static field itself, so a test can both preset and read the category's choice
  // through the table.
  int* value;
  bool* chosen;
  // The four popup and item classes differ, so the table carries a function that adds the right
  // one and returns it as its base.
  std::function<DecorationToppingPopup&(engine::GameObject&)> add_popup;
  std::function<DecorationToppingItem&(engine::GameObject&)> add_item;
};

template <class T>
std::function<DecorationToppingPopup&(engine::GameObject&)> Popup() {
  // The written return type matters: without it the lambda would return a copy of T instead of a
  // reference to the added behaviour.
  return [](engine::GameObject& o) -> DecorationToppingPopup& { return o.AddBehaviour<T>(); };
}
template <class T>
std::function<DecorationToppingItem&(engine::GameObject&)> Item() {
  return [](engine::GameObject& o) -> DecorationToppingItem& { return o.AddBehaviour<T>(); };
}

// The row's order: category button k opens kCategories[k - 1].
const std::vector<Category>& Categories() {
  // Layers 2 to 5 follow cone 0 and cream 1 in ConeObjects, so entry c of this table belongs to
  // layer c + 2. A change to the layer order in the fixture has to be made here too.
  static const std::vector<Category> kCategories = {
      {"Chocolate", 2, &D::Chocolates_Cone_Sprites, &G::CurrentChocolate_Decoration, &G::ChocolateIconClicked,
       Popup<DecorationChocolateSelection_F_Live>(), Item<DecorationChocolate_ItemSelection_F_Live>()},
      {"Sprinkles", 3, &D::Sprinkles_Cone_Sprites, &G::CurrentSprinkle_Decoration, &G::SprinklesIconClicked,
       Popup<DecorationSprinklesSelection_F_Live>(), Item<DecorationSprinkles_ItemSelection_F_Live>()},
      {"Fruit", 4, &D::Fruit_Cone_Sprites, &G::CurrentFruit_Decoration, &G::FruitIconClicked,
       Popup<DecorationFruitSelection_F_Live>(), Item<DecorationFruit_ItemSelection_F_Live>()},
      {"Candies", 5, &D::Candies_Cone_Sprites, &G::CurrentCandies_Decoration, &G::CandyIconClicked,
       Popup<CandiesSelection_F_Live>(), Item<Candies_ItemSelection_F_Live>()},
  };
  return kCategories;
}

engine::SpriteRef Sprite(const std::string& id) { return engine::SpriteRef{engine::Name(id)}; }
D::Sprites Sprites(const std::string& prefix, int n) {
  D::Sprites list;
  // Names count from 1 and indexes from 0, so Sprites("Cone", 3) holds "Cone2" at index 1, the
  // image expected for choice 2.
  for (int i = 1; i <= n; ++i) list.push_back(Sprite(prefix + std::to_string(i)));
  return list;
}

class IceCreamDecoration : public FrameTest {
 protected:
  // One category of the scene: its button, its popup and its toppings (1 free, 2 locked).
  struct Row {
    engine::GameObject* button;
    // Shown over the button while another category is open.
    engine::GameObject* fade;
    engine::GameObject* popup;
    engine::GameObject* shop_bg;
    engine::GameObject* cross;
    std::vector<engine::GameObject*> items;  // item k at k - 1
  };

  // Builds the whole scene with the mode inactive, so tests can still set choices, saved unlocks
  // and adverts before Start. The rows are made after the deco behaviour because MakeRow appends
  // to its lists.
  IceCreamDecoration() {
    IceCreamMaking_F_Live::ResetForTests();
    MakeSoundHolder();
    MakeFactory();
    making = &Make("MakingObjects");
    mode = &Make("DecorationMode");
    mode->SetActive(false);  // shown by the pouring mode's loading bar
    deco = &mode->AddBehaviour<D>();
    for (const char* layer : {"Cone", "Cream", "Chocolate", "Sprinkles", "Fruit", "Candies"}) {
      engine::GameObject& o = Make(std::string(layer) + "Layer", mode);
      o.Add<engine::SpriteRenderer>();
      // The size is read before this layer is appended: Cone sees 0 and Cream 1, so both stay
      // visible, while Chocolate sees 2 and is the first to be hidden.
      if (deco->ConeObjects.size() >= 2) {  // the toppings wait for a pick
        o.SetActive(false);
        AddTween(o, "Animate", engine::MakeSettings(engine::TweenKind::kScale, {1, 1, 1}));
      }
      deco->ConeObjects.emplace_back(&o);
    }
    deco->Cone_Sprites = Sprites("Cone", 3);
    deco->Cream_Cone_Sprites = Sprites("Cream", 3);
    deco->FruitCream_Cone_Sprites = Sprites("FruitCream", 6);
    for (size_t c = 0; c < Categories().size(); ++c) rows.push_back(MakeRow(Categories()[c], static_cast<int>(c)));
    deco->MainCategory_Obj = Tweened("MainCategory", "MoveOutside_MainCategory");
    deco->SubCategory_Obj = Tweened("SubCategory", "MoveOutside_SubCategoryCategory");
    deco->Cone_Obj = Tweened("ConeHolder", "MoveCone_ForTapToEat");
    // Made at the root rather than under the mode, so its visibility doesn't depend on the mode's.
    next = Hidden("NextButton");
    tap_to_eat = Hidden("TapToEat");
    deco->NextButton = next;
    deco->TapToEat = tap_to_eat;
    deco->IceCreamMaking_F_Live_Obj = making;
    deco->LoadingObj = MakeLoading();
  }

  // Activates the mode and runs its first frame, then throws away the sounds and sparkles of the
  // start, so later checks see just what the test itself caused. Choices the mode reads at its
  // start must be set before this call.
  void Start() {
    mode->SetActive(true);
    Frames(1);
    Cues();
    world.DrainParticlePlays();
  }

  // Press and release are queued together and handled in one frame. The object must be live with
  // its collider on, or the tap lands on nothing.
  void Tap(engine::GameObject& o) {
    const engine::Vec2 at = world.WorldToScreen(o.position());
    world.input().Queue(engine::PointerPhase::kPress, at);
    world.input().Queue(engine::PointerPhase::kRelease, at);
    Frames(1);
  }
  // Opens category `c` (0-based) with its button and taps its topping k.
  void Pick(size_t c, int k) {
    Tap(*rows[c].button);
    Tap(*rows[c].items[static_cast<size_t>(k - 1)]);
    rows[c].popup->SetActive(false);  // what the popup's scale-out tween ends with
    // Opening a category switches the other buttons' colliders off, so without this the next Pick
    // of another category would miss its button.
    deco->SetButtonsTrue_MainCategory();
  }
  engine::GameObject& Layer(int i) { return *deco->ConeObjects[static_cast<size_t>(i)].object(); }
  std::string LayerSprite(int i) { return Layer(i).sprite()->sprite.str(); }
  // Expects an object that has scene tweens; there is no null check.
  static bool Playing(engine::GameObject* o, const char* id) {
    return o->scene_tweens()->IsPlaying(engine::Name(id));
  }
  static bool Playing(const engine::ObjectRef& o, const char* id) { return Playing(o.get(), id); }
  std::vector<std::string> Events() { return analytics.Drain(); }

  engine::GameObject* making = nullptr;
  engine::GameObject* mode = nullptr;
  D* deco = nullptr;
  IceCreamMaking_F_Live* factory = nullptr;
  std::vector<Row> rows;
  engine::GameObject* next = nullptr;
  engine::GameObject* tap_to_eat = nullptr;
  engine::GameObject* loading = nullptr;

 private:
  static void AddTween(engine::GameObject& o, const char* id, engine::TweenSettings settings, bool autoplay = false) {
    engine::SceneTweens::Definition def;
    def.id = engine::Name(id);
    def.settings = settings;
    // Overrides the time in the given settings, so every tween of this scene lasts 0.3 seconds.
    def.settings.time = 0.3f;
    def.autoplay = autoplay;
    o.AddSceneTweens().Add(def);
  }
  engine::GameObject* Tweened(const std::string& name, const char* id) {
    engine::GameObject& o = Make(name, mode);
    AddTween(o, id, engine::MakeSettings(engine::TweenKind::kMoveLocal, {0, -20, 0}));
    return &o;
  }
  engine::GameObject* Hidden(const std::string& name) {
    engine::GameObject& o = Make(name);
    o.SetActive(false);
    return &o;
  }
  void MakeFactory() {
    engine::GameObject& o = Make("IceCreamFactory");
    factory = &o.AddBehaviour<IceCreamMaking_F_Live>();
    // The number in a sparkle's name is its list index, so "Task5" is TaskParticles[5], the sixth.
    for (auto [list, name, count] : {std::tuple{&factory->TaskParticles, "Task", 11},
                                     std::tuple{&factory->DecoreParticles, "Decore", 6}}) {
      for (int i = 0; i < count; ++i) {
        engine::GameObject& sparkle = Make(name + std::to_string(i), &o);
        sparkle.Add<engine::ParticleSystem>();
        list->emplace_back(&sparkle);
      }
    }
  }
  engine::GameObject* MakeLoading() {
    loading = Hidden("Loading");
    loading->Add<engine::ScreenImage>();
    auto& bar = loading->AddBehaviour<LoadingScript_F_Live>();
    bar.imageComp = engine::ComponentRef<engine::ScreenImage>(loading);
    // A target left in place on purpose: the test of the second Next checks that the mode clears
    // it.
    bar.Active_NextObject = engine::ObjectRef(&Make("LeftOverTarget"));
    return loading;
  }
  // Builds one category and appends its button, fade and popup to the three parallel lists of
  // deco. Rows must therefore be made in table order, so that index c means the same category in
  // all of them.
  Row MakeRow(const Category& category, int c) {
    Row row;
    const std::string name = category.name;
    // Buttons stand at x = -6, -4, -2 and 0 with colliders one unit wide, so a tap on one can't
    // hit its neighbour.
    row.button = &Make(name + "Button", mode, {-6.0f + 2.0f * static_cast<float>(c), 4, 0});
    row.button->Add<engine::BoxCollider>().size = engine::Vec2{1, 1};
    // The argument counts from 1: the Fruit button at c = 2 sends 3, which opens popup index 2.
    row.button->Add<engine::PressButton>().on_press = {engine::ObjectRef(mode), engine::ObjectAction::kCall,
                                                        engine::Name("MainCategorySelection"), c + 1};
    engine::TweenSettings wobble = engine::MakeSettings(engine::TweenKind::kRotateZ, {0, 0, 10});
    wobble.loop = engine::LoopType::kPingPong;
    // Autoplay starts the wobble without a call, so a button that stands still must have been
    // stopped by the code under test.
    AddTween(*row.button, "Attention", wobble, true);
    row.fade = &Make(name + "Fade", mode);
    row.fade->SetActive(false);
    row.popup = &Make(name + "Popup", mode);
    row.popup->SetActive(false);
    DecorationToppingPopup& popup = category.add_popup(*row.popup);
    row.shop_bg = &Make("ShopBG", row.popup);
    AddTween(*row.shop_bg, "ScaleOn_SelectionPopup", engine::MakeSettings(engine::TweenKind::kScale, {1, 1, 1}));
    AddTween(*row.shop_bg, "ScaleOff_SelectionPopup", engine::MakeSettings(engine::TweenKind::kScale, {0, 0, 1}));
    row.cross = &Make("Cross", row.popup, {6, 2, 0});
    row.cross->Add<engine::BoxCollider>().size = engine::Vec2{1, 1};
    // Starts off, so a test can see that opening the popup turns it on.
    row.cross->collider()->enabled = false;
    row.cross->Add<engine::PressButton>().on_press = {engine::ObjectRef(row.popup), engine::ObjectAction::kCall,
                                                       engine::Name("CrossButton_ConePopupClicked"), {}};
    popup.ShopBG = row.shop_bg;
    popup.CrossButton = row.cross;
    for (int k = 1; k <= 2; ++k) {
      // A topping's name is its unlock key, so every topping here has its own.
      engine::GameObject& o = Make(name + "Topping" + std::to_string(k), row.popup, {-3.0f + 2.0f * k, 0, 0});
      o.Add<engine::SpriteRenderer>().sprite = engine::Name("up");
      o.Add<engine::BoxCollider>().size = engine::Vec2{1, 1};
      // The free topping is picked straight away by "WithoutAd", while the locked one starts with
      // "ItemSelected", which goes through an advert.
      o.Add<engine::PressButton>().on_press.method = engine::Name(k == 1 ? "WithoutAd" : "ItemSelected");
      DecorationToppingItem& item = category.add_item(o);
      item.index = k;
      item.ButtonDownSprite = Sprite("down");
      item.ButtonUPSprite = Sprite("up");
      // The lock is the topping's first child, and the tests reach it as child(0); anything added
      // before it would break them.
      Make("Lock", &o).SetActive(k != 1);
      row.items.push_back(&o);
    }
    deco->MainCategoryButtons.emplace_back(row.button);
    deco->FadeImages_MainCategoryButtons.emplace_back(row.fade);
    deco->SubCategoryPopups.emplace_back(row.popup);
    // Two images to match the two toppings: topping k of Fruit lays "Fruit" + k.
    deco->*category.sprites = Sprites(name, 2);
    return row;
  }
};

// ---- the start ----

struct CreamCase {
  // Decides which of the two numbers below counts; the other must have no effect.
  bool flavour_chosen;
  int flavour, fruit;
  const char* cream;
};

class IceCreamDecorationCream : public IceCreamDecoration, public ::testing::WithParamInterface<CreamCase> {};

TEST_P(IceCreamDecorationCream, TheConeTakesTheChosenConeAndTheFlavourCreamOrElseTheFruitCream) {
  // Set before Start, since the mode dresses the cone when it starts. Choice 2 is index 1, hence
  // "Cone2".
  G::CurrentConeSelected = 2;
  G::Flavour_CreamSelected = GetParam().flavour_chosen;
  G::FlavourCreamSelected = GetParam().flavour;
  G::FruitSelected_IceCreamMakng = GetParam().fruit;
  Start();
  EXPECT_EQ(LayerSprite(D::kConeLayer), "Cone2");
  EXPECT_EQ(LayerSprite(D::kCreamLayer), GetParam().cream);
  EXPECT_FALSE(making->live()) << "the making objects stay out of the way";
}

// The first two cases differ in the flag alone: with 3 and 5 set, it turns "Cream3" into
// "FruitCream5". The third covers the lowest choice, index 0.
INSTANTIATE_TEST_SUITE_P(BothWays, IceCreamDecorationCream,
                         ::testing::Values(CreamCase{true, 3, 5, "Cream3"}, CreamCase{false, 3, 5, "FruitCream5"},
                                           CreamCase{false, 1, 1, "FruitCream1"}));

TEST_F(IceCreamDecoration, AChoiceOutsideTheImageTablesIsLoggedAndTheConeKeepsItsLook) {
  // One choice lies past the end and one before the start: 9 becomes index 8 in a list of 3, and 0
  // becomes index -1. The flavour flag is left as the reset put it, and the expected log line
  // shows that the fruit list is the one consulted.
  G::CurrentConeSelected = 9;
  G::FruitSelected_IceCreamMakng = 0;
  Layer(D::kConeLayer).sprite()->sprite = engine::Name("SceneCone");
  Start();
  EXPECT_EQ(LayerSprite(D::kConeLayer), "SceneCone");
  const auto log = engine::Log::Drain();
  EXPECT_THAT(log, Contains(HasSubstr("Decoration_F_Live.Cone_Sprites has no entry 8")));
  EXPECT_THAT(log, Contains(HasSubstr("Decoration_F_Live.FruitCream_Cone_Sprites has no entry -1")));
}

// ---- category buttons and popups ----

TEST_F(IceCreamDecoration, ACategoryButtonOpensItsPopupAndTheCrossGivesEveryButtonBack) {
  Start();
  // Row 1 sends category number 2, so Sprinkles is the one open row in the loop below.
  Tap(*rows[1].button);
  for (size_t c = 0; c < rows.size(); ++c) {
    const bool open = c == 1;
    EXPECT_EQ(rows[c].button->collider()->enabled, open) << Categories()[c].name;
    EXPECT_EQ(rows[c].fade->live(), !open) << Categories()[c].name;
    EXPECT_EQ(rows[c].popup->live(), open) << Categories()[c].name;
  }
  EXPECT_TRUE(Playing(rows[1].shop_bg, "ScaleOn_SelectionPopup"));
  EXPECT_TRUE(rows[1].cross->collider()->enabled);
  // Both angles are taken in the same frame, before time passes, so the checks below compare
  // movement and not starting poses.
  const float open_angle = rows[1].button->local_rotation().z, closed_angle = rows[0].button->local_rotation().z;
  Frames(10);
  EXPECT_NE(rows[1].button->local_rotation().z, open_angle) << "the open category keeps wobbling";
  EXPECT_EQ(rows[0].button->local_rotation().z, closed_angle) << "the others stand still";

  Tap(*rows[1].cross);
  EXPECT_FALSE(rows[1].cross->collider()->enabled);
  EXPECT_TRUE(Playing(rows[1].shop_bg, "ScaleOff_SelectionPopup"));
  for (size_t c = 0; c < rows.size(); ++c) {
    EXPECT_TRUE(rows[c].button->collider()->enabled) << Categories()[c].name;
    EXPECT_FALSE(rows[c].fade->live()) << Categories()[c].name;
  }
}

TEST_F(IceCreamDecoration, ACategoryNumberWithoutAPopupChangesNothing) {
  Start();
  // The numbers on either side of the valid 1 to 4. For 5 the lookup is at index 4, one past the
  // last popup, and that is the entry the log check looks for.
  for (int index : {0, 5}) {
    deco->MainCategorySelection(index);
    for (size_t c = 0; c < rows.size(); ++c) EXPECT_TRUE(rows[c].button->collider()->enabled) << index;
  }
  EXPECT_THAT(engine::Log::Drain(), Contains(HasSubstr("Decoration_F_Live.SubCategoryPopups has no entry 4")));
}

// ---- toppings ----

TEST_F(IceCreamDecoration, EachCategorysPickSetsItsValueAndFlagAndLaysItsLayerWithACelebration) {
  // 7 is no topping's index, so reading 1 afterwards proves that the pick wrote the value.
  for (const Category& category : Categories()) *category.value = 7;  // an earlier ice cream's picks
  Start();
  for (size_t c = 0; c < rows.size(); ++c) {
    const Category& category = Categories()[c];
    SCOPED_TRACE(category.name);
    // Pick isn't used here, because it closes the popup and the checks below look at the scene
    // while it is still open.
    Tap(*rows[c].button);
    Tap(*rows[c].items[0]);
    EXPECT_EQ(*category.value, 1);
    EXPECT_TRUE(*category.chosen);
    EXPECT_TRUE(Layer(category.layer).live());
    EXPECT_EQ(LayerSprite(category.layer), std::string(category.name) + "1");
    EXPECT_TRUE(Playing(&Layer(category.layer), "Animate"));
    EXPECT_EQ(rows[c].items[0]->sprite()->sprite.str(), "down");
    // Picking saves 1 under the topping's name even for the free one.
    EXPECT_EQ(prefs.GetInt(rows[c].items[0]->name()), 1);
    // Reading the cues and the particle plays also empties them, so each category has to bring its
    // own cheer and sparkle.
    EXPECT_THAT(Cues(), Not(IsEmpty())) << "a cheer";
    EXPECT_THAT(world.DrainParticlePlays(), Not(IsEmpty())) << "a sparkle";
    EXPECT_EQ(next->live(), c + 1 == rows.size()) << "Next waits for all four";
    rows[c].popup->SetActive(false);
    deco->SetButtonsTrue_MainCategory();
  }
}

TEST_F(IceCreamDecoration, ASecondPickReplacesTheLayerAndKeepsTheFlag) {
  // Unlocks the second topping in advance, so the second pick needs no advert; there is no ad
  // handler in this test.
  prefs.SetInt("CandiesTopping2", 1);
  Start();
  Pick(3, 1);
  Pick(3, 2);
  EXPECT_EQ(G::CurrentCandies_Decoration, 2);
  EXPECT_TRUE(G::CandyIconClicked);
  EXPECT_EQ(LayerSprite(D::kCandiesLayer), "Candies2");
  // Called by name on the object, the way a binding reaches a behaviour's method.
  rows[3].items[0]->Call("ChangeButtonSprite_Up");
  EXPECT_EQ(rows[3].items[0]->sprite()->sprite.str(), "up");
}

TEST_F(IceCreamDecoration, NextShowsOnlyWhenAllFourCategoriesHaveAPickOfThisDecorationInAnyOrder) {
  // If the flags alone were counted, Next would already show after the first pick below.
  for (bool* chosen : {&G::ChocolateIconClicked, &G::SprinklesIconClicked, &G::FruitIconClicked, &G::CandyIconClicked})
    *chosen = true;  // left over from the ice cream before the reload
  Start();
  // Candies, Chocolate, Fruit, then Sprinkles: the pick that completes the set is not the last in
  // the row, so a check tied to the last category would fail here.
  for (size_t c : {3u, 0u, 2u}) {
    Pick(c, 1);
    EXPECT_FALSE(next->live()) << "after " << Categories()[c].name;
  }
  Pick(1, 1);
  EXPECT_TRUE(next->live());
}

TEST_F(IceCreamDecoration, OnAFreshInstallALockedToppingIsNotPickedWithoutAGrantedReward) {
  Start();
  // Run after each round of picks, it checks that nothing of a pick happened in any category: no
  // flag, no layer, no saved unlock, and the lock still on.
  auto expect_locked = [&](const char* why) {
    for (size_t c = 0; c < rows.size(); ++c) {
      SCOPED_TRACE(std::string(Categories()[c].name) + ", " + why);
      engine::GameObject& topping = *rows[c].items[1];
      EXPECT_FALSE(*Categories()[c].chosen);
      EXPECT_FALSE(Layer(Categories()[c].layer).live());
      EXPECT_TRUE(topping.child(0)->active_self()) << "the lock badge";
      EXPECT_EQ(prefs.GetInt(topping.name()), 0);
    }
  };
  // No ad manager exists yet, so this round covers a locked topping that has nobody to ask.
  for (size_t c = 0; c < rows.size(); ++c) Pick(c, 2);
  expect_locked("no ad handler");

  PickerFakeAds& ads = Make("AdManager").AddBehaviour<PickerFakeAds>();
  // The handler is there but has nothing to show, so the requests are recorded and no reward
  // follows.
  ads.reward = PickerFakeAds::Reward::kNone;
  for (size_t c = 0; c < rows.size(); ++c) Pick(c, 2);
  expect_locked("no advert to show");
  // The list holds this second round alone, as the first had no handler to record it.
  EXPECT_THAT(ads.asked, ElementsAre("rewarded video", "rewarded interstitial", "rewarded video",
                                     "rewarded interstitial"));
  EXPECT_FALSE(next->live());
}

TEST_F(IceCreamDecoration, AGrantedRewardUnlocksTheToppingForGoodAndPicksItAtOnce) {
  // This fake pays at once unless told otherwise, so the reward arrives within the tap and Pick
  // needs no extra frames.
  Make("AdManager").AddBehaviour<PickerFakeAds>();
  Start();
  for (size_t c = 0; c < rows.size(); ++c) {
    const Category& category = Categories()[c];
    SCOPED_TRACE(category.name);
    Pick(c, 2);
    EXPECT_EQ(*category.value, 2);
    EXPECT_TRUE(*category.chosen);
    EXPECT_EQ(LayerSprite(category.layer), std::string(category.name) + "2");
    // The badge's own flag is read, because Pick has already closed the popup around it.
    EXPECT_FALSE(rows[c].items[1]->child(0)->active_self()) << "the lock badge";
    EXPECT_EQ(prefs.GetInt(rows[c].items[1]->name()), 1);
  }
  EXPECT_TRUE(next->live());
}

TEST_F(IceCreamDecoration, AnUnlockedToppingStartsOpenInALaterRunAndIsPickedWithoutAnAdvert) {
  PickerFakeAds& ads = Make("AdManager").AddBehaviour<PickerFakeAds>();
  prefs.SetInt("FruitTopping2", 1);
  prefs.SetInt("SprinklesTopping2", 2);  // a reward gate's value, not a topping unlock
  Start();
  Tap(*rows[2].button);
  Frames(1);  // its toppings' first frame
  engine::GameObject& fruit = *rows[2].items[1];
  EXPECT_FALSE(fruit.child(0)->live()) << "the lock badge";
  // The topping was built with "ItemSelected"; its start found the saved 1 and changed the
  // binding, so the tap below skips the advert.
  EXPECT_EQ(fruit.Get<engine::PressButton>()->on_press.method, engine::Name("WithoutAd"));
  Tap(fruit);
  EXPECT_EQ(G::CurrentFruit_Decoration, 2);
  EXPECT_THAT(ads.asked, IsEmpty());

  // Closes Fruit by hand, as Pick does, so that the Sprinkles button can be tapped.
  rows[2].popup->SetActive(false);
  deco->SetButtonsTrue_MainCategory();
  Tap(*rows[1].button);
  Frames(1);
  EXPECT_TRUE(rows[1].items[1]->child(0)->live()) << "2 under a topping's key is no unlock";
}

TEST_F(IceCreamDecoration, ARewardThatComesAfterTheToppingIsGoneIsStillSaved) {
  PickerFakeAds& ads = Make("AdManager").AddBehaviour<PickerFakeAds>();
  // The reward is kept back until PayHeldReward, which leaves time to destroy the topping in
  // between.
  ads.reward = PickerFakeAds::Reward::kHold;
  Start();
  Pick(0, 2);
  rows[0].items[1]->Destroy();
  // Lets the destruction take effect before the reward is paid.
  Frames(1);
  ads.PayHeldReward();
  // The key is written out because the object that carried the name is gone.
  EXPECT_EQ(prefs.GetInt("ChocolateTopping2"), 1);
}

// ---- the Next buttons ----

TEST_F(IceCreamDecoration, PlayDecorationParticlesPlaysTheFactorysSixthAndSeventhTaskSparkles) {
  Start();
  deco->PlayDecorationParticles();
  std::vector<engine::ObjectId> played;
  for (const auto& play : world.DrainParticlePlays()) played.push_back(play.object);
  // The order counts as well: index 5 has to play before index 6. Start emptied the list, so any
  // extra sparkle would fail the check.
  EXPECT_THAT(played, ElementsAre(factory->TaskParticles[5].object().id(), factory->TaskParticles[6].object().id()));
}

TEST_F(IceCreamDecoration, TheFirstNextSlidesTheMenusAwayAndStartsTapToEat) {
  Start();
  for (size_t c = 0; c < rows.size(); ++c) Pick(c, 1);
  // The start had hidden these objects, so they are shown again to prove that Next hides them
  // itself.
  making->SetActive(true);
  // Empties the event list, so the check below sees just what Next reports.
  Events();
  deco->NextButtonClicked_DecorationMode();
  // The trailing space is part of the event's text, and the comparison is exact.
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_TRUE(Playing(deco->MainCategory_Obj, "MoveOutside_MainCategory"));
  EXPECT_TRUE(Playing(deco->SubCategory_Obj, "MoveOutside_SubCategoryCategory"));
  EXPECT_TRUE(Playing(deco->Cone_Obj, "MoveCone_ForTapToEat"));
  EXPECT_TRUE(tap_to_eat->live());
  EXPECT_FALSE(next->live());
  EXPECT_FALSE(making->live());
}

TEST_F(IceCreamDecoration, TheSecondNextEndsTheIceCreamAndReloadsTheFactoryThroughTheLoadingBar) {
  Start();
  Events();
  deco->NextButtonClicked_2_DecorationMode();
  // The scene-end event must come before the advert's.
  EXPECT_THAT(Events(), ElementsAre("IceCream Making Scene End", "interstitial Ad is Called "));
  EXPECT_EQ(prefs.GetInt("UnlockPanCakeMode"), 1);
  EXPECT_FALSE(mode->live());
  EXPECT_TRUE(loading->live());
  EXPECT_EQ(loading->GetBehaviour<LoadingBar>()->Active_NextObject.get(), nullptr) << "no mode to show after it";
  // At 60 frames a second this is one frame short of the ten-second bar (600), so a load that
  // starts early is caught.
  Frames(599);
  EXPECT_THAT(loader.requests, IsEmpty());
  // Runs on to frame 719, well past the end of the bar, so a request repeated on later frames
  // would show up as a second entry.
  Frames(120);
  EXPECT_THAT(loader.requests, ElementsAre("IceCreamFactoryScene")) << "once, after the ten-second bar";
}

}  // namespace
}  // namespace game::testing
