// The ad manager: one object for the whole run that owns every ad, loads it, shows and hides it
// when the game asks (through AdsHandler and the presenter), reports each step to analytics and
// hands rewards back. Banners try their medium-earning unit first and fall back to the low one.
//
// The ad network calls back on its own thread. Only console lines and analytics are written
// there; every change of state, every reward and every reload goes through the SDK's main-thread
// queue and runs at the next frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/admob_log_helper.h"
#include "ads/ads_handler.h"
#include "ads/nib_admob_id.h"
#include "platform/ads/ads_sdk.h"

namespace game {

class NibAdmobAdsManager;
using LoadOperation = void (NibAdmobAdsManager::*)();

// A placement's retry event: the load operations to run when its current unit fails.
struct RetryEvent {
  std::vector<LoadOperation> subscribers;
  void Subscribe(LoadOperation op) { subscribers.push_back(op); }
  void Unsubscribe(LoadOperation op);  // one subscription of op, if any
  void Invoke(NibAdmobAdsManager& manager) const;
};

struct SmallBannerSlot;

class NibAdmobAdsManager : public AdsHandler {
  ENGINE_CLASS(NibAdmobAdsManager)
 public:
  NibAdmobAdsManager() { DisableDebugLogs = true; }

  // Scene data.
  AdPosition banner1 = AdPosition::kTopLeft;   // where the first small banner sits
  AdPosition banner2 = AdPosition::kTopRight;  // and the second
  NibADMobID AndroidAdmob_Ads_ID, TestAdmob_Ads_ID, IosAndroid_Ads_ID;

  // Run time.
  NibADMobID ADMOB_ID;  // the record in use
  bool isAdmobInitialized = false;
  std::shared_ptr<ads::FullScreenAd> Interstitial_High_Ecpm, rewardBasedVideo, rewardedInterstitialAd;
  std::shared_ptr<ads::BannerView> SmallBanner_L_Medium_Ecpm, SmallBanner_L_Low_ECPM;
  std::shared_ptr<ads::BannerView> SmallBanner_R_Medium_Ecpm, SmallBanner_R_Low_ECPM;
  std::shared_ptr<ads::BannerView> MediumBannerMediumEcpm, MediumBannerLowEcpm;
  bool rewardedInterstitialHighECPMLoaded = false;

  // Class-wide, for the whole run.
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<NibAdmobAdsManager> instance;  // the one live manager
  static inline bool Interstitial_HighEcpm = true;
  static inline bool SpareAds = false;
  static inline bool FirstBanner_Medium_Ecpm = true, FirstBanner_Low_Ecpm = false;
  static inline bool SecondBanner_Medium_Ecpm = true, SecondBanner_Low_Ecpm = false;
  static inline bool MediumBanner_Medium_Ecpm = true, MediumBanner_Low_Ecpm = false;
  static inline bool RewardVideo_High_Ecpm = true;
  static inline bool SpareRewarded = false;
  static inline bool isSmallBannerLoadedFirst = false, isSmallBannerLoadedSecond = false,
                     isMediumBannerLoaded = false;
  static inline RewardUserDelegate NotifyReward;
  static inline RetryEvent Int_Spare, First_Small_Banner_Low_Ecpm, Second_Small_banner_Low_Ecpm,
      MediumbannerLowEcpm, RewardVideo_Spare;
  // Puts every class-wide value of the ads back as at program start (a new run, for tests).
  static void ResetClassWideValues();

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

  void MediationAdapterConsent(const std::string& adapter_class);

  bool IsInterstitialAdReady() override;
  void ShowInterstitialAd() override;
  void LoadInterstitialAd() override;
  bool IsSmallFirstBannerReady() override { return isSmallBannerLoadedFirst; }
  void Load_SmallBanner1() override;
  void Show_SmallBanner1() override;
  void Hide_SmallBanner1Event() override;
  bool IsSecondBannerReady() override { return isSmallBannerLoadedSecond; }
  void Load_SmallBanner2() override;
  void Show_SmallBanner2() override;
  void Hide_SmallBanner2Event() override;
  bool IsMediumBannerReady() override { return isMediumBannerLoaded; }
  void LoadMediumBanner() override;
  void ShowMediumBanner(AdPosition pos) override;
  void HideMediumBannerEvent() override;
  bool IsRewardedAdReady() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(RewardUserDelegate _delegate) override;
  void LoadRewardedInterstitial() override;
  void ShowRewardedInterstitialAd(RewardUserDelegate _delegate) override;
  bool IsRewardedInterstitialAdReady() override;

  // Scene glue: the presenter's banner buttons call these by name.
  void ShowMediumBannerAtCenter() { ShowMediumBanner(AdPosition::kCenter); }

 protected:
  bool RewardedAdInProgress() const override { return rewarded_in_progress_; }

 private:
  // What a callback on the network's thread may use: the reports, and the way to the main thread.
  struct Bridge {
    Admob_LogHelper log;
    ads::MainThreadQueue* queue;
    std::weak_ptr<void> alive;
    NibAdmobAdsManager* self;
    // Runs change on the main thread at the next frame, unless the manager is gone by then.
    template <class F>
    void Main(F change) const {
      queue->Post([alive = alive, self = self, change = std::move(change)] {
        if (alive.lock()) change(*self);
      });
    }
  };

  ads::AdsSdk* sdk() const { return sdk_; }
  Bridge bridge() const { return {log_, &sdk_->main_thread(), alive_, const_cast<NibAdmobAdsManager*>(this)}; }
  bool CanLoad(AdsLoadingStatus status) const;  // a network route, and not already loading
  void StartLoads();

  void LoadSmallBanner(const SmallBannerSlot& slot);
  void ShowSmallBanner(const SmallBannerSlot& slot);
  void HideSmallBanner(const SmallBannerSlot& slot);
  void AttachSmallBannerEvents(const SmallBannerSlot& slot, ads::BannerView& view, bool medium);
  void AttachMediumBannerEvents(ads::BannerView& view, bool medium);
  void HideOtherBanners(const std::shared_ptr<ads::BannerView>* keep_a, const std::shared_ptr<ads::BannerView>* keep_b);
  void AttachInterstitialEvents(ads::FullScreenAd& ad);
  void AttachRewardedEvents(ads::FullScreenAd& ad);
  void AttachRewardedInterstitialEvents(ads::FullScreenAd& ad);
  void RunReward();  // the pending reward routine, once

  ads::AdsSdk* sdk_ = nullptr;
  std::shared_ptr<AdsReporter> reporter_;
  Admob_LogHelper log_{nullptr};
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool duplicate_ = false;            // a second manager, on its way out
  bool rewarded_in_progress_ = false;  // from a rewarded show until it closes or fails
};

}  // namespace game
