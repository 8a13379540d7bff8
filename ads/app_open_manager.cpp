/*
 * Loads an app-open ad at start, holds it until it is asked for, and fetches a replacement once it
 * has closed or failed to show. The load answer and the display events only post steps to main_,
 * so ad, loadTime and isShowingAd change on the main thread. Showing needs the child's first tap
 * on Play, an ad that is young enough and no other showing in progress.
 */
#include "ads/app_open_manager.h"

#include <chrono>

#include "ads/child_safety.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {

double appOpenManager::Clock() {
  if (Now) return Now();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void appOpenManager::OnStart() {
  if (instance && instance != this) {
    duplicate_ = true;
    object().Destroy();
  } else {
    instance = this;
  }
  object().KeepAcrossLoads();
  // The duplicate has asked for its own destruction but is still running this method; it must stop
  // here or it would load a second ad.
  if (duplicate_) return;
  if (TestAds) Admob_App_Open = std::string(ads::TestUnit(ads::Placement::kAppOpen));
  // Set before LoadAd, whose callback takes a copy of main_; a later assignment would not reach
  // that copy.
  if (ads::AdsSdk* sdk = world().ads_sdk()) main_ = MainThreadHandoff<appOpenManager>(&sdk->main_thread(), this, alive_);
  LoadAd();
}

void appOpenManager::OnDestroyed() {
  // A duplicate being destroyed must leave the pointer to the live manager alone.
  if (instance == this) instance = nullptr;
  alive_.reset();
  if (ad) ad->Destroy();
}

void appOpenManager::LoadAd() {
  engine::Log::Info("load");
  ads::AdsSdk* sdk = world().ads_sdk();
  if (!sdk) return;
  // This manager may start before the ad manager has marked the requests: mark them here too.
  sdk->SetRequestConfiguration(ChildSafeRequests());
  // The answer comes on the network's thread; it is applied on the main thread.
  sdk->LoadFullScreenAd(ads::Placement::kAppOpen, Admob_App_Open,
                        [main = main_](std::shared_ptr<ads::FullScreenAd> loaded, std::optional<ads::AdError> error) {
                          if (error || !loaded) return;  // no ad, no retry
                          main.Post([loaded](appOpenManager& m) {
                            m.ad = loaded;
                            engine::Log::Info("App open ad loaded");
                            // Age counts from the moment the ad is stored, not from the request.
                            m.loadTime = Clock();
                          });
                        });
}

// The limit is 14400 seconds: an ad stored at 1000 is available up to, but not at, 15400.
bool appOpenManager::IsAdAvailable() const { return ad && Clock() - loadTime < kAdLifetimeSeconds; }

void appOpenManager::ShowAdIfAvailable() {
  engine::Log::Info("show");
  if (!FullScreenAdsAllowed()) return;  // never before the child's first tap on Play
  if (!IsAdAvailable() || isShowingAd) return;
  // The handlers go on before Show, so that no event of this showing is missed.
  RegisterEventHandlers(*ad);
  ad->Show();
}

void appOpenManager::RegisterEventHandlers(ads::FullScreenAd& shown) {
  ads::FullScreenEvents ev;
  const MainThreadHandoff<appOpenManager> main = main_;
  ev.impression = [main] {
    main.Post([](appOpenManager& m) {
      engine::Log::Info("Displayed app open ad");
      m.isShowingAd = true;
      engine::Log::Info("Recorded ad impression");
    });
  };
  ev.closed = [main] {
    main.Post([](appOpenManager& m) {
      engine::Log::Info("Closed app open ad");
      // A shown ad is spent; with ad cleared, IsAdAvailable stays false until the load started
      // below delivers another.
      m.ad = nullptr;
      m.isShowingAd = false;
      m.LoadAd();
    });
  };
  ev.failed_to_show = [main](const ads::AdError&) {
    main.Post([](appOpenManager& m) {
      m.ad = nullptr;
      m.LoadAd();
    });
  };
  shown.SetEvents(std::move(ev));
}

ENGINE_DEFINE_CLASS(appOpenManager, engine::Behaviour, c) {
  c.Field("TestAds", &appOpenManager::TestAds);
  c.Field("Admob_App_Open", &appOpenManager::Admob_App_Open);
  c.Method("LoadAd", &appOpenManager::LoadAd);
  c.Method("ShowAdIfAvailable", &appOpenManager::ShowAdIfAvailable);
  c.Method("showAppOpen", &appOpenManager::showAppOpen);
}

}  // namespace game
