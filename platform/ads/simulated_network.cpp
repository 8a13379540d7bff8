/*
 * Puts the SDK's calls and the game's controls in front of one SimCore. Requests write to the
 * diary and queue jobs on the core's worker; Advance moves the clock and lets due jobs run, and
 * their callbacks come on the worker thread. Jobs hold the core by raw pointer, since the core
 * owns their queue and stops it before its other parts go, while ads and banners get a weak
 * pointer.
 */
#include "platform/ads/simulated_network.h"

#include <utility>

#include "platform/ads/sim_banner_view.h"
#include "platform/ads/sim_consent.h"
#include "platform/ads/sim_core.h"
#include "platform/ads/sim_full_screen_ad.h"

namespace ads {

AdapterStatusMap SimulatedNetworkOptions::DefaultAdapters() {
  // The ad manager starts its loads once an adapter whose class name it knows reports ready.
  return {{"ads.sim.ExampleClass", {AdapterState::kReady, "the bundled simulated network"}}};
}

SimulatedNetwork::SimulatedNetwork(SimulatedNetworkOptions options)
    : adapters_(std::move(options.adapters)),
      core_(std::make_shared<SimCore>(options.delay_seconds, options.consent_region, std::move(options.consent_file),
                                     options.hold_full_screen)),
      consent_(std::make_unique<SimConsent>(core_)) {}

SimulatedNetwork::~SimulatedNetwork() { Shutdown(); }

void SimulatedNetwork::Initialize(InitCallback done) {
  core_->Record("sdk", "", "initialize");
  core_->worker.Schedule([raw = core_.get(), adapters = adapters_, done = std::move(done)] {
    raw->Record("sdk", "", "initialized");
    if (done) done(adapters);
  });
}

std::shared_ptr<BannerView> SimulatedNetwork::CreateBanner(std::string unit, BannerSize size, ScreenPosition position) {
  core_->Record("banner", unit, "create",
                std::string(BannerSizeName(size)) + " at " + std::string(ScreenPositionName(position)));
  return std::make_shared<SimBannerView>(core_, std::move(unit), size, position);
}

void SimulatedNetwork::LoadFullScreenAd(Placement placement, std::string unit, LoadCallback done) {
  core_->Record(PlacementName(placement), unit, "load", core_->RequestMarksNow());
  // Numbered at the call, so numbers follow the order of requests and a failed load uses one up:
  // after a first load without fill, the next ad is #2. The counter is atomic because a callback
  // on the worker thread may load again.
  const uint64_t serial = ++serial_;
  core_->worker.Schedule([raw = core_.get(), weak = std::weak_ptr<SimCore>(core_), placement, unit = std::move(unit),
                          serial, done = std::move(done)] {
    const std::string_view name = PlacementName(placement);
    std::optional<AdError> error;
    if (placement == Placement::kBanner) error = AdError{ErrorCode::kInvalidRequest, "a banner loads through its view"};
    else if (raw->outcomes.For(placement, unit).fill == Fill::kNever)
      error = AdError{ErrorCode::kNoFill, "the network had no ad to fill this request"};
    if (error) {
      raw->Record(name, unit, "failed_to_load", error->message);
      if (done) done(nullptr, std::move(error));
      return;
    }
    auto ad = std::make_shared<SimFullScreenAd>(weak, placement, unit, serial);
    raw->Record(name, unit, "loaded");
    if (done) done(std::move(ad), std::nullopt);
  });
}

ConsentService& SimulatedNetwork::consent() { return *consent_; }

void SimulatedNetwork::SetRequestConfiguration(const RequestConfiguration& config) {
  core_->SetRequestConfiguration(config);
  core_->Record("sdk", "", "request_configuration", RequestMarks(config));
}

bool SimulatedNetwork::HasNetworkRoute() const { return core_->online.load(); }

void SimulatedNetwork::SetNetworkRoute(bool online) { core_->online = online; }

void SimulatedNetwork::ForgetConsent() { core_->consent.Forget(); }

// AnswerShow reads this when it runs, so a show already requested but not yet answered follows the
// new value too.
void SimulatedNetwork::SetHoldFullScreen(bool hold) { core_->hold_full_screen = hold; }

// Jobs look outcomes up when they run, so a change also reaches requests still waiting: a load
// followed by fill kNever before its answer ends in kNoFill.
void SimulatedNetwork::Configure(Placement placement, const OutcomePatch& patch) {
  core_->outcomes.Set(placement, patch);
}

void SimulatedNetwork::ConfigureUnit(const std::string& unit, const OutcomePatch& patch) {
  core_->outcomes.SetUnit(unit, patch);
}

void SimulatedNetwork::SetDelay(double seconds) { core_->worker.SetDelay(seconds); }

// With the default delay of 50,000 us and frames of 1/60 s, rounded to 16,667 us, a request is
// answered in the third Advance, at 50,001 us. The screen ticks first, so an ad opened by a job in
// this call gets its first tick in the next frame.
void SimulatedNetwork::Advance(double seconds) {
  core_->screen.Tick(seconds);
  core_->worker.Advance(seconds);
}

ScreenSnapshot SimulatedNetwork::screen() const { return core_->screen.Snapshot(); }

bool SimulatedNetwork::PressClose() {
  AdScreen::Finish finish;
  bool watched = false;
  if (!core_->screen.Close(&finish, &watched)) return false;
  core_->Record("screen", "", "close_pressed", watched ? "watched" : "");
  // Queued rather than called, so the reward and closing handlers run on the worker thread like
  // other answers. True is therefore returned before the ad has reported "closed".
  if (finish) core_->worker.Schedule([finish = std::move(finish), watched] { finish(watched); });
  return true;
}

std::vector<AdRecord> SimulatedNetwork::DrainRecords() { return core_->records.Drain(); }

void SimulatedNetwork::Shutdown() {
  // Stopped before the queue closes: called from another thread, this joins the worker, so no
  // network callback is still running when queue_ closes.
  core_->worker.Shutdown();
  queue_.Close();
}

}  // namespace ads
