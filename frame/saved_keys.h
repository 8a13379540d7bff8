// The saved keys: every integer the game keeps across runs, in one table. A key never written
// reads 0. Choices are saved 0-based; unlocks come in families whose key is a prefix and a
// variant number, or an object's own scene name, and whose "unlocked" value differs by family.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

namespace game {

enum class KeyFamily {
  kChoice,          // the chosen variant number - 1
  kNumberedUnlock,  // prefix + variant number (2, 3, 4): 1 when unlocked
  kObjectUnlock,    // the item object's own scene name: 1 when unlocked
  kGateUnlock,      // a reward gate's item name, "<object>_<id>": 2 when unlocked
  kMark,            // written once as 1 (or only read), no family
};

struct SavedKey {
  std::string_view name;  // the key, or the prefix of a numbered family
  KeyFamily family;
  std::string Numbered(int variant) const { return std::string(name) + std::to_string(variant); }
};

namespace keys {
inline constexpr SavedKey kBowlChoice{"CurrentBowlSelected_IceCream", KeyFamily::kChoice};
inline constexpr SavedKey kBeaterChoice{"CurrentBeaterSelected_IceCream", KeyFamily::kChoice};
inline constexpr SavedKey kFreezerChoice{"CurrentFreezerSelected_IceCream", KeyFamily::kChoice};
inline constexpr SavedKey kShapeChoice{"CurrentShapeSelected_IceCream", KeyFamily::kChoice};  // 0 round, 1 heart, 2 star
inline constexpr SavedKey kTrayChoice{"CurrentTraySelected_IceCream", KeyFamily::kChoice};
inline constexpr SavedKey kCakeCreamChoice{"CurrentSelected_CakeCream", KeyFamily::kChoice};
inline constexpr SavedKey kTrollyChoice{"CurrentTrollySelected_IceCream", KeyFamily::kChoice};

inline constexpr SavedKey kBowlUnlock{"IceCreamBowlUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};
inline constexpr SavedKey kBeaterUnlock{"IceCreamBeaterUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};
inline constexpr SavedKey kFreezerUnlock{"IceCreamFreezerUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};
inline constexpr SavedKey kShapeUnlock{"IceCreamShapeUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};
inline constexpr SavedKey kTrayUnlock{"IceCreamTrayUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};
inline constexpr SavedKey kCakeCreamUnlock{"CakeCreamUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};
inline constexpr SavedKey kTrollyUnlock{"IceCreamTrollyUnlocked_RewardIcon", KeyFamily::kNumberedUnlock};

inline constexpr SavedKey kPanCakeModeUnlocked{"UnlockPanCakeMode", KeyFamily::kMark};
inline constexpr SavedKey kPanCakeRewardComplete{"RewardComplete_UnlockPanCakeMode", KeyFamily::kMark};
inline constexpr SavedKey kSoundsOff{"GameSounds", KeyFamily::kMark};  // never written; reward sounds play at 0
}  // namespace keys

// The one unlock check: a key of an unlock family is unlocked when it holds its family's value;
// any other value, 0 included, counts as locked.
bool IsUnlocked(const engine::PrefsStore& prefs, KeyFamily family, std::string_view key);
void SaveUnlocked(engine::PrefsStore& prefs, KeyFamily family, std::string_view key);

int ReadKey(const engine::PrefsStore& prefs, const SavedKey& key);
// A saved choice when it is one of the `count` choices, otherwise 0 (logged once): a damaged or
// older save still draws the first variant.
int ReadChoice(const engine::PrefsStore& prefs, const SavedKey& key, size_t count);
void WriteKey(engine::PrefsStore& prefs, const SavedKey& key, int value);

}  // namespace game
