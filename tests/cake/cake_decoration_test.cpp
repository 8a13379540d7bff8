// The cake decoration: the cake it starts with (the shape the child picked, kept as saved), the
// category buttons and popups, cream and candy items with their locks, Next, and the end.
#include <string>
#include <vector>

#include "cake/cake_decoration.h"
#include "cake/cake_decoration_items.h"
#include "frame/game_manager_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/prefs_store.h"
#include "tests/factory/bowl_modes_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using G = GameManager_F_Live;

// Builds a decoration scene with three categories of items, then plays it by tapping buttons. A
// category button opens its popup and holds the other categories back until an item is picked or
// the same button is pressed again. A pick dresses the cake, saves itself in prefs under the
// item's name and sets flags and numbers in GameManager_F_Live that the tests read. A locked item
// first asks for a video, and Next then leads through "TapToEat" to the loading of the next scene.
constexpr engine::Color kHalf{1, 1, 1, 0.5f};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Build may run more than once in a test: prefs carry over between the runs, which is how saved
// choices and unlocked items are checked. The root and the loading object must be destroyed first.
class CakeDecorating : public BowlModeTest {
 protected:
  void SetUp() override {
    MakeSoundHolder();
    MakeFactory();
    G::ChocolateIconClicked = G::SprinklesIconClicked = true;  // left from an earlier decoration
  }

  void Build() {
    root = &Make("Deco");
    // Kept inactive while it is put together, so the mode does not start before its fields are
    // bound.
    root->SetActive(false);
    CakeDecoration& mode = root->AddBehaviour<CakeDecoration>();
    // In the list, 1 is the cake itself, 2 and 3 the lower and upper cream, and 4 the candies.
    // From 2 on they have a tween to play when they appear.
    engine::Value cake = engine::Value::array();
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& part = Sprite(*root, "Cake" + std::to_string(i));
      if (i >= 2) AddSceneTweens(part, {"Animate"});
      cake.push_back(part.Path());
    }
    // Hidden at first, so that seeing it later proves a candy was picked.
    world.Find("Deco/Cake4")->SetActive(false);
    engine::GameObject& machine = Child(*root, "Machine");
    AddSceneTweens(machine, {"Move_ToppingMachine", "Scale_ToppingMachine"});
    Sprite(*root, "Tray0");
    Sprite(*root, "Tray1");
    // The names matter: a test tells the decoration's own sparkles from others by the prefix
    // "Sparkle".
    for (int i = 0; i < 6; ++i) Sparkle(*root, "Sparkle" + std::to_string(i));
    // Two categories: creams (1 free, 2 locked) and candies (1 free, 2 locked), and a third whose
    // only item is locked.
    const char* names[] = {"Creams", "Candies", "Locked"};
    engine::Value buttons = engine::Value::array(), fades = engine::Value::array(), popups = engine::Value::array();
    for (int k = 0; k < 3; ++k) {
      engine::GameObject& button = Button(*root, std::string(names[k]) + "Button", {-6, 3.0f - 2 * k, 0}, *root,
                                          "MainCategorySelection");
      // The three buttons call the same method and differ by this argument, 1 to 3, which follows
      // the order of the names above.
      button.Get<engine::PressButton>()->on_press.arg = engine::Arg(k + 1);
      Sprite(button, "Icon");
      AddSceneTweens(button, {"Attention"});
      buttons.push_back(button.Path());
      fades.push_back(Hidden(*root, std::string(names[k]) + "Fade").Path());
      popups.push_back(Hidden(*root, names[k]).Path());
    }
    // The item number counts from 1, so item 1 takes the first sprite of its list ("swirl_1",
    // "candies_1") and item 2 the second.
    AddItem<CreamSelection_CakeDecoration>("Creams", "Cream_Vanilla", 1, true, {0, 2, 0});
    AddItem<CreamSelection_CakeDecoration>("Creams", "Cream_Mint", 2, false, {2, 2, 0});
    AddItem<CandiesSelection_CakeDecoration>("Candies", "Candy_Sweet", 1, true, {0, 0, 0});
    AddItem<CandiesSelection_CakeDecoration>("Candies", "Candy_Lolly", 2, false, {2, 0, 0});
    AddItem<CandiesSelection_CakeDecoration>("Locked", "Candy_Gold", 3, false, {0, -2, 0});
    Hidden(*root, "Next");
    Hidden(*root, "TapToEat");
    loading = &MakeLoading();
    // Buttons, fades and popups are parallel lists: the same position in each stands for the same
    // category.
    Bind(mode, {{"MainCategoryButtons", buttons},
                {"FadeImages_MainCategoryButtons", fades},
                {"SubCategoryPopups", popups},
                {"BakedCakeObjects", cake},
                {"RoundToppingCake_Sprites", {"round_1", "round_2", "round_3", "round_4"}},
                {"HeartToppingCake_Sprites", {"heart_1", "heart_2", "heart_3", "heart_4"}},
                {"StarToppingCake_Sprites", {"star_1", "star_2", "star_3", "star_4"}},
                {"CreamTopping_Sprites2", {"swirl_low_1", "swirl_low_2"}},
                {"CreamTopping_Sprites", {"swirl_1", "swirl_2"}},
                {"Candies_Sprites", {"candies_1", "candies_2", "candies_3"}},
                {"ToppingMachine", {"Deco/Machine"}},
                {"Tray_Objs", {"Deco/Tray0", "Deco/Tray1"}},
                {"TraySprites", {"tray_1", "tray_2", "tray_3"}},
                {"DecoreParticles", {"Deco/Sparkle0", "Deco/Sparkle1", "Deco/Sparkle2", "Deco/Sparkle3",
                                     "Deco/Sparkle4", "Deco/Sparkle5"}},
                {"NextButton", "Deco/Next"},
                {"TapToEat", "Deco/TapToEat"},
                {"LoadingObj", "Loading"}});
    // Switching the root on and running a frame lets the mode start with everything bound. What it
    // played, sparkled or logged while starting is then dropped, so tests see their own actions
    // alone.
    root->SetActive(true);
    Frames(1);
    Cues(), Sparkles(), Events();
  }

  // Makes one item button inside a popup. A free item calls WithoutAdsItemSelected, while a locked
  // one calls ItemSelected and carries a "Lock" child.
  template <class Item>
  void AddItem(const char* popup, const char* name, int index, bool free, engine::Vec3 at) {
    engine::GameObject& o =
        Button(*world.Find(std::string("Deco/") + popup), name, at, *world.Find("Deco"), "unused");
    // Replaces the placeholder "unused" binding: the press must reach the item's own object, not
    // the mode that Button was given.
    o.Get<engine::PressButton>()->on_press =
        engine::Binding{engine::ObjectRef(&o), engine::ObjectAction::kCall,
                        engine::Name(free ? "WithoutAdsItemSelected" : "ItemSelected"), {}};
    if (!free) Sprite(o, "Lock", {}, 0.3f, 5);
    Item& item = o.AddBehaviour<Item>();
    item.index = index;
    item.ButtonDownSprite = {engine::Name("down")};
    item.ButtonUPSprite = {engine::Name("up")};
  }

  engine::GameObject* Find(const std::string& path) { return world.Find("Deco/" + path); }
  void Press(const std::string& path) { Tap(*Find(path)); }
  engine::Color ColorOf(const std::string& path) { return Find(path)->sprite()->color; }

  engine::GameObject *root = nullptr, *loading = nullptr;
};

TEST_F(CakeDecorating, TheCakeKeepsTheShapeTheChildPickedAndTheSavedShapeIsNotOverwritten) {
  struct Case {
    int shape;
    engine::Vec3 at;
    const char* sprite;
  };
  // Shape 6 is out of range and is shown as the round cake, yet the number 6 must still be in
  // prefs afterwards.
  const Case cases[] = {{0, {0.07f, 0.36f, 0}, "round_3"}, {1, {0, -0.09f, 0}, "heart_3"},
                        {2, {0.07f, 0.4f, 0}, "star_3"}, {6, {0.07f, 0.36f, 0}, "round_3"}};
  // Saved values count from 0 and sprite names from 1, so cream 2 gives "round_3", "heart_3" or
  // "star_3", and tray 1 gives "tray_2".
  prefs.SetInt("CurrentSelected_CakeCream", 2);
  prefs.SetInt("CurrentTraySelected_IceCream", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    prefs.SetInt("CurrentShapeSelected_IceCream", c.shape);
    Build();
    EXPECT_EQ(Find("Cake1")->local_position(), c.at);
    EXPECT_EQ(SpriteOf(Find("Cake1")), c.sprite);
    EXPECT_EQ(SpriteOf(Find("Tray1")), "tray_2");
    EXPECT_EQ(prefs.GetInt("CurrentShapeSelected_IceCream"), c.shape);
    // SetUp left both flags true, so in the first round this shows that the new decoration cleared
    // them.
    EXPECT_FALSE(G::ChocolateIconClicked || G::SprinklesIconClicked);
    root->Destroy();
    loading->Destroy();
    Frames(1);
  }
}

TEST_F(CakeDecorating, OpeningACategoryHidesTheOtherPopupsAndDimsTheOtherButtonsUntilAPick) {
  Build();
  Press("CandiesButton");
  // A pick is needed before changing category: until then the Creams button is dimmed and takes no
  // touch.
  Press("Candies/Candy_Sweet");
  Press("CreamsButton");
  EXPECT_TRUE(Shown(Find("Creams")));
  EXPECT_FALSE(Shown(Find("Candies")));
  EXPECT_TRUE(Touchable(Find("CreamsButton")));
  EXPECT_FALSE(Touchable(Find("CandiesButton")) || Touchable(Find("LockedButton")));
  EXPECT_EQ(ColorOf("CandiesButton"), kHalf);
  // The icon is an object of its own and has to be dimmed along with its button.
  EXPECT_EQ(ColorOf("CandiesButton/Icon"), kHalf);
  EXPECT_EQ(ColorOf("CreamsButton"), kWhite);
  Press("Creams/Cream_Vanilla");
  EXPECT_TRUE(Touchable(Find("CandiesButton")) && Touchable(Find("LockedButton")));
  EXPECT_EQ(ColorOf("CandiesButton"), kWhite);
}

TEST_F(CakeDecorating, CreamsAloneNeverShowNextTheFirstCandyDoes) {
  Build();
  Press("CreamsButton");
  Press("Creams/Cream_Vanilla");
  // One cream pick dresses two objects, each from its own list, at the same position: item 1 gives
  // "swirl_low_1" and "swirl_1".
  EXPECT_EQ(SpriteOf(Find("Cake2")), "swirl_low_1");
  EXPECT_EQ(SpriteOf(Find("Cake3")), "swirl_1");
  EXPECT_TRUE(TweenPlaying(Find("Cake2"), "Animate") && TweenPlaying(Find("Cake3"), "Animate"));
  EXPECT_TRUE(TweenPlaying(Find("Machine"), "Move_ToppingMachine"));
  EXPECT_EQ(SpriteOf(Find("Creams/Cream_Vanilla")), "down");
  EXPECT_EQ(prefs.GetInt("Cream_Vanilla"), 1);
  EXPECT_EQ(G::CurrentChocolate_Decoration, 1);
  // Picked again to show that the number of creams makes no difference to Next.
  Press("Creams/Cream_Vanilla");
  EXPECT_FALSE(Shown(Find("Next")));
  // Every pick celebrates with the decoration's own sparkles.
  std::vector<std::string> sparkles = Sparkles();
  // One sparkle for each of the two picks, as Build had already emptied the list.
  ASSERT_EQ(sparkles.size(), 2u);
  for (const std::string& s : sparkles) EXPECT_EQ(s.rfind("Sparkle", 0), 0u) << s;

  Press("CandiesButton");
  Press("Candies/Candy_Sweet");
  EXPECT_TRUE(Shown(Find("Cake4")));
  EXPECT_EQ(SpriteOf(Find("Cake4")), "candies_1");
  EXPECT_EQ(G::CurrentSprinkle_Decoration, 1);
  EXPECT_TRUE(Shown(Find("Next")));
}

TEST_F(CakeDecorating, ALockedItemStaysLockedWithoutAVideoAndTheLiveButtonClosesItsPopup) {
  Build();
  Press("LockedButton");
  // No ads were set up in this test, so the press can bring no video: the lock stays, nothing is
  // saved, and the other categories remain closed.
  Press("Locked/Candy_Gold");
  EXPECT_TRUE(Shown(Find("Locked/Candy_Gold/Lock")));
  EXPECT_EQ(prefs.GetInt("Candy_Gold"), 0);
  EXPECT_FALSE(G::SprinklesIconClicked);
  EXPECT_FALSE(Touchable(Find("CreamsButton")));
  // Nothing to pick here: the same button takes the child back to every category.
  Press("LockedButton");
  EXPECT_FALSE(Shown(Find("Locked")));
  EXPECT_TRUE(Touchable(Find("CreamsButton")) && Touchable(Find("CandiesButton")));
  Press("CreamsButton");
  EXPECT_TRUE(Shown(Find("Creams")));
}

TEST_F(CakeDecorating, AVideoUnlocksAnItemForGoodAndPicksIt) {
  Build();
  PickerFakeAds& ads = MakeAds();
  Press("CandiesButton");
  Press("Candies/Candy_Lolly");
  // The fake ads answer within the press itself, so the lock, the saved value and the cake can be
  // checked at once, without waiting.
  EXPECT_THAT(ads.asked, ElementsAre("rewarded video"));
  EXPECT_FALSE(Shown(Find("Candies/Candy_Lolly/Lock")));
  EXPECT_EQ(prefs.GetInt("Candy_Lolly"), 1);
  EXPECT_EQ(SpriteOf(Find("Cake4")), "candies_2");
  // This list is not emptied by reading it, so it is cleared by hand before the second press.
  ads.asked.clear();
  Press("Candies/Candy_Lolly");
  EXPECT_THAT(ads.asked, IsEmpty()) << "once unlocked, no second video";

  root->Destroy();
  loading->Destroy();
  Frames(1);
  Build();  // a later run
  Press("CandiesButton");
  EXPECT_FALSE(Shown(Find("Candies/Candy_Lolly/Lock")));
  // Build made the item locked again, with ItemSelected as its call. The saved value must have
  // made the item remove its lock and change its own binding on starting.
  EXPECT_EQ(Find("Candies/Candy_Lolly")->Get<engine::PressButton>()->on_press.method,
            engine::Name("WithoutAdsItemSelected"));
}

TEST_F(CakeDecorating, NextOpensTapToEatAndTheLastNextEndsTheWorkshopAndGoesShopping) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  // Called straight on the mode, so the test needs no candy pick to bring Next up first.
  root->Call("NextButtonClicked_DecorationMode");
  EXPECT_TRUE(Shown(Find("TapToEat")));
  EXPECT_FALSE(Shown(Find("Next")));
  // Reading the events also empties them, so the list checked after the second step starts with
  // the scene's end.
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  root->Call("NextButtonClicked_2_DecorationMode");
  EXPECT_FALSE(root->active_self());
  EXPECT_TRUE(Shown(loading));
  // Checks the name handed to the loading object; the scene itself is not loaded here.
  EXPECT_EQ(loading->GetBehaviour<LoadingScript_F_Live>()->LoadNextScene, "09_IceCreamShopping");
  EXPECT_THAT(Events(), ElementsAre("IceCream Making Scene End", "interstitial Ad is Called "));
  EXPECT_EQ(prefs.GetInt("UnlockPanCakeMode"), 1);
  // Both requests are here because this list keeps growing through the test, one interstitial for
  // each of the two steps.
  EXPECT_THAT(ads.asked, ElementsAre("interstitial", "interstitial"));
}

}  // namespace
}  // namespace game::testing
