// The pancake supermarket's own rules, on its shipped scene: the scale's tag and its way to the
// trolley, the till's scanned spot and basket, and the Next buttons that lead straight on.
#include "platform/engine/screen_widgets.h"
#include "platform/engine/world.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class PancakeScene : public ShopScene {
 protected:
  PancakeScene() : ShopScene("10_PanCakeShopping") {}
  void Show(int mode) {
    Do({{"cmd", "call"}, {"object", "Supermarket"}, {"method", "ShowMode"}, {"arg", mode}});
    Do({{"cmd", "step"}, {"frames", 2}});
    Cues();
  }
};

const std::string kScale = "Supermarket/Weighing/";

TEST_F(PancakeScene, TheTagPrintsInFrontOfTheScaleAndThenLetsTheFruitGoToTheTrolley) {
  Show(1);
  Drag(kScale + "Strawberry", {0, 0.9});
  Wait(1.5);
  Do({{"cmd", "tap"}, {"object", kScale + "Scale/Key1"}});
  auto tag_order = [&] { return Object(kScale + "Scale/Tag/Weight").Get<engine::Text>()->sorting_order; };
  Wait(0.3);
  EXPECT_EQ(tag_order(), 102);
  Wait(1.4);
  EXPECT_EQ(tag_order(), 21);
  EXPECT_TRUE(Live(kScale + "Strawberry/Tag"));
  // No button to press first: the tagged fruit goes straight into the trolley.
  Drag(kScale + "Strawberry", {4.8, -1.5});
  EXPECT_TRUE(Live(kScale + "Trolley/Copy_Strawberry"));
  EXPECT_FALSE(Live(kScale + "Strawberry"));
}

TEST_F(PancakeScene, AScannedItemFliesIntoTheBasketOnTheFarSide) {
  Show(2);
  const std::string item = "Supermarket/Checkout/Items/Strawberry";
  Drag(item, {5.8, 0.9}, false);
  const Json at = Query(item)["position"];  // on the scanner, wherever the finger let go
  EXPECT_NEAR(at[0].get<float>(), 5.36f, 1e-3f);
  EXPECT_NEAR(at[1].get<float>(), 0.7f, 1e-3f);
  Do({{"cmd", "release"}, {"at", Json::array({5.8, 0.9})}});
  Wait(0.6);
  EXPECT_TRUE(Live("Supermarket/Checkout/Basket/Copy_Strawberry"));
  EXPECT_TRUE(Live("Supermarket/Checkout/Items/Banana"));  // the next one rolls in
}

TEST_F(PancakeScene, TheScaleAndTheTillLeadOnWithoutAnAdOrAnEvent) {
  const struct {
    int mode;
    const char* next;
    const char* method;
  } cases[] = {{1, "Supermarket/Weighing/Next", "NextButtonClicked_WeightModePanCake"},
               {2, "Supermarket/Checkout/Next", "NextButtonClicked_PaymentModePanCake"}};
  for (const auto& c : cases) {
    Show(c.mode);
    Events();
    Do({{"cmd", "call"}, {"object", std::string(c.next).substr(0, std::string(c.next).rfind('/'))}, {"method", c.method}});
    Wait(0.6);
    // The ad manager logs its own loading as it goes; the button itself logs nothing.
    EXPECT_THAT(Events(), Not(Contains("interstitial Ad is Called "))) << c.method;
    EXPECT_TRUE(Live(c.mode == 1 ? "Supermarket/Checkout" : "Supermarket/Cash")) << c.method;
  }
}

}  // namespace
}  // namespace game::testing
