/*
 * Decides which rewarded format answers a request and opens the loading screen that precedes an
 * interstitial. ShowInt leaves the caller's continuation with LoadingAds, or runs it at once when
 * there is no such screen.
 */
#include "ads/ads_handler.h"

#include "ads/loading_ads.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {

void AdsHandler::ShowRewardedAdsBoth(RewardUserDelegate _delegate) {
  if (RewardedAdInProgress()) {
    engine::Log::Info("a rewarded ad is already under way; this request is ignored");
    return;
  }
  // A request ignored above does not use up a turn; accepted ones go video, interstitial, video,
  // starting from 0.
  if (a == 0) {
    a = 1;
    ShowRewardedVideo(std::move(_delegate));
  } else {
    a = 0;
    ShowRewardedInterstitialAd(std::move(_delegate));
  }
}

void AdsHandler::ShowRewardVideo() {
  ShowRewardedAdsBoth([this] { GiveReward(); });
}

void AdsHandler::GiveReward() { engine::Log::Info("RewardGiven"); }

void AdsHandler::ShowInt(AfterLoading afterLoading, bool IsTimeScaled) {
  engine::GameObject* screen = Loading.get();
  LoadingAds* loading = screen ? screen->GetBehaviour<LoadingAds>() : nullptr;
  if (!loading) {
    // Without its screen the caller must still go on.
    engine::Log::Warning("AdsHandler.Loading holds no LoadingAds; the loading screen is skipped");
    if (afterLoading) afterLoading();
    return;
  }
  loading->IsTimeScaled = IsTimeScaled;
  // Notify belongs to the class, so a second call replaces a continuation still stored there. It
  // is set before SetActive so that the screen finds it in place.
  LoadingAds::Notify = std::move(afterLoading);
  screen->SetActive(true);
}

AdsHandler* FindAdsHandler(engine::World& world) { return world.FindFirst<AdsHandler>(); }

ENGINE_DEFINE_CLASS(AdsHandler, engine::Behaviour, c) {
  c.Field("EnableTestModeAds", &AdsHandler::EnableTestModeAds);
  c.Field("DisableDebugLogs", &AdsHandler::DisableDebugLogs);
  c.Field("Loading", &AdsHandler::Loading);
  c.Method("ShowRewardVideo", &AdsHandler::ShowRewardVideo);
  c.Method("GiveReward", &AdsHandler::GiveReward);
}

}  // namespace game
