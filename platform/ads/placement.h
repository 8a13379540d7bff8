// The kinds of advertisement the game places. Their names are the ones scripts and records use.
#pragma once

#include <optional>
#include <string_view>

namespace ads {

enum class Placement { kBanner, kInterstitial, kRewarded, kRewardedInterstitial, kAppOpen };

inline constexpr Placement kAllPlacements[] = {Placement::kBanner, Placement::kInterstitial, Placement::kRewarded,
                                               Placement::kRewardedInterstitial, Placement::kAppOpen};

// "banner", "interstitial", "rewarded", "rewarded_interstitial" or "app_open".
std::string_view PlacementName(Placement placement);
// The placement of that name, or nothing.
std::optional<Placement> ParsePlacement(std::string_view name);
// Whether showing the placement can earn the user a reward.
bool IsRewarded(Placement placement);

}  // namespace ads
