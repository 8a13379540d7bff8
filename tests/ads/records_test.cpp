// The network's diary: every request and every callback, in the order they happened, read once.
#include <nlohmann/json.hpp>

#include "tests/ads/sim_fixture.h"

namespace ads {
namespace {

using Records = SimFixture;

// Makes requests of a simulated network, steps frames so that it answers, and compares what it
// recorded with a complete list. The other tests check the JSON form of a record and the adapter
// map handed over at start-up.
TEST_F(Records, EveryRequestAndCallbackIsRecordedInOrder) {
  net.Initialize({});
  auto banner = net.CreateBanner("banner-1", BannerSize::kStandard, ScreenPosition::kBottomLeft);
  banner->Load();
  Load(Placement::kInterstitial, "inter");
  // Must come before the load it is to affect: the request is still recorded, and its answer
  // becomes failed_to_load.
  net.Configure(Placement::kRewarded, {.fill = Fill::kNever});
  Load(Placement::kRewarded, "video");
  // Answers everything pending at once, in the order asked: initialized, then banner, interstitial
  // and rewarded.
  Frame();
  banner->Show();
  // Loaded steps a frame of its own, which is why the banner's impression and paid fall between
  // this ad's load and loaded.
  auto ad = Loaded(Placement::kAppOpen, "open");
  ASSERT_TRUE(ad);
  ad->Show();
  Frame();
  banner->SetPosition(ScreenPosition::kCenter);
  // No frame follows, so position and destroy must be recorded by the calls themselves.
  banner->Destroy();

  const std::vector<AdRecord> expected = {
      {"sdk", "", "initialize", ""},
      {"banner", "banner-1", "create", "standard at bottom_left"},
      {"banner", "banner-1", "load", ""},
      {"interstitial", "inter", "load", ""},
      {"rewarded", "video", "load", ""},
      {"sdk", "", "initialized", ""},
      {"banner", "banner-1", "loaded", ""},
      {"interstitial", "inter", "loaded", ""},
      {"rewarded", "video", "failed_to_load", "the network had no ad to fill this request"},
      {"banner", "banner-1", "show", ""},
      {"app_open", "open", "load", ""},
      {"banner", "banner-1", "impression", ""},
      {"banner", "banner-1", "paid", ""},
      {"app_open", "open", "loaded", ""},
      {"app_open", "open", "show", ""},
      {"app_open", "open", "opened", ""},
      {"app_open", "open", "impression", ""},
      {"app_open", "open", "paid", ""},
      {"app_open", "open", "closed", ""},
      {"banner", "banner-1", "position", "center"},
      {"banner", "banner-1", "destroy", ""},
  };
  EXPECT_EQ(net.DrainRecords(), expected);
  EXPECT_TRUE(net.DrainRecords().empty()) << "each record is read once";
}

// An empty detail leaves the key out altogether instead of writing an empty string.
TEST_F(Records, AsJsonTheyCarryADetailOnlyWhenThereIsOne) {
  EXPECT_EQ(ToJson(AdRecord{"rewarded", "v", "load", ""}),
            nlohmann::json({{"placement", "rewarded"}, {"unit", "v"}, {"event", "load"}}));
  EXPECT_EQ(ToJson(std::vector<AdRecord>{{"rewarded", "v", "failed_to_load", "no fill"}}),
            nlohmann::json::parse(R"([{"placement": "rewarded", "unit": "v", "event": "failed_to_load",
                                       "detail": "no fill"}])"));
}

TEST_F(Records, StartUpReportsTheAdapters) {
  AdapterStatusMap got;
  net.Initialize([&](const AdapterStatusMap& adapters) { got = adapters; });
  // With no delay, advancing by zero is enough, and the adapters arrive without a drain of the
  // main-thread queue.
  net.Advance(0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.begin()->second.state, AdapterState::kReady);

  SimulatedNetworkOptions options = Immediate();
  options.adapters = {{"a.NotYet", {AdapterState::kNotReady, "warming up"}}, {"b.Ready", {AdapterState::kReady, ""}}};
  SimulatedNetwork other(options);
  // The callback assigns the whole map, so the earlier adapter is replaced and the size is 2, not
  // 3.
  other.Initialize([&](const AdapterStatusMap& adapters) { got = adapters; });
  other.Advance(0);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(got.at("a.NotYet").state, AdapterState::kNotReady);
}

}  // namespace
}  // namespace ads
