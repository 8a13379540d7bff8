// The mobile advertising SDK as the game's ad manager sees it: start-up, banners, full-screen
// ads, the consent service and the main-thread queue.
//
// Requests may be made from any thread and return at once. Every callback and every ad event
// runs later on the SDK's own thread, never inside the request: to touch the game, post the
// work to main_thread(), which the main loop drains once a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/consent.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/main_thread_queue.h"
#include "platform/ads/placement.h"
#include "platform/ads/test_units.h"

namespace ads {

class AdsSdk {
 public:
  using InitCallback = std::function<void(const AdapterStatusMap& adapters)>;

  virtual ~AdsSdk() = default;

  // Starts the SDK; done reports the state of every ad source.
  virtual void Initialize(InitCallback done) = 0;
  // A hidden-until-shown banner view for unit, with nothing loaded yet.
  virtual std::shared_ptr<BannerView> CreateBanner(std::string unit, BannerSize size, ScreenPosition position) = 0;
  // Loads a full-screen ad of that placement (not kBanner) for unit with a plain request.
  virtual void LoadFullScreenAd(Placement placement, std::string unit, LoadCallback done) = 0;
  // Marks every request made from now on (child-directed, non-personalised).
  virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
  virtual bool HasNetworkRoute() const = 0;    // mobile data or a local network is up
  virtual MainThreadQueue& main_thread() = 0;  // where callbacks hand work to the main loop
  virtual ConsentService& consent() = 0;       // the user-consent service
};

}  // namespace ads
