// Shutting the network down with work still pending: nothing pending runs, what it captured is
// released, and ads the game still holds stay harmless.
#include "tests/ads/sim_fixture.h"

namespace ads {
namespace {

TEST(Shutdown, PendingAnswersAndQueuedTasksAreDroppedUnrun) {
  auto net = std::make_unique<SimulatedNetwork>(SimulatedNetworkOptions{.delay_seconds = 1});
  net->SetDelay(0);
  std::shared_ptr<FullScreenAd> held;
  net->LoadFullScreenAd(Placement::kRewarded, "r", [&](auto ad, auto) { held = std::move(ad); });
  net->Advance(0);
  ASSERT_TRUE(held);
  net->SetDelay(1);

  auto token = std::make_shared<int>(0);  // stands for a behaviour the callbacks would touch
  bool ran = false;
  net->LoadFullScreenAd(Placement::kInterstitial, "i", [&ran, token](auto, auto) { ran = true; });
  held->SetEvents({.opened = [&ran, token] { ran = true; }});
  held->Show([&ran, token](const Reward&) { ran = true; });
  net->main_thread().Post([&ran, token] { ran = true; });
  auto banner = net->CreateBanner("b", BannerSize::kStandard, ScreenPosition::kTop);
  banner->SetEvents({.loaded = [&ran, token] { ran = true; }});
  banner->Load();
  net->Advance(0.5);  // half the delay: everything is still pending
  ASSERT_FALSE(ran);
  net->DrainRecords();

  net->Shutdown();
  net->Advance(10);
  EXPECT_EQ(net->main_thread().Drain(), 0u);
  net->LoadFullScreenAd(Placement::kInterstitial, "i", [&ran, token](auto, auto) { ran = true; });
  net->Advance(10);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(net->DrainRecords().empty()) << "requests after shutdown are ignored";

  net.reset();
  EXPECT_FALSE(ran);
  EXPECT_EQ(token.use_count(), 3) << "only the handlers still attached to the held ad and banner keep it";
  EXPECT_FALSE(held->CanShow());
  held->Show();
  banner->Load();
  banner->Show();
  banner->Destroy();
  held->Destroy();
  EXPECT_EQ(token.use_count(), 1) << "destroying them lets go of the rest";
}

}  // namespace
}  // namespace ads
