/*
 * Turns ad diary records into JSON, the list form building on the single-record form.
 */
#include "platform/ads/ad_record.h"

#include <nlohmann/json.hpp>

namespace ads {

nlohmann::json ToJson(const AdRecord& record) {
  nlohmann::json j = {{"placement", record.placement}, {"unit", record.unit}, {"event", record.event}};
  if (!record.detail.empty()) j["detail"] = record.detail;
  return j;
}

nlohmann::json ToJson(const std::vector<AdRecord>& records) {
  // Starting from an explicit array makes an empty list come out as [] and not null.
  nlohmann::json out = nlohmann::json::array();
  for (const AdRecord& r : records) out.push_back(ToJson(r));
  return out;
}

}  // namespace ads
