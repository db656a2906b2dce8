// Seeded random numbers: integer ranges exclude the maximum, float ranges include it.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace morva {
namespace {

// Draws from equal seeds must match one by one. A different seed may still match on a single draw
// by chance, so `differs` gathers evidence over 100 draws rather than demanding a mismatch each
// time.
TEST(Random, SameSeedGivesTheSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // `|=` does not short-circuit, so c draws on each pass and stays level with a and b.
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  // Both generators are 100 draws in by now; reseeding has to start them over. The two checks
  // below then draw in the same order from each.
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
  // The width is max - min: {10, 11} can give only 10, and {-100, -95} gives the five values -100
  // to -96.
  for (Case c : {Case{1, 6}, Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{-100, -95}}) {
    Random r(5);
    std::set<int> seen;
    // With at most six values to hit, 2000 draws leave practically no chance of missing one, and
    // the fixed seed makes the outcome repeat.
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
  // The width here is 4294967295, which does not fit in an int, so the range has to be worked out
  // in a wider or unsigned type.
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
    // The mean must lie within 2 % of the width from the middle: for -5..5 that is 0 ± 0.2. The
    // 1e-6 leaves some room when both ends are equal and the width is 0.
    EXPECT_NEAR(sum / 5000, (lo + hi) / 2, (hi - lo) * 0.02 + 1e-6) << c.min << ".." << c.max;
  }
}

// Wanders about at random and naps for random spells, writing down where it went.
class Wanderer : public Behaviour {
 public:
  const char* typeName() const override { return "Wanderer"; }
  void start() override { startSequence(napping()); }
  void update() override {
    auto& r = world().random();
    // A braced list is evaluated left to right, so x is drawn before z on every compiler, which a
    // repeatable run depends on.
    transform().translate({r.range(-1.0f, 1.0f), 0, r.range(-1.0f, 1.0f)});
  }
  Sequence napping() {
    for (;;) {
      co_await seconds(world().random().range(0.1f, 0.5f));
      Vec3 p = transform().position();
      trail->push_back(name() + " " + std::to_string(world().time().frameCount) + " " +
                       std::to_string(p.x) + " " + std::to_string(p.z));
      if (world().random().range(0, 4) == 0) world().destroy(&object());
    }
  }
  std::vector<std::string>* trail = nullptr;
};

std::vector<std::string> headlessRun(uint64_t seed) {
  // Declared before the world so that it outlives the Wanderers that point to it.
  std::vector<std::string> trail;
  World world;
  world.random().setSeed(seed);
  for (int i = 0; i < 5; ++i)
    world.create("w" + std::to_string(i))->addComponent<Wanderer>()->trail = &trail;
  for (int i = 0; i < 300; ++i) world.frame(1 / 60.0f);
  return trail;
}

TEST(Random, HeadlessRunsRepeatForTheSameSeed) {
  auto first = headlessRun(99);
  // Two empty trails would compare equal and prove nothing.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, headlessRun(99));
  EXPECT_NE(first, headlessRun(100));
}

}  // namespace
}  // namespace morva
