// A banner: a view that stays on screen (or hidden) and refills itself with ads. Every event
// handler runs on the SDK's own thread, never inside the call that caused it.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/ad_types.h"

namespace ads {

struct BannerEvents {
  std::function<void()> loaded{};
  std::function<void(const AdError&)> failed_to_load{};
  std::function<void(const AdValue&)> paid{};
  std::function<void()> impression{};
  std::function<void()> clicked{};
  std::function<void()> opened{};  // a tap opened full-screen content
  std::function<void()> closed{};  // that content was closed
};

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual const std::string& unit() const = 0;     // the ad unit it was created for
  virtual BannerSize size() const = 0;             // the size it was created with
  virtual std::string ResponseInfo() const = 0;    // which source filled the last load, for logs
  virtual void SetEvents(BannerEvents events) = 0; // replaces the handlers; safe from any thread
  virtual void Load() = 0;                         // asks for an ad; loaded or failed_to_load follows
  virtual void Show() = 0;                         // makes the view visible
  virtual void Hide() = 0;                         // hides the view; it keeps its ad
  virtual void SetPosition(ScreenPosition position) = 0;  // moves the view
  virtual void Destroy() = 0;                      // removes the view; no handler starts afterwards
};

}  // namespace ads
