// The ad network bundled with the game: it implements the SDK with no network access at all.
// Its own thread answers every request once a short delay has passed on the game's clock, which
// Advance moves on each frame; answers follow the outcomes configured per placement or unit.
// Every request and every callback goes into a diary that tests and scripts drain.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_record.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/ads_sdk.h"
#include "platform/ads/outcomes.h"

namespace ads {

struct SimCore;
class SimConsent;

struct SimulatedNetworkOptions {
  double delay_seconds = 3.0 / 60.0;  // three frames at sixty a second
  AdapterStatusMap adapters = DefaultAdapters();  // what Initialize reports
  bool consent_region = false;  // whether a user without a debug geography must consent
  // A shown full-screen ad stays on the screen until its close button is pressed (the game's
  // window and scripted play); otherwise it closes by itself straight after opening.
  bool hold_full_screen = false;
  // Where the user's consent answer is kept between runs; empty keeps it for this run only.
  std::filesystem::path consent_file{};

  // One ready adapter, the bundled network, under a class name the game's ad manager accepts.
  static AdapterStatusMap DefaultAdapters();
};

class SimulatedNetwork final : public AdsSdk {
 public:
  explicit SimulatedNetwork(SimulatedNetworkOptions options = {});
  ~SimulatedNetwork() override;  // Shutdown()
  SimulatedNetwork(const SimulatedNetwork&) = delete;
  SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

  // The SDK.
  void Initialize(InitCallback done) override;
  std::shared_ptr<BannerView> CreateBanner(std::string unit, BannerSize size, ScreenPosition position) override;
  void LoadFullScreenAd(Placement placement, std::string unit, LoadCallback done) override;
  void SetRequestConfiguration(const RequestConfiguration& config) override;
  bool HasNetworkRoute() const override;
  MainThreadQueue& main_thread() override { return queue_; }
  ConsentService& consent() override;

  // Controls for the game's main loop, tests and scripts.
  void Configure(Placement placement, const OutcomePatch& patch);    // outcomes of a placement
  void ConfigureUnit(const std::string& unit, const OutcomePatch& patch);  // overrides for one unit
  void SetNetworkRoute(bool online);
  void ForgetConsent();  // as after a fresh installation: the next update asks again
  void SetHoldFullScreen(bool hold);  // for ads shown from now on (see the options)  // whether the device seems to be online (default: yes)
  void SetDelay(double seconds);  // for requests made from now on; 0 answers at the next Advance
  // Main thread, once a frame: moves the clock on by the frame's time and returns once every
  // request made before this call and now due has been answered on the network's thread.
  void Advance(double seconds);
  ScreenSnapshot screen() const;  // what the network shows over the game now
  // The close button of the full-screen ad was pressed: true when one was up and closable.
  bool PressClose();
  std::vector<AdRecord> DrainRecords();  // the diary since the last drain, in order
  // Stops the thread. Answers not yet given and tasks still in main_thread() are dropped, unrun,
  // and every later request is ignored. Safe to repeat.
  void Shutdown();

 private:
  const AdapterStatusMap adapters_;
  std::shared_ptr<SimCore> core_;
  std::unique_ptr<SimConsent> consent_;
  MainThreadQueue queue_;
  std::atomic<uint64_t> serial_{0};
};

}  // namespace ads
