/*
 * Applies a JSON config to the simulated network in two passes. The first checks every key and
 * gathers the changes in local lists; the second hands them to the network. A mistake found in the
 * first pass throws ConfigError, whose message becomes the return value, so a config with one bad
 * setting changes nothing.
 */
#include "platform/ads/sim_config_json.h"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ads {
namespace {

using Json = nlohmann::json;

// What went wrong with a config, for the answer.
struct ConfigError {
  std::string message;
};

template <class T>
T Choice(const Json& value, const std::string& where, const char* a, T ta, const char* b, T tb) {
  if (value.is_string()) {
    if (value.get<std::string>() == a) return ta;
    if (value.get<std::string>() == b) return tb;
  }
  // For a banner whose fill is "maybe" this reads: 'banner.fill' must be "always" or "never", not
  // "maybe". The last quotes come from dump(), so a number would appear bare.
  throw ConfigError{"'" + where + "' must be \"" + a + "\" or \"" + b + "\", not " + value.dump()};
}

// Reads {"fill": ..., "show": ..., "reward": ...}; a placement refuses settings it cannot use.
OutcomePatch ReadPatch(const Json& j, const std::string& where, std::optional<Placement> placement) {
  if (!j.is_object()) throw ConfigError{"'" + where + "' must be an object of settings"};
  OutcomePatch patch;
  for (const auto& [key, value] : j.items()) {
    const std::string field = where + "." + key;
    // Unknown names are refused first, so the check below only has to judge the three real
    // settings.
    if (key != "fill" && key != "show" && key != "reward")
      throw ConfigError{"unknown setting '" + field + "' (fill, show, reward)"};
    // No placement means a unit override, whose kind is not known here, so all three settings
    // pass. A banner takes only fill, an interstitial fill and show, and the rewarded kinds take
    // reward too.
    const bool applies = !placement || key == "fill" || (key == "show" && *placement != Placement::kBanner) ||
                         (key == "reward" && IsRewarded(*placement));
    if (!applies) throw ConfigError{"'" + where + "' has no setting '" + key + "'"};
    if (key == "fill") patch.fill = Choice(value, field, "always", Fill::kAlways, "never", Fill::kNever);
    else if (key == "show") patch.show = Choice(value, field, "ok", ShowOutcome::kOk, "fail", ShowOutcome::kFail);
    else patch.reward = Choice(value, field, "earn", RewardOutcome::kEarn, "skip", RewardOutcome::kSkip);
  }
  return patch;
}

}  // namespace

std::string ApplyJsonConfig(SimulatedNetwork& network, const Json& config) {
  std::vector<std::pair<Placement, OutcomePatch>> placements;
  std::vector<std::pair<std::string, OutcomePatch>> units;
  std::optional<bool> online, hold;
  bool forget_consent = false;
  try {
    if (!config.is_object()) throw ConfigError{"the ads config must be an object"};
    for (const auto& [key, value] : config.items()) {
      if (key == "screen") {
        hold = Choice(value, key, "hold", true, "auto_close", false);
      } else if (key == "consent") {
        if (value != "forget") throw ConfigError{"'consent' must be \"forget\", not " + value.dump()};
        forget_consent = true;
      } else if (key == "network") {
        online = Choice(value, key, "online", true, "offline", false);
      } else if (key == "units") {
        if (!value.is_object()) throw ConfigError{"'units' must be an object of ad units"};
        // Unit names are taken as they come, with no check that such a unit exists.
        for (const auto& [unit, settings] : value.items())
          units.emplace_back(unit, ReadPatch(settings, "units." + unit, std::nullopt));
      } else if (auto placement = ParsePlacement(key)) {
        // Tried after the fixed keys, so a placement named like one of them would never be reached
        // here.
        placements.emplace_back(*placement, ReadPatch(value, key, placement));
      } else {
        throw ConfigError{"unknown ad placement '" + key +
                          "' (banner, interstitial, rewarded, rewarded_interstitial, app_open, units, network, screen, consent)"};
      }
    }
  } catch (const ConfigError& e) {
    // Returning here comes before the first call on the network, which is what keeps a refused
    // config from being half applied.
    return e.message;
  }
  for (const auto& [placement, patch] : placements) network.Configure(placement, patch);
  for (const auto& [unit, patch] : units) network.ConfigureUnit(unit, patch);
  // The optional tells an absent key from a false one: "offline" holds false and still makes the
  // call, while a config without the key leaves the route alone. hold works the same way.
  if (online) network.SetNetworkRoute(*online);
  if (hold) network.SetHoldFullScreen(*hold);
  if (forget_consent) network.ForgetConsent();
  return "";
}

}  // namespace ads
