// The queue that carries SDK callbacks to the main loop.
#include "platform/ads/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace ads {
namespace {

// Drives one queue per test by hand: tasks go in from another thread, from inside a running task
// or after closing, and captured locals show what ran. The number that Drain returns is checked
// beside the effects.
TEST(MainThreadQueue, RunsWhatOtherThreadsPostedInOrderOnlyWhenDrained) {
  MainThreadQueue queue;
  std::string order;
  std::thread poster([&] {
    for (char c : std::string("abc")) queue.Post([&order, c] { order += c; });
  });
  // Once joined, all three posts are in, so an empty string proves that posting alone runs
  // nothing.
  poster.join();
  EXPECT_EQ(order, "");
  queue.Post([&] { queue.Post([&] { order += 'e'; }); order += 'd'; });
  // Four counts a, b, c and the outer task, not the one posted during the drain.
  EXPECT_EQ(queue.Drain(), 4u);
  EXPECT_EQ(order, "abcd") << "what a task posts waits for the next drain";
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(order, "abcde");
}

TEST(MainThreadQueue, ATaskThatThrowsLeavesTheRestQueued) {
  MainThreadQueue queue;
  int ran = 0;
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] { ++ran; });
  EXPECT_THROW(queue.Drain(), std::runtime_error);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, ClosingDropsPendingAndLaterTasks) {
  MainThreadQueue queue;
  auto token = std::make_shared<int>(0);
  bool ran = false;
  queue.Post([&ran, token] { ran = true; });
  queue.Close();
  queue.Post([&ran, token] { ran = true; });
  EXPECT_EQ(token.use_count(), 1) << "dropped tasks release what they hold";
  EXPECT_EQ(queue.Drain(), 0u);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace ads
