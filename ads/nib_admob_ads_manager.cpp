/*
 * Carries the ad manager from creation to destruction. OnCreated settles which object is the live
 * manager and picks its unit ids, OnStart initializes the SDK, and OnDestroyed cuts off late
 * callbacks and destroys the ads. The initialization callback hands ready adapters to
 * MediationAdapterConsent on the main thread, and StartLoads then sets isAdmobInitialized, which
 * the full-screen loads, the banner shows and the interstitial show wait for. RetryEvent links a
 * failed unit to its next step: loads subscribe themselves, and failure handlers invoke the list.
 */
#include "ads/nib_admob_ads_manager.h"

#include <algorithm>

#include "ads/child_safety.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {

// Removes the first match and leaves the rest: after two subscriptions of the same load, one call
// here leaves one for Invoke to run. The end test is needed because erasing end() is undefined.
void RetryEvent::Unsubscribe(LoadOperation op) {
  auto it = std::find(subscribers.begin(), subscribers.end(), op);
  if (it != subscribers.end()) subscribers.erase(it);
}

void RetryEvent::Invoke(NibAdmobAdsManager& manager) const {
  const std::vector<LoadOperation> now = subscribers;  // a load may subscribe again
  for (LoadOperation op : now) (manager.*op)();
}

void NibAdmobAdsManager::ResetClassWideValues() {
  iAdStatus = smallBannerStatus = small2ndBannerStatus = mediumBannerStatus = rAdStatus = riAdStatus =
      AdsLoadingStatus::NotLoaded;
  Interstitial_HighEcpm = true;
  SpareAds = false;
  // Medium on and low off is the starting pair. The banner loaders test the medium flag first, and
  // the low unit gets its turn once a medium failure has swapped the two.
  FirstBanner_Medium_Ecpm = SecondBanner_Medium_Ecpm = MediumBanner_Medium_Ecpm = true;
  FirstBanner_Low_Ecpm = SecondBanner_Low_Ecpm = MediumBanner_Low_Ecpm = false;
  RewardVideo_High_Ecpm = true;
  SpareRewarded = false;
  isSmallBannerLoadedFirst = isSmallBannerLoadedSecond = isMediumBannerLoaded = false;
  Logging::Logs = false;
  NotifyReward = nullptr;
  for (RetryEvent* e : {&Int_Spare, &First_Small_Banner_Low_Ecpm, &Second_Small_banner_Low_Ecpm, &MediumbannerLowEcpm,
                        &RewardVideo_Spare})
    e->subscribers.clear();
  ResetChildTappedPlay();
}

void NibAdmobAdsManager::OnCreated() {
  // One manager per run: it survives scene loads, so a scene that holds a copy (every play
  // scene does, to be playable on its own) drops the copy.
  if (instance && instance != this) {
    // Returning early leaves the copy without sdk_ and reporter_, and the flag makes its OnStart
    // and OnDestroyed do nothing.
    duplicate_ = true;
    object().Destroy();
    return;
  }
  instance = this;
  sdk_ = world().ads_sdk();
  reporter_ = std::make_shared<AdsReporter>(&world().analytics());
  log_ = Admob_LogHelper(reporter_);
  world().device().SetScreenSleep(false);
  object().KeepAcrossLoads();
  Logging::Logs = DisableDebugLogs;
  // This copies the record, so changing EnableTestModeAds or the scene records afterwards does not
  // affect the loads, which read their units from ADMOB_ID.
  ADMOB_ID = EnableTestModeAds ? TestAdmob_Ads_ID : AndroidAdmob_Ads_ID;
  if (!sdk_) engine::Log::Warning("ads: this run has no ads SDK; the ad manager stays idle");
}

void NibAdmobAdsManager::OnStart() {
  if (duplicate_ || !sdk_) return;
  log_.LogSender(AdmobEvents::Initializing);
  // Comes before Initialize, whose callback starts the first loads, so the child settings are in
  // place before those requests go out.
  sdk_->SetRequestConfiguration(ChildSafeRequests());
  sdk_->Initialize([b = bridge()](const ads::AdapterStatusMap& adapters) {
    for (const auto& [name, status] : adapters) {
      if (status.state != ads::AdapterState::kReady) continue;
      b.log.LogSender(AdmobEvents::Initialized);
      // The name is copied because the job runs at a later frame, when the adapter map passed to
      // this callback may be gone.
      b.Main([name = name](NibAdmobAdsManager& m) { m.MediationAdapterConsent(name); });
    }
  });
}

void NibAdmobAdsManager::OnDestroyed() {
  if (duplicate_) return;
  // Reset first: jobs already queued, or posted by events during the teardown below, then fail to
  // lock it and are dropped.
  alive_.reset();
  if (reporter_) reporter_->Detach();
  for (auto* ad : {&Interstitial_High_Ecpm, &rewardBasedVideo, &rewardedInterstitialAd})
    if (*ad) (*ad)->Destroy();
  for (auto* view : {&SmallBanner_L_Medium_Ecpm, &SmallBanner_L_Low_ECPM, &SmallBanner_R_Medium_Ecpm,
                     &SmallBanner_R_Low_ECPM, &MediumBannerMediumEcpm, &MediumBannerLowEcpm})
    if (*view) (*view)->Destroy();
}

// Matches anywhere in the name, so "x.y.MobileAds" starts the loads, while an adapter with neither
// word starts nothing.
void NibAdmobAdsManager::MediationAdapterConsent(const std::string& adapter_class) {
  if (adapter_class.find("ExampleClass") != std::string::npos) StartLoads();
  if (adapter_class.find("MobileAds") != std::string::npos) StartLoads();
}

void NibAdmobAdsManager::StartLoads() {
  // Set before the loads, because both rewarded loaders return at once while it is false.
  isAdmobInitialized = true;
  // The interstitial is left to the presenter, which loads it when a scene starts.
  Load_SmallBanner1();
  Load_SmallBanner2();
  LoadMediumBanner();
  LoadRewardedInterstitial();
  LoadRewardedVideo();
}

// The sdk_ test comes first, so a null SDK is not dereferenced here or by the loaders after this
// check. Loaded also passes, which is why the banner loaders test their own loaded flag as well.
bool NibAdmobAdsManager::CanLoad(AdsLoadingStatus status) const {
  return sdk_ && sdk_->HasNetworkRoute() && status != AdsLoadingStatus::Loading;
}

ENGINE_DEFINE_RECORD(NibADMobID, r) {
  r.Field("AdmobAPPID", &NibADMobID::AdmobAPPID);
  r.Field("Intersitial", &NibADMobID::Intersitial);
  r.Field("SmallBanner_1_Medium_Ecpm", &NibADMobID::SmallBanner_1_Medium_Ecpm);
  r.Field("Small_banners_1_Low_Ecpm", &NibADMobID::Small_banners_1_Low_Ecpm);
  r.Field("SmallBanner_2_Medium_Ecpm", &NibADMobID::SmallBanner_2_Medium_Ecpm);
  r.Field("Small_banners_2_Low_Ecpm", &NibADMobID::Small_banners_2_Low_Ecpm);
  r.Field("MediumBanner_Medium_Ecpm", &NibADMobID::MediumBanner_Medium_Ecpm);
  r.Field("MediumBanner_Low_Ecpm", &NibADMobID::MediumBanner_Low_Ecpm);
  r.Field("RewardedVideo", &NibADMobID::RewardedVideo);
  r.Field("RewardedInt", &NibADMobID::RewardedInt);
}

ENGINE_DEFINE_CLASS(NibAdmobAdsManager, AdsHandler, c) {
  c.Field("banner1", &NibAdmobAdsManager::banner1);
  c.Field("banner2", &NibAdmobAdsManager::banner2);
  c.Field("AndroidAdmob_Ads_ID", &NibAdmobAdsManager::AndroidAdmob_Ads_ID);
  c.Field("TestAdmob_Ads_ID", &NibAdmobAdsManager::TestAdmob_Ads_ID);
  c.Field("IosAndroid_Ads_ID", &NibAdmobAdsManager::IosAndroid_Ads_ID);
  c.Method("LoadInterstitialAd", &NibAdmobAdsManager::LoadInterstitialAd);
  c.Method("ShowInterstitialAd", &NibAdmobAdsManager::ShowInterstitialAd);
  c.Method("Load_SmallBanner1", &NibAdmobAdsManager::Load_SmallBanner1);
  c.Method("Show_SmallBanner1", &NibAdmobAdsManager::Show_SmallBanner1);
  c.Method("Hide_SmallBanner1Event", &NibAdmobAdsManager::Hide_SmallBanner1Event);
  c.Method("Load_SmallBanner2", &NibAdmobAdsManager::Load_SmallBanner2);
  c.Method("Show_SmallBanner2", &NibAdmobAdsManager::Show_SmallBanner2);
  c.Method("Hide_SmallBanner2Event", &NibAdmobAdsManager::Hide_SmallBanner2Event);
  c.Method("LoadMediumBanner", &NibAdmobAdsManager::LoadMediumBanner);
  // The name is bound to the wrapper without parameters, since a call by name brings no position.
  c.Method("ShowMediumBanner", &NibAdmobAdsManager::ShowMediumBannerAtCenter);
  c.Method("HideMediumBannerEvent", &NibAdmobAdsManager::HideMediumBannerEvent);
  c.Method("LoadRewardedVideo", &NibAdmobAdsManager::LoadRewardedVideo);
  c.Method("LoadRewardedInterstitial", &NibAdmobAdsManager::LoadRewardedInterstitial);
}

}  // namespace game
