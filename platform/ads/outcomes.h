// What the simulated network answers for a placement: whether a load fills, whether a show
// works, whether a rewarded show pays out. Tests and scripts set these per placement or unit.
#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/placement.h"

namespace ads {

enum class Fill { kAlways, kNever };
enum class ShowOutcome { kOk, kFail };
enum class RewardOutcome { kEarn, kSkip };  // the user watched to the end, or closed it early

struct Outcomes {
  Fill fill = Fill::kAlways;
  ShowOutcome show = ShowOutcome::kOk;
  RewardOutcome reward = RewardOutcome::kEarn;
};

// A change to some of the outcomes; what it leaves unset stays as it was.
struct OutcomePatch {
  std::optional<Fill> fill{};
  std::optional<ShowOutcome> show{};
  std::optional<RewardOutcome> reward{};

  void ApplyTo(Outcomes& outcomes) const;  // overwrites the fields this patch sets
};

// The outcomes of every placement, with per-unit overrides on top (a waterfall's first unit can
// fail while its fallback fills). Safe from any thread.
class OutcomeTable {
 public:
  Outcomes For(Placement placement, const std::string& unit) const;  // the placement's, then the unit's
  void Set(Placement placement, const OutcomePatch& patch);           // changes a placement's outcomes
  void SetUnit(const std::string& unit, const OutcomePatch& patch);   // changes one unit's overrides

 private:
  mutable std::mutex mutex_;
  std::array<Outcomes, std::size(kAllPlacements)> by_placement_{};
  std::map<std::string, OutcomePatch> by_unit_;
};

}  // namespace ads
