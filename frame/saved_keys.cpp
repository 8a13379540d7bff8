/*
 * Reads and writes the game's integer keys in the prefs store. Checking and saving an unlock both
 * take the unlocked value from the same family lookup, so the two agree on it. Choices are
 * range-checked when read, not when written.
 */
#include "frame/saved_keys.h"

#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"

namespace game {
namespace {

// 0 for a family that holds no unlock: nothing ever reads as unlocked under it.
int UnlockedValue(KeyFamily family) {
  switch (family) {
    case KeyFamily::kNumberedUnlock:
    case KeyFamily::kObjectUnlock: return 1;
    // A gate key that holds 1 therefore still counts as locked.
    case KeyFamily::kGateUnlock: return 2;
    case KeyFamily::kChoice:
    case KeyFamily::kMark: return 0;
  }
  return 0;
}

}  // namespace

bool IsUnlocked(const engine::PrefsStore& prefs, KeyFamily family, std::string_view key) {
  const int unlocked = UnlockedValue(family);
  // The zero test matters because an unwritten key reads 0, which would otherwise match the 0 of a
  // family without unlocks.
  return unlocked != 0 && prefs.GetInt(key) == unlocked;
}

void SaveUnlocked(engine::PrefsStore& prefs, KeyFamily family, std::string_view key) {
  const int unlocked = UnlockedValue(family);
  if (unlocked == 0) {
    engine::Log::Once("unlock-family:" + std::string(key), engine::LogLevel::kError,
                      "'" + std::string(key) + "' is not an unlock key; nothing is saved");
    return;
  }
  prefs.SetInt(key, unlocked);
}

int ReadKey(const engine::PrefsStore& prefs, const SavedKey& key) { return prefs.GetInt(key.name); }

int ReadChoice(const engine::PrefsStore& prefs, const SavedKey& key, size_t count) {
  const int saved = prefs.GetInt(key.name);
  // With a count of 4, 0 to 3 are returned as saved, while -1 or 4 gives 0. A count of 0 also
  // gives 0, so a caller with an empty list must not index with the result.
  if (saved >= 0 && static_cast<size_t>(saved) < count) return saved;
  const std::string name(key.name);
  // The bad value is part of the log key, so a different bad value is reported again. The store
  // itself keeps what it held.
  engine::Log::Once("saved-choice:" + name + ":" + std::to_string(saved), engine::LogLevel::kWarning,
                    "saved " + name + " = " + std::to_string(saved) + " is not one of the " + std::to_string(count) +
                        " choices; the first one is used");
  return 0;
}

void WriteKey(engine::PrefsStore& prefs, const SavedKey& key, int value) { prefs.SetInt(key.name, value); }

}  // namespace game
