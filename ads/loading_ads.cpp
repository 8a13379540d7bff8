#include "ads/loading_ads.h"

#include "platform/engine/world.h"

namespace game {

void LoadingAds::ShowInt() {
  AdsHandler* ads = nullptr;
  if (engine::GameObject* o = handler.get()) ads = o->GetBehaviour<AdsHandler>();
  if (ads) ads->ShowInterstitialAd();
  Invoke("ShowNextScreen", 0.1f);
}

void LoadingAds::ShowNextScreen() {
  if (IsTimeScaled) object().SetActive(false);
  else Invoke("DisableLoading", 0.1f);
  // Cleared before it runs: each showing reports once, and a later showing without a new
  // routine does not repeat an old one.
  AfterLoading done = std::move(Notify);
  Notify = nullptr;
  if (done) done();
}

ENGINE_DEFINE_CLASS(LoadingAds, engine::Behaviour, c) {
  c.Field("handler", &LoadingAds::handler);
  c.Field("IsTimeScaled", &LoadingAds::IsTimeScaled);
  c.Method("ShowInt", &LoadingAds::ShowInt);
  c.Method("ShowNextScreen", &LoadingAds::ShowNextScreen);
  c.Method("DisableLoading", &LoadingAds::DisableLoading);
}

}  // namespace game
