/*
 * Builds the ad manager's world for a test, runs its frames and reads back what the network
 * recorded. The constructor lends the fixture's own services to the world and clears the log and
 * the manager's class-wide values, which would otherwise carry over between tests. MakeManager
 * fills in the unit ids before the first frame, because loading begins in the frames that follow.
 * Diary empties the records it returns.
 */
#include "tests/admanager/manager_world.h"

#include "ads/child_safety.h"

namespace game::testing {
namespace {

engine::Services MakeServices(engine::Random& random, engine::AnalyticsSink& analytics, engine::PrefsStore& prefs,
                              ads::AdsSdk& sdk) {
  // These are plain pointers to fixture members. The world is declared after them, so it is built
  // last and destroyed first.
  engine::Services s;
  s.random = &random;
  s.analytics = &analytics;
  s.prefs = &prefs;
  s.ads = &sdk;
  return s;
}

}  // namespace

ManagerTest::ManagerTest() : world(MakeServices(random, analytics, prefs, net)) {
  engine::Log::Reset();
  engine::Log::SetEcho(false);
  NibAdmobAdsManager::ResetClassWideValues();
}

// The network stops before the world frees the manager, as in the game.
ManagerTest::~ManagerTest() { net.Shutdown(); }

void ManagerTest::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    world.Step(1.0f / 60.0f);
    // With no delay, a request made in this frame's step is answered here and applied by the drain
    // below.
    net.Advance(1.0 / 60.0);
    net.main_thread().Drain();
  }
}

NibAdmobAdsManager& ManagerTest::MakeManager(bool start) {
  engine::GameObject& o = world.Create("AdManager");
  auto& m = o.AddBehaviour<NibAdmobAdsManager>();
  NibADMobID ids;
  ids.Intersitial = "u/interstitial";
  ids.SmallBanner_1_Medium_Ecpm = "u/b1-medium";
  ids.Small_banners_1_Low_Ecpm = "u/b1-low";
  ids.SmallBanner_2_Medium_Ecpm = "u/b2-medium";
  ids.Small_banners_2_Low_Ecpm = "u/b2-low";
  ids.MediumBanner_Medium_Ecpm = "u/mb-medium";
  ids.MediumBanner_Low_Ecpm = "u/mb-low";
  ids.RewardedVideo = "u/rewarded";
  ids.RewardedInt = "u/rewarded-int";
  m.AndroidAdmob_Ads_ID = ids;
  m.ADMOB_ID = ids;
  if (start) Frames(3);
  return m;
}

std::vector<std::string> ManagerTest::Diary() {
  std::vector<std::string> out;
  for (const ads::AdRecord& r : net.DrainRecords()) out.push_back(r.unit + " " + r.event);
  return out;
}

}  // namespace game::testing
