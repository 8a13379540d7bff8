// Scripted play and the ad network: requests made through the SDK interface are answered as the
// runtime steps frames, and a script reads them back and sets the network's outcomes.
#include <gtest/gtest.h>

#include <thread>

#include "app/drive_session.h"
#include "platform/engine/log.h"

namespace app {
namespace {

using Json = nlohmann::json;

// Plays both sides of the ad traffic: C++ calls on the runtime's SDK make requests, while JSON
// commands to the session step frames, set outcomes and read records. An answer is posted to the
// main-thread queue and reaches `loaded` only as frames are stepped. Reading the records also
// empties them, so each read covers what happened since the one before.
class DriveAds : public ::testing::Test {
 protected:
  DriveAds() : runtime([] {
      RuntimeSetup s;
      s.in_memory = true;
      return s;
    }()), session(runtime) {
    engine::Log::SetEcho(false);
  }
  Json Expect(const Json& c) {
    Json a = session.Handle(c);
    EXPECT_TRUE(a.value("ok", false)) << c.dump() << " -> " << a.dump();
    return a;
  }
  Json Ads() { return Expect({{"cmd", "ads"}})["ads"]; }
  // Loads through the SDK as the ad manager would: the answer reaches the game via the queue.
  void LoadRewarded(const std::string& unit) {
    ads::AdsSdk& sdk = runtime.ads();
    // The SDK reference outlives this call because the runtime owns the object. The fields are
    // written only inside the posted task, so whichever thread brings the answer, the test reads
    // them after the main thread has set them.
    sdk.LoadFullScreenAd(ads::Placement::kRewarded, unit, [this, &sdk](std::shared_ptr<ads::FullScreenAd> ad, auto) {
      sdk.main_thread().Post([this, ad] {
        answered_on_main = std::this_thread::get_id() == main_id;
        loaded = ad;
      });
    });
  }

  const std::thread::id main_id = std::this_thread::get_id();
  // Members are built in this order and destroyed in reverse: the session needs a live runtime,
  // and the held ad is let go before the runtime ends.
  GameRuntime runtime;
  DriveSession session;
  std::shared_ptr<ads::FullScreenAd> loaded;
  bool answered_on_main = false;
};

TEST_F(DriveAds, FramesAnswerRequestsAndTheScriptReadsThemInOrder) {
  LoadRewarded("video");
  // Two frames leave just the request on record; the third brings the answer.
  Expect({{"cmd", "step"}, {"frames", 2}});
  EXPECT_FALSE(loaded) << "the network takes a few frames";
  EXPECT_EQ(Ads(), Json::parse(R"([{"placement": "rewarded", "unit": "video", "event": "load"}])"));
  Expect({{"cmd", "step"}, {"frames", 1}});
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(answered_on_main);

  bool rewarded = false;
  loaded->Show([&](const ads::Reward&) { runtime.ads().main_thread().Post([&] { rewarded = true; }); });
  Expect({{"cmd", "wait"}, {"seconds", 0.1}});
  EXPECT_TRUE(rewarded);
  Json events = Json::array();
  // Starts at loaded, since the load record was taken by the earlier read.
  for (const Json& r : Ads()) events.push_back(r["event"]);
  EXPECT_EQ(events, Json::parse(R"(["loaded", "show", "opened", "impression", "paid", "reward", "closed"])"));
  EXPECT_EQ(Ads(), Json::array()) << "read once";
}

TEST_F(DriveAds, TheScriptSetsOutcomesPerPlacement) {
  Expect({{"cmd", "ads_config"}, {"rewarded", {{"fill", "never"}}}, {"interstitial", {{"show", "fail"}}}});
  LoadRewarded("video");
  Expect({{"cmd", "step"}, {"frames", 3}});
  EXPECT_FALSE(loaded);
  // Record 0 is the request and record 1 its refusal, which must carry some reason.
  const Json records = Ads();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]["event"], "failed_to_load");
  EXPECT_FALSE(records[1].value("detail", "").empty());

  // The placement still says never, so only the setting for this one unit can make the second load
  // succeed.
  Expect({{"cmd", "ads_config"}, {"units", {{"video", {{"fill", "always"}}}}}});
  LoadRewarded("video");
  Expect({{"cmd", "step"}, {"frames", 3}});
  EXPECT_TRUE(loaded) << "a unit's own setting wins over its placement's";
}

TEST_F(DriveAds, AMistakenConfigIsAnAnswerAndChangesNothing) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {R"({"cmd": "ads_config", "video": {"fill": "never"}})", "unknown ad placement 'video'"},
      {R"({"cmd": "ads_config", "rewarded": {"fill": "sometimes"}})",
       "'rewarded.fill' must be \"always\" or \"never\""},
      {R"({"cmd": "ads_config", "rewarded": {"show": true}})", "'rewarded.show' must be \"ok\" or \"fail\""},
      {R"({"cmd": "ads_config", "rewarded": {"colour": "red"}})", "unknown setting 'rewarded.colour'"},
      {R"({"cmd": "ads_config", "interstitial": {"reward": "earn"}})", "'interstitial' has no setting 'reward'"},
      {R"({"cmd": "ads_config", "banner": {"show": "fail"}})", "'banner' has no setting 'show'"},
      {R"({"cmd": "ads_config", "rewarded": "never"})", "'rewarded' must be an object"},
      {R"({"cmd": "ads_config", "units": ["video"]})", "'units' must be an object"},
      {R"({"cmd": "ads_config", "rewarded": {"fill": "never"}, "app_open": {"fill": "maybe"}})", "'app_open.fill'"},
  };
  // The last case pairs a valid rewarded setting with a bad app_open one. Were settings applied as
  // they are read, rewarded would be left at never and the load after this loop would fail.
  for (const auto& c : cases) {
    const Json a = Json::parse(session.HandleLine(c.line));
    EXPECT_FALSE(a["ok"].get<bool>()) << c.line;
    EXPECT_NE(a.value("error", "").find(c.error), std::string::npos) << c.line << " -> " << a.dump();
  }
  LoadRewarded("video");
  Expect({{"cmd", "step"}, {"frames", 3}});
  EXPECT_TRUE(loaded) << "the refused configs left rewarded ads filling";
}

}  // namespace
}  // namespace app
