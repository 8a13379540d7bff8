// What the parts of the simulated network share: its diary, its outcomes, the user's consent and
// its thread. Ads, banners and forms handed to the game hold it weakly: they may outlive it.
#pragma once

#include <string>
#include <string_view>

#include "platform/ads/consent_state.h"
#include "platform/ads/outcomes.h"
#include "platform/ads/record_log.h"
#include "platform/ads/sim_worker.h"

namespace ads {

struct SimCore {
  SimCore(double delay_seconds, bool consent_region) : consent(consent_region), worker(delay_seconds) {}
  ~SimCore() { worker.Shutdown(); }  // before the parts its jobs use go

  // Records one request or callback; nothing once the network has shut down.
  void Record(std::string_view placement, std::string_view unit, std::string_view event, std::string detail = {}) {
    if (worker.stopped()) return;
    records.Add({std::string(placement), std::string(unit), std::string(event), std::move(detail)});
  }

  RecordLog records;
  OutcomeTable outcomes;
  ConsentState consent;
  SimWorker worker;  // last, so that its thread starts after the rest exists
};

}  // namespace ads
