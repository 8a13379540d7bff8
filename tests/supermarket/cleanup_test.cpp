// The fruit stand: only rotten items go into the bin, eleven send it away, a spot needs its
// wipes, every fresh fruit placed (the last two too) leaves the hand, and the basket goes.
#include "frame/game_manager.h"
#include "frame/guide.h"
#include "supermarket/cleanup_mode.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::Contains;

const std::string CU = "Supermarket/Cleanup";
const Json kBin = {kModesX + 6.6, -1.5};

class Cleanup : public ShopScene {
 protected:
  Cleanup() {
    ShowMode(kCleanupMode);
    // The guide leads a child in one order; the mode itself takes any.
    Object(CU).RemoveBehaviour(Object(CU).GetBehaviour<Guide>());
    runtime.world().ForEachObject([](engine::GameObject& o) { o.SetTouchBlocked(false); });
  }
};

TEST_F(Cleanup, OnlyRottenItemsGoInAndTheEleventhSendsTheBinAway) {
  EXPECT_THAT(Events(), Contains("Shooping Starts End "));
  auto* bin = Object(CU + "/Dustbin/Mouth").GetBehaviour<IceCreamShopping_CollisionScript>();
  bin->OnTriggerBegan(Object(CU + "/Mop/Handle"));
  bin->OnTriggerBegan(Object(CU + "/Basket/FreshApple"));
  EXPECT_EQ(IceCreamShopping::RottemItems_Count, 0);
  EXPECT_TRUE(Object(CU + "/Basket/FreshApple").parent() == &Object(CU + "/Basket"));
  for (int k = 0; k < 10; ++k) Drag(CU + "/Rotten" + std::to_string(k), kBin);
  EXPECT_EQ(IceCreamShopping::RottemItems_Count, 10);
  Wait(2);
  EXPECT_FALSE(Live(CU + "/Next1"));
  Drag(CU + "/Rotten10", kBin);
  Wait(2);
  EXPECT_TRUE(Live(CU + "/Next1"));
}

TEST_F(Cleanup, ASpotIsCleanAfterItsWipesAndThenTakesNoMore) {
  Do({{"cmd", "tap"}, {"object", CU + "/Next1"}});
  Do({{"cmd", "show"}, {"object", CU + "/Mop"}});
  Wait(0.5);
  auto* spot = Object(CU + "/WaterOnFloor_1").GetBehaviour<MopCollisionScript>();
  engine::GameObject& mop = Object(CU + "/Mop/Handle");
  for (int i = 0; i < 4; ++i) spot->OnTriggerBegan(mop);
  EXPECT_FALSE(GameManager::WaterOnFloor_1);  // still a little above the line after four
  spot->OnTriggerBegan(Object(CU + "/Basket"));  // not the mop: no wipe
  EXPECT_FALSE(GameManager::WaterOnFloor_1);
  spot->OnTriggerBegan(mop);
  EXPECT_TRUE(GameManager::WaterOnFloor_1);
  EXPECT_EQ(Query(CU + "/WaterOnFloor_1")["collider_enabled"], nullptr);
  auto* dust = Object(CU + "/DustOnFloor_1").GetBehaviour<MopCollisionScript>();
  for (int i = 0; i < 5; ++i) dust->OnTriggerBegan(mop);
  EXPECT_FALSE(GameManager::DustOnFloor_1);  // the first two dust spots need a sixth
  dust->OnTriggerBegan(mop);
  EXPECT_TRUE(GameManager::DustOnFloor_1);
}

TEST_F(Cleanup, EveryFreshFruitPlacedLeavesTheHandAndTheBasketGoes) {
  Do({{"cmd", "call"}, {"object", CU}, {"method", "SetActiveTrue_FruitBasketObj"}});
  Wait(0.6);
  const char* fruit[] = {"FreshLemon", "FreshPeach", "FreshGrapes", "FreshBanana", "FreshOrange", "FreshApple"};
  const int place[] = {5, 4, 3, 2, 1, 0};
  for (int i = 0; i < 6; ++i) {
    const char* places[] = {"Fruit1_Image", "Fruit2_Image", "Fruit6_Image7", "Fruit7_Image7", "Fruit5_Image", "Fruit8_Image"};
    const Json at = Query(CU + "/" + places[place[i]])["position"];
    Drag(CU + "/Basket/" + fruit[i], at);
    EXPECT_FALSE(Live(CU + "/Basket/" + fruit[i])) << fruit[i];
    EXPECT_FALSE(Live(CU + "/Circles/Circle" + std::to_string(place[i])));
  }
  EXPECT_TRUE(GameManager::Item_6_7_8_Dragged);
  Wait(3);
  EXPECT_TRUE(Live(CU + "/Next2"));
}

}  // namespace
}  // namespace game::testing
