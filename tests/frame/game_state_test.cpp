// The shared holders start each run with the values the modes expect before anyone has chosen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/game_manager.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/shared_values.h"

namespace game {
namespace {

// Every value not listed starts false.
const std::map<std::string, std::map<std::string, engine::Value>> kStart = {
    {"GameManager_F_Live",
     {{"FruitSelected_IceCreamMakng", 1}, {"FruitCutting_IceCreamMakng", 1}, {"CurrentConeSelected", 1},
      {"FlavourCreamSelected", 1}, {"CurrentCandies_Decoration", 1}, {"CurrentFruit_Decoration", 1},
      {"CurrentChocolate_Decoration", 1}, {"CurrentSprinkle_Decoration", 1}}},
    {"GameManager",
     {{"CurrentItemWeight", 0}, {"TotalIngreidentsPrice", 0}, {"CashPaidByCustomer", 0},
      {"CashChangeToCustomer", 0}}},
};

// Both holders are dirtied, reset and then compared value by value with the table. Working through
// the registered entries means that a newly registered value is checked too, without being named
// here.
TEST(SharedHolders, ResettingPutsEveryValueBackToItsStartOfRunValue) {
  const auto& holders = engine::SharedValues::Get().holders();
  for (const auto& [holder, ints] : kStart) {
    SCOPED_TRACE(holder);
    // Stops the test if a holder is not registered, since the at() below would throw on a missing
    // name.
    ASSERT_EQ(holders.count(holder), 1u);
    for (const engine::SharedValues::Entry& e : holders.at(holder)) {  // as a run of play leaves them
      const engine::Value v = e.get();
      // True and 7 differ from every start value in use, which are false, 0 and 1, so a value that
      // the reset forgets is bound to show up.
      EXPECT_TRUE(e.set(v.is_boolean() ? engine::Value(true) : engine::Value(7))) << e.name;
    }
  }
  GameManager_F_Live::ResetForTests();
  GameManager::ResetForTests();

  // Counts the table rows that were matched, 8 and 4. A row whose name is not registered would
  // otherwise go unnoticed, because the loop visits registered entries and not rows.
  size_t ints_seen = 0;
  for (const auto& [holder, ints] : kStart) {
    SCOPED_TRACE(holder);
    for (const engine::SharedValues::Entry& e : holders.at(holder)) {
      const auto it = ints.find(e.name);
      const engine::Value expected = it == ints.end() ? engine::Value(false) : it->second;
      ints_seen += it != ints.end();
      EXPECT_EQ(e.get(), expected) << e.name;
    }
  }
  EXPECT_EQ(ints_seen, 12u) << "every number of both holders is registered by name";
  // The sizes fix how many values each holder registers: 19 with 8 numbers leaves 11 that start
  // false, and 33 with 4 leaves 29. Adding or removing a shared value means updating them.
  EXPECT_EQ(holders.at("GameManager_F_Live").size(), 19u);
  EXPECT_EQ(holders.at("GameManager").size(), 33u);
}

}  // namespace
}  // namespace game
