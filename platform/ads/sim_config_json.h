// Scripts configure the simulated network with JSON: per placement kind, or per ad unit,
//   {"rewarded": {"fill": "never"}, "interstitial": {"show": "fail"},
//    "units": {"banner-low": {"fill": "always"}}, "network": "offline", "screen": "hold"}
// "screen": "hold" keeps full-screen ads up until their close button is tapped, as in the window;
// "auto_close" closes them by themselves straight after opening.
// with fill "always"/"never", show "ok"/"fail" and reward "earn"/"skip".
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads/simulated_network.h"

namespace ads {

// Applies config to network; "" or what is wrong with it, in which case nothing is applied.
std::string ApplyJsonConfig(SimulatedNetwork& network, const nlohmann::json& config);

}  // namespace ads
