// What the simulated network puts on the phone's screen over the game: at most one full-screen
// ad with its close button (and, for the rewarded kinds, a clip with its progress), and the
// banners that are showing. The game's window draws it and hands it the touches it covers.
// Safe from any thread.
#pragma once

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/ads/placement.h"

namespace ads {

// A child must be able to close every full-screen ad within this many seconds.
inline constexpr double kLongestWaitForClose = 5.0;
inline constexpr double kInterstitialCloseAfter = 2.0;  // seconds before an interstitial's close shows
inline constexpr double kRewardedClipSeconds = 5.0;     // a rewarded clip's length; closable at once

struct FullScreenOnScreen {
  Placement placement = Placement::kInterstitial;
  std::string unit;
  double seconds_shown = 0;
  double clip_seconds = 0;      // 0: a still card, not a clip
  double close_after = 0;       // when the close button appears
  // Frame times add up with rounding: a hair short of the mark counts as there.
  static constexpr double kSlack = 1e-6;
  bool closable() const { return seconds_shown + kSlack >= close_after; }
  double progress() const { return clip_seconds > 0 ? std::min(1.0, seconds_shown / clip_seconds) : 1.0; }
  bool watched() const { return clip_seconds > 0 && seconds_shown + kSlack >= clip_seconds; }
};

struct BannerOnScreen {
  std::string unit;
  BannerSize size = BannerSize::kStandard;
  ScreenPosition position = ScreenPosition::kBottom;
  const void* view = nullptr;  // which view it is
};

struct ScreenSnapshot {
  std::optional<FullScreenOnScreen> full_screen;
  std::vector<BannerOnScreen> banners;
};

class AdScreen {
 public:
  // Called with whether the clip was watched to its end, once the ad leaves the screen.
  using Finish = std::function<void(bool watched)>;

  // Puts a full-screen ad up; one already up is finished first (nothing stacks).
  void Open(FullScreenOnScreen ad, Finish finish);
  void Tick(double seconds);           // the game's clock moves the clip on
  // The child pressed the close button: true when an ad was up and closable, and then its
  // finish is handed back for the network's thread to run.
  bool Close(Finish* finish, bool* watched);
  void ShowBanner(BannerOnScreen banner);  // shows or moves a banner view
  void HideBanner(const void* view);
  ScreenSnapshot Snapshot() const;

 private:
  mutable std::mutex mutex_;
  std::optional<FullScreenOnScreen> full_screen_;
  Finish finish_;
  std::vector<BannerOnScreen> banners_;
};

}  // namespace ads
