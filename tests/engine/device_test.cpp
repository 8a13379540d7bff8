/*
 * Checks how a device records requests and answers downloads, first with HeadlessDevice alone and
 * then with a RecordingDevice wrapped round a counting one. Requests pile up in the device until
 * Drain hands them over, and a download's callback waits for Poll, so the tests look at both at
 * set moments. Refused addresses are looked for in Log, which the whole process shares, so it is
 * reset around each DeviceTest case.
 */
#include "platform/engine/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/recording_device.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    // Some tests here cause log lines on purpose; with echo off they stay out of the test output
    // but can still be drained.
    Log::SetEcho(false);
  }
  void TearDown() override { Log::Reset(); }

  HeadlessDevice device_;
};

TEST_F(DeviceTest, RecordsEveryRequestInOrder) {
  device_.Vibrate();
  device_.SetScreenSleep(false);
  device_.OpenUrl("https://example.com/help");
  device_.Download("http://example.com/menu.txt", DownloadKind::kText, nullptr);
  device_.SetScreenSleep(true);
  device_.Vibrate();
  // Each request is a kind and a detail: the sleep setting becomes "on" or "off", and the second
  // vibrate is kept as an entry of its own, not merged with the first.
  EXPECT_EQ(device_.Drain(), (std::vector<DeviceRequest>{{"vibrate", ""},
                                                         {"screen_sleep", "off"},
                                                         {"open_url", "https://example.com/help"},
                                                         {"download", "http://example.com/menu.txt"},
                                                         {"screen_sleep", "on"},
                                                         {"vibrate", ""}}));
  EXPECT_TRUE(device_.Drain().empty());
  device_.Poll();  // a download without a callback is simply finished
}

TEST_F(DeviceTest, AppVersionIsTheOneGivenAtConstruction) {
  EXPECT_EQ(device_.AppVersion(), "1.0.0");
  EXPECT_EQ(HeadlessDevice("2.3.1").AppVersion(), "2.3.1");
}

// The return value, the recorded request and the log go together: an accepted address gives true,
// one request and no log line, a refused one gives false, no request and one log line.
TEST_F(DeviceTest, OpensOnlyWebAddresses) {
  // The scheme is matched whatever its case, and the address is recorded as given, so the
  // upper-case one comes back in upper case.
  const std::string accepted[] = {"http://example.com", "https://example.com/a?b=c#d", "HTTPS://EXAMPLE.COM",
                                  "https://example.com:8443/x"};
  for (const std::string& url : accepted) {
    EXPECT_TRUE(device_.OpenUrl(url)) << url;
    EXPECT_EQ(device_.Drain(), (std::vector<DeviceRequest>{{"open_url", url}})) << url;
  }
  EXPECT_TRUE(Log::Drain().empty());

  // Besides other schemes the list holds near misses: no host after the slashes, a longer scheme
  // that begins like https, and spaces or control characters before or inside the address. The
  // last entry passes its length (19 + 1 + 9 = 29) because a string built from the bare literal
  // would end at the NUL and be an acceptable address.
  const std::string refused[] = {"file:///etc/passwd",
                                 "javascript:alert(1)",
                                 "data:text/html,<b>hi</b>",
                                 "ftp://example.com/x",
                                 "mailto:parent@example.com",
                                 "intent://scan/#Intent;scheme=zxing;end",
                                 "/usr/bin/xcalc",
                                 "example.com",
                                 "",
                                 "https://",
                                 "http:///etc/passwd",
                                 "httpsx://example.com",
                                 " https://example.com",
                                 "https://example.com/a b",
                                 "https://example.com/\n--help",
                                 std::string("https://example.com\0file:///x", 29)};
  for (const std::string& url : refused) {
    EXPECT_FALSE(device_.OpenUrl(url)) << url;
    EXPECT_TRUE(device_.Drain().empty()) << url;
    // Draining in each round empties the log for the next address, so the count of 1 belongs to
    // this address alone.
    EXPECT_EQ(Log::Drain().size(), 1u) << "a refused address is logged: " << url;
  }
}

TEST_F(DeviceTest, DownloadCompletesOnlyOnTheNextPoll) {
  std::vector<DownloadResult> results;
  auto done = [&](DownloadResult r) { results.push_back(std::move(r)); };

  device_.Download("https://example.com/a.txt", DownloadKind::kText, done);
  EXPECT_TRUE(results.empty()) << "never from inside Download";
  device_.Poll();
  ASSERT_EQ(results.size(), 1u);
  // Until a result is set, the headless device fails a download with the error "offline".
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].error, "offline");
  device_.Poll();
  EXPECT_EQ(results.size(), 1u) << "each callback runs once";

  // This one result carries both text and bytes, and the picture request below gets both: the
  // result is passed on whole, not trimmed to the kind asked for.
  device_.SetDownloadResult({true, "", "menu", {0x89, 'P', 'N', 'G'}});
  device_.Download("https://example.com/b.png", DownloadKind::kPicture, done);
  // A refused address still gets its callback, as a failure, so a caller waiting for an answer
  // does get one. It arrives third, after the picture requested before it, and does not take the
  // set result.
  device_.Download("file:///etc/passwd", DownloadKind::kText, done);
  device_.Poll();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[1].ok);
  EXPECT_EQ(results[1].text, "menu");
  EXPECT_EQ(results[1].bytes, (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  EXPECT_FALSE(results[2].ok) << "only web addresses are fetched";
  EXPECT_TRUE(results[2].text.empty());
}

TEST_F(DeviceTest, DownloadStartedFromACallbackWaitsForTheFollowingPoll) {
  int finished = 0;
  device_.Download("https://example.com/first", DownloadKind::kText, [&](DownloadResult) {
    ++finished;
    // This request is made while Poll is running callbacks. If the same Poll also served it,
    // finished would be 2 at the first check, and a callback that always asks again would keep
    // Poll from returning.
    device_.Download("https://example.com/second", DownloadKind::kText, [&](DownloadResult) { ++finished; });
  });
  device_.Poll();
  EXPECT_EQ(finished, 1);
  device_.Poll();
  EXPECT_EQ(finished, 2);
}

// A device that counts what reaches it, standing for the real one behind the recorder.
class CountingDevice final : public Device {
 public:
  void Vibrate() override {}
  void SetScreenSleep(bool) override {}
  std::string AppVersion() const override { return "1"; }
  // Notes the address and never calls back, so an answer seen by the test can only have come from
  // the recorder.
  void Download(std::string url, DownloadKind, std::function<void(DownloadResult)>) override { fetched.push_back(url); }
  void Poll() override {}
  std::vector<std::string> fetched, opened;

 protected:
  void OpenWebUrl(std::string_view url) override { opened.emplace_back(url); }
};

// Both passes make the same calls and must record the same three requests; what differs is how
// much reaches the inner device.
TEST(RecordingDeviceTest, ScriptedPlayAnswersDownloadsItselfAndOpensNoBrowser) {
  for (const bool scripted : {true, false}) {
    auto inner = std::make_unique<CountingDevice>();
    // The recorder takes over ownership on the next line, so a plain pointer is kept to look
    // inside the inner device. It is good only as long as the recorder of this pass lives.
    CountingDevice* real = inner.get();
    RecordingDevice device(std::move(inner), scripted);
    // An address with a set answer is served by the recorder in both modes, which is why link.txt
    // is missing from fetched even when play is not scripted.
    device.SetAnswer("https://x.test/link.txt", {true, "", "https://x.test/game", {}});
    std::vector<std::string> got;
    auto note = [&](DownloadResult r) { got.push_back(r.ok ? r.text : "failed: " + r.error); };
    device.Download("https://x.test/link.txt", DownloadKind::kText, note);
    device.Download("https://x.test/other.txt", DownloadKind::kText, note);
    EXPECT_TRUE(got.empty()) << "answers wait for the next poll";
    device.Poll();
    device.OpenUrl("https://x.test/game");
    const std::vector<DeviceRequest> recorded = {{"download", "https://x.test/link.txt"},
                                                 {"download", "https://x.test/other.txt"},
                                                 {"open_url", "https://x.test/game"}};
    EXPECT_EQ(device.Drain(), recorded);
    if (scripted) {
      // In scripted play an address without a set answer fails with an error text of its own, and
      // it too is answered in the Poll.
      EXPECT_EQ(got, (std::vector<std::string>{"https://x.test/game", "failed: offline (scripted play)"}));
      EXPECT_TRUE(real->fetched.empty());
      EXPECT_TRUE(real->opened.empty());
    } else {
      // Otherwise other.txt goes on to the inner device, which never answers, so only the set
      // answer arrives.
      EXPECT_EQ(got, (std::vector<std::string>{"https://x.test/game"}));
      EXPECT_EQ(real->fetched, (std::vector<std::string>{"https://x.test/other.txt"}));
      EXPECT_EQ(real->opened, (std::vector<std::string>{"https://x.test/game"}));
    }
  }
}

}  // namespace
}  // namespace engine
