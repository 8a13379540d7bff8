#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// A mixed run of every kind of draw, so a change in any of them shows.
std::vector<double> Draws(Random& random, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(random.Range(0, 1000));
    out.push_back(random.Range(-2.5f, 7.5f));
    out.push_back(random.Value());
  }
  return out;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndReseedRestartsIt) {
  Random a(1234), b(1234), other(1235);
  const std::vector<double> first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  EXPECT_NE(first, Draws(other, 50));
  a.Reseed(1234);
  EXPECT_EQ(first, Draws(a, 50));
}

// Pinned values: a seed saved with a level or a bug report must replay the same on every
// build and platform, so the mapping from the generator to ranges may not drift.
TEST(RandomTest, SequenceForAFixedSeedNeverChanges) {
  Random random(42);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35, 20, 24}));
  // std::mt19937's 10000th output for the default seed is fixed by the C++ standard.
  Random standard(5489);
  for (int i = 0; i < 9999; ++i) standard.Range(INT_MIN, INT_MAX);
  EXPECT_EQ(standard.Range(INT_MIN, INT_MAX), static_cast<int>(static_cast<int64_t>(INT_MIN) + 4123659995ll));
}

struct IntRangeCase {
  int min, max_exclusive;
};

TEST(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
  const IntRangeCase cases[] = {{0, 1}, {0, 10}, {-5, 5}, {-3, -1}, {INT_MIN, INT_MIN + 3},
                                {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MAX}, {-1000000, 1000000}};
  Random random(7);
  for (const IntRangeCase& c : cases) {
    const int64_t width = static_cast<int64_t>(c.max_exclusive) - c.min;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(c.min, c.max_exclusive);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max_exclusive;
      ASSERT_LT(v, c.max_exclusive) << c.min << ".." << c.max_exclusive;
      seen.insert(v);
    }
    if (width <= 10) {
      EXPECT_EQ(static_cast<int64_t>(seen.size()), width) << c.min << ".." << c.max_exclusive;
    } else {
      EXPECT_GT(seen.size(), 1900u) << "wide range draws should rarely repeat";
    }
  }
}

// A width of 3 * 2^30 is where plain "draw % width" goes wrong worst: the lowest third of the
// range would come up half the time instead of a third.
TEST(RandomTest, WideRangesHaveNoModuloBias) {
  Random random(3);
  const int min = INT_MIN;
  const int max_exclusive = static_cast<int>(static_cast<int64_t>(INT_MIN) + 3 * (int64_t{1} << 30));
  const int first_third_end = static_cast<int>(static_cast<int64_t>(INT_MIN) + (int64_t{1} << 30));
  constexpr int kDraws = 6000;
  int in_first_third = 0;
  for (int i = 0; i < kDraws; ++i) in_first_third += random.Range(min, max_exclusive) < first_third_end;
  EXPECT_NEAR(static_cast<double>(in_first_third) / kDraws, 1.0 / 3, 0.03);
}

TEST(RandomTest, EmptyOrBackwardRangesReturnMin) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -3), 5);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(random.Range(3.0f, -1.0f), 3.0f);
  EXPECT_EQ(random.Range(1.0f, NAN), 1.0f);
}

TEST(RandomTest, FloatsStayInsideTheirClosedRangeAndSpreadAcrossIt) {
  Random random(99);
  double sum = 0;
  float lowest = 1, highest = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    sum += v;
    const float r = random.Range(-0.1f, 0.3f);
    ASSERT_GE(r, -0.1f);
    ASSERT_LE(r, 0.3f);
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace engine
