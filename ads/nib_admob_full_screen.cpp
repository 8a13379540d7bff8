// The manager's full-screen ads: the interstitial, the rewarded video and the rewarded
// interstitial, one unit each.
#include "ads/child_safety.h"
#include "ads/nib_admob_ads_manager.h"
#include "platform/engine/log.h"

namespace game {
namespace {

using M = NibAdmobAdsManager;

// The micros go out undivided: 2500 and "USD" give "2500 USD".
std::string Paid(const ads::AdValue& v) { return std::to_string(v.micros) + " " + v.currency; }

}  // namespace

// A newly loaded ad takes the place of the one held before without destroying it: that one may
// still be on the screen, and must still report its close.

void NibAdmobAdsManager::RunReward() {
  // Cleared before it runs: a routine runs once, even if it asks for another ad.
  RewardUserDelegate reward = std::move(NotifyReward);
  // Moving from a delegate does not promise to leave it empty. The explicit null is what makes a
  // second RunReward find nothing to run.
  NotifyReward = nullptr;
  if (reward) reward();
}

// ---- Interstitial ----

void NibAdmobAdsManager::LoadInterstitialAd() {
  // Refuses when a failed show has turned the unit off, before initialization, without a network
  // route, or while the status is Loading.
  if (!Interstitial_HighEcpm || !isAdmobInitialized || !CanLoad(iAdStatus)) return;
  Int_Spare.Subscribe(&M::LoadInterstitialAd);
  log_.LogSender(AdmobEvents::InterstitialAdLoadRequest_H_ECPM);
  // Set before the request, so a second call in the meantime is refused by CanLoad. A successful
  // load does not change it either: it stays Loading while the ad waits to be shown, which keeps a
  // waiting ad from being requested twice.
  iAdStatus = AdsLoadingStatus::Loading;
  // A load that fails leaves the status at Loading: the interstitial is not asked for again
  // this run, which spares a child an endless round of failing requests.
  sdk_->LoadFullScreenAd(ads::Placement::kInterstitial, ADMOB_ID.Intersitial,
                         [b = bridge()](std::shared_ptr<ads::FullScreenAd> ad, std::optional<ads::AdError> error) {
                           if (error) {
                             b.log.LogGAEvent("Interstitial ad failed to load an ad with error : ", error->message);
                             return;
                           }
                           // The ad is dereferenced below, so the case of neither ad nor error has
                           // to leave here.
                           if (!ad) {
                             b.log.LogGAEvent(
                                 "Unexpected error: Interstitial load event fired with null ad and null error.");
                             return;
                           }
                           b.log.LogGAEvent("Interstitial ad loaded with response : ", ad->ResponseInfo());
                           // The job holds its own shared pointer, which keeps the ad alive until
                           // the next frame. If the manager is gone by then, the job does nothing
                           // and lets go of it.
                           b.Main([ad](M& m) {
                             m.Interstitial_High_Ecpm = ad;
                             m.AttachInterstitialEvents(*ad);
                           });
                         });
}

// Attached on the main thread once the ad is held. The handlers report at once and post their
// state changes, with the bridge captured by value because they outlive this call.
void NibAdmobAdsManager::AttachInterstitialEvents(ads::FullScreenAd& ad) {
  const Bridge b = bridge();
  ads::FullScreenEvents ev;
  ev.paid = [b](const ads::AdValue& v) { b.log.LogGAEvent("Interstitial ad paid {0} {1}.", " " + Paid(v)); };
  ev.clicked = [b] { b.log.LogGAEvent("Interstitial ad was clicked."); };
  ev.impression = [b] {
    b.log.LogGAEvent("Interstitial ad recorded an impression.");
    b.Main([b](M&) {
      // Tested when the job runs, not when the event arrives, since a failed show may have turned
      // the unit off in between.
      if (!Interstitial_HighEcpm) return;
      iAdStatus = AdsLoadingStatus::Loaded;
      b.log.LogSender(AdmobEvents::InterstitialAdLoaded_H_ECPM);
      Int_Spare.Unsubscribe(&M::LoadInterstitialAd);
      SpareAds = false;
    });
  };
  ev.opened = [b] {
    b.log.LogGAEvent("Interstitial ad full screen content opened.");
    b.Main([b](M&) {
      // Ends the Loading state set by the request, even when the unit is off, so CanLoad no longer
      // refuses on that account.
      iAdStatus = AdsLoadingStatus::NotLoaded;
      if (!Interstitial_HighEcpm) return;
      b.log.LogSender(AdmobEvents::InterstitialAdDisplayed_H_ECPM);
      Int_Spare.Unsubscribe(&M::LoadInterstitialAd);
    });
  };
  // Starts no new load, unlike the close of the two rewarded kinds: the next interstitial waits
  // for a call to LoadInterstitialAd.
  ev.closed = [b] {
    b.log.LogGAEvent("Interstitial ad full screen content closed.");
    b.log.LogSender(AdmobEvents::InterstitialAdClosed_H_ECPM);
    b.Main([](M& m) {
      iAdStatus = AdsLoadingStatus::NotLoaded;
      if (!Interstitial_HighEcpm) return;
      if (m.Interstitial_High_Ecpm) m.Interstitial_High_Ecpm->Destroy();
      m.Interstitial_High_Ecpm = nullptr;
      Int_Spare.Unsubscribe(&M::LoadInterstitialAd);
      SpareAds = false;
    });
  };
  ev.failed_to_show = [b](const ads::AdError& e) {
    b.log.LogGAEvent("Interstitial ad failed to open full screen content with error : ", e.message);
    b.Main([b](M& m) {
      if (!Interstitial_HighEcpm) return;
      iAdStatus = AdsLoadingStatus::NoInventory;
      b.log.LogSender(AdmobEvents::InterstitialAdNoInventory_H_ECPM);
      Interstitial_HighEcpm = false;  // off for the rest of the run
      SpareAds = true;
      Int_Spare.Invoke(m);  // its load stops at once now that the unit is off
    });
  };
  ad.SetEvents(std::move(ev));
}

// Holding an ad is not enough, it must also say it can be shown. With none held the answer is
// false.
bool NibAdmobAdsManager::IsInterstitialAdReady() { return Interstitial_High_Ecpm && Interstitial_High_Ecpm->CanShow(); }

void NibAdmobAdsManager::ShowInterstitialAd() {
  // The check sits here because LoadingAds::ShowInt calls this without asking first. A refusal is
  // not reported to the caller; the loading screen moves on by its own timer either way.
  if (!FullScreenAdsAllowed()) {
    Logging::Log("Nib >> no interstitial before the first tap on Play");
    return;
  }
  if (!isAdmobInitialized || !Interstitial_HighEcpm || !IsInterstitialAdReady()) return;
  // Sent after all the tests, so it stands for a show that is really attempted.
  log_.LogSender(AdmobEvents::InterstitialAdWillDisplay_H_ECPM);
  Interstitial_High_Ecpm->Show();
}

// ---- Rewarded video ----

void NibAdmobAdsManager::LoadRewardedVideo() {
  // Works like the interstitial load, with its own status, on/off flag and retry event. The close
  // handler calls it again to fetch the next video.
  if (!RewardVideo_High_Ecpm || !isAdmobInitialized || !CanLoad(rAdStatus)) return;
  RewardVideo_Spare.Subscribe(&M::LoadRewardedVideo);
  log_.LogSender(AdmobEvents::RewardedAdLoadRequest_H_ECPM);
  rAdStatus = AdsLoadingStatus::Loading;
  sdk_->LoadFullScreenAd(ads::Placement::kRewarded, ADMOB_ID.RewardedVideo,
                         [b = bridge()](std::shared_ptr<ads::FullScreenAd> ad, std::optional<ads::AdError> error) {
                           // Nothing is posted here, so the status stays Loading and CanLoad
                           // refuses later requests, as with the interstitial.
                           if (error) {
                             b.log.LogGAEvent("Rewarded ad failed to load an ad with error : ", error->message);
                             return;
                           }
                           if (!ad) {
                             b.log.LogGAEvent("Unexpected error: Rewarded load event fired with null ad and null error.");
                             return;
                           }
                           b.log.LogGAEvent("Rewarded ad loaded with response : ", ad->ResponseInfo());
                           // Until this job runs, IsRewardedAdReady still answers for the ad held
                           // before.
                           b.Main([ad](M& m) {
                             m.rewardBasedVideo = ad;
                             m.AttachRewardedEvents(*ad);
                           });
                         });
}

void NibAdmobAdsManager::AttachRewardedEvents(ads::FullScreenAd& ad) {
  const Bridge b = bridge();
  ads::FullScreenEvents ev;
  ev.impression = [b] {
    b.log.LogGAEvent("Rewarded ad recorded an impression.");
    b.Main([b](M&) {
      if (!RewardVideo_High_Ecpm) return;
      RewardVideo_Spare.Unsubscribe(&M::LoadRewardedVideo);
      rAdStatus = AdsLoadingStatus::Loaded;
      SpareRewarded = false;
      b.log.LogSender(AdmobEvents::RewardedAdLoaded_H_ECPM);
    });
  };
  ev.opened = [b] {
    b.log.LogGAEvent("Rewarded ad full screen content opened.");
    // The reward is granted as the video opens, kind to a child who closes it early.
    b.Main([b](M& m) {
      if (!RewardVideo_High_Ecpm) return;
      RewardVideo_Spare.Unsubscribe(&M::LoadRewardedVideo);
      // Clears the Loading left by the request, so that the reload after closing is not refused.
      rAdStatus = AdsLoadingStatus::NotLoaded;
      m.RunReward();
      b.log.LogSender(AdmobEvents::RewardedAdDisplayed_H_ECPM);
    });
  };
  ev.closed = [b] {
    b.log.LogGAEvent("Rewarded ad full screen content closed.");
    b.Main([b](M& m) {
      // Cleared ahead of the flag test. ShowRewardedInterstitialAd tests the same member, so
      // leaving it set when the unit is off would block that kind as well.
      m.rewarded_in_progress_ = false;
      if (!RewardVideo_High_Ecpm) return;
      RewardVideo_Spare.Unsubscribe(&M::LoadRewardedVideo);
      // Must precede LoadRewardedVideo, which gives up while the status is Loading.
      rAdStatus = AdsLoadingStatus::NotLoaded;
      Logging::Log("Nib >> Admob:rad:Closed_H_Ecpm");
      b.log.LogSender(AdmobEvents::RewardedAdClosed_H_ECPM);
      m.LoadRewardedVideo();
    });
  };
  ev.failed_to_show = [b](const ads::AdError& e) {
    b.log.LogGAEvent("Rewarded ad failed to open full screen content with error : ", e.message);
    b.Main([b](M& m) {
      // The show is over although nothing opened. As in the closed handler, this comes before the
      // early return so that the other rewarded kind is not blocked.
      m.rewarded_in_progress_ = false;
      if (!RewardVideo_High_Ecpm) return;
      rAdStatus = AdsLoadingStatus::NoInventory;
      b.log.LogSender(AdmobEvents::RewardedAdNoInventory_H_ECPM);
      RewardVideo_High_Ecpm = false;  // off for the rest of the run
      SpareRewarded = true;
      // The LoadRewardedVideo it runs returns at its first test, because the flag has just been
      // turned off.
      RewardVideo_Spare.Invoke(m);
    });
  };
  ev.clicked = [b] { b.log.LogGAEvent("Rewarded ad was clicked."); };
  ad.SetEvents(std::move(ev));
}

bool NibAdmobAdsManager::IsRewardedAdReady() { return rewardBasedVideo && rewardBasedVideo->CanShow(); }

void NibAdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  // One rewarded ad at a time, of either kind, because they share NotifyReward. If a rewarded
  // interstitial is open, its routine is still waiting for the close, and storing a new one here
  // would lose it.
  if (!RewardVideo_High_Ecpm || rewarded_in_progress_) return;
  // Replaces a routine left over from an earlier call that found no ad ready.
  NotifyReward = std::move(_delegate);
  // Counts the request even when no ad is ready; the event after the test counts those that go on
  // to Show.
  log_.LogSender(AdmobEvents::RewardedAdShowCall_H_ECPM);
  if (!IsRewardedAdReady()) return;
  log_.LogSender(AdmobEvents::RewardedAdWillDisplay_H_ECPM);
  rewarded_in_progress_ = true;
  // Writes a console line and pays nothing. The game's routine is run by the opened handler.
  rewardBasedVideo->Show([](const ads::Reward& r) {
    Logging::Log("Rewarded ad granted a reward: " + std::to_string(r.amount) + " " + r.type);
  });
}

// ---- Rewarded interstitial ----

void NibAdmobAdsManager::LoadRewardedInterstitial() {
  // This kind has no on/off flag and no retry event, so a failed show does not stop later loads.
  if (!isAdmobInitialized || !CanLoad(riAdStatus)) return;
  log_.LogSender(AdmobEvents::RewardedInterstitialAdLoadRequest_H_ECPM);
  riAdStatus = AdsLoadingStatus::Loading;
  sdk_->LoadFullScreenAd(
      ads::Placement::kRewardedInterstitial, ADMOB_ID.RewardedInt,
      [b = bridge()](std::shared_ptr<ads::FullScreenAd> ad, std::optional<ads::AdError> error) {
        if (error) {
          b.log.LogGAEvent("Rewarded interstitial ad failed to load an ad with error : ", error->message);
          return;
        }
        if (!ad) {
          b.log.LogGAEvent("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
          return;
        }
        b.log.LogGAEvent("Rewarded interstitial ad loaded with response : ", ad->ResponseInfo());
        // Pointer and flag are set in the same job, since IsRewardedInterstitialAdReady needs
        // both.
        b.Main([ad](M& m) {
          m.rewardedInterstitialAd = ad;
          m.rewardedInterstitialHighECPMLoaded = true;
          m.AttachRewardedInterstitialEvents(*ad);
        });
      });
}

void NibAdmobAdsManager::AttachRewardedInterstitialEvents(ads::FullScreenAd& ad) {
  const Bridge b = bridge();
  ads::FullScreenEvents ev;
  ev.opened = [b] {
    Logging::Log("Rewarded interstitial ad has presented.");
    b.log.LogSender(AdmobEvents::RewardedInterstitialAdDisplayed_H_ECPM);
    // Allows a new request, but runs no reward yet, unlike the opened handler of the rewarded
    // video.
    b.Main([](M&) { riAdStatus = AdsLoadingStatus::NotLoaded; });
  };
  ev.closed = [b] {
    Logging::Log("Rewarded interstitial ad has dismissed presentation.");
    b.log.LogSender(AdmobEvents::RewardedInterstitialAdClosed_H_ECPM);
    // This kind pays when it is closed.
    b.Main([](M& m) {
      // The state is settled before RunReward because the routine may itself ask for a rewarded
      // ad. With this still true the request would be refused, and with the loaded flag still true
      // it would be given the ad that has just closed.
      m.rewarded_in_progress_ = false;
      m.rewardedInterstitialHighECPMLoaded = false;
      riAdStatus = AdsLoadingStatus::NotLoaded;
      m.RunReward();
      // Runs after the status was set to NotLoaded, which CanLoad needs. The closed ad stays in
      // the pointer until the new one replaces it.
      m.LoadRewardedInterstitial();
    });
  };
  ev.failed_to_show = [](const ads::AdError&) {
    Logging::Log("Admob:riad:FailedToShow:HCPM");
  };
  ev.impression = [] { Logging::Log("Rewarded interstitial ad recorded an impression."); };
  ev.clicked = [] { Logging::Log("Rewarded interstitial ad was clicked."); };
  // A failed show would keep an ad that can never show and offer it again forever: it is
  // dropped, and the next one loaded.
  auto log_failure = ev.failed_to_show;
  // Replaces the handler above and calls it through the copy, so the console line is kept and the
  // recovery added.
  ev.failed_to_show = [b, log_failure](const ads::AdError& e) {
    log_failure(e);
    // RunReward is not called, so a show that failed pays nothing. The status is reset before the
    // reload, or CanLoad could refuse it.
    b.Main([](M& m) {
      m.rewarded_in_progress_ = false;
      riAdStatus = AdsLoadingStatus::NotLoaded;
      m.rewardedInterstitialHighECPMLoaded = false;
      if (m.rewardedInterstitialAd) m.rewardedInterstitialAd->Destroy();
      m.rewardedInterstitialAd = nullptr;
      m.LoadRewardedInterstitial();
    });
  };
  ad.SetEvents(std::move(ev));
}

// Goes by the manager's own flag and does not ask CanShow. The pointer alone would mislead, since
// it still holds the old ad after a close, when the flag is already false.
bool NibAdmobAdsManager::IsRewardedInterstitialAdReady() {
  return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void NibAdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
  // Refuses while either rewarded kind is in progress, so the routine waiting for that ad is not
  // overwritten.
  if (rewarded_in_progress_) return;
  NotifyReward = std::move(_delegate);
  log_.LogSender(AdmobEvents::RewardedInterstitialAdShowCall_H_ECPM);
  if (!IsRewardedInterstitialAdReady()) return;
  // Stays true until the closed or failed handler's job clears it, and blocks both rewarded show
  // calls meanwhile.
  rewarded_in_progress_ = true;
  // The reward callback is empty because the closed handler runs the routine.
  rewardedInterstitialAd->Show([](const ads::Reward&) {});
}

}  // namespace game
