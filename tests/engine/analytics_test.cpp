/*
 * Checks that analytics events reach a file as whole JSON lines, in order and stamped in UTC, and
 * that a failed write is logged while the caller carries on. Most tests write through a sink into
 * a temporary folder, then read the file back and parse it, so they judge what is really on disk.
 * The log, the time zone, the file size limit and the signal handler outlive a single test, so
 * whatever changes them has to put them back. The in-memory sink is held to the same ordering.
 */
#include "platform/engine/analytics.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <stdlib.h>
#include <time.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
 protected:
  // The log is cleared first, so that a later Drain counts only lines from the current test.
  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
    std::string pattern = (fs::temp_directory_path() / "analytics_test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real path only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports trouble through ec instead of throwing, so a folder that
    // cannot be removed does not fail the test.
    fs::remove_all(dir_, ec);
    Log::Reset();
  }

  static std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    // A final newline yields no extra empty line, while a last line without one is still returned.
    // The torn-line test depends on both.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  fs::path dir_;
};

// Whether text has the shape 2026-12-22T19:30:07.123Z ('9' in the shape stands for any digit).
bool LooksLikeUtcMillis(std::string_view text) {
  constexpr std::string_view kShape = "9999-99-99T99:99:99.999Z";
  // Equal lengths are settled first, because the loop indexes both strings with the same i.
  if (text.size() != kShape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool ok = kShape[i] == '9' ? (text[i] >= '0' && text[i] <= '9') : text[i] == kShape[i];
    if (!ok) return false;
  }
  return true;
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithUtcTimeAndTheExactName) {
  struct Case {
    std::string name;
    std::string parsed;  // what a JSON reader gets back
  };
  // Control characters, quotes and valid UTF-8 must come back unchanged, while each invalid byte
  // becomes one U+FFFD: the two bytes of the cut sequence give two, the three surrogate bytes give
  // three. The control-character case passes an explicit length because a string built from the
  // bare literal would stop at the embedded zero.
  const Case cases[] = {
      {"level_complete", "level_complete"},
      {"", ""},
      {"say \"cheese\"", "say \"cheese\""},
      {"back\\slash", "back\\slash"},
      {"new\nline\r\ttab", "new\nline\r\ttab"},
      {std::string("ctl\x01\x1f\0end", 8), std::string("ctl\x01\x1f\0end", 8)},
      {"</script>", "</script>"},
      {"\xc3\xbc \xf0\x9f\x8d\xa6", "\xc3\xbc \xf0\x9f\x8d\xa6"},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},
      {"cut \xf0\x9f", "cut \xef\xbf\xbd\xef\xbf\xbd"},
      {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
  };
  const fs::path file = dir_ / "logs" / "events.jsonl";  // folder does not exist yet
  // A zone five hours off UTC, so a local-time stamp would show.
  const char* old_tz = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer getenv returned. The optional tells an unset
  // TZ from an empty one, so the right state can be restored.
  const std::optional<std::string> saved_tz = old_tz ? std::optional<std::string>(old_tz) : std::nullopt;
  ::setenv("TZ", "FAR-5", 1);
  ::tzset();
  const std::time_t before = std::time(nullptr);
  {
    // The inner block destroys the sink before the file is read back.
    FileAnalyticsSink sink(file);
    for (const Case& c : cases) sink.LogEvent(c.name);
  }
  const std::time_t after = std::time(nullptr);
  if (saved_tz) {
    ::setenv("TZ", saved_tz->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();

  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object check below
    // instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(lines[i], nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(j.is_object());
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j.value("event", "?"), cases[i].parsed);
    const std::string time = j.value("time", "");
    ASSERT_TRUE(LooksLikeUtcMillis(time));
    std::tm tm{};
    // Parsing stops before the fraction, leaving whole seconds. That suits the comparison with
    // before, which has no fraction either.
    ASSERT_NE(::strptime(time.c_str(), "%Y-%m-%dT%H:%M:%S", &tm), nullptr);
    // timegm reads the fields as UTC whatever TZ says. A local stamp would be five hours ahead and
    // land about 18000 seconds beyond after.
    const std::time_t stamped = ::timegm(&tm);
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, after) << "the time must be UTC";
  }
  EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(AnalyticsTest, ReopeningAppendsInsteadOfTruncating) {
  const fs::path file = dir_ / "events.jsonl";
  // Each temporary sink is gone at the end of its statement, so the second one opens a file that
  // already has content.
  FileAnalyticsSink(file).LogEvent("first_session");
  FileAnalyticsSink(file).LogEvent("second_session");
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"event\":\"first_session\""), std::string::npos);
  EXPECT_NE(lines[1].find("\"event\":\"second_session\""), std::string::npos);
}

TEST_F(AnalyticsTest, ConcurrentEventsAreNeitherLostNorInterleaved) {
  constexpr int kThreads = 8;
  constexpr int kEvents = 400;
  const fs::path file = dir_ / "events.jsonl";
  RecordingAnalyticsSink recording;
  {
    FileAnalyticsSink sink(file);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      // t is captured by value because the loop goes on changing it while the thread runs.
      threads.emplace_back([&, t] {
        for (int i = 0; i < kEvents; ++i) {
          const std::string name = "t" + std::to_string(t) + " e" + std::to_string(i);
          sink.LogEvent(name);
          recording.LogEvent(name);
        }
      });
    }
    // All threads must finish before the block destroys the sink they write to and before either
    // record is checked.
    for (std::thread& th : threads) th.join();
  }

  // Every thread's events must appear, each exactly once and in that thread's order.
  auto check = [&](const std::vector<std::string>& names) {
    // next[t] is the event number expected from thread t. A lost, repeated or reordered event
    // breaks the equality below, and the final count catches events missing from the end.
    std::vector<int> next(kThreads, 0);
    for (const std::string& name : names) {
      // For "t3 e17" the text between the t and the space gives 3, and the text after " e" gives
      // 17.
      const int t = std::stoi(name.substr(1, name.find(' ') - 1));
      const int i = std::stoi(name.substr(name.find(" e") + 2));
      // A failed ASSERT leaves only this lambda, so the other record is still checked.
      ASSERT_EQ(i, next[t]) << name;
      ++next[t];
    }
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kEvents) << "thread " << t;
  };
  std::vector<std::string> from_file;
  for (const std::string& line : Lines(file)) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object()) << line;
    from_file.push_back(j.value("event", ""));
  }
  check(from_file);
  check(recording.Events());
}

TEST_F(AnalyticsTest, UnwritableFileIsReportedOnceAndNeverStopsTheGame) {
  const fs::path file = dir_ / "events.jsonl";
  fs::create_directories(file);  // a folder where the file should be
  FileAnalyticsSink sink(file);
  for (int i = 0; i < 5; ++i) sink.LogEvent("tap");
  const std::vector<std::string> lines = Log::Drain();
  // Five failed events make one log line, so a lasting fault does not flood the log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];

  // Removing the empty folder frees the path. The same sink object then has to try again at its
  // next event.
  fs::remove(file);
  sink.LogEvent("back_again");
  EXPECT_EQ(Lines(file).size(), 1u) << "once the path is usable, events are written again";
}

// A disk that fills in the middle of a line: the file size limit stands in for it, cutting
// the write short. Neither that line's part nor a line left torn by an earlier run may glue
// itself to the next event.
TEST_F(AnalyticsTest, ALineIsWrittenWholeOrNotAtAll) {
  const fs::path file = dir_ / "events.jsonl";
  {
    std::ofstream torn(file, std::ios::binary);
    // No newline is written, so the sink has to end this line before adding its own.
    torn << "{\"time\":\"2026-12-22T19:30:07.123Z\",\"ev";  // a run killed mid-line
  }
  FileAnalyticsSink sink(file);
  sink.LogEvent("first");
  const auto size = static_cast<rlim_t>(fs::file_size(file));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. While it is ignored, a write past the limit fails with an
  // error the sink can handle.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // Only the soft limit drops. The hard limit stays as it was, which lets the process raise the
  // soft one again afterwards.
  tight.rlim_cur = size + 20;  // room for part of the next line only
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  sink.LogEvent("cut_short");
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(static_cast<rlim_t>(fs::file_size(file)), size) << "the part that got in was taken back";
  EXPECT_EQ(Log::Drain().size(), 1u);
  sink.LogEvent("after");

  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  std::vector<std::string> events;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto j = nlohmann::json::parse(lines[i], nullptr, false);
    ASSERT_TRUE(j.is_object()) << lines[i];
    events.push_back(j.value("event", ""));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"first", "after"}));
}

TEST(RecordingAnalyticsSinkTest, DrainReturnsEventsInOrderAndForgetsThem) {
  RecordingAnalyticsSink sink;
  sink.LogEvent("a");
  sink.LogEvent("b");
  // Events leaves the record in place, which is why Drain can return the same two names right
  // after it.
  EXPECT_EQ(sink.Events(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(sink.Drain(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(sink.Events().empty());
  sink.LogEvent("c");
  EXPECT_EQ(sink.Drain(), std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace engine
