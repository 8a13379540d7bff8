/*
 * Passes ad requests on to the world's ads handler, skipping them when there is none. An
 * interstitial is loaded when the presenter starts and again half a second after showInt, so that
 * the next showing has one requested ahead. A rewarded ad ends in rewardDone, which activates the
 * reward object.
 */
#include "ads/show_ad.h"

#include "ads/ads_handler.h"
#include "platform/engine/world.h"

namespace game {

void showAD::showInt() {
  if (AdsHandler* ads = FindAdsHandler(world())) ads->ShowInterstitialAd();
  // Scheduled even when no handler was found just now, because loadInter looks it up again when it
  // runs.
  Invoke("loadInter", 0.5f);
}

void showAD::loadInter() {
  if (AdsHandler* ads = FindAdsHandler(world())) ads->LoadInterstitialAd();
}

void showAD::showBanner() {
  if (AdsHandler* ads = FindAdsHandler(world())) {
    ads->Show_SmallBanner1();
    ads->Show_SmallBanner2();
  }
}

void showAD::bigBanner() {
  if (AdsHandler* ads = FindAdsHandler(world())) ads->ShowMediumBanner(AdPosition::kCenter);
}

void showAD::showReward() {
  if (AdsHandler* ads = FindAdsHandler(world())) {
    engine::ObjectRef self(&object());
    ads->ShowRewardedAdsBoth([self] {
      // The presenter may be gone by the time the reward pays out.
      if (engine::GameObject* o = self.get())
        if (auto* presenter = o->GetBehaviour<showAD>()) presenter->rewardDone();
    });
  }
}

void showAD::rewardDone() {
  if (engine::GameObject* r = reward.get()) r->SetActive(true);
}

void RequestInterstitial() {
  if (showAD::Instance) showAD::Instance->showInt();
}

ENGINE_DEFINE_CLASS(showAD, engine::Behaviour, c) {
  c.Field("reward", &showAD::reward);
  c.Method("showInt", &showAD::showInt);
  c.Method("loadInter", &showAD::loadInter);
  c.Method("showBanner", &showAD::showBanner);
  c.Method("bigBanner", &showAD::bigBanner);
  c.Method("showReward", &showAD::showReward);
  c.Method("rewardDone", &showAD::rewardDone);
}

}  // namespace game
