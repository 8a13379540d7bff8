/*
 * Records each rewarded request by kind, then pays it at once, drops it, or keeps it in one slot
 * that PayHeldReward empties before running it.
 */
#include "tests/selection/fake_ads.h"

namespace game::testing {

void PickerFakeAds::Rewarded(const char* kind, RewardUserDelegate d) {
  asked.push_back(kind);
  switch (reward) {
    case Reward::kGrant: d(); break;
    case Reward::kNone: break;
    case Reward::kHold: held = std::move(d); break;  // a newer request replaces an older one
  }
}

void PickerFakeAds::PayHeldReward() {
  if (auto d = std::exchange(held, nullptr)) d();
}

ENGINE_DEFINE_CLASS(PickerFakeAds, AdsHandler, c) {}

}  // namespace game::testing
