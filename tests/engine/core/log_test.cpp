// The debug log: lines reach the sink from a level up and the recent ones are kept.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

namespace morva {
namespace {

TEST(Log, PassesLinesAtOrAboveTheMinimumLevelToTheSink) {
  Log log;
  std::vector<std::pair<Log::Level, std::string>> sunk;
  // The lambda stores into a local by reference, so the log must not write after sunk is gone;
  // both end with the test.
  log.setSink([&](Log::Level level, const std::string& line) { sunk.emplace_back(level, line); });
  log.debug("Plyaer near");
  log.info("scene loaded");
  log.warning("odd");
  log.error("broken");
  // With no level set, the debug line is held back and the other three pass.
  ASSERT_EQ(sunk.size(), 3u);
  EXPECT_EQ(sunk[0].first, Log::Level::Info);
  EXPECT_EQ(sunk[2].second, "broken");
  log.setMinimumLevel(Log::Level::Debug);
  log.debug("Plyaer near");
  EXPECT_EQ(sunk.size(), 4u);
}

TEST(Log, KeepsRecentLinesOfEveryLevelForLookups) {
  Log log;
  // With no sink the lines are still kept, debug ones included, whatever the minimum level.
  log.setSink(nullptr);
  log.debug("Plyaer near");
  log.error("scene \"Scene\" could not be loaded");
  EXPECT_TRUE(log.contains("Plyaer near"));
  EXPECT_TRUE(log.contains("could not"));
  // The lookup matches text exactly as logged, so the correct spelling is not found.
  EXPECT_FALSE(log.contains("Player near"));
  log.clearRecent();
  EXPECT_FALSE(log.contains("Plyaer"));
}

TEST(Log, ForgetsTheOldestLinesBeyondItsMemory) {
  Log log;
  log.setSink(nullptr);
  log.info("first");
  // Makes 10001 lines in all, one more than the most that may be kept, so "first" must be gone.
  for (int i = 0; i < 10000; ++i) log.info("line " + std::to_string(i));
  EXPECT_FALSE(log.contains("first"));
  EXPECT_TRUE(log.contains("line 9999"));
  EXPECT_LE(log.recent().size(), 10000u);
  EXPECT_EQ(log.recent().back(), "line 9999");
}

}  // namespace
}  // namespace morva
