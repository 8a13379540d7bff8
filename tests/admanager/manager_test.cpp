// The ad manager on the simulated network: start-up, the banner waterfall, the full-screen
// placements, rewards, and the rules of a children's game.
#include <set>

#include "ads/admob_events.h"
#include "ads/child_safety.h"
#include "tests/admanager/manager_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using M = NibAdmobAdsManager;

// MakeManager's three frames are enough to initialise the SDK and have the first loads answered.
// The medium banner units fill here, so no low unit is asked.
TEST_F(ManagerTest, StartUpLoadsEveryPlacementButTheInterstitialWithChildSafeRequests) {
  M& m = MakeManager();
  EXPECT_TRUE(m.isAdmobInitialized);
  const std::vector<std::string> events = Events();
  EXPECT_THAT(events, IsSupersetOf({"AdmobInitializing", "AdmobInitialized", "FirstSmallBanner_M_Ecpm",
                                    "SecondSmallBanner_M_Ecpm", "Admob_MB_LoadRequest_M_Ecpm",
                                    "Admob_riAd_LoadRequest_H_Ecpm", "Admob_rAd_LoadRequest_H_Ecpm"}));
  // The interstitial is left out at start-up, which is why the interstitial tests below call
  // LoadInterstitialAd themselves.
  EXPECT_THAT(events, Not(Contains("Admob_iAd_LoadRequest_H_Ecpm")));
  EXPECT_TRUE(M::isSmallBannerLoadedFirst && M::isSmallBannerLoadedSecond && M::isMediumBannerLoaded);
  EXPECT_TRUE(m.IsRewardedAdReady());
  EXPECT_TRUE(m.IsRewardedInterstitialAdReady());
  // Five loads are expected: two small banners, the medium rectangle, the rewarded video and the
  // rewarded interstitial. A low unit asked without need, or a placement loaded twice, would raise
  // the count.
  int loads = 0;
  for (const ads::AdRecord& r : net.DrainRecords())
    if (r.event == "load") {
      ++loads;
      // The detail of a load record holds the flags the request was sent with, so this checks what
      // reached the network and not just what the manager meant to ask.
      EXPECT_EQ(r.detail, "child_directed, non_personalized") << r.unit;
    }
  EXPECT_EQ(loads, 5);
}

TEST_F(ManagerTest, TheManagerIsOnePerRunAndOutlivesSceneLoads) {
  M& m = MakeManager();
  // The second manager has to give way together with its whole object, while the first keeps its
  // place both in M::instance and in a lookup by the AdsHandler type.
  engine::GameObject& copy = world.Create("AdManagerCopy");
  copy.AddBehaviour<NibAdmobAdsManager>();
  Frames(2);
  EXPECT_EQ(M::instance, &m);
  EXPECT_TRUE(world.FindAllNamed("AdManagerCopy").empty());
  EXPECT_EQ(world.FindFirst<AdsHandler>(), &m);
}

TEST_F(ManagerTest, StateChangesWaitForTheMainThread) {
  // No frame is run by MakeManager here, so the test can take one frame apart into its three
  // stages and look at the flag between them.
  MakeManager(false);
  world.Step(1.0f / 60.0f);  // the manager starts and initialises the SDK
  net.Advance(1.0 / 60.0);   // the network answers on its thread...
  // The flag is still down although the network has answered: its callback has only queued the
  // change. Setting it straight from the callback would touch manager state on the network's
  // thread.
  EXPECT_FALSE(M::instance->isAdmobInitialized);
  net.main_thread().Drain();  // ...and only the main loop applies it
  EXPECT_TRUE(M::instance->isAdmobInitialized);
}

// The small banners and the medium rectangle each fall back from the medium to the low unit.
TEST_F(ManagerTest, BannersFallBackFromTheMediumToTheLowUnit) {
  // The override is per unit, so the low units under the same placement still fill. It has to come
  // before MakeManager, whose frames already send the first requests.
  for (const char* unit : {"u/b1-medium", "u/b2-medium", "u/mb-medium"})
    net.ConfigureUnit(unit, {.fill = ads::Fill::kNever});
  MakeManager();
  const std::vector<std::string> events = Events();
  // The two small banners do not spell their events alike: FirstSmallBanner_M_Fail_Ecpm stands
  // against 2ndSmallBanner_M_Failed_Ecpm. The strings must match what is reported, letter for
  // letter.
  EXPECT_THAT(events, IsSupersetOf({"FirstSmallBanner_M_Fail_Ecpm", "FirstSmallBanner_L_Ecpm",
                                    "FirstSmallBanner_l_Loaded_Ecpm", "2ndSmallBanner_M_Failed_Ecpm",
                                    "SecondSmallBanner_L_Ecpm", "2ndSmallBanner_l_Loaded_Ecpm"}));
  EXPECT_THAT(events, IsSupersetOf({"Admob_MB_LoadRequest_M_Ecpm", "Admob_MB_NoInventory_M_Ecpm",
                                    "Admob_MB_LoadRequest_L_Ecpm", "Admob_MB_Loaded_L_Ecpm"}));
  // After the fallback the first banner has its medium flag down and its low flag up, and the show
  // further down goes to the low unit's view.
  EXPECT_FALSE(M::FirstBanner_Medium_Ecpm);
  EXPECT_TRUE(M::FirstBanner_Low_Ecpm && M::isSmallBannerLoadedFirst && M::isMediumBannerLoaded);
  EXPECT_TRUE(M::Second_Small_banner_Low_Ecpm.subscribers.empty());

  // Throws away the start-up records, so that what is read next comes from the show call alone.
  Diary();
  M::instance->Show_SmallBanner1();
  EXPECT_THAT(Diary(), Contains("u/b1-low show"));
}

TEST_F(ManagerTest, WhenBothBannerUnitsFailNothingShowsAndTheNextLoadRetriesTheLowUnit) {
  net.ConfigureUnit("u/b1-medium", {.fill = ads::Fill::kNever});
  net.ConfigureUnit("u/b1-low", {.fill = ads::Fill::kNever});
  M& m = MakeManager();
  EXPECT_THAT(Events(), Contains("FirstSmallBanner_l_Fail_Ecpm"));
  // A failed banner ends at NoInventory and a later load goes out again. A failed interstitial
  // stays at Loading instead and is not asked for again.
  EXPECT_EQ(M::smallBannerStatus, AdsLoadingStatus::NoInventory);
  EXPECT_FALSE(m.IsSmallFirstBannerReady());
  Diary();
  m.Show_SmallBanner1();  // the low view holds no ad: shown, but the network has nothing in it
  Frames(1);
  EXPECT_THAT(Diary(), Not(Contains("u/b1-low impression")));
  // The network can fill the low unit from here on. The create record among the results shows that
  // the retry builds a new view for the low unit instead of reusing the one that failed.
  net.ConfigureUnit("u/b1-low", {.fill = ads::Fill::kAlways});
  m.Load_SmallBanner1();
  Frames(1);
  EXPECT_THAT(Diary(), IsSupersetOf({"u/b1-low create", "u/b1-low load", "u/b1-low loaded"}));
  EXPECT_TRUE(m.IsSmallFirstBannerReady());
}

// Traced: showing banner 1 and then banner 2 hides banner 1, and showing the medium rectangle
// hides banner 2. The matcher ignores order, so this proves that the earlier banner was hidden,
// not that it was hidden first.
TEST_F(ManagerTest, AChildSeesAtMostOneBannerAtATime) {
  M& m = MakeManager();
  // No frame is run after this point, because a view writes show and hide to the diary during the
  // call itself.
  Diary();
  m.Show_SmallBanner1();
  m.Show_SmallBanner2();
  EXPECT_THAT(Diary(), IsSupersetOf({"u/b1-medium show", "u/b1-medium hide", "u/b2-medium show"}));
  m.ShowMediumBanner(AdPosition::kCenter);
  const std::vector<std::string> diary = Diary();
  EXPECT_THAT(diary, IsSupersetOf({"u/b2-medium hide", "u/mb-medium show"}));
  EXPECT_THAT(Events(), Contains("Admob_MB_ShowCall_M_Ecpm"));
}

TEST_F(ManagerTest, ARewardedVideoPaysAsItOpensOnceAndTheNextIsLoaded) {
  M& m = MakeManager();
  Events();
  int paid = 0;
  // The first rewarded request of a run goes to the video; the later ones take turns with the
  // rewarded interstitial.
  m.ShowRewardedAdsBoth([&] { ++paid; });
  EXPECT_EQ(paid, 0);  // never inside the request
  Frames(1);
  EXPECT_EQ(paid, 1);
  // NotifyReward is down again once the callback has run, and the two further frames leave the
  // count at 1.
  EXPECT_FALSE(M::NotifyReward);
  Frames(2);
  EXPECT_EQ(paid, 1);
  // Events were emptied after start-up, so the LoadRequest in this list is the reload that follows
  // the close, not the first load.
  EXPECT_THAT(Events(), IsSupersetOf({"Admob_rAd_ShowCall_H_Ecpm", "Admob_rAd_WillDisplay_H_Ecpm",
                                      "Admob_rAd_Displayed_H_Ecpm", "Admob_rAd_Closed_H_Ecpm",
                                      "Admob_rAd_LoadRequest_H_Ecpm"}));
  EXPECT_TRUE(m.IsRewardedAdReady());
}

// The two calls have no frame between them, so the second arrives before the first ad has opened.
TEST_F(ManagerTest, ADoubleTapWhileARewardedAdIsUnderWayShowsOneAdAndPaysOnce) {
  M& m = MakeManager();
  std::vector<int> paid;
  m.ShowRewardedAdsBoth([&] { paid.push_back(1); });
  m.ShowRewardedAdsBoth([&] { paid.push_back(2); });  // ignored: the first is on its way
  Frames(3);
  // The list keeps the number of the request that paid, which a plain counter would not: the
  // reward belongs to the first tap, and the second callback has not replaced it.
  EXPECT_EQ(paid, std::vector<int>{1});
  Diary();
  // Once closed, the next request is heard again: it asks for the rewarded interstitial.
  m.ShowRewardedAdsBoth([&] { paid.push_back(3); });
  Frames(2);
  EXPECT_EQ(paid, (std::vector<int>{1, 3}));
  // The ignored tap did not use up a turn. The video went first, so the next accepted request gets
  // the rewarded interstitial; had the ignored one counted, it would be the video's turn again.
  EXPECT_THAT(Diary(), Contains("u/rewarded-int show"));
}

TEST_F(ManagerTest, RewardedRequestsAlternateEvenWhenNothingCanBeShown) {
  net.Configure(ads::Placement::kRewarded, {.fill = ads::Fill::kNever});
  net.Configure(ads::Placement::kRewardedInterstitial, {.fill = ads::Fill::kNever});
  M& m = MakeManager();
  Events();
  bool paid = false;
  // Three requests in a row are all heard, since no ad gets under way to block the later ones.
  for (int i = 0; i < 3; ++i) m.ShowRewardedAdsBoth([&] { paid = true; });
  Frames(2);
  EXPECT_FALSE(paid);
  // The match is exact and ordered: video, rewarded interstitial, video. It also shows that a
  // request with no ad ready does not report a new load.
  EXPECT_THAT(Events(), ElementsAre("Admob_rAd_ShowCall_H_Ecpm", "Admob_riAd_ShowCall_H_Ecpm",
                                    "Admob_rAd_ShowCall_H_Ecpm"));
}

TEST_F(ManagerTest, AFailedLoadLeavesThePlacementLoadingForTheRestOfTheRun) {
  net.Configure(ads::Placement::kInterstitial, {.fill = ads::Fill::kNever});
  M& m = MakeManager();
  m.LoadInterstitialAd();
  Frames(2);
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::Loading);
  Diary();
  // With fill restored the network would answer, so the absent load record shows that the manager
  // itself turns the request away while the status is Loading.
  net.Configure(ads::Placement::kInterstitial, {.fill = ads::Fill::kAlways});
  m.LoadInterstitialAd();
  Frames(2);
  EXPECT_THAT(Diary(), Not(Contains("u/interstitial load")));
  EXPECT_FALSE(m.IsInterstitialAdReady());
}

TEST_F(ManagerTest, NoInterstitialBeforeTheFirstTapOnPlay) {
  M& m = MakeManager();
  m.LoadInterstitialAd();
  Frames(1);
  // An ad must be ready at this point; otherwise the absent show below could come from having
  // nothing to show instead of from the missing tap.
  ASSERT_TRUE(m.IsInterstitialAdReady());
  Diary();
  m.ShowInterstitialAd();
  Frames(2);
  EXPECT_THAT(Diary(), Not(Contains("u/interstitial show")));
  NoteChildTappedPlay();
  m.ShowInterstitialAd();
  Frames(2);
  // The shown ad is destroyed after its close, and the status checked at the end is NotLoaded:
  // unlike the rewarded video, an interstitial is not reloaded by closing it.
  EXPECT_THAT(Diary(), IsSupersetOf({"u/interstitial show", "u/interstitial closed", "u/interstitial destroy"}));
  EXPECT_THAT(Events(), IsSupersetOf({"Admob_iAd_WillDisplay_H_Ecpm", "Admob_iAd_Loaded_H_Ecpm",
                                      "Admob_iAd_Displayed_H_Ecpm", "Admob_iAd_Closed_H_Ecpm"}));
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::NotLoaded);
}

TEST_F(ManagerTest, AnInterstitialThatFailsToShowSwitchesInterstitialsOffForTheRun) {
  // Without this tap the show would be held back before reaching the network, and its configured
  // failure would not be met.
  NoteChildTappedPlay();
  // Only the show is set to fail. The load still fills, so the manager holds a ready ad when the
  // failure arrives.
  net.Configure(ads::Placement::kInterstitial, {.show = ads::ShowOutcome::kFail});
  M& m = MakeManager();
  m.LoadInterstitialAd();
  Frames(1);
  m.ShowInterstitialAd();
  Frames(2);
  // One failed show changes three class-wide values: the interstitial flag goes down, SpareAds
  // goes up and the status becomes NoInventory. The load tried below then sends nothing.
  EXPECT_FALSE(M::Interstitial_HighEcpm);
  EXPECT_TRUE(M::SpareAds);
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::NoInventory);
  EXPECT_THAT(Events(), Contains("Admob_iAd_NoInventery_H_Ecpm"));
  Diary();
  m.LoadInterstitialAd();
  Frames(1);
  EXPECT_THAT(Diary(), Not(Contains("u/interstitial load")));
}

TEST_F(ManagerTest, ARewardedInterstitialThatFailsToShowIsDroppedAndTheNextLoaded) {
  M& m = MakeManager();
  m.ShowRewardedAdsBoth([] {});  // the video goes first
  // The video has to be closed before the second request, which would otherwise be ignored as a
  // double tap.
  Frames(3);
  // The rewarded interstitial was loaded at start-up. Changing the outcome now still works on it,
  // because the network reads the show outcome when it answers the show.
  net.Configure(ads::Placement::kRewardedInterstitial, {.show = ads::ShowOutcome::kFail});
  bool paid = false;
  Diary();
  m.ShowRewardedAdsBoth([&] { paid = true; });
  Frames(2);
  EXPECT_FALSE(paid);
  // Within the same two frames the failed ad is dropped and its replacement filled, since the
  // setting spoils shows and not loads.
  EXPECT_THAT(Diary(), IsSupersetOf({"u/rewarded-int failed_to_show", "u/rewarded-int destroy",
                                     "u/rewarded-int load", "u/rewarded-int loaded"}));
  EXPECT_TRUE(m.IsRewardedInterstitialAdReady());
}

TEST_F(ManagerTest, WordsFromOutsideNeverBecomePartOfAnEventName) {
  net.Configure(ads::Placement::kRewarded, {.fill = ads::Fill::kNever});
  MakeManager();
  const std::vector<std::string> events = Events();
  // The event name ends right after the colon. The error text that the network sent goes into the
  // console line only, so analytics names stay a fixed set.
  EXPECT_THAT(events, Contains("Rewarded ad failed to load an ad with error : "));
  for (const std::string& e : events) EXPECT_THAT(e, Not(HasSubstr("network"))) << e;
  bool logged = false;
  for (const std::string& line : engine::Log::Drain())
    logged |= line.find("Rewarded ad failed to load an ad with error : the network") != std::string::npos;
  EXPECT_FALSE(logged);  // console lines are off by default
}

TEST_F(ManagerTest, TheLogSwitchSilencesConsoleLinesButNotAnalytics) {
  for (bool silent : {true, false}) {
    // The second pass makes a new manager in the same test, so the class-wide values left by the
    // first have to be cleared before it is created.
    NibAdmobAdsManager::ResetClassWideValues();
    engine::GameObject& o = world.Create(silent ? "Silent" : "Chatty");
    auto& m = o.AddBehaviour<NibAdmobAdsManager>();
    (void)m;
    // The switch is read when the manager is created; the default is silent.
    if (!silent) Logging::Logs = false;
    // Setting Logs to false is what lets the lines through. It is set after AddBehaviour but
    // before the first frame, and draining here leaves just the lines written during the frames.
    engine::Log::Drain();
    Frames(3);
    bool nib_line = false;
    // With a start position of 0, rfind can match only at the beginning, so this is a starts-with
    // test.
    for (const std::string& line : engine::Log::Drain()) nib_line |= line.rfind("Nib >> ", 0) == 0;
    EXPECT_EQ(nib_line, !silent);
    EXPECT_THAT(Events(), Contains("AdmobInitializing"));
    // The manager of this pass has to be gone before the next pass creates its own.
    o.Destroy();
    Frames(1);
  }
}

TEST_F(ManagerTest, NoLoadIsTriedWithoutANetworkRoute) {
  net.SetNetworkRoute(false);
  M& m = MakeManager();
  // Initialising the SDK does not need a route; it is the loads that are held back.
  EXPECT_TRUE(m.isAdmobInitialized);
  // The leading space makes this match "u/rewarded load" and "u/rewarded loaded", but not an event
  // such as failed_to_load.
  for (const std::string& line : Diary()) EXPECT_THAT(line, Not(HasSubstr(" load"))) << line;
  bool paid = false;
  m.ShowRewardedAdsBoth([&] { paid = true; });
  Frames(2);
  EXPECT_FALSE(paid);
}

// Every named value follows the one pattern; the game's table of reported names is exact.
TEST(AdmobEventNames, NinetyFiveValuesWithTheirAnalyticsNames) {
  // Spelling differs by placement: NoInventery for iAd, rAd and riAd, NoInventory for MB and AB.
  // The level cannot be worked out from the number either: 39 and 40 are M and L of one event,
  // while 86 and 87 are the H values of two.
  const std::pair<int, const char*> reported[] = {
      {0, "AdmobInitializing"}, {1, "AdmobInitialized"},
      {2, "Admob_iAd_LoadRequest_H_Ecpm"}, {8, "Admob_iAd_WillDisplay_H_Ecpm"}, {11, "Admob_iAd_Displayed_H_Ecpm"},
      {14, "Admob_iAd_NoInventery_H_Ecpm"}, {17, "Admob_iAd_Closed_H_Ecpm"}, {20, "Admob_iAd_Loaded_H_Ecpm"},
      {39, "Admob_MB_LoadRequest_M_Ecpm"}, {40, "Admob_MB_LoadRequest_L_Ecpm"}, {42, "Admob_MB_ShowCall_M_Ecpm"},
      {43, "Admob_MB_ShowCall_L_Ecpm"}, {45, "Admob_MB_Loaded_M_Ecpm"}, {46, "Admob_MB_Loaded_L_Ecpm"},
      {48, "Admob_MB_Displayed_M_Ecpm"}, {49, "Admob_MB_Displayed_L_Ecpm"}, {51, "Admob_MB_NoInventory_M_Ecpm"},
      {52, "Admob_MB_NoInventory_L_Ecpm"}, {53, "Admob_rAd_LoadRequest_H_Ecpm"}, {56, "Admob_rAd_ShowCall_H_Ecpm"},
      {59, "Admob_rAd_WillDisplay_H_Ecpm"}, {62, "Admob_rAd_Displayed_H_Ecpm"}, {65, "Admob_rAd_NoInventery_H_Ecpm"},
      {68, "Admob_rAd_Closed_H_Ecpm"}, {71, "Admob_rAd_Loaded_H_Ecpm"}, {77, "Admob_riAd_LoadRequest_H_Ecpm"},
      {80, "Admob_riAd_ShowCall_H_Ecpm"}, {86, "Admob_riAd_Displayed_H_Ecpm"}, {87, "Admob_riAd_Closed_H_Ecpm"},
      {23, "Admob_AB_LoadRequest_H_Ecpm"}, {37, "Admob_AB_NoInventory_L_Ecpm"}, {85, "Admob_riAd_NoInventery_L_Ecpm"},
      {94, ""}};
  for (const auto& [value, name] : reported) EXPECT_EQ(AdmobEventName(static_cast<AdmobEvents>(value)), name) << value;
  // The six reward values have no analytics name, and the empty string stands for that.
  for (AdmobEvents unnamed : {AdmobEvents::RewardedAdReward_H_ECPM, AdmobEvents::RewardedAdReward_M_ECPM,
                              AdmobEvents::RewardedAdReward_L_ECPM, AdmobEvents::RewardedInterstitialAdReward_H_ECPM,
                              AdmobEvents::RewardedInterstitialAdReward_M_ECPM,
                              AdmobEvents::RewardedInterstitialAdReward_L_ECPM})
    EXPECT_EQ(AdmobEventName(unnamed), "") << static_cast<int>(unnamed);
  // The last reward value is 94 and the count 95, so the loop below reaches the end of the enum.
  EXPECT_EQ(static_cast<int>(AdmobEvents::RewardedInterstitialAdReward_L_ECPM), kAdmobEventCount - 1);
  std::set<std::string> names;
  for (int v = 0; v < kAdmobEventCount; ++v) {
    const std::string name = AdmobEventName(static_cast<AdmobEvents>(v));
    if (name.empty()) continue;
    // insert reports false for a name already in the set, so two values sharing a name fail here.
    EXPECT_TRUE(names.insert(name).second) << name;
    // Values 0 and 1 are the SDK's start-up events, which carry no placement or level and so do
    // not fit the pattern.
    if (v > 1) {
      EXPECT_THAT(name, ::testing::MatchesRegex("Admob_(iAd|AB|MB|rAd|riAd)_[A-Za-z]+_[HML]_Ecpm"));
    }
  }
  // 95 values less the 6 unnamed ones leave 89 distinct names.
  EXPECT_EQ(names.size(), 95u - 6u);
}

}  // namespace
}  // namespace game::testing
