// Keeps one app-open ad loaded for the whole run and shows it when asked. No scene of the game
// asks: a child's game opens on the game, never on an advert.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/main_thread_handoff.h"
#include "platform/ads/ads_sdk.h"
#include "platform/engine/behaviour.h"

namespace game {

class appOpenManager : public engine::Behaviour {
  ENGINE_CLASS(appOpenManager)
 public:
  static constexpr double kAdLifetimeSeconds = 4 * 60 * 60;  // an ad this old is not shown

  static inline appOpenManager* instance = nullptr;  // the one live object
  bool TestAds = false;                              // use the network's test unit
  std::string Admob_App_Open;                        // the app-open ad unit
  std::shared_ptr<ads::FullScreenAd> ad;
  bool isShowingAd = false;
  double loadTime = 0;  // seconds on the wall clock

  // The wall clock, in seconds; tests set their own.
  static inline std::function<double()> Now = nullptr;

  void OnStart() override;
  void OnDestroyed() override;
  void LoadAd();
  bool IsAdAvailable() const;
  void ShowAdIfAvailable();
  void showAppOpen() { ShowAdIfAvailable(); }
  void RegisterEventHandlers(ads::FullScreenAd& shown);

 private:
  static double Clock();
  bool duplicate_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  MainThreadHandoff<appOpenManager> main_;
};

}  // namespace game
