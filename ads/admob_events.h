// Every advertising step the ad manager can report, and the analytics name of each. The order
// is fixed (values 0 to 94): reports and dashboards count by these names.
#pragma once

#include <string>

namespace game {

// Placement, step and tier, in this order; "H", "M" and "L" are the high, medium and low
// earning units of a placement.
enum class AdmobEvents {
  Initializing, Initialized,
  // Interstitial, 2 to 22.
  InterstitialAdLoadRequest_H_ECPM, InterstitialAdLoadRequest_M_ECPM, InterstitialAdLoadRequest_L_ECPM,
  InterstitialAdShowCall_H_ECPM, InterstitialAdShowCall_M_ECPM, InterstitialAdShowCall_L_ECPM,
  InterstitialAdWillDisplay_H_ECPM, InterstitialAdWillDisplay_M_ECPM, InterstitialAdWillDisplay_L_ECPM,
  InterstitialAdDisplayed_H_ECPM, InterstitialAdDisplayed_M_ECPM, InterstitialAdDisplayed_L_ECPM,
  InterstitialAdNoInventory_H_ECPM, InterstitialAdNoInventory_M_ECPM, InterstitialAdNoInventory_L_ECPM,
  InterstitialAdClosed_H_ECPM, InterstitialAdClosed_M_ECPM, InterstitialAdClosed_L_ECPM,
  InterstitialAdLoaded_H_ECPM, InterstitialAdLoaded_M_ECPM, InterstitialAdLoaded_L_ECPM,
  // Small banner, 23 to 37.
  BannerAdLoadRequest_H_ECPM, BannerAdLoadRequest_M_ECPM, BannerAdLoadRequest_L_ECPM,
  BannerAdShowCall_H_ECPM, BannerAdShowCall_M_ECPM, BannerAdShowCall_L_ECPM,
  BannerAdLoaded_H_ECPM, BannerAdLoaded_M_ECPM, BannerAdLoaded_L_ECPM,
  BannerAdDisplayed_H_ECPM, BannerAdDisplayed_M_ECPM, BannerAdDisplayed_L_ECPM,
  BannerAdNoInventory_H_ECPM, BannerAdNoInventory_M_ECPM, BannerAdNoInventory_L_ECPM,
  // Medium banner, 38 to 52.
  MediumBannerAdLoadRequest_H_ECPM, MediumBannerAdLoadRequest_M_ECPM, MediumBannerAdLoadRequest_L_ECPM,
  MediumBannerAdShowCall_H_ECPM, MediumBannerAdShowCall_M_ECPM, MediumBannerAdShowCall_L_ECPM,
  MediumBannerAdLoaded_H_ECPM, MediumBannerAdLoaded_M_ECPM, MediumBannerAdLoaded_L_ECPM,
  MediumBannerAdDisplayed_H_ECPM, MediumBannerAdDisplayed_M_ECPM, MediumBannerAdDisplayed_L_ECPM,
  MediumBannerAdNoInventory_H_ECPM, MediumBannerAdNoInventory_M_ECPM, MediumBannerAdNoInventory_L_ECPM,
  // Rewarded video, 53 to 76.
  RewardedAdLoadRequest_H_ECPM, RewardedAdLoadRequest_M_ECPM, RewardedAdLoadRequest_L_ECPM,
  RewardedAdShowCall_H_ECPM, RewardedAdShowCall_M_ECPM, RewardedAdShowCall_L_ECPM,
  RewardedAdWillDisplay_H_ECPM, RewardedAdWillDisplay_M_ECPM, RewardedAdWillDisplay_L_ECPM,
  RewardedAdDisplayed_H_ECPM, RewardedAdDisplayed_M_ECPM, RewardedAdDisplayed_L_ECPM,
  RewardedAdNoInventory_H_ECPM, RewardedAdNoInventory_M_ECPM, RewardedAdNoInventory_L_ECPM,
  RewardedAdClosed_H_ECPM, RewardedAdClosed_M_ECPM, RewardedAdClosed_L_ECPM,
  RewardedAdLoaded_H_ECPM, RewardedAdLoaded_M_ECPM, RewardedAdLoaded_L_ECPM,
  RewardedAdReward_H_ECPM, RewardedAdReward_M_ECPM, RewardedAdReward_L_ECPM,
  // Rewarded interstitial, 77 to 94.
  RewardedInterstitialAdLoadRequest_H_ECPM, RewardedInterstitialAdLoadRequest_M_ECPM,
  RewardedInterstitialAdLoadRequest_L_ECPM,
  RewardedInterstitialAdShowCall_H_ECPM, RewardedInterstitialAdShowCall_M_ECPM, RewardedInterstitialAdShowCall_L_ECPM,
  RewardedInterstitialAdNoInventory_H_ECPM, RewardedInterstitialAdNoInventory_M_ECPM,
  RewardedInterstitialAdNoInventory_L_ECPM,
  RewardedInterstitialAdDisplayed_H_ECPM, RewardedInterstitialAdClosed_H_ECPM, RewardedInterstitialAdReward_H_ECPM,
  RewardedInterstitialAdDisplayed_M_ECPM, RewardedInterstitialAdClosed_M_ECPM, RewardedInterstitialAdReward_M_ECPM,
  RewardedInterstitialAdDisplayed_L_ECPM, RewardedInterstitialAdClosed_L_ECPM, RewardedInterstitialAdReward_L_ECPM,
};

inline constexpr int kAdmobEventCount = 95;

// "Admob_" + placement + "_" + step + "_" + tier + "_Ecpm", or "AdmobInitializing" and
// "AdmobInitialized"; "" for the reward values, which are never reported.
std::string AdmobEventName(AdmobEvents event);

}  // namespace game
