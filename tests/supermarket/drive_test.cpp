// What scripted play adds for the supermarket: engine tags in answers, a path of its own for
// every one of a shelf of identical items, and writing a class-wide value as `shared` reads it.
#include "frame/game_manager.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

const std::string kMilk = std::string(kShelves) + "/Rack1/MilkGroup/Milk";

TEST_F(ShopScene, SameNamedSiblingsEachHaveAPathOfTheirOwn) {
  const Json found = Do({{"cmd", "find"}, {"name", "Milk"}});
  EXPECT_EQ(found["paths"], Json({kMilk + "[1]", kMilk + "[2]"}));
  const Json first = Query(kMilk + "[1]"), second = Query(kMilk + "[2]");
  EXPECT_NE(first["position"], second["position"]);
  EXPECT_EQ(second["path"], kMilk + "[2]");
  EXPECT_EQ(Query(kMilk)["position"], first["position"]);  // a bare name is the first
  EXPECT_FALSE(Query(kMilk + "[3]").value("exists", true));
  EXPECT_EQ(second["tag"], "Dairy");
  EXPECT_EQ(Query("Camera")["tag"], "");
  ReachShelves();
  Drag(kMilk + "[2]", TrolleyAt(), false);
  EXPECT_FALSE(Live(kMilk + "[2]"));
  EXPECT_TRUE(Live(kMilk + "[1]"));
}

TEST_F(ShopScene, SetSharedWritesWhatSharedReads) {
  Do({{"cmd", "set_shared"}, {"holder", "GameManager"}, {"name", "TotalIngreidentsPrice"}, {"value", 12}});
  EXPECT_EQ(Do({{"cmd", "shared"}})["values"]["GameManager"]["TotalIngreidentsPrice"], 12);
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 12);
  const struct {
    Json command;
    const char* error;
  } mistakes[] = {
      {{{"cmd", "set_shared"}, {"holder", "GameManager"}, {"name", "TotalIngreidentsPrice"}, {"value", true}},
       "GameManager.TotalIngreidentsPrice takes a value of its own type"},
      {{{"cmd", "set_shared"}, {"holder", "Nobody"}, {"name", "x"}, {"value", 1}}, "no shared values of 'Nobody'"},
      {{{"cmd", "set_shared"}, {"holder", "GameManager"}, {"name", "Nope"}, {"value", 1}},
       "GameManager has no shared value 'Nope'"},
  };
  for (const auto& m : mistakes) EXPECT_EQ(Send(m.command).value("error", ""), m.error);
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 12);
  GameManager::ResetForTests();
}

}  // namespace
}  // namespace game::testing
