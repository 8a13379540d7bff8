// One line of the simulated network's diary: a request the game made or a callback it got.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ads {

struct AdRecord {
  std::string placement;  // a placement name, or "sdk" (start-up) and "consent"
  std::string unit;       // the ad unit; empty for start-up and consent
  std::string event;      // "load", "loaded", "failed_to_load", "show", "opened", "reward", ...
  std::string detail;     // why a failure failed, a banner's size or place, a consent status; often empty

  friend bool operator==(const AdRecord&, const AdRecord&) = default;
};

// {"placement": ..., "unit": ..., "event": ...} and "detail" when there is one.
nlohmann::json ToJson(const AdRecord& record);
// The records as a JSON array, in order.
nlohmann::json ToJson(const std::vector<AdRecord>& records);

}  // namespace ads
