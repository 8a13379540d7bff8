// What the game asks of advertising. The game never talks to an ad network itself: it finds
// the live ad handler, if any, and asks it. With none present every request does nothing.
#pragma once

#include <functional>

#include "platform/engine/behaviour.h"

namespace game {

using RewardUserDelegate = std::function<void()>;  // a reward routine
using AfterLoading = std::function<void()>;        // the end of the interstitial loading screen

enum class AdPosition { kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCenter };

enum class AdsLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

class AdsHandler : public engine::Behaviour {
  ENGINE_CLASS(AdsHandler)
 public:
  bool EnableTestModeAds = false;  // use the test ad units
  bool DisableDebugLogs = false;   // silence the console lines (analytics still go out)
  engine::ObjectRef Loading;       // carries the interstitial loading screen

  // Where each placement stands, for the whole run.
  static inline AdsLoadingStatus iAdStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus smallBannerStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus small2ndBannerStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus mediumBannerStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus rAdStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus riAdStatus = AdsLoadingStatus::NotLoaded;

  virtual bool IsInterstitialAdReady() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual bool IsSmallFirstBannerReady() = 0;
  virtual void Load_SmallBanner1() = 0;
  virtual void Show_SmallBanner1() = 0;
  virtual void Hide_SmallBanner1Event() = 0;
  virtual bool IsSecondBannerReady() = 0;
  virtual void Load_SmallBanner2() = 0;
  virtual void Show_SmallBanner2() = 0;
  virtual void Hide_SmallBanner2Event() = 0;
  virtual bool IsMediumBannerReady() = 0;
  virtual void LoadMediumBanner() = 0;
  virtual void ShowMediumBanner(AdPosition pos) = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(RewardUserDelegate _delegate) = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate _delegate) = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;

  // Every rewarded request of the game: a rewarded video and a rewarded interstitial by turns,
  // whether or not the chosen kind could be shown.
  void ShowRewardedAdsBoth(RewardUserDelegate _delegate);
  void ShowRewardVideo();
  void GiveReward();
  void ShowInt(AfterLoading afterLoading, bool IsTimeScaled);

 protected:
  // While a rewarded ad is on its way or on screen, further rewarded requests are ignored: a
  // double tap must not show two ads or pay twice.
  virtual bool RewardedAdInProgress() const { return false; }

 private:
  int a = 0;  // which rewarded kind the next request asks for
};

// The live ad handler of the loaded scenes, or nullptr: callers then do nothing more.
AdsHandler* FindAdsHandler(engine::World& world);

}  // namespace game

template <>
struct engine::EnumNames<game::AdPosition> {
  static constexpr std::pair<const char*, game::AdPosition> kNames[] = {
      {"top", game::AdPosition::kTop},           {"bottom", game::AdPosition::kBottom},
      {"top_left", game::AdPosition::kTopLeft},  {"top_right", game::AdPosition::kTopRight},
      {"bottom_left", game::AdPosition::kBottomLeft}, {"bottom_right", game::AdPosition::kBottomRight},
      {"center", game::AdPosition::kCenter}};
};
