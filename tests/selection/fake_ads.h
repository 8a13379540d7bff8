// An ad handler for tests: records what it is asked, and pays a rewarded request at once,
// never, or when the test says so.
#pragma once

#include <string>
#include <vector>

#include "ads/ads_handler.h"

namespace game::testing {

class PickerFakeAds : public AdsHandler {
  ENGINE_CLASS(PickerFakeAds)
 public:
  enum class Reward { kGrant, kNone, kHold };
  Reward reward = Reward::kGrant;
  std::vector<std::string> asked;
  RewardUserDelegate held;  // the pending reward routine when holding

  void PayHeldReward();  // runs the held routine once

  bool IsInterstitialAdReady() override { return true; }
  void ShowInterstitialAd() override { asked.push_back("interstitial"); }
  void LoadInterstitialAd() override {}
  bool IsSmallFirstBannerReady() override { return false; }
  void Load_SmallBanner1() override {}
  void Show_SmallBanner1() override {}
  void Hide_SmallBanner1Event() override {}
  bool IsSecondBannerReady() override { return false; }
  void Load_SmallBanner2() override {}
  void Show_SmallBanner2() override {}
  void Hide_SmallBanner2Event() override {}
  bool IsMediumBannerReady() override { return false; }
  void LoadMediumBanner() override {}
  void ShowMediumBanner(AdPosition) override {}
  void HideMediumBannerEvent() override {}
  bool IsRewardedAdReady() override { return reward != Reward::kNone; }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo(RewardUserDelegate d) override { Rewarded("rewarded video", std::move(d)); }
  void LoadRewardedInterstitial() override {}
  void ShowRewardedInterstitialAd(RewardUserDelegate d) override { Rewarded("rewarded interstitial", std::move(d)); }
  bool IsRewardedInterstitialAdReady() override { return reward != Reward::kNone; }

 private:
  void Rewarded(const char* kind, RewardUserDelegate d);
};

}  // namespace game::testing
