// The till and the cash count: prices add up once per item, labels from the recorded weights
// (as many as there are), a scanner that bills only checkout items, the payment choice, and
// money pieces that go only into their own places.
#include "frame/game_manager.h"
#include "supermarket/cash_count.h"
#include "supermarket/checkout_mode.h"
#include "supermarket/shopping_holders.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

using ::testing::Contains;

// Scripted drags and taps play the loaded scene, and the tests then read back what objects show by
// path, along with the class-wide totals in GameManager. Till opens the checkout with chosen
// weights, while CashCount opens the drawer directly, so neither has to play the earlier modes.
// Some tests call a collision handler themselves to present objects that a drag would not bring
// there. The last test needs no scene and works on the class-wide values alone.
const std::string C = "Supermarket/Checkout";
const std::string K = "Supermarket/Cash";
const Json kScanner = {kModesX + 2.8, 0.7};

class Till : public ShopScene {
 protected:
  // Weights go in before the mode is shown, because the tests read the labels as soon as this
  // returns. They match the fruit by position: {9, 12} gives Strawberry 9 and Banana 12.
  void Open(std::vector<int> weights) {
    Object("Manager").GetBehaviour<IceCreamShoppingManager>()->Items_TotalWeight = std::move(weights);
    ShowMode(kTillMode);
  }
  std::string Label(const std::string& fruit) { return Query(C + "/" + fruit + "/Label/Weight")["text"]; }
  // The wait lets the scanned item leave and the next one roll in; without it, a following Scan
  // could reach for a fruit that is not live yet.
  void Scan(const std::string& fruit) {
    Drag(C + "/" + fruit, kScanner);
    Wait(0.6);
  }
};

TEST_F(Till, LabelsShowTheRecordedWeightsAndItemsWithoutOneKeepTheirs) {
  Open({9, 12});  // the weighing was skipped after two fruit
  EXPECT_EQ(Label("Strawberry"), "9");
  EXPECT_EQ(Label("Banana"), "12");
  EXPECT_EQ(Label("Cherry"), "?");
  EXPECT_EQ(Label("Mango"), "?");
  EXPECT_EQ(Query(C + "/Basket/Copy_Banana/Weight")["text"], "12");
}

TEST_F(Till, EachScanAddsItsPriceOnceAndTheNextItemRollsIn) {
  Open({9, 10, 11, 12});
  EXPECT_FALSE(Live(C + "/Banana"));
  Scan("Strawberry");
  EXPECT_EQ(Query(C + "/Till/Price")["text"], "3$");
  EXPECT_EQ(Query(C + "/Till/Total")["text"], "Total :3$");
  EXPECT_TRUE(Live(C + "/Basket/Copy_Strawberry"));
  EXPECT_FALSE(Live(C + "/Strawberry"));
  EXPECT_TRUE(Live(C + "/Banana"));
  // The scanned item has left the belt for good: another pass over the scanner bills nothing.
  Object(C + "/Scanner").GetBehaviour<IceCreamPayment_ScannerCollisionScript>()->OnTriggerBegan(Object(C + "/Strawberry"));
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 3);
  // The total runs on from Strawberry's 3 and must end at 14, so a price billed twice or missed
  // shows up here.
  for (const char* fruit : {"Banana", "Cherry", "Mango"}) Scan(fruit);
  EXPECT_EQ(Query(C + "/Till/Total")["text"], "Total :14$");
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 3 + 2 + 4 + 5);
  Wait(1.3);
  EXPECT_TRUE(Live("Supermarket/PayPopup"));
}

TEST_F(Till, TheScannerBillsOnlyCheckoutItems) {
  Open({9, 10, 11, 12});
  auto* scanner = Object(C + "/Scanner").GetBehaviour<IceCreamPayment_ScannerCollisionScript>();
  scanner->OnTriggerBegan(Object(C + "/Trolley"));
  scanner->OnTriggerBegan(Object(C + "/Customer"));
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 0);
  EXPECT_EQ(Query(C + "/Till/Total")["text"], "Total :0$");
  EXPECT_FALSE(Live(C + "/Scanner/Light"));
}

TEST_F(Till, AnItemLetGoBeforeTheScannerGoesBackWithItsDrawOrders) {
  Open({9, 10, 11, 12});
  const Json home = Query(C + "/Strawberry");
  Drag(C + "/Strawberry", {kModesX - 1, -1});
  const Json back = Query(C + "/Strawberry");
  EXPECT_EQ(back["position"], home["position"]);
  EXPECT_EQ(back["sorting_order"], home["sorting_order"]);
  // The label has a draw order of its own, so restoring the fruit's order alone would not be
  // enough.
  EXPECT_EQ(Query(C + "/Strawberry/Label")["sorting_order"], 31);
}

TEST_F(Till, EitherPaymentLeadsToTheCashCount) {
  // Both choices run in one scene, so each pass reopens the till, which the previous payment has
  // left for the cash count.
  for (int option : {1, 2}) {
    ShowMode(kTillMode);
    Do({{"cmd", "show"}, {"object", "Supermarket/PayPopup"}});
    Do({{"cmd", "tap"}, {"object", option == 1 ? "Supermarket/PayPopup/CashButton" : "Supermarket/PayPopup/CardButton"}});
    EXPECT_EQ(IceCreamShoppingManager::CurrentPayementOption_Selected, option);
    EXPECT_TRUE(Live(K));
    EXPECT_FALSE(Live(C));
    EXPECT_FALSE(Live("Supermarket/PayPopup"));
  }
}

class CashCount : public ShopScene {
 protected:
  CashCount() { ShowMode(kCashMode); }
  Json Place(int k) {  // where piece k's place is, 1-based
    return Query(K + "/Drawer/Slot" + std::to_string(k))["position"];
  }
};

TEST_F(CashCount, APieceGoesOnlyIntoItsOwnPlaceAndTheDrawerClosesOnTheLast) {
  const Json home = Query(K + "/Note4")["position"];
  Drag(K + "/Note4", Place(1));  // a coin's place
  EXPECT_EQ(Query(K + "/Note4")["position"], home);
  EXPECT_FALSE(Live(K + "/Drawer/In1"));
  EXPECT_THAT(Cues(), Contains("OtherzSounds/38"));
  // Notes and coins alternate to show that order does not matter. Coin k belongs in slot k and
  // note k in slot k + 4, so Note4 goes to 8.
  const char* pieces[] = {"Note4", "Coin1", "Note1", "Coin2", "Note2", "Coin3", "Note3", "Coin4"};
  const int places[] = {8, 1, 5, 2, 6, 3, 7, 4};
  for (int i = 0; i < 8; ++i) {
    // Checked before every drop, so a drawer that finishes with fewer than eight pieces fails.
    EXPECT_FALSE(Live(K + "/Next"));
    Drag(K + std::string("/") + pieces[i], Place(places[i]));
    EXPECT_TRUE(Live(K + "/Drawer/In" + std::to_string(places[i]))) << pieces[i];
    EXPECT_FALSE(Live(K + std::string("/") + pieces[i]));
  }
  EXPECT_THAT(Cues(), Contains("ParticlesSounds/0"));
  Wait(0.6);
  EXPECT_TRUE(Live(K + "/Next"));
  Do({{"cmd", "tap"}, {"object", K + "/Next"}});
  Wait(0.7);
  EXPECT_TRUE(Live("Loading"));
}

// Paying 20 for 14 gives 6, and an exact payment gives 0. Paying 0 for 14 leaves the earlier 7
// untouched, whereas 0 for 0 counts as covered and overwrites it with 0.
TEST(CashChange, IsGivenOnlyWhenThePaymentCoversTheTotal) {
  const struct {
    int paid, total, change_before, change_after;
  } cases[] = {{0, 14, 7, 7}, {0, 0, 7, 0}, {20, 14, 0, 6}, {14, 14, 3, 0}};
  for (const auto& c : cases) {
    GameManager::CashPaidByCustomer = c.paid;
    GameManager::TotalIngreidentsPrice = c.total;
    GameManager::CashChangeToCustomer = c.change_before;
    IceCream_CashManager manager;
    manager.CheckCashGivenByCustomer();
    EXPECT_EQ(GameManager::CashChangeToCustomer, c.change_after) << c.paid << " for " << c.total;
  }
  // These values outlive the test, and no fixture here clears them.
  GameManager::ResetForTests();
}

}  // namespace
}  // namespace game::testing
