// A simulated network that answers at the next frame, and the game's side of it: every callback
// is handed to the main-thread queue, as the ad manager must, and frames drain the queue.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/simulated_network.h"

namespace ads {

// What a load handed back, once the main thread has seen it.
struct LoadResult {
  bool done = false;
  std::shared_ptr<FullScreenAd> ad;
  std::optional<AdError> error;
};

// What a show's handlers reported on the main thread, and whether any ran on it directly.
struct ShowCounts {
  int opened = 0, closed = 0, failed = 0, impressions = 0, paid = 0, rewards = 0;
  std::optional<ErrorCode> failure;
  Reward reward;
  bool handler_on_main_thread = false;
};

class SimFixture : public ::testing::Test {
 protected:
  explicit SimFixture(SimulatedNetworkOptions options = Immediate()) : net(std::move(options)) {}

  static SimulatedNetworkOptions Immediate() {
    SimulatedNetworkOptions o;
    o.delay_seconds = 0;
    return o;
  }

  // One frame of the game's main loop, as far as ads go.
  void Frame() {
    net.Advance(1.0 / 60.0);
    net.main_thread().Drain();
  }

  std::shared_ptr<LoadResult> Load(Placement placement, const std::string& unit) {
    auto result = std::make_shared<LoadResult>();
    net.LoadFullScreenAd(placement, unit, [this, result](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
      net.main_thread().Post([result, ad, e] { *result = {true, ad, e}; });
    });
    return result;
  }

  // A loaded ad of that placement, after one frame.
  std::shared_ptr<FullScreenAd> Loaded(Placement placement, const std::string& unit) {
    auto result = Load(placement, unit);
    Frame();
    EXPECT_TRUE(result->ad) << PlacementName(placement);
    return result->ad;
  }

  // Attaches handlers that count on the main thread, and shows the ad with a reward callback.
  std::shared_ptr<ShowCounts> Show(FullScreenAd& ad) {
    auto c = std::make_shared<ShowCounts>();
    auto post = [this, c](auto change) {
      if (std::this_thread::get_id() == main_id_) c->handler_on_main_thread = true;
      net.main_thread().Post([c, change] { change(*c); });
    };
    FullScreenEvents ev;
    ev.opened = [post] { post([](ShowCounts& s) { ++s.opened; }); };
    ev.closed = [post] { post([](ShowCounts& s) { ++s.closed; }); };
    ev.impression = [post] { post([](ShowCounts& s) { ++s.impressions; }); };
    ev.paid = [post](const AdValue&) { post([](ShowCounts& s) { ++s.paid; }); };
    ev.failed_to_show = [post](const AdError& e) {
      post([code = e.code](ShowCounts& s) {
        ++s.failed;
        s.failure = code;
      });
    };
    ad.SetEvents(std::move(ev));
    ad.Show([post](const Reward& r) {
      post([r](ShowCounts& s) {
        ++s.rewards;
        s.reward = r;
      });
    });
    return c;
  }

  // The events of the records since the last read, in order.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const AdRecord& r : net.DrainRecords()) out.push_back(r.event);
    return out;
  }

  const std::thread::id main_id_ = std::this_thread::get_id();
  SimulatedNetwork net;
};

}  // namespace ads
