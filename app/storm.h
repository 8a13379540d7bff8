// The touch storm: random presses, moves and releases mixed with the walkthroughs' own steps,
// so that the storm reaches every mode a child can reach, then one walkthrough played to its end
// to show that the game can still be finished. The same seed gives the same storm.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "app/drive_session.h"

namespace app {

struct StormSettings {
  int64_t touches = 1000;               // random pointer events to send
  uint32_t seed = 1;
  std::filesystem::path walkthroughs;   // the autoplay list: its walkthroughs, in order, give the steps
};

// Writes the report (events, scenes reached, frame-time percentiles, the closing walkthrough)
// to `report`; the exit code: 0 when the closing walkthrough passed.
int RunStorm(GameRuntime& runtime, DriveSession& session, const StormSettings& settings, std::ostream& report);

}  // namespace app
