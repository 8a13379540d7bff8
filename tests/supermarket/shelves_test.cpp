// The shelves: the intro to the trolley picker, the trolley's dressing, items taken and refused,
// panels completing in turn, and one held item at a time.
#include "frame/drag.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/world.h"
#include "supermarket/shelf_drags.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

const std::string kPicker = std::string(kShelves) + "/TrolleyPicker";
const std::string kTrolley = std::string(kShelves) + "/Customer/Trolley";

TEST_F(ShopScene, TheCustomerWalksInAndTheTrolleyPickerOpens) {
  EXPECT_FALSE(Live(kPicker));
  Wait(8);
  EXPECT_TRUE(Live(kPicker));
  EXPECT_FALSE(Live(std::string(kShelves) + "/Customer"));  // she waits while the child picks
  EXPECT_EQ(Query("Camera")["position"][0].get<float>(), 0);  // at the first rack
  Do({{"cmd", "tap"}, {"object", kPicker + "/Trolley1"}});
  EXPECT_TRUE(Live(kPicker + "/Next"));
  Do({{"cmd", "tap"}, {"object", kPicker + "/Next"}});
  EXPECT_FALSE(Live(kPicker));
  EXPECT_TRUE(Live(kTrolley));
  EXPECT_TRUE(Live(std::string(kShelves) + "/Board/Page1"));
  EXPECT_TRUE(Live(std::string(kShelves) + "/Hand"));
  EXPECT_THAT(Events(), Contains("interstitial Ad is Called "));
}

TEST_F(ShopScene, AnUnlockedTrolleyIsChosenSavedAndDrawn) {
  Do({{"cmd", "set_pref"}, {"key", "IceCreamTrollyUnlocked_RewardIcon2"}, {"value", 1}});
  Wait(8);
  Do({{"cmd", "tap"}, {"object", kPicker + "/Trolley2"}});
  EXPECT_EQ(Do({{"cmd", "prefs"}})["prefs"]["CurrentTrollySelected_IceCream"], 1);
  EXPECT_EQ(Query(kTrolley + "/Back")["sprite"], "trolley_back_blue");
  EXPECT_EQ(Query(kTrolley + "/Tyre2")["sprite"], "tyre_blue");
}

TEST_F(ShopScene, ASavedTrolleyOutsideThePicturesCountsAsNone) {
  const struct {
    int saved;
    const char* back;
  } cases[] = {{2, "trolley_back_green"}, {3, "trolley_back_red"}, {-1, "trolley_back_red"}, {99, "trolley_back_red"}};
  for (const auto& c : cases) {
    Do({{"cmd", "set_pref"}, {"key", "CurrentTrollySelected_IceCream"}, {"value", c.saved}});
    Do({{"cmd", "call"}, {"object", kShelves}, {"method", "SetCurrentTrolly"}});
    EXPECT_EQ(Query(kTrolley + "/Back")["sprite"], c.back) << c.saved;
    EXPECT_EQ(Query(kTrolley + "/Front")["sprite"], std::string(c.back).replace(8, 4, "front")) << c.saved;
  }
}

TEST_F(ShopScene, AnItemOnTheListFillsItsTrolleyCopyAndLocksItsShelfGroup) {
  ReachShelves();
  Drag(Shelf("Milk"), TrolleyAt(), false);
  EXPECT_TRUE(Live(kTrolley + "/Copy_Milk"));
  EXPECT_FALSE(Live(std::string(kShelves) + "/Hand"));  // the first hint has done its work
  // The finger took the carton on top; the one beside it can no longer be picked up.
  const engine::GameObject& group = Object(std::string(kShelves) + "/Rack1/MilkGroup");
  EXPECT_FALSE(group.child(1)->live());
  EXPECT_TRUE(group.child(0)->live());
  EXPECT_FALSE(group.child(0)->collider()->enabled);
  EXPECT_THAT(Cues(), Contains("ParticlesSounds/1"));
}

TEST_F(ShopScene, AWrongItemIsRefusedAndGoesHome) {
  ReachShelves();
  const Json home = Query(Shelf("Strawberry"))["position"];
  Drag(Shelf("Strawberry"), TrolleyAt(), false);
  EXPECT_TRUE(Live(std::string(kShelves) + "/WrongItem"));
  EXPECT_FALSE(Live(kTrolley + "/Copy_Strawberry"));
  EXPECT_THAT(Cues(), Contains("OtherzSounds/39"));
  Do({{"cmd", "release"}, {"at", TrolleyAt()}});
  EXPECT_EQ(Query(Shelf("Strawberry"))["position"], home);
  EXPECT_EQ(Query(Shelf("Strawberry"))["sorting_order"], 10);
  EXPECT_FALSE(Live(std::string(kShelves) + "/WrongItem"));
  EXPECT_THAT(Cues(), Contains("OtherzSounds/38"));
}

TEST_F(ShopScene, PanelsOpenOneAfterAnother) {
  ReachShelves();
  for (const char* p : {"Milk", "Cream", "Eggs"}) Drag(Shelf(p), TrolleyAt(), false);
  EXPECT_THAT(Cues(), Not(Contains("VoiceSounds/11")));
  Drag(Shelf("Butter"), TrolleyAt(), false);
  EXPECT_THAT(Cues(), Contains("VoiceSounds/11"));
  Drag(Shelf("Strawberry"), TrolleyAt(), false);  // between panels nothing is taken or refused
  EXPECT_FALSE(Live(std::string(kShelves) + "/WrongItem"));
  Do({{"cmd", "release"}, {"at", TrolleyAt()}});
  Wait(1.1);
  EXPECT_FALSE(Live(std::string(kShelves) + "/Board/Page1"));
  EXPECT_TRUE(Live(std::string(kShelves) + "/Board/Page2"));
  EXPECT_TRUE(Live(std::string(kShelves) + "/Captions/Fruit"));
  Drag(Shelf("Strawberry"), TrolleyAt(), false);
  EXPECT_TRUE(Live(kTrolley + "/Copy_Strawberry"));
}

// A quick child finishes the first list while its caption still speaks: the fruit caption takes
// its place and its voice, and goes itself once the fruit are in, before the sweets.
TEST_F(ShopScene, CaptionsTakeTurnsAndTheFruitCaptionGoesWithTheFruit) {
  ReachShelves();
  const std::string start = std::string(kShelves) + "/Captions/Start";
  const std::string fruit = std::string(kShelves) + "/Captions/Fruit";
  ASSERT_TRUE(Live(start));
  ASSERT_TRUE(Object(start).audio()->IsPlaying());
  for (const char* p : {"Milk", "Cream", "Eggs", "Butter"}) Drag(Shelf(p), TrolleyAt(), false);
  Wait(1.1);
  EXPECT_TRUE(Live(fruit));
  EXPECT_FALSE(Live(start));
  EXPECT_FALSE(Object(start).audio()->IsPlaying());
  for (const char* p : {"Strawberry", "Banana", "Cherry", "Mango"}) Drag(Shelf(p), TrolleyAt(), false);
  EXPECT_FALSE(Live(fruit));
}

TEST_F(ShopScene, ASecondFingerCannotTakeOverTheHeldItem) {
  ReachShelves();
  Do({{"cmd", "press"}, {"object", Shelf("Milk")}});
  const Json pivot = Query(std::string(kShelves) + "/Pivot")["position"];
  engine::GameObject& cream = Object(Shelf("Cream"));
  const engine::Vec3 cream_home = cream.position();
  auto* drag = cream.GetBehaviour<CharacterShoppingDrag>();
  drag->OnPress({{}, cream_home});
  drag->OnDrag({{}, {-4, -2, 0}});
  EXPECT_EQ(Query(std::string(kShelves) + "/Pivot")["position"], pivot);
  EXPECT_EQ(cream.position().x, cream_home.x);
  drag->OnRelease({{}, {-4, -2, 0}});
  Do({{"cmd", "move"}, {"at", TrolleyAt()}});
  EXPECT_TRUE(Live(kTrolley + "/Copy_Milk"));  // the first finger still carries the milk
}

}  // namespace
}  // namespace game::testing
