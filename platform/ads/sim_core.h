// What the parts of the simulated network share: its diary, its outcomes, the user's consent and
// its thread. Ads, banners and forms handed to the game hold it weakly: they may outlive it.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/ads/ad_screen.h"
#include "platform/ads/consent_state.h"
#include "platform/ads/outcomes.h"
#include "platform/ads/record_log.h"
#include "platform/ads/sim_worker.h"

namespace ads {

struct SimCore {
  SimCore(double delay_seconds, bool consent_region, std::filesystem::path consent_file, bool hold)
      : hold_full_screen(hold), consent(consent_region, std::move(consent_file)), worker(delay_seconds) {}
  ~SimCore() { worker.Shutdown(); }  // before the parts its jobs use go

  // Records one request or callback; nothing once the network has shut down.
  void Record(std::string_view placement, std::string_view unit, std::string_view event, std::string detail = {}) {
    if (worker.stopped()) return;
    records.Add({std::string(placement), std::string(unit), std::string(event), std::move(detail)});
  }

  // The marks of the request configuration in force, as the diary writes them.
  std::string RequestMarksNow() const {
    std::lock_guard lock(config_mutex);
    return RequestMarks(request_config);
  }
  void SetRequestConfiguration(const RequestConfiguration& config) {
    std::lock_guard lock(config_mutex);
    request_config = config;
  }

  mutable std::mutex config_mutex;
  RequestConfiguration request_config;  // guarded by config_mutex
  std::atomic<bool> online{true};       // whether the device has a network route
  std::atomic<bool> hold_full_screen;  // full-screen ads stay up until the close button is pressed
  AdScreen screen;
  RecordLog records;
  OutcomeTable outcomes;
  ConsentState consent;
  SimWorker worker;  // last, so that its thread starts after the rest exists
};

}  // namespace ads
