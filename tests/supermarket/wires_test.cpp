// The till's wires: either end joins its wire, a wrong place springs back, the stretching
// sound stops on release and on joining, and the end is reported once.
#include "supermarket/wire_puzzle.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::Contains;

const std::string WP = "Supermarket/Wires/Popup";

class Wires : public ShopScene {
 protected:
  Wires() {
    ShowMode(kWiresMode);
    Wait(0.6);
    for (int k = 0; k < 8; ++k) Object(WP + "/End" + std::to_string(k)).SetTouchBlocked(false);  // any order
  }
  Json PlaceOf(int k) { return Query(WP + "/Place" + std::to_string(k))["position"]; }
  void Join(int held, int onto) { Drag(WP + "/End" + std::to_string(held), PlaceOf(onto)); }
  bool Stretching() { return Object("Supermarket/Wires/Stretch").audio()->IsPlaying(); }
};

TEST_F(Wires, EitherEndJoinsItsWireAndAWrongPlaceSpringsBack) {
  const Json home = Query(WP + "/End0")["position"];
  Drag(WP + "/End0", PlaceOf(6), false);  // the blue wire's place
  EXPECT_TRUE(Stretching());
  EXPECT_TRUE(Live(WP + "/End0/Held"));
  Do({{"cmd", "release"}, {"at", PlaceOf(6)}});
  EXPECT_FALSE(Stretching());
  EXPECT_EQ(Query(WP + "/End0")["position"], home);
  EXPECT_FALSE(Live(WP + "/Wire1"));
  Join(5, 0);  // from the far end
  EXPECT_TRUE(Live(WP + "/Wire1"));
  EXPECT_FALSE(Live(WP + "/End0"));
  EXPECT_FALSE(Live(WP + "/End5"));
  EXPECT_FALSE(Stretching());
  EXPECT_TRUE(WireManager::Item_1_Dragged);
}

TEST_F(Wires, TheFourthJoinInAnyOrderEndsThePuzzleOnce) {
  Join(3, 4);
  Join(1, 6);
  Join(7, 2);
  EXPECT_FALSE(Live("Supermarket/Wires/Next"));
  EXPECT_THAT(Events(), ::testing::Not(Contains(" Wire Mode End ")));
  Join(0, 5);
  EXPECT_TRUE(Live("Supermarket/Wires/Next"));
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), " Wire Mode End "), 1);
  Do({{"cmd", "tap"}, {"object", "Supermarket/Wires/Next"}});
  EXPECT_THAT(Events(), Contains("interstitial Ad is Called "));
  Wait(0.6);
  EXPECT_TRUE(Live("Supermarket/Checkout"));
}

}  // namespace
}  // namespace game::testing
