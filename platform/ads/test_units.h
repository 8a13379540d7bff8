// Ad units that a test build asks for in place of the publisher's own, so that development never
// counts as real traffic. The simulated network treats them like any other unit.
#pragma once

#include <string_view>

#include "platform/ads/placement.h"

namespace ads {

// The published test unit of a placement kind.
constexpr std::string_view TestUnit(Placement placement) {
  switch (placement) {
    case Placement::kBanner: return "test/banner";
    case Placement::kInterstitial: return "test/interstitial";
    case Placement::kRewarded: return "test/rewarded";
    case Placement::kRewardedInterstitial: return "test/rewarded_interstitial";
    case Placement::kAppOpen: return "test/app_open";
  }
  return "test/unknown";
}

}  // namespace ads
