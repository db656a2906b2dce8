// Seeded random numbers: integer ranges exclude the maximum, float ranges include it.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/world.h"

namespace morva {
namespace {

TEST(Random, SameSeedGivesTheSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.setSeed(7);
  b.setSeed(7);
  EXPECT_EQ(a.next(), b.next());
  EXPECT_FLOAT_EQ(a.value(), b.value());
}

TEST(Random, WorldsWithTheSameSeedDrawAlike) {
  World one, two;
  one.random().setSeed(2024);
  two.random().setSeed(2024);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(one.random().range(1, 6), two.random().range(1, 6));
}

TEST(Random, IntegerRangeCoversMinUpToButNotIncludingMax) {
  struct Case {
    int min, max;
  };
  for (Case c : {Case{1, 6}, Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{-100, -95}}) {
    Random r(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
  }
}

TEST(Random, EmptyOrReversedIntegerRangeAnswersTheMinimum) {
  Random r(1);
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(9, 2), 9);
}

TEST(Random, FullIntegerSpanDoesNotOverflow) {
  Random r(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    int v = r.range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
  struct Case {
    float min, max;
  };
  for (Case c : {Case{0, 1}, Case{-5, 5}, Case{2.5f, 2.5f}, Case{10, 1}}) {
    Random r(11);
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
      float v = r.range(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      sum += v;
    }
    EXPECT_NEAR(sum / 5000, (lo + hi) / 2, (hi - lo) * 0.02 + 1e-6) << c.min << ".." << c.max;
  }
}

}  // namespace
}  // namespace morva
