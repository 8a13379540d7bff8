// Loads and shows of full-screen ads as the game's ad manager meets them: answers at a frame,
// through the main-thread queue, following the network's configured outcomes.
#include <algorithm>
#include <atomic>

#include "tests/ads/sim_fixture.h"

namespace ads {
namespace {

using ::testing::ElementsAre;

// The four kinds that take over the screen; the banner is left out because it cannot be loaded
// this way.
constexpr Placement kFullScreen[] = {Placement::kInterstitial, Placement::kRewarded, Placement::kRewardedInterstitial,
                                     Placement::kAppOpen};

using FullScreenAds = SimFixture;

TEST_F(FullScreenAds, ALoadFillsOrFailsAsConfigured) {
  for (Placement p : kFullScreen) {
    for (Fill fill : {Fill::kAlways, Fill::kNever}) {
      SCOPED_TRACE(std::string(PlacementName(p)) + (fill == Fill::kAlways ? " always" : " never"));
      // Set before the request, so the answer in the next frame follows this outcome. Four
      // placements by two outcomes give eight cases.
      net.Configure(p, {.fill = fill});
      auto result = Load(p, "unit-1");
      Frame();
      ASSERT_TRUE(result->done);
      const std::vector<AdRecord> records = net.DrainRecords();
      // Exactly one request and one answer: a second report for the same load would make three
      // records.
      ASSERT_EQ(records.size(), 2u);
      EXPECT_EQ(records[0], (AdRecord{std::string(PlacementName(p)), "unit-1", "load", ""}));
      if (fill == Fill::kAlways) {
        ASSERT_TRUE(result->ad);
        EXPECT_FALSE(result->error);
        EXPECT_EQ(result->ad->placement(), p);
        EXPECT_EQ(result->ad->unit(), "unit-1");
        EXPECT_TRUE(result->ad->CanShow());
        EXPECT_FALSE(result->ad->ResponseInfo().empty());
        EXPECT_EQ(records[1].event, "loaded");
      } else {
        EXPECT_FALSE(result->ad);
        ASSERT_TRUE(result->error);
        EXPECT_EQ(result->error->code, ErrorCode::kNoFill);
        EXPECT_EQ(records[1].event, "failed_to_load");
        // The diary carries the same message as the error handed to the caller.
        EXPECT_EQ(records[1].detail, result->error->message);
      }
    }
  }
}

// The refusal arrives as an ordinary answer at the next frame, with an error and no ad, so a
// caller needs no separate path for a bad request.
TEST_F(FullScreenAds, ABannerCannotBeLoadedAsAFullScreenAd) {
  auto result = Load(Placement::kBanner, "b");
  Frame();
  ASSERT_TRUE(result->done);
  EXPECT_FALSE(result->ad);
  ASSERT_TRUE(result->error);
  EXPECT_EQ(result->error->code, ErrorCode::kInvalidRequest);
}

TEST_F(FullScreenAds, CallbacksComeFromTheNetworkThreadAndReachTheGameOnlyWhenTheQueueIsDrained) {
  // Written on the network's thread and read on this one. It is set after answered_on, so once it
  // reads true the thread id is in place too.
  std::atomic<bool> answered = false;
  std::thread::id answered_on;
  bool posted_ran = false;
  std::thread::id posted_ran_on;
  net.LoadFullScreenAd(Placement::kRewarded, "r", [&](std::shared_ptr<FullScreenAd>, std::optional<AdError>) {
    answered_on = std::this_thread::get_id();
    answered = true;
    net.main_thread().Post([&] {
      posted_ran = true;
      posted_ran_on = std::this_thread::get_id();
    });
  });
  EXPECT_FALSE(answered) << "never inside the request";
  net.Advance(0);
  ASSERT_TRUE(answered);
  // The answer comes on another thread than the test's, so a callback must not touch game state
  // directly.
  EXPECT_NE(answered_on, main_id_);
  EXPECT_FALSE(posted_ran) << "nothing reaches the game before the main loop drains the queue";
  // The posted change waits in the queue; Drain reports that it ran one, and runs it on the thread
  // that calls it.
  EXPECT_EQ(net.main_thread().pending(), 1u);
  EXPECT_EQ(net.main_thread().Drain(), 1u);
  EXPECT_TRUE(posted_ran);
  EXPECT_EQ(posted_ran_on, main_id_);
}

TEST(FullScreenAdDelay, AnswersComeAfterTheConfiguredNumberOfFrames) {
  SimulatedNetwork net;  // the default: three frames' worth
  bool done = false;
  auto load = [&] {
    done = false;
    net.LoadFullScreenAd(Placement::kInterstitial, "i", [&](auto, auto) { done = true; });
  };
  load();
  // The check comes before the advance, so the flag must still be down after two frames and up
  // after the third.
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_FALSE(done) << "frame " << frame;
    net.Advance(1.0 / 60.0);
  }
  EXPECT_TRUE(done);
  // A new delay applies to requests made after it. The load lambda clears the flag first, so the
  // earlier answer cannot pass for this one.
  net.SetDelay(0);
  load();
  net.Advance(1.0 / 60.0);
  EXPECT_TRUE(done) << "with no delay, at the next frame";
}

TEST_F(FullScreenAds, ARewardedShowPaysOutOnceWhenEarnedAndNeverWhenSkipped) {
  const struct {
    Placement placement;
    RewardOutcome reward;
    int rewards;
  } cases[] = {
      {Placement::kRewarded, RewardOutcome::kEarn, 1},
      {Placement::kRewarded, RewardOutcome::kSkip, 0},
      {Placement::kRewardedInterstitial, RewardOutcome::kEarn, 1},
      {Placement::kRewardedInterstitial, RewardOutcome::kSkip, 0},
      {Placement::kInterstitial, RewardOutcome::kEarn, 0},  // not a rewarded kind
      {Placement::kAppOpen, RewardOutcome::kEarn, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(PlacementName(c.placement)) + (c.reward == RewardOutcome::kEarn ? " earn" : " skip"));
    net.Configure(c.placement, {.reward = c.reward});
    auto ad = Loaded(c.placement, "u");
    ASSERT_TRUE(ad);
    // Drops the load records, so the exact lists below begin with the show.
    Events();
    auto counts = Show(*ad);
    // The ad is used up by the call to Show, not by its close, so a second caller in the same
    // frame already sees that it cannot be shown.
    EXPECT_FALSE(ad->CanShow()) << "an ad is shown once";
    EXPECT_EQ(counts->opened, 0) << "nothing before the frame";
    Frame();
    // The first frame answers the show; the second gives a repeated report the chance to turn up
    // in the counts.
    Frame();
    EXPECT_EQ(counts->rewards, c.rewards);
    EXPECT_EQ(counts->opened, 1);
    EXPECT_EQ(counts->impressions, 1);
    EXPECT_EQ(counts->paid, 1);
    EXPECT_EQ(counts->closed, 1);
    EXPECT_EQ(counts->failed, 0);
    EXPECT_FALSE(counts->handler_on_main_thread);
    if (c.rewards) {
      EXPECT_FALSE(counts->reward.type.empty());
      EXPECT_GT(counts->reward.amount, 0);
      // The reward comes before the close, so a close handler can already know whether it was
      // earned. The paid event is separate from the reward: it also comes for skipped and
      // unrewarded ads.
      EXPECT_THAT(Events(), ElementsAre("show", "opened", "impression", "paid", "reward", "closed"));
    } else {
      EXPECT_THAT(Events(), ElementsAre("show", "opened", "impression", "paid", "closed"));
    }
  }
}

TEST_F(FullScreenAds, AShowThatFailsOpensNothingAndPaysNothing) {
  // This spoils the show and not the load, so the ad below is still filled.
  net.Configure(Placement::kRewarded, {.show = ShowOutcome::kFail});
  auto ad = Loaded(Placement::kRewarded, "r");
  ASSERT_TRUE(ad);
  Events();
  auto counts = Show(*ad);
  Frame();
  EXPECT_EQ(counts->failed, 1);
  EXPECT_EQ(counts->failure, ErrorCode::kShowFailed);
  EXPECT_EQ(counts->opened + counts->closed + counts->impressions + counts->rewards, 0);
  EXPECT_THAT(Events(), ElementsAre("show", "failed_to_show"));
}

TEST_F(FullScreenAds, ShowingAnAdASecondTimeFails) {
  auto ad = Loaded(Placement::kInterstitial, "i");
  ASSERT_TRUE(ad);
  Show(*ad);
  Frame();
  Events();
  // The second show is not silently dropped: it is recorded and then answered at the next frame
  // through the failure handler, with its own error code.
  auto again = Show(*ad);
  Frame();
  EXPECT_EQ(again->failure, ErrorCode::kAlreadyShown);
  EXPECT_EQ(again->opened, 0);
  EXPECT_THAT(Events(), ElementsAre("show", "failed_to_show"));
}

TEST_F(FullScreenAds, ADestroyedAdReportsNothingMore) {
  auto ad = Loaded(Placement::kRewarded, "r");
  ASSERT_TRUE(ad);
  auto counts = Show(*ad);
  // The show has been recorded but not answered. Destroying the ad now stops the opening, the
  // reward and even a failure from being reported.
  ad->Destroy();  // before the show is answered
  Frame();
  EXPECT_EQ(counts->opened + counts->closed + counts->failed + counts->rewards, 0);
  EXPECT_FALSE(ad->CanShow());
  EXPECT_THAT(Events(), ElementsAre("load", "loaded", "show", "destroy"));

  // A handler that destroys its ad stops the rest of the show.
  auto second = Loaded(Placement::kRewarded, "r");
  ASSERT_TRUE(second);
  bool closed = false;
  // The handler holds a plain pointer on purpose to stay out of the ad's ownership: a shared one,
  // stored inside the ad it points to, would keep that ad alive. The local variable keeps it alive
  // during the show.
  second->SetEvents({.opened = [ad = second.get()] { ad->Destroy(); }, .closed = [&] { closed = true; }});
  second->Show();
  Frame();
  EXPECT_FALSE(closed);
  // The list stops at destroy: the impression, paid, reward and closed steps that would follow
  // opened are given up.
  EXPECT_THAT(Events(), ElementsAre("load", "loaded", "show", "opened", "destroy"));
}

TEST_F(FullScreenAds, TheConfigCanChangeBetweenLoadAndShow) {
  // Loaded under the default outcomes, so the failure that follows can come only from the setting
  // made after it.
  auto ad = Loaded(Placement::kInterstitial, "i");
  ASSERT_TRUE(ad);
  net.Configure(Placement::kInterstitial, {.show = ShowOutcome::kFail});
  auto counts = Show(*ad);
  Frame();
  EXPECT_EQ(counts->failure, ErrorCode::kShowFailed) << "a show follows the outcomes at the time it is answered";
}

TEST_F(FullScreenAds, ManyThreadsRequestWhileTheMainLoopRuns) {
  constexpr int kThreads = 4, kLoadsEach = 25;
  // Sized in advance and not resized later, so the threads need no lock: each writes to its own 25
  // slots, thread 2 for instance to 50 through 74.
  std::vector<std::shared_ptr<LoadResult>> results(kThreads * kLoadsEach);
  // Holds the threads back until they have been created, so that their requests overlap with one
  // another and with the frames.
  std::atomic<bool> go = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kLoadsEach; ++i)
        results[t * kLoadsEach + i] = Load(kFullScreen[i % 4], "u" + std::to_string(t));
    });
  }
  go = true;
  for (int frame = 0; frame < 20; ++frame) Frame();
  // Joined before the last frame, so that no request can come in after it and be left without an
  // answer.
  for (auto& t : threads) t.join();
  Frame();  // answers whatever was asked during the last frames
  for (const auto& r : results) {
    // Checked first, since an unanswered load has no ad to look at.
    ASSERT_TRUE(r->done);
    EXPECT_TRUE(r->ad);
  }
  const std::vector<std::string> events = Events();
  // Four threads with 25 loads make 100 requests and 100 fills, so no request was lost or answered
  // twice.
  EXPECT_EQ(std::count(events.begin(), events.end(), "load"), kThreads * kLoadsEach);
  EXPECT_EQ(std::count(events.begin(), events.end(), "loaded"), kThreads * kLoadsEach);
}

}  // namespace
}  // namespace ads
