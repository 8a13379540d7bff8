// Held on the screen: full-screen ads wait for the child's close, and banners show only while
// shown and filled.
#include "tests/ads/sim_fixture.h"

namespace ads {
namespace {

// With hold_full_screen set, an opened ad stays up until PressClose instead of closing by itself.
SimulatedNetworkOptions Held() {
  SimulatedNetworkOptions o;
  o.delay_seconds = 0;
  o.hold_full_screen = true;
  return o;
}

class HeldAds : public SimFixture {
 protected:
  HeldAds() : SimFixture(Held()) {}
  // Adding 0.5 rounds to the nearest whole frame, so a product just under 120 still gives 120
  // frames for two seconds.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
  }
};

TEST_F(HeldAds, EveryFullScreenAdCanBeClosedWithinFiveSecondsAndClosesOnlyThen) {
  for (Placement p : {Placement::kInterstitial, Placement::kRewarded, Placement::kRewardedInterstitial,
                      Placement::kAppOpen}) {
    auto ad = Loaded(p, "unit");
    ASSERT_TRUE(ad);
    auto counts = Show(*ad);
    Frame();
    ASSERT_TRUE(net.screen().full_screen) << PlacementName(p);
    EXPECT_EQ(net.screen().full_screen->placement, p);
    EXPECT_EQ(counts->opened, 1);
    EXPECT_EQ(counts->closed, 0);  // up until the child closes it
    Seconds(kLongestWaitForClose);
    // PressClose tells whether the press was accepted. The close itself is counted after the next
    // frame, once its callback has gone through the queue.
    EXPECT_TRUE(net.PressClose()) << PlacementName(p);
    Frame();
    EXPECT_EQ(counts->closed, 1) << PlacementName(p);
    EXPECT_FALSE(net.screen().full_screen);
  }
}

TEST_F(HeldAds, AnInterstitialsCloseButtonComesAfterTwoSeconds) {
  auto ad = Loaded(Placement::kInterstitial, "inter");
  auto counts = Show(*ad);
  Frame();
  // One frame, a sixtieth of a second, has passed since the ad opened, so the press is refused and
  // the ad stays up.
  EXPECT_FALSE(net.PressClose());
  EXPECT_FALSE(net.screen().full_screen->closable());
  Seconds(kInterstitialCloseAfter);
  EXPECT_TRUE(net.PressClose());
}

TEST_F(HeldAds, ARewardedClipPaysOnlyWhenWatchedToItsEnd) {
  for (bool watch : {false, true}) {
    auto ad = Loaded(Placement::kRewarded, "video");
    auto counts = Show(*ad);
    Frame();
    if (watch) Seconds(kRewardedClipSeconds);
    // Unwatched, the clip has run for a single frame, so its progress is 1/60 of a second divided
    // by the clip's length.
    EXPECT_NEAR(net.screen().full_screen->progress(), watch ? 1.0 : 1.0 / 60 / kRewardedClipSeconds, 0.01);
    // A rewarded clip may be closed early. Both passes count a close, but only the watched one
    // counts a reward.
    EXPECT_TRUE(net.PressClose());
    Frame();
    EXPECT_EQ(counts->rewards, watch ? 1 : 0);
    EXPECT_EQ(counts->closed, 1);
  }
}

TEST_F(HeldAds, ABannerIsOnTheScreenOnlyWhileShownAndFilled) {
  net.ConfigureUnit("empty", {.fill = Fill::kNever});
  auto filled = net.CreateBanner("full", BannerSize::kStandard, ScreenPosition::kTopLeft);
  auto empty = net.CreateBanner("empty", BannerSize::kStandard, ScreenPosition::kTopRight);
  filled->Load();
  empty->Load();
  Frame();
  // Both loads are answered by now, yet nothing is on the screen because neither banner has been
  // shown.
  EXPECT_TRUE(net.screen().banners.empty());
  filled->Show();
  empty->Show();
  // The screen follows Show, SetPosition, Hide and Destroy at once, so no frame is run between
  // these checks.
  ASSERT_EQ(net.screen().banners.size(), 1u);
  EXPECT_EQ(net.screen().banners[0].unit, "full");
  filled->SetPosition(ScreenPosition::kBottom);
  EXPECT_EQ(net.screen().banners[0].position, ScreenPosition::kBottom);
  filled->Hide();
  EXPECT_TRUE(net.screen().banners.empty());
  // Shown again first, so that it is Destroy which takes the banner off the screen.
  filled->Show();
  filled->Destroy();
  EXPECT_TRUE(net.screen().banners.empty());
}

}  // namespace
}  // namespace ads
