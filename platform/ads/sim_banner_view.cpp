/*
 * Simulates a banner as a few flags under a mutex: filled, visible, impressed and destroyed. Calls
 * from the game change the flags and record themselves, while load answers and impressions are
 * scheduled on the core's worker. After a change, PutOnScreen compares the flags and shows or
 * hides the view. Handlers are copied under the lock and run after it is released, so they may
 * call back into the view.
 */
#include "platform/ads/sim_banner_view.h"

#include <utility>

namespace ads {
namespace {

constexpr std::string_view kBanner = "banner";
const AdValue kImpressionValue{200, "EUR"};

}  // namespace

SimBannerView::SimBannerView(std::weak_ptr<SimCore> core, std::string unit, BannerSize size, ScreenPosition position)
    : core_(std::move(core)), unit_(std::move(unit)), size_(size), position_(position) {}

void SimBannerView::PutOnScreen(SimCore& core) {
  // kBottom only fills the slot until the real position is read under the lock.
  BannerOnScreen shown{unit_, size_, ScreenPosition::kBottom, this};
  {
    std::lock_guard lock(mutex_);
    if (destroyed_ || !visible_ || !filled_) {
      core.screen.HideBanner(this);
      return;
    }
    shown.position = position_;
  }
  core.screen.ShowBanner(std::move(shown));
}

std::string SimBannerView::ResponseInfo() const {
  std::lock_guard lock(mutex_);
  return response_;
}

void SimBannerView::SetEvents(BannerEvents events) {
  std::lock_guard lock(mutex_);
  // The old handlers end up in the parameter, which outlives the lock, so their captures are
  // destroyed with the mutex free.
  if (!destroyed_) std::swap(events_, events);
}

std::shared_ptr<SimCore> SimBannerView::CoreIfLive() const {
  std::lock_guard lock(mutex_);
  return destroyed_ ? nullptr : core_.lock();
}

void SimBannerView::Load() {
  auto core = CoreIfLive();
  if (!core) return;
  core->Record(kBanner, unit_, "load", core->RequestMarksNow());
  uint64_t serial;
  {
    std::lock_guard lock(mutex_);
    serial = ++loads_;
  }
  // self keeps the view alive until the answer runs. The core is passed as a raw pointer so that a
  // task in its own worker does not own it.
  core->worker.Schedule([self = shared_from_this(), raw = core.get(), serial] { self->AnswerLoad(*raw, serial); });
}

void SimBannerView::AnswerLoad(SimCore& core, uint64_t serial) {
  const bool fills = core.outcomes.For(Placement::kBanner, unit_).fill == Fill::kAlways;
  BannerEvents ev;
  bool visible;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    filled_ = fills;
    // Each answer starts a new ad, which may report its own impression.
    impressed_ = false;
    response_ = fills ? "simulated network, banner #" + std::to_string(serial) : "";
    visible = visible_;
    ev = events_;
  }
  if (!fills) {
    // filled_ is now false, so this takes an earlier ad off the screen.
    PutOnScreen(core);
    const AdError error{ErrorCode::kNoFill, "the network had no ad to fill this request"};
    core.Record(kBanner, unit_, "failed_to_load", error.message);
    if (ev.failed_to_load) ev.failed_to_load(error);
    return;
  }
  core.Record(kBanner, unit_, "loaded");
  PutOnScreen(core);
  if (ev.loaded) ev.loaded();
  if (visible) Impression(core);
}

void SimBannerView::Impression(SimCore& core) {
  BannerEvents ev;
  {
    std::lock_guard lock(mutex_);
    // Checked again here because a handler may have hidden the view since, or a load and a Show
    // may both have asked for the same impression; the second finds impressed_ set and returns.
    if (destroyed_ || !visible_ || !filled_ || impressed_) return;
    impressed_ = true;
    ev = events_;
  }
  core.Record(kBanner, unit_, "impression");
  if (ev.impression) ev.impression();
  if (!CoreIfLive()) return;  // the impression's handler destroyed the view
  core.Record(kBanner, unit_, "paid");
  if (ev.paid) ev.paid(kImpressionValue);
}

void SimBannerView::Show() {
  auto core = CoreIfLive();
  if (!core) return;
  core->Record(kBanner, unit_, "show");
  bool first_sight;
  {
    std::lock_guard lock(mutex_);
    visible_ = true;
    // True for an ad that loaded while hidden; showing it again after its impression gives false.
    first_sight = filled_ && !impressed_;
  }
  PutOnScreen(*core);
  if (first_sight) core->worker.Schedule([self = shared_from_this(), raw = core.get()] { self->Impression(*raw); });
}

void SimBannerView::Hide() {
  auto core = CoreIfLive();
  if (!core) return;
  core->Record(kBanner, unit_, "hide");
  {
    std::lock_guard lock(mutex_);
    visible_ = false;
  }
  core->screen.HideBanner(this);
}

void SimBannerView::SetPosition(ScreenPosition position) {
  auto core = CoreIfLive();
  if (!core) return;
  core->Record(kBanner, unit_, "position", std::string(ScreenPositionName(position)));
  {
    std::lock_guard lock(mutex_);
    position_ = position;
  }
  PutOnScreen(*core);
}

void SimBannerView::Destroy() {
  // Declared outside the lock's scope so the handlers' captures are destroyed after the mutex is
  // released.
  BannerEvents dropped;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
    std::swap(events_, dropped);
  }
  if (auto core = core_.lock()) {
    core->screen.HideBanner(this);
    core->Record(kBanner, unit_, "destroy");
  }
}

}  // namespace ads
