/*
 * Checks a process-wide log that keeps lines in order until they are drained, writes keyed lines
 * once, drops the oldest lines when full and can echo to stderr. Its state is static, so the
 * fixture resets it before and after each test and turns echo off.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::Reset(); }
};

TEST_F(LogTest, DrainReturnsTextAsGivenInOrderThenEmpties) {
  Log::Info("first");
  Log::Warning("second: with [brackets]");
  Log::Error("");
  // The length 8 is given because the text holds a NUL; without it the string would end after
  // "nul".
  Log::Write(LogLevel::kInfo, std::string("nul\0byte", 8));
  EXPECT_EQ(Log::Drain(),
            (std::vector<std::string>{"first", "second: with [brackets]", "", std::string("nul\0byte", 8)}));
  EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(LogTest, OnceWritesEachKeyOnlyOnceUntilReset) {
  for (int frame = 0; frame < 3; ++frame) {
    Log::Once("missing-sprite", LogLevel::kError, "sprite cone.png is missing");
    // The key decides and not the text: three rounds with two keys give two lines, although both
    // texts are the same.
    Log::Once("missing-sound", LogLevel::kWarning, "sprite cone.png is missing");  // same text, other key
  }
  Log::Once("missing-sprite", LogLevel::kInfo, "a different line under a seen key");
  EXPECT_EQ(Log::Drain().size(), 2u);

  Log::Once("missing-sprite", LogLevel::kError, "again");
  EXPECT_TRUE(Log::Drain().empty()) << "draining must not forget once-keys";

  Log::Reset();
  Log::SetEcho(false);
  Log::Once("missing-sprite", LogLevel::kError, "after reset");
  EXPECT_EQ(Log::Drain(), std::vector<std::string>{"after reset"});
}

TEST_F(LogTest, KeepsOnlyTheNewestLinesWhenNobodyDrains) {
  const size_t extra = 5;
  for (size_t i = 0; i < Log::kMaxLines + extra; ++i) Log::Info("line " + std::to_string(i));
  const std::vector<std::string> lines = Log::Drain();
  ASSERT_EQ(lines.size(), Log::kMaxLines);
  EXPECT_EQ(lines.front(), "line " + std::to_string(extra));
  EXPECT_EQ(lines.back(), "line " + std::to_string(Log::kMaxLines + extra - 1));
}

TEST_F(LogTest, EchoesToStderrWithLevelTagOnlyWhenEnabled) {
  Log::SetEcho(true);
  ::testing::internal::CaptureStderr();
  Log::Info("hello");
  Log::Warning("careful");
  Log::Error("broken");
  // Echo goes off before the fourth line, so stderr gets three lines while Drain returns four.
  Log::SetEcho(false);
  Log::Info("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] hello\n[warning] careful\n[error] broken\n");
  EXPECT_EQ(Log::Drain().size(), 4u) << "a line not echoed is still kept";
}

TEST_F(LogTest, ConcurrentWritersLoseNoLineAndKeepEachThreadsOrder) {
  constexpr int kThreads = 8;
  // The 8 × 500 numbered lines and the single shared one, 4001 in all, must fit in Log::kMaxLines,
  // or the oldest would be dropped and the counts below would fail.
  constexpr int kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        Log::Info(std::to_string(t) + " " + std::to_string(i));
        Log::Once("shared", LogLevel::kWarning, "once");
      }
    });
  }
  for (std::thread& th : threads) th.join();

  // next[t] is the number due from thread t. Lines of different threads may mix freely, but a
  // lost, repeated or swapped line within one thread breaks the match.
  std::vector<int> next(kThreads, 0);
  int once_lines = 0;
  for (const std::string& line : Log::Drain()) {
    if (line == "once") {
      ++once_lines;
      continue;
    }
    const int t = std::stoi(line.substr(0, line.find(' ')));
    const int i = std::stoi(line.substr(line.find(' ') + 1));
    ASSERT_EQ(i, next[t]) << "thread " << t << " lines out of order";
    ++next[t];
  }
  EXPECT_EQ(once_lines, 1);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kLines) << "thread " << t;
}

}  // namespace
}  // namespace engine
