// The screen that covers an interstitial: shown by the ad handler, it asks for the ad, then
// hides itself and reports back. It always ends and always reports, ad or no ad.
#pragma once

#include "ads/ads_handler.h"
#include "platform/engine/behaviour.h"

namespace game {

class LoadingAds : public engine::Behaviour {
  ENGINE_CLASS(LoadingAds)
 public:
  engine::ObjectRef handler;            // the object of the ad manager
  static inline AfterLoading Notify;    // what runs when the screen is done
  bool IsTimeScaled = false;            // hide at once when done, or a moment later

  void OnShown() override { Invoke("ShowInt", 0.2f); }
  void ShowInt();
  void ShowNextScreen();
  void DisableLoading() { object().SetActive(false); }
};

}  // namespace game
