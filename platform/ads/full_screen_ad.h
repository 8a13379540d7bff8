// A loaded full-screen advertisement: interstitial, rewarded, rewarded interstitial or app
// open. Shown at most once. Every handler runs on the SDK's own thread, never inside the call
// that caused it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/placement.h"

namespace ads {

struct FullScreenEvents {
  std::function<void()> opened{};
  std::function<void()> closed{};
  std::function<void(const AdError&)> failed_to_show{};
  std::function<void()> impression{};
  std::function<void()> clicked{};
  std::function<void(const AdValue&)> paid{};
};

using RewardCallback = std::function<void(const Reward&)>;

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual Placement placement() const = 0;              // which kind of ad it is
  virtual const std::string& unit() const = 0;          // the ad unit it was loaded for
  virtual std::string ResponseInfo() const = 0;         // which source filled it, for logs
  virtual bool CanShow() const = 0;                     // not yet shown and not destroyed
  virtual void SetEvents(FullScreenEvents events) = 0;  // replaces the handlers; safe from any thread
  // Puts the ad on screen; opened and closed, or failed_to_show, follow. `earned` runs once if a
  // rewarded kind pays out, and never for the other kinds.
  virtual void Show(RewardCallback earned = {}) = 0;
  virtual void Destroy() = 0;                           // releases the ad; no handler starts afterwards
};

// The end of a load: an ad, or an error saying why there is none.
using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

}  // namespace ads
