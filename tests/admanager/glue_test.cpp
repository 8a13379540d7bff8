// The glue around the ad manager: the interstitial's loading screen, the app-open ad, the
// consent form behind its parental gate.
#include "ads/app_open_manager.h"
#include "ads/child_safety.h"
#include "ads/gdpr_nib_manager.h"
#include "ads/loading_ads.h"
#include "ads/parental_gate.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "tests/admanager/manager_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;
using M = NibAdmobAdsManager;

class Glue : public ManagerTest {
 protected:
  Glue() { world.Create("Camera").Add<engine::Camera>(); }
  ~Glue() override {
    appOpenManager::Now = nullptr;
    LoadingAds::Notify = nullptr;
  }

  // A parental gate: a panel with its button in the middle of the screen.
  ParentalGate& MakeGate() {
    engine::GameObject& panel = world.Create("GatePanel");
    engine::GameObject& button = world.Create("HoldButton", &panel);
    button.Add<engine::BoxCollider>().size = engine::Vec2{3, 2};
    ParentalGate& gate = button.AddBehaviour<ParentalGate>();
    gate.Panel = &panel;
    panel.SetActive(false);
    return gate;
  }
  // A finger on the middle of the screen for that long.
  void Hold(float seconds) {
    world.input().Queue(engine::PointerPhase::kPress, world.WorldToScreen({0, 0, 0}));
    Frames(static_cast<int>(seconds * 60 + 0.5f));
    world.input().Queue(engine::PointerPhase::kRelease, world.WorldToScreen({0, 0, 0}));
    Frames(1);
  }
};

TEST_F(Glue, TheLoadingScreenAlwaysEndsAndReportsOnce) {
  for (bool time_scaled : {true, false}) {
    M& m = MakeManager();
    engine::GameObject& screen = world.Create(time_scaled ? "ScaledLoading" : "Loading");
    screen.SetActive(false);
    auto& loading = screen.AddBehaviour<LoadingAds>();
    loading.handler = &m.object();
    m.Loading = &screen;
    int reported = 0;
    m.ShowInt([&] { ++reported; }, time_scaled);  // no interstitial is ready
    EXPECT_TRUE(screen.active_self());
    Frames(17);  // 0.28 s
    EXPECT_EQ(reported, 0);
    Frames(2);   // 0.32 s
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(screen.active_self(), !time_scaled);
    Frames(7);
    EXPECT_FALSE(screen.active_self());
    // Shown again by scene data, with no new routine: the old one does not run twice.
    screen.SetActive(true);
    Frames(30);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(LoadingAds::Notify);
    m.object().Destroy();
    Frames(1);
  }
}

TEST_F(Glue, AnAppOpenAdIsShownUpToFourHoursAfterLoadingAndNeverBeforePlay) {
  double now = 1000;
  appOpenManager::Now = [&] { return now; };
  net.SetHoldFullScreen(true);
  engine::GameObject& o = world.Create("AppOpen");
  auto& app_open = o.AddBehaviour<appOpenManager>();
  app_open.Admob_App_Open = "u/app-open";
  Frames(2);
  ASSERT_TRUE(app_open.IsAdAvailable());
  Diary();
  app_open.ShowAdIfAvailable();  // the child has not tapped Play yet
  Frames(1);
  EXPECT_THAT(Diary(), Not(Contains("u/app-open show")));

  NoteChildTappedPlay();
  now += 4 * 3600;  // exactly four hours: too old, and not reloaded by asking
  app_open.ShowAdIfAvailable();
  Frames(1);
  EXPECT_THAT(Diary(), Not(Contains("u/app-open show")));
  EXPECT_THAT(Diary(), Not(Contains("u/app-open load")));

  now -= 60;  // three hours and fifty-nine minutes
  app_open.ShowAdIfAvailable();
  Frames(1);
  EXPECT_TRUE(app_open.isShowingAd);
  app_open.ShowAdIfAvailable();  // one on screen already
  Frames(1);
  const auto diary = Diary();
  EXPECT_EQ(std::count(diary.begin(), diary.end(), "u/app-open show"), 1);
  Frames(60 * 5);
  ASSERT_TRUE(net.PressClose());
  Frames(2);
  EXPECT_FALSE(app_open.isShowingAd);
  EXPECT_THAT(Diary(), Contains("u/app-open load"));  // the next one, after the close
}

TEST_F(Glue, TheConsentFormWaitsForAGrownUpAndShowsOncePerStart) {
  ParentalGate& gate = MakeGate();
  engine::GameObject& o = world.Create("Consent");
  auto& consent = o.AddBehaviour<GDPR_NibManager>();
  consent.ParentalGateButton = &gate.object();
  Frames(4);
  auto diary = net.DrainRecords();
  ASSERT_FALSE(diary.empty());
  EXPECT_EQ(diary[0].event, "update");
  EXPECT_EQ(diary[0].detail, "under_age_of_consent");
  EXPECT_TRUE(gate.asking());
  EXPECT_TRUE(gate.Panel->active_self());

  for (int tap = 0; tap < 5; ++tap) Hold(0.5f);  // a child's taps
  EXPECT_TRUE(gate.asking());
  EXPECT_THAT(Diary(), Not(Contains(" show_form")));
  Hold(3.1f);
  EXPECT_FALSE(gate.asking());
  EXPECT_FALSE(gate.Panel->active_self());
  Frames(6);
  const auto after = Diary();
  EXPECT_EQ(std::count(after.begin(), after.end(), " show_form"), 1);
  EXPECT_EQ(net.consent().status(), ads::ConsentStatus::kObtained);
  EXPECT_FALSE(gate.asking());  // the form is not asked for again
}

TEST_F(Glue, WithoutAParentalGateTheConsentFormIsNotShown) {
  world.Create("Consent").AddBehaviour<GDPR_NibManager>();
  Frames(6);
  EXPECT_THAT(Diary(), Not(Contains(" show_form")));
}

}  // namespace
}  // namespace game::testing
