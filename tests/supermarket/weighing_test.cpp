// Weighing: the count up to the weight, the weight recorded and written on the tag and the
// trolley copy, one item on the pan at a time, and a trolley that takes only the weighed item.
#include "frame/game_manager.h"
#include "supermarket/shopping_holders.h"
#include "supermarket/weighing_mode.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

const std::string W = "Supermarket/Weighing";
const Json kPan = {kModesX, 0.9};
const Json kTrolley = {kModesX + 4.8, -1.5};

class Weighing : public ShopScene {
 protected:
  Weighing() { ShowMode(kWeighingMode); }
  std::vector<int> Weights() {
    return Do({{"cmd", "get"}, {"object", "Manager"}, {"behaviour", "IceCreamShoppingManager"},
               {"field", "Items_TotalWeight"}})["value"].get<std::vector<int>>();
  }
  int OnDisplay() { return std::stoi(Query(W + "/Scale/Display")["text"].get<std::string>()); }
  // Pan, count, tag, tick: the item is ready for the trolley.
  void WeighFully(const std::string& fruit, int key) {
    Drag(W + "/" + fruit, kPan);
    Wait(1.5);
    Do({{"cmd", "tap"}, {"object", W + "/Scale/Key" + std::to_string(key)}});
    Wait(1.6);
    Do({{"cmd", "tap"}, {"object", W + "/Scale/Stick"}});
  }
};

TEST_F(Weighing, TheDisplayCountsUpToTheWeightWhichIsRecordedEverywhere) {
  Drag(W + "/Strawberry", kPan);
  Wait(0.5);  // it settles on the pan, then the counting starts
  std::vector<int> shown;
  for (int i = 0; i < 60 && Weights().empty(); ++i) {
    shown.push_back(OnDisplay());
    Do({{"cmd", "step"}});
  }
  ASSERT_EQ(Weights().size(), 1u);
  const int weight = Weights()[0];
  EXPECT_GE(weight, 8);
  EXPECT_LE(weight, 14);
  EXPECT_EQ(OnDisplay(), weight);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i] - shown[i - 1], 1) << "the count skips a number";
  const std::string w = std::to_string(weight);
  EXPECT_EQ(Query(W + "/Scale/Tag/Weight")["text"], w);
  EXPECT_EQ(Query(W + "/Strawberry/Tag/Weight")["text"], w);
  EXPECT_EQ(Query(W + "/Trolley/Copy_Strawberry/Weight")["text"], w);
  EXPECT_EQ(Query(W + "/Scale/Key1")["collider_enabled"], true);  // its icon flashes to be tapped
}

TEST_F(Weighing, ASecondItemCannotJoinTheFirstOnThePan) {
  Drag(W + "/Strawberry", kPan);
  const Json banana_home = Query(W + "/Banana")["position"];
  // Past the guide, as a second finger would be: the banana is refused and stays put.
  Object(W + "/Banana").SetTouchBlocked(false);
  Drag(W + "/Banana", kPan);
  Wait(1.5);
  EXPECT_EQ(Query(W + "/Banana")["position"], banana_home);
  EXPECT_FALSE(GameManager::Item_2_Dragged);
  EXPECT_EQ(Weights().size(), 1u);  // and the one weight is the strawberry's
}

TEST_F(Weighing, TheTrolleyTakesOnlyTheWeighedItemOnceItMayGo) {
  WeighFully("Strawberry", 1);
  engine::GameObject& trigger = Object(W + "/Trigger");
  auto* trolley = trigger.GetBehaviour<IceCreamWeight_CollisionScript>();
  trolley->OnTriggerBegan(Object(W + "/Mango"));  // a shelf item passing by
  EXPECT_TRUE(Live(W + "/Mango"));
  EXPECT_FALSE(Live(W + "/Trolley/Copy_Mango"));
  EXPECT_TRUE(Live(W + "/Strawberry"));
  Drag(W + "/Strawberry", kTrolley);
  EXPECT_FALSE(Live(W + "/Strawberry"));
  EXPECT_TRUE(Live(W + "/Trolley/Copy_Strawberry"));
  EXPECT_EQ(Query(W + "/Scale/Display")["text"], "0");
}

TEST_F(Weighing, AWeighedItemLetGoAwayFromTheTrolleyGoesBackToThePan) {
  WeighFully("Strawberry", 1);
  const Json on_pan = Query(W + "/Strawberry")["position"];
  Drag(W + "/Strawberry", {kModesX - 4, 2});
  EXPECT_EQ(Query(W + "/Strawberry")["position"], on_pan);
  EXPECT_TRUE(Live(W + "/HandTrolley"));
}

TEST_F(Weighing, SkipAsksForAVideoAndHidesItselfAtOnce) {
  Do({{"cmd", "tap"}, {"object", W + "/Skip"}});
  EXPECT_FALSE(Live(W + "/Skip"));
  EXPECT_TRUE(Live(W));  // the mode goes on until a video has paid for the skip
  EXPECT_THAT(Events(), ::testing::Contains("RewardedVideo Ad is Called "));
}

}  // namespace
}  // namespace game::testing
