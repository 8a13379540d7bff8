// What the bundled ad network costs the game's frame: one Advance and one queue drain per frame,
// with nothing to answer (most frames), with one answer waiting for a later frame, and with an
// answer due every frame.
#include <benchmark/benchmark.h>

#include "platform/ads/simulated_network.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_AdsFrameIdle(benchmark::State& state) {
  ads::SimulatedNetwork net;
  for (auto _ : state) {
    net.Advance(kFrame);
    net.main_thread().Drain();
  }
}
BENCHMARK(BM_AdsFrameIdle);

// A load answered an hour from now: the network has work, but none of it is due.
void BM_AdsFrameWaitingAnswer(benchmark::State& state) {
  ads::SimulatedNetworkOptions o;
  o.delay_seconds = 3600;
  ads::SimulatedNetwork net(o);
  net.LoadFullScreenAd(ads::Placement::kRewarded, "video", [](auto, auto) {});
  for (auto _ : state) {
    net.Advance(kFrame);
    net.main_thread().Drain();
  }
}
BENCHMARK(BM_AdsFrameWaitingAnswer);

void BM_AdsFrameAnswerEveryFrame(benchmark::State& state) {
  ads::SimulatedNetworkOptions o;
  o.delay_seconds = 0;
  ads::SimulatedNetwork net(o);
  for (auto _ : state) {
    net.LoadFullScreenAd(ads::Placement::kRewarded, "video", [](auto, auto) {});
    net.Advance(kFrame);
    net.main_thread().Drain();
  }
}
BENCHMARK(BM_AdsFrameAnswerEveryFrame);

}  // namespace
