// Banners: a load fills or fails as configured, and a filled banner reports one impression the
// first time it is on screen.
#include "tests/ads/sim_fixture.h"

namespace ads {
namespace {

using ::testing::ElementsAre;

// What a banner's handlers reported on the main thread.
struct BannerCounts {
  int loaded = 0, failed = 0, impressions = 0, paid = 0;
  std::optional<ErrorCode> failure;
};

class Banners : public SimFixture {
 protected:
  // The handlers run on the network's thread, so they only queue their change and the counts are
  // touched on the main thread alone. The shared pointer keeps the counts alive for a change still
  // in the queue.
  std::shared_ptr<BannerCounts> Watch(BannerView& view) {
    auto c = std::make_shared<BannerCounts>();
    auto post = [this, c](auto change) { net.main_thread().Post([c, change] { change(*c); }); };
    BannerEvents ev;
    ev.loaded = [post] { post([](BannerCounts& s) { ++s.loaded; }); };
    ev.failed_to_load = [post](const AdError& e) {
      // The code is copied out of the error, because the reference may no longer be valid when the
      // queued change runs.
      post([code = e.code](BannerCounts& s) {
        ++s.failed;
        s.failure = code;
      });
    };
    ev.paid = [post](const AdValue&) { post([](BannerCounts& s) { ++s.paid; }); };
    ev.impression = [post] { post([](BannerCounts& s) { ++s.impressions; }); };
    view.SetEvents(std::move(ev));
    return c;
  }
};

TEST_F(Banners, AFilledBannerReportsOneImpressionWhenFirstOnScreen) {
  auto view = net.CreateBanner("b", BannerSize::kStandard, ScreenPosition::kBottomLeft);
  auto counts = Watch(*view);
  view->Load();
  Frame();
  EXPECT_EQ(counts->loaded, 1);
  EXPECT_EQ(counts->impressions, 0) << "loaded hidden";
  view->Show();
  Frame();
  // Hiding and showing the same ad again must not count as a second impression.
  view->Hide();
  view->Show();
  Frame();
  EXPECT_EQ(counts->impressions, 1);
  EXPECT_EQ(counts->paid, 1);
  // The impression and its paid report follow the first show; the second show adds nothing after
  // itself.
  EXPECT_THAT(Events(), ElementsAre("create", "load", "loaded", "show", "impression", "paid", "hide", "show"));

  view->Load();  // a fresh ad while on screen is seen at once
  Frame();
  EXPECT_EQ(counts->loaded, 2);
  EXPECT_EQ(counts->impressions, 2);
  EXPECT_THAT(Events(), ElementsAre("load", "loaded", "impression", "paid"));
}

TEST_F(Banners, ABannerWithoutFillFailsAndIsNeverSeen) {
  net.Configure(Placement::kBanner, {.fill = Fill::kNever});
  auto view = net.CreateBanner("b", BannerSize::kMediumRectangle, ScreenPosition::kCenter);
  auto counts = Watch(*view);
  // The banner is shown before its load, so a fill would be seen at once. That makes the absent
  // impression the result of the failed load and not of a hidden view.
  view->Show();
  view->Load();
  Frame();
  Frame();
  EXPECT_EQ(counts->failed, 1);
  EXPECT_EQ(counts->failure, ErrorCode::kNoFill);
  EXPECT_EQ(counts->loaded + counts->impressions, 0);
  EXPECT_TRUE(view->ResponseInfo().empty());
}

TEST_F(Banners, AUnitOverrideLetsTheFirstUnitFailWhileItsFallbackFills) {
  // The override touches this unit alone; the other banner keeps the placement's own setting and
  // fills in the same frame.
  net.ConfigureUnit("banner-medium", {.fill = Fill::kNever});
  auto medium = net.CreateBanner("banner-medium", BannerSize::kStandard, ScreenPosition::kTop);
  auto low = net.CreateBanner("banner-low", BannerSize::kStandard, ScreenPosition::kTop);
  auto medium_counts = Watch(*medium);
  auto low_counts = Watch(*low);
  medium->Load();
  low->Load();
  Frame();
  EXPECT_EQ(medium_counts->failed, 1);
  EXPECT_EQ(low_counts->loaded, 1);
}

TEST_F(Banners, ADestroyedBannerIgnoresItsPendingLoadAndLaterCalls) {
  auto view = net.CreateBanner("b", BannerSize::kStandard, ScreenPosition::kBottom);
  auto counts = Watch(*view);
  view->Load();
  // Destroyed after the request but before its answer. The answer is dropped, so neither handler
  // runs.
  view->Destroy();
  view->Show();
  view->Load();
  Frame();
  EXPECT_EQ(counts->loaded + counts->failed, 0);
  // The Show and Load made after the destroy leave no record at all, so the diary ends with
  // destroy.
  EXPECT_THAT(Events(), ElementsAre("create", "load", "destroy"));
}

}  // namespace
}  // namespace ads
