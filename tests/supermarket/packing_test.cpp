// Packing: the trolley refuses once per hold, a packed item takes the refusal down with it,
// and a bag is full only when its four copies are in, whatever the order.
#include "frame/game_manager.h"
#include "frame/guide.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::Contains;

const std::string PK = "Supermarket/Packing";
const Json kTrolley = {kModesX - 5.0, -1.4};
const Json kBag = {kModesX + 5.3, 1.6};

class Packing : public ShopScene {
 protected:
  Packing() {
    ShowMode(kPackingMode);
    Wait(0.5);
    // The guide leads a child in one order; the packing itself takes any.
    Object(PK).RemoveBehaviour(Object(PK).GetBehaviour<Guide>());
    for (const char* n : {"Milk", "Cream", "Eggs", "Butter"}) Object(PK + "/Pack" + n).SetTouchBlocked(false);
  }
  int Count(const std::vector<std::string>& cues, const std::string& cue) {
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
  }
};

TEST_F(Packing, TheTrolleyRefusesOncePerHoldAndAgainOnTheNext) {
  const Json home = Query(PK + "/PackEggs")["position"];
  Drag(PK + "/PackEggs", kTrolley, false);
  for (const Json& at : {Json{kModesX - 1, 0}, kTrolley, Json{kModesX - 1, 0}, kTrolley}) Do({{"cmd", "move"}, {"at", at}});
  EXPECT_TRUE(Live(PK + "/WrongItem"));
  EXPECT_EQ(Count(Cues(), "Buttons/1"), 1);
  Do({{"cmd", "release"}, {"at", kTrolley}});
  EXPECT_FALSE(Live(PK + "/WrongItem"));
  EXPECT_EQ(Query(PK + "/PackEggs")["position"], home);
  Drag(PK + "/PackEggs", kTrolley);
  EXPECT_EQ(Count(Cues(), "Buttons/1"), 1);
}

TEST_F(Packing, ARefusedItemThatIsThenPackedTakesTheWrongPictureDown) {
  Drag(PK + "/PackMilk", kTrolley, false);
  EXPECT_TRUE(Live(PK + "/WrongItem"));
  Do({{"cmd", "move"}, {"at", kBag}});
  EXPECT_FALSE(Live(PK + "/WrongItem"));
  Wait(0.6);
  EXPECT_TRUE(Live(PK + "/Bag/Copy_Milk"));
  // The next hold starts clean: the trolley refuses it again.
  Drag(PK + "/PackCream", kTrolley, false);
  EXPECT_TRUE(Live(PK + "/WrongItem"));
}

TEST_F(Packing, ABagIsFullOnlyWithItsFourGoodsInAnyOrder) {
  for (const char* n : {"Butter", "Milk", "Eggs"}) {
    Drag(PK + "/Pack" + n, kBag);
    Wait(0.6);
  }
  EXPECT_FALSE(GameManager::ItemsPanel1_PackingMode);
  Drag(PK + "/PackCream", kBag);
  Wait(0.6);
  EXPECT_TRUE(GameManager::ItemsPanel1_PackingMode);
  Wait(1.2);
  EXPECT_TRUE(Live(PK + "/NextBag1"));
  Do({{"cmd", "tap"}, {"object", PK + "/NextBag1"}});
  Do({{"cmd", "tap"}, {"object", PK + "/NextBag1"}});  // a second press finds the button off
  Wait(0.8);
  EXPECT_TRUE(Live(PK + "/PackChocolate"));
  EXPECT_FALSE(Live(PK + "/Bag/Copy_Milk"));
  EXPECT_EQ(Query(PK + "/Bag/Front")["sprite"], "bag_front_lime");
}

}  // namespace
}  // namespace game::testing
