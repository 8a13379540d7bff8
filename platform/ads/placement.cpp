/*
 * Converts placements to and from their names and tells which kinds can pay a reward.
 */
#include "platform/ads/placement.h"

namespace ads {

std::string_view PlacementName(Placement placement) {
  switch (placement) {
    case Placement::kBanner: return "banner";
    case Placement::kInterstitial: return "interstitial";
    case Placement::kRewarded: return "rewarded";
    case Placement::kRewardedInterstitial: return "rewarded_interstitial";
    case Placement::kAppOpen: return "app_open";
  }
  return "unknown";
}

std::optional<Placement> ParsePlacement(std::string_view name) {
  // Searching through PlacementName keeps both directions in step, but a placement missing from
  // kAllPlacements would never be found. The match is exact, including case.
  for (Placement p : kAllPlacements)
    if (PlacementName(p) == name) return p;
  return std::nullopt;
}

bool IsRewarded(Placement placement) {
  return placement == Placement::kRewarded || placement == Placement::kRewardedInterstitial;
}

}  // namespace ads
