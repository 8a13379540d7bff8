// The pouring mode's cone and flavour popups: sliding in and out, locked cones behind a
// rewarded advert, the chosen cone and flavour drawn on the machine and in the cone.
#include <string>
#include <vector>

#include "factory/pouring_cone_selection.h"
#include "factory/pouring_flavour_selection.h"
#include "factory/pouring_mode_f_live.h"
#include "platform/engine/prefs_store.h"
#include "tests/factory/bowl_modes_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using G = GameManager_F_Live;

// The popups mark a choice through alpha alone: the chosen item goes to 1 and the others to 0.5,
// with the colour left white, so both constants differ in their last channel only.
constexpr engine::Color kDimmed{1, 1, 1, 0.5f};
constexpr engine::Color kOpaque{1, 1, 1, 1};

// These pointers own nothing. Once root is destroyed they must not be followed, so a test that
// needs an item's name afterwards has to copy it first.
struct PopupObjects {
  engine::GameObject* root = nullptr;
  engine::GameObject *panel = nullptr, *character = nullptr, *cross = nullptr;
  std::vector<engine::GameObject*> items;  // item k at k - 1
};

// A pouring mode with only what the popups draw on: the cone's back, front and flowing ice
// cream, and the machine's cream.
class PouringPopups : public BowlModeTest {
 protected:
  void SetUp() override {
    MakeSoundHolder();
    MakeFactory();
    engine::GameObject& pouring = Make("Pouring");
    // The mode stays inactive until Bind has filled its lists, so that activation and the first
    // frame already find the sprites and colours.
    pouring.SetActive(false);
    mode = &pouring.AddBehaviour<PouringMode_F_Live>();
    // The tests read three of these five: Cone1 takes the cone's picture, Cone3 its front and
    // Cone4 the tint of the flowing ice cream.
    for (int i = 0; i < 5; ++i) cone.push_back(&Sprite(pouring, "Cone" + std::to_string(i)));
    for (int i = 0; i < 12; ++i) Sprite(pouring, "Machine" + std::to_string(i));
    cream = world.Find("Pouring/Machine7");
    engine::Value cones = engine::Value::array(), parts = engine::Value::array();
    for (int i = 0; i < 5; ++i) cones.push_back("Pouring/Cone" + std::to_string(i));
    for (int i = 0; i < 12; ++i) parts.push_back("Pouring/Machine" + std::to_string(i));
    // Entries are picked by number minus one: cone 2 gives cone_2 and cone_front_2. The fruit and
    // flavour colour lists share no colour, so a tint taken from the wrong list shows up in the
    // test.
    Bind(*mode, {{"Cone_Objects", cones},
                 {"ConeMachine_Objects", parts},
                 {"ConeSprites", {"cone_1", "cone_2", "cone_3"}},
                 {"ConeFront_Sprites", {"cone_front_1", "cone_front_2", "cone_front_3"}},
                 {"Fruits_ConeIceCreamAnim_Colors", {"#ff0000"}},
                 {"Flavours_ConeIceCream_Anim_Colors", {"#0000ff", "#00ffff"}}});
    pouring.SetActive(true);
    Frames(1);
    engine::Log::Drain();  // the lists this small mode leaves out
  }

  // A hidden popup of class `Popup` with three items of class `Item`, each a button whose
  // press calls ItemSelected on itself and whose child 0 is its lock badge.
  template <class Popup, class Item>
  PopupObjects BuildPopup(const std::string& name, engine::Value extra = engine::Value::object()) {
    // The popup is put together while hidden and bound last, so none of its behaviours run before
    // the test shows the root. What a test wants in place at the start, such as a saved unlock,
    // can therefore be set between this call and SetActive(true).
    PopupObjects p;
    p.root = &Make(name);
    p.root->SetActive(false);
    Popup& popup = p.root->AddBehaviour<Popup>();
    p.panel = &Child(*p.root, "ShopBG");
    AddSceneTweens(*p.panel, {"ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"});
    p.character = &Child(*p.root, "Character");
    AddSceneTweens(*p.character, {"MoveOn_Character", "MoveOff_Character"});
    // Both popups answer the cross through a method of this one name on the root, so one builder
    // serves cones and flavours alike.
    p.cross = &Button(*p.root, "Cross", {6, 3, 0}, *p.root, "CrossButton_ConePopupClicked");
    p.cross->SetActive(false);
    engine::Value items = engine::Value::array();
    for (int k = 1; k <= 3; ++k) {
      // Items 1, 2 and 3 stand at x -2, 0 and 2, apart from each other and from the cross at (6,
      // 3), so that a tap meets just one of them.
      engine::GameObject& item = Sprite(*p.root, name + "Item" + std::to_string(k), {2.0f * k - 4, 0, 0});
      item.Add<engine::BoxCollider>();
      // The binding names the method as text, which lets the item point its button at another
      // method later; the test of a cone unlocked earlier checks that change.
      item.Add<engine::PressButton>().on_press =
          engine::Binding{engine::ObjectRef(&item), engine::ObjectAction::kCall, engine::Name("ItemSelected"), {}};
      // The badge must be added before any other child, because the tests look for it as child(0).
      Child(item, "Badge");
      item.AddBehaviour<Item>().index = k;
      p.items.push_back(&item);
      items.push_back(item.Path());
    }
    // The caller's own lists arrive in extra and the four entries common to both popups are added
    // to it, so a single Bind sets everything by path.
    extra["ShopBG"] = p.panel->Path();
    extra["Character"] = p.character->Path();
    extra["CrossButton"] = p.cross->Path();
    extra["Items"] = items;
    Bind(popup, extra);
    return p;
  }
  PopupObjects Cones() { return BuildPopup<ConeSelection_F_Live, Cones_ItemSelection_F_Live>("Cones"); }
  // The image and rack lists have two entries for three items on purpose: choosing item 3 then
  // runs past their ends, which the flavour test uses.
  PopupObjects Flavours() {
    return BuildPopup<FlavourSelection_F_Live, Flavour_ItemSelection_F_Live>(
        "Flavours", {{"Flavours_Sprites", {"flavour_1", "flavour_2"}},
                     {"FlavourRack_Sprites", {"rack_1", "rack_2"}},
                     {"ConeIceCream_Anim_Colors", {"#ffffff"}}});
  }
  static std::vector<float> Alphas(const PopupObjects& p) {
    std::vector<float> alphas;
    for (const engine::GameObject* item : p.items) alphas.push_back(item->sprite()->color.a);
    return alphas;
  }

  PouringMode_F_Live* mode = nullptr;
  std::vector<engine::GameObject*> cone;
  engine::GameObject* cream = nullptr;
};

TEST_F(PouringPopups, TheConePopupSlidesInAndItsCrossComesOnlyAfterAChoice) {
  PopupObjects p = Cones();
  p.root->SetActive(true);
  Frames(1);
  EXPECT_TRUE(TweenPlaying(p.panel, "ScaleOn_SelectionPopup"));
  EXPECT_TRUE(TweenPlaying(p.character, "MoveOn_Character"));
  EXPECT_FALSE(Shown(p.cross));

  // The key of an unlock is the item's object name, here ConesItem2. It is written after the
  // popup's first frame and no ad handler is made, so this covers a cone whose unlock is found at
  // the time of the choice.
  prefs.SetInt(p.items[1]->name(), 1);  // cone 2 was unlocked in an earlier run
  p.items[1]->GetBehaviour<Cones_ItemSelection_F_Live>()->ItemSelected();
  EXPECT_TRUE(Shown(p.cross));
  EXPECT_EQ(G::CurrentConeSelected, 2);
  EXPECT_EQ(SpriteOf(cone[1]), "cone_2");
  EXPECT_EQ(SpriteOf(cone[3]), "cone_front_2");
  // Item 2 is the second element, so the expected row is dimmed, opaque, dimmed.
  EXPECT_THAT(Alphas(p), ElementsAre(0.5f, 1, 0.5f));

  // The cross has to stop taking touches as soon as the slide out begins; otherwise a second tap
  // during the slide could start the closing again.
  Tap(*p.cross);
  EXPECT_FALSE(Touchable(p.cross));
  EXPECT_TRUE(TweenPlaying(p.panel, "ScaleOff_SelectionPopup"));
  EXPECT_TRUE(TweenPlaying(p.character, "MoveOff_Character"));
}

TEST_F(PouringPopups, ALockedConeOpensForGoodThroughARewardedAdvertAndIsChosenAtOnce) {
  PickerFakeAds& ads = MakeAds();
  PopupObjects p = Cones();
  p.root->SetActive(true);
  Frames(1);
  EXPECT_TRUE(Shown(p.items[2]->child(0))) << "fresh install: the badge stays";
  // The fake pays its reward during the tap, so the request, the saved unlock, the hidden badge
  // and the choice can all be checked without running more frames.
  Tap(*p.items[2]);
  EXPECT_THAT(ads.asked, ElementsAre("rewarded video"));
  EXPECT_EQ(prefs.GetInt(p.items[2]->name()), 1);
  EXPECT_FALSE(Shown(p.items[2]->child(0)));
  EXPECT_EQ(G::CurrentConeSelected, 3);
  EXPECT_EQ(SpriteOf(cone[1]), "cone_3");
  EXPECT_TRUE(Shown(p.cross));

  // From here the advert pays nothing. Cone 1 is still locked, so the tap must leave both the
  // earlier choice of 3 and the stored 0 as they were.
  ads.reward = PickerFakeAds::Reward::kNone;
  Tap(*p.items[0]);
  EXPECT_EQ(G::CurrentConeSelected, 3) << "no advert, no cone";
  EXPECT_EQ(prefs.GetInt(p.items[0]->name()), 0);
}

TEST_F(PouringPopups, AConeUnlockedInAnEarlierRunIsFreeFromTheStart) {
  PickerFakeAds& ads = MakeAds();
  PopupObjects p = Cones();
  // The unlock is stored before the popup is shown, because the item reads it as it starts: it
  // hides the badge and points its button at the method that chooses without an advert.
  prefs.SetInt(p.items[0]->name(), 1);
  p.root->SetActive(true);
  Frames(1);
  EXPECT_FALSE(Shown(p.items[0]->child(0)));
  EXPECT_EQ(p.items[0]->Get<engine::PressButton>()->on_press.method.str(), "RewarVideoAdButtonClicked_ItemSelected");
  Tap(*p.items[0]);
  EXPECT_THAT(ads.asked, IsEmpty());
  EXPECT_EQ(G::CurrentConeSelected, 1);
}

TEST_F(PouringPopups, ARewardPaidAfterTheConeIsGoneStillUnlocksIt) {
  PickerFakeAds& ads = MakeAds();
  // With kHold the fake keeps the reward callback until PayHeldReward, which leaves room to
  // destroy the popup between the request and the payment.
  ads.reward = PickerFakeAds::Reward::kHold;
  PopupObjects p = Cones();
  p.root->SetActive(true);
  Frames(1);
  // The name is copied here because the item no longer exists when the stored value is checked.
  // The callback is in the same position and cannot depend on the item being alive.
  const std::string key = p.items[1]->name();
  Tap(*p.items[1]);
  p.root->Destroy();
  Frames(1);
  ads.PayHeldReward();
  EXPECT_EQ(prefs.GetInt(key), 1);
}

TEST_F(PouringPopups, AFlavourChangesTheMachinesCreamAndTheFlowingTint) {
  PopupObjects p = Flavours();
  p.cross->SetActive(true);
  // The cross starts out shown but with its collider off, so Touchable can become true only if
  // showing the popup turns the collider on again.
  p.cross->collider()->enabled = false;
  p.root->SetActive(true);
  Frames(1);
  EXPECT_TRUE(Touchable(p.cross)) << "the flavour popup wakes its cross button when shown";
  EXPECT_TRUE(TweenPlaying(p.panel, "ScaleOn_SelectionPopup"));

  Tap(*p.items[1]);
  EXPECT_EQ(G::FlavourCreamSelected, 2);
  EXPECT_TRUE(G::Flavour_CreamSelected);
  EXPECT_EQ(cream->local_position(), (engine::Vec3{0, 0.4f, 0}));
  EXPECT_EQ(SpriteOf(cream), "flavour_2");
  EXPECT_EQ(SpriteOf(world.Find("Pouring/Machine8")), "rack_2") << "the shelf shows the flavour, not the fruit";
  // Flavour 2 takes the second flavour colour, #00ffff, which is red 0, green 1, blue 1. The fruit
  // list holds just #ff0000, so this also shows which list was read.
  EXPECT_EQ(cone[4]->sprite()->color, (engine::Color{0, 1, 1, 1}));
  EXPECT_THAT(Alphas(p), ElementsAre(0.5f, 1, 0.5f));
  EXPECT_EQ(p.items[0]->sprite()->color, kDimmed);
  EXPECT_EQ(p.items[1]->sprite()->color, kOpaque);

  // Emptying the log first means the three messages counted below come from this tap alone: one
  // each for the cream image, the shelf and the tint.
  engine::Log::Drain();
  Tap(*p.items[2]);  // a flavour without a cream image, shelf or tint: the choice stands, the drawing is skipped
  EXPECT_EQ(G::FlavourCreamSelected, 3);
  EXPECT_EQ(SpriteOf(cream), "flavour_2");
  EXPECT_EQ(engine::Log::Drain().size(), 3u);

  Tap(*p.cross);
  EXPECT_TRUE(TweenPlaying(p.character, "MoveOff_Character"));
}

}  // namespace
}  // namespace game::testing
