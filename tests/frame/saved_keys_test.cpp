// The unlock check: each family opens on its own value only, and a fresh store opens nothing.
#include <gtest/gtest.h>

#include "frame/saved_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"

namespace game {
namespace {

TEST(SavedKeys, EachUnlockFamilyOpensOnItsOwnValueOnly) {
  // The match is exact, not "at least": a stored 2 keeps a numbered or object unlock shut, and a
  // stored 1 keeps a gate shut. The family passed in must therefore be the one the key was saved
  // under.
  const struct {
    KeyFamily family;
    int stored;
    bool unlocked;
  } cases[] = {
      {KeyFamily::kNumberedUnlock, 0, false}, {KeyFamily::kNumberedUnlock, 1, true},
      {KeyFamily::kNumberedUnlock, 2, false}, {KeyFamily::kObjectUnlock, 1, true},
      {KeyFamily::kObjectUnlock, 2, false},   {KeyFamily::kObjectUnlock, -1, false},
      {KeyFamily::kGateUnlock, 1, false},     {KeyFamily::kGateUnlock, 2, true},
      {KeyFamily::kChoice, 1, false},  // a choice is never an unlock, whatever it holds
  };
  for (const auto& c : cases) {
    // A new store for each case keeps one stored value from deciding the next.
    engine::PrefsStore prefs = engine::PrefsStore::InMemory();
    prefs.SetInt("Key", c.stored);
    EXPECT_EQ(IsUnlocked(prefs, c.family, "Key"), c.unlocked)
        << "family " << static_cast<int>(c.family) << " holding " << c.stored;
  }
}

TEST(SavedKeys, SavingAnUnlockWritesTheFamilysValueAndANumberedKeyIsPrefixAndNumber) {
  engine::Log::SetEcho(false);
  engine::PrefsStore prefs = engine::PrefsStore::InMemory();
  // The number is appended straight to the prefix, so the key ends in RewardIcon3 with no
  // separator or padding.
  const std::string bowl3 = keys::kBowlUnlock.Numbered(3);
  EXPECT_EQ(bowl3, "IceCreamBowlUnlocked_RewardIcon3");
  EXPECT_FALSE(IsUnlocked(prefs, KeyFamily::kNumberedUnlock, bowl3)) << "a fresh store opens nothing";
  SaveUnlocked(prefs, KeyFamily::kNumberedUnlock, bowl3);
  // Gates are saved as 2 where numbered unlocks are saved as 1, which are the values that the
  // unlock check compares with.
  SaveUnlocked(prefs, KeyFamily::kGateUnlock, "Candy_4");
  EXPECT_EQ(prefs.GetInt(bowl3), 1);
  EXPECT_EQ(prefs.GetInt("Candy_4"), 2);
  EXPECT_TRUE(IsUnlocked(prefs, KeyFamily::kGateUnlock, "Candy_4"));
  SaveUnlocked(prefs, KeyFamily::kChoice, keys::kBowlChoice.name);
  // Checks that the key is absent, not merely zero, since a stored 0 would itself read as the
  // first choice.
  EXPECT_FALSE(prefs.HasKey(keys::kBowlChoice.name)) << "an unlock is never written over a choice";
}

TEST(SavedKeys, AChoiceOutsideItsListReadsAsTheFirst) {
  engine::Log::SetEcho(false);
  engine::PrefsStore prefs = engine::PrefsStore::InMemory();
  // With a list of 3 the valid choices are 0 to 2. The value 3 is the first one past the end and
  // -1 lies below the start, and both fall back to 0.
  for (const auto& [stored, read] : {std::pair{2, 2}, {3, 0}, {-1, 0}, {0, 0}}) {
    prefs.SetInt(keys::kShapeChoice.name, stored);
    EXPECT_EQ(ReadChoice(prefs, keys::kShapeChoice, 3), read) << stored;
  }
}

}  // namespace
}  // namespace game
