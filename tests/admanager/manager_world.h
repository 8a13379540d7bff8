// A world with the ad manager on the bundled simulated network, answering at the next frame.
// Frames run as the game's do: the world's step, the network's clock, then the main-thread queue.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/nib_admob_ads_manager.h"
#include "platform/ads/simulated_network.h"
#include "platform/engine/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace game::testing {

class ManagerTest : public ::testing::Test {
 protected:
  ManagerTest();
  ~ManagerTest() override;

  void Frames(int n = 1);
  // A manager with the game's own units ("u/<placement>"), created and started.
  NibAdmobAdsManager& MakeManager(bool start = true);
  // Analytics events since the last call.
  std::vector<std::string> Events() { return analytics.Drain(); }
  // "<unit> <event>" of the network's diary since the last call.
  std::vector<std::string> Diary();
  static bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  ads::SimulatedNetwork net{Immediate()};
  engine::Random random{7};
  engine::RecordingAnalyticsSink analytics;
  engine::PrefsStore prefs = engine::PrefsStore::InMemory();
  engine::World world;

 private:
  static ads::SimulatedNetworkOptions Immediate() {
    ads::SimulatedNetworkOptions o;
    o.delay_seconds = 0;
    return o;
  }
};

}  // namespace game::testing
