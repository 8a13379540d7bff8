/*
 * Works out a request's outcomes by copying the placement's and laying the unit's patch over the
 * copy.
 */
#include "platform/ads/outcomes.h"

namespace ads {

void OutcomePatch::ApplyTo(Outcomes& outcomes) const {
  if (fill) outcomes.fill = *fill;
  if (show) outcomes.show = *show;
  if (reward) outcomes.reward = *reward;
}

Outcomes OutcomeTable::For(Placement placement, const std::string& unit) const {
  std::lock_guard lock(mutex_);
  Outcomes o = by_placement_[static_cast<size_t>(placement)];
  // With a placement set to kNever and a unit patch of only fill kAlways, the unit fills but keeps
  // the placement's show and reward.
  if (auto it = by_unit_.find(unit); it != by_unit_.end()) it->second.ApplyTo(o);
  return o;
}

void OutcomeTable::Set(Placement placement, const OutcomePatch& patch) {
  std::lock_guard lock(mutex_);
  patch.ApplyTo(by_placement_[static_cast<size_t>(placement)]);
}

void OutcomeTable::SetUnit(const std::string& unit, const OutcomePatch& patch) {
  std::lock_guard lock(mutex_);
  OutcomePatch& current = by_unit_[unit];
  // Merged field by field, so a later patch with only show keeps an earlier fill.
  if (patch.fill) current.fill = patch.fill;
  if (patch.show) current.show = patch.show;
  if (patch.reward) current.reward = patch.reward;
}

}  // namespace ads
