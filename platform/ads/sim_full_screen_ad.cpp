/*
 * Plays out one full-screen ad. Show marks the ad as used and queues AnswerShow, which either
 * reports a failure or runs the opening handlers on the worker thread; Finish then pays and
 * closes, at once or when the held screen is closed. mutex_ guards the handlers and both flags,
 * and is released before a handler is called, so a handler may call SetEvents or Destroy on the
 * same ad.
 */
#include "platform/ads/sim_full_screen_ad.h"

#include <utility>

namespace ads {
namespace {

const AdValue kImpressionValue{1500, "EUR"};
const Reward kReward{"reward", 1};

}  // namespace

SimFullScreenAd::SimFullScreenAd(std::weak_ptr<SimCore> core, Placement placement, std::string unit, uint64_t serial)
    : core_(std::move(core)),
      placement_(placement),
      unit_(std::move(unit)),
      response_("simulated network, " + std::string(PlacementName(placement)) + " #" + std::to_string(serial)) {}

// A stopped worker would drop the show unanswered, so the ad then counts as not showable.
bool SimFullScreenAd::CanShow() const {
  auto core = core_.lock();
  if (!core || core->worker.stopped()) return false;
  std::lock_guard lock(mutex_);
  return !shown_ && !destroyed_;
}

void SimFullScreenAd::SetEvents(FullScreenEvents events) {
  std::lock_guard lock(mutex_);
  if (!destroyed_) std::swap(events_, events);
  // The old handlers go when `events` does, after the lock is released.
}

// The ad is used up here, not when it is answered. Of two calls made before any answer, the first
// queues already_shown = false and the second true, so the second gets kAlreadyShown. A show that
// the outcomes make fail uses the ad up too.
void SimFullScreenAd::Show(RewardCallback earned) {
  auto core = core_.lock();
  if (!core) return;
  core->Record(PlacementName(placement_), unit_, "show");
  bool already_shown;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    already_shown = shown_;
    shown_ = true;
  }
  // self keeps the ad alive until the job has run or been dropped, even if the game lets go of it.
  core->worker.Schedule([self = shared_from_this(), raw = core.get(), already_shown, earned = std::move(earned)] {
    self->AnswerShow(*raw, already_shown, earned);
  });
}

void SimFullScreenAd::Destroy() {
  // Declared outside the locked block so that the handlers' captures are released after the
  // unlock; releasing them may run code that comes back to this ad.
  FullScreenEvents dropped;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
    std::swap(events_, dropped);
  }
  if (auto core = core_.lock()) core->Record(PlacementName(placement_), unit_, "destroy");
}

bool SimFullScreenAd::Live() const {
  std::lock_guard lock(mutex_);
  return !destroyed_;
}

void SimFullScreenAd::AnswerShow(SimCore& core, bool already_shown, const RewardCallback& earned) {
  FullScreenEvents ev;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    ev = events_;
  }
  const std::string_view name = PlacementName(placement_);
  const Outcomes outcomes = core.outcomes.For(placement_, unit_);
  if (already_shown || outcomes.show == ShowOutcome::kFail) {
    const AdError error = already_shown ? AdError{ErrorCode::kAlreadyShown, "this ad was already shown"}
                                        : AdError{ErrorCode::kShowFailed, "the network was set to fail this show"};
    core.Record(name, unit_, "failed_to_show", error.message);
    if (ev.failed_to_show) ev.failed_to_show(error);
    return;
  }
  // Each step checks again: a handler may destroy the ad, and then nothing more may start.
  auto step = [&](const char* event, const std::function<void()>& call) {
    if (!Live()) return;
    core.Record(name, unit_, event);
    if (call) call();
  };
  step("opened", ev.opened);
  step("impression", ev.impression);
  step("paid", [&] { if (ev.paid) ev.paid(kImpressionValue); });
  if (!core.hold_full_screen) return Finish(core, outcomes.reward == RewardOutcome::kEarn, earned);
  // Up on the screen until the child closes it: a card, or a clip that pays once watched.
  FullScreenOnScreen shown;
  shown.placement = placement_;
  shown.unit = unit_;
  shown.clip_seconds = IsRewarded(placement_) ? kRewardedClipSeconds : 0;
  shown.close_after = IsRewarded(placement_) ? 0 : kInterstitialCloseAfter;
  // The core's screen is given this callback, so it holds the core weakly to avoid a cycle. The
  // reward outcome is looked up at closing, so a change made while the ad is up still counts; a
  // clip not watched pays nothing whatever the outcome.
  core.screen.Open(std::move(shown), [self = shared_from_this(), weak = core_, earned](bool watched) {
    auto live = weak.lock();
    if (!live) return;
    self->Finish(*live, watched && live->outcomes.For(self->placement_, self->unit_).reward == RewardOutcome::kEarn,
                 earned);
  });
}

void SimFullScreenAd::Finish(SimCore& core, bool pays, const RewardCallback& earned) {
  FullScreenEvents ev;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    // Copied afresh, since SetEvents may have replaced the handlers while the ad was up.
    ev = events_;
  }
  const std::string_view name = PlacementName(placement_);
  if (IsRewarded(placement_) && pays && Live()) {
    core.Record(name, unit_, "reward");
    if (earned) earned(kReward);
  }
  // The reward handler may have destroyed the ad, and then no "closed" follows.
  if (!Live()) return;
  core.Record(name, unit_, "closed");
  if (ev.closed) ev.closed();
}

}  // namespace ads
