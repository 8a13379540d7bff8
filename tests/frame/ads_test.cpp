// Ad requests with and without an ad handler.
#include "ads/ads_handler.h"
#include "ads/show_ad.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Records what it is asked; shows a rewarded ad only when told it has one.
class FakeAds : public AdsHandler {
  ENGINE_CLASS(FakeAds)
 public:
  // Requests are listed in the order they arrive. Hiding and the banner and rewarded loads leave
  // no entry, so exact comparisons need not mention them.
  std::vector<std::string> asked;
  bool has_rewarded = true;
  bool IsInterstitialAdReady() override { return true; }
  void ShowInterstitialAd() override { asked.push_back("interstitial"); }
  void LoadInterstitialAd() override { asked.push_back("load interstitial"); }
  bool IsSmallFirstBannerReady() override { return false; }
  void Load_SmallBanner1() override {}
  void Show_SmallBanner1() override { asked.push_back("banner1"); }
  void Hide_SmallBanner1Event() override {}
  bool IsSecondBannerReady() override { return false; }
  void Load_SmallBanner2() override {}
  void Show_SmallBanner2() override { asked.push_back("banner2"); }
  void Hide_SmallBanner2Event() override {}
  bool IsMediumBannerReady() override { return false; }
  void LoadMediumBanner() override {}
  void ShowMediumBanner(AdPosition) override { asked.push_back("medium"); }
  void HideMediumBannerEvent() override {}
  bool IsRewardedAdReady() override { return has_rewarded; }
  void LoadRewardedVideo() override {}
  // The request is noted before availability is looked at, so one without an ad still appears in
  // asked. When there is an ad, the reward is paid inside the call.
  void ShowRewardedVideo(RewardUserDelegate d) override {
    asked.push_back("rewarded video");
    if (has_rewarded) d();
  }
  void LoadRewardedInterstitial() override {}
  void ShowRewardedInterstitialAd(RewardUserDelegate d) override {
    asked.push_back("rewarded interstitial");
    if (has_rewarded) d();
  }
  bool IsRewardedInterstitialAdReady() override { return has_rewarded; }
};
ENGINE_DEFINE_CLASS(FakeAds, AdsHandler, c) {}

class Ads : public FrameTest {
 protected:
  showAD& MakePresenter() {
    engine::GameObject& o = Make("Presenter");
    showAD& p = o.AddBehaviour<showAD>();
    engine::GameObject& prize = Make("Prize");
    // The prize starts inactive, so its becoming active shows that a reward was paid.
    prize.SetActive(false);
    p.reward = engine::ObjectRef(&prize);
    return p;
  }
};

TEST_F(Ads, WithNoAdHandlerEveryRequestDoesNothingAndTheGameGoesOn) {
  showAD& p = MakePresenter();
  Frames(1);
  p.showInt();
  EXPECT_EQ(world.scheduler().timed_calls(), 1u) << "the next interstitial is loaded half a second later";
  // At 60 frames a second, 29 frames are about 0.48 seconds, just short of the reload, so the
  // timed call must still be waiting.
  Frames(29);
  EXPECT_EQ(world.scheduler().timed_calls(), 1u);
  p.showBanner();
  p.showReward();
  Frames(60);
  EXPECT_FALSE(p.reward->active_self());
  EXPECT_EQ(world.scheduler().timed_calls(), 0u) << "the half-second reload ran and found nothing";
}

TEST_F(Ads, RewardedRequestsAlternateKindsWhetherOrNotOneWasShown) {
  FakeAds& ads = Make("AdManager").AddBehaviour<FakeAds>();
  int rewards = 0;
  // The first request finds no ad but still uses up its turn: the next asks for the other kind.
  // Three requests thus give two rewards.
  ads.has_rewarded = false;
  ads.ShowRewardedAdsBoth([&] { ++rewards; });
  ads.has_rewarded = true;
  ads.ShowRewardedAdsBoth([&] { ++rewards; });
  ads.ShowRewardedAdsBoth([&] { ++rewards; });
  EXPECT_THAT(ads.asked, ElementsAre("rewarded video", "rewarded interstitial", "rewarded video"));
  EXPECT_EQ(rewards, 2) << "nothing shown, no reward";
}

TEST_F(Ads, ThePresenterLoadsAtStartAndReloadsHalfASecondAfterAnInterstitial) {
  // The handler is made before the presenter, because the presenter's first frame already asks it
  // to load an interstitial.
  FakeAds& ads = Make("AdManager").AddBehaviour<FakeAds>();
  showAD& p = MakePresenter();
  Frames(1);
  RequestInterstitial();
  // The reload is due on frame 30, exactly half a second after the request. Stopping at 29 first
  // shows that it does not come early.
  Frames(29);
  EXPECT_THAT(ads.asked, ElementsAre("load interstitial", "interstitial"));
  Frames(1);
  EXPECT_THAT(ads.asked, ElementsAre("load interstitial", "interstitial", "load interstitial"));
  p.showReward();
  EXPECT_TRUE(p.reward->active_self());
}

}  // namespace
}  // namespace game::testing
