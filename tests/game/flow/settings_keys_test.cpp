/*
 * Checks how stored integers become game settings and back: difficulty, fog, sensitivity, graphics
 * quality, placement group and game-over scene. Tests that touch storage build their own
 * SettingsStore, so an unset key answers its default and no test sees another's writes. The
 * mapping functions answer an optional that is empty for values outside their table. The two
 * "take" functions also write the store, so the order of calls in their tests matters.
 */
#include "game/flow/settings_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/settings.h"

namespace morva::flow {
namespace {

TEST(SettingsKeys, FreshInstallReadsEveryDefault) {
  SettingsStore store;
  EXPECT_EQ(readDifficulty(store), Difficulty::Normal);
  EXPECT_EQ(dropdownIndexForStored(store.getInt(keys::kDifficulty)), 2);
  EXPECT_EQ(store.getInt(keys::kMusicOff), 0);  // music on
  EXPECT_EQ(store.getInt(keys::kFogOnOff), 0);
  EXPECT_EQ(store.getInt(keys::kTwoLocks), 0);
  EXPECT_EQ(store.getInt(keys::kNightmare), 0);
  EXPECT_EQ(qualityLevelForStored(store.getInt(keys::kGraphics)), 1);  // medium
  EXPECT_FLOAT_EQ(loadSensitivity(store), 150.0f);
}

TEST(SettingsKeys, DifficultyAndDropdownPositionsMapBothWays) {
  struct Case {
    int stored, dropdown;
  } cases[] = {{0, 2}, {1, 3}, {2, 1}, {3, 0}, {4, 4}};
  for (auto c : cases) {
    EXPECT_EQ(dropdownIndexForStored(c.stored), c.dropdown) << c.stored;
    EXPECT_EQ(storedForDropdownIndex(c.dropdown), c.stored) << c.dropdown;
  }
  // Positions and stored values both run from 0 to 4; anything outside is refused rather than
  // clamped. readDifficulty keeps the same rule for a 5 already in the store.
  EXPECT_FALSE(dropdownIndexForStored(5));
  EXPECT_FALSE(dropdownIndexForStored(-1));
  EXPECT_FALSE(storedForDropdownIndex(5));
  SettingsStore store;
  store.setInt(keys::kDifficulty, 5);
  EXPECT_FALSE(readDifficulty(store));
}

TEST(SettingsKeys, ExtremeThenNormalWritesFogOnExtremeOneThenZeroAndLeavesDarker) {
  SettingsStore store;
  // Fog is set to 1 beforehand because its default is 0: a write that wrongly cleared it would
  // otherwise go unnoticed.
  store.setInt(keys::kFogOnOff, 1);
  writeDifficulty(store, 3);
  EXPECT_EQ(store.getInt(keys::kFogOnExtreme), 1);
  writeDifficulty(store, 0);
  EXPECT_EQ(store.getInt(keys::kDifficulty), 0);
  EXPECT_EQ(store.getInt(keys::kFogOnExtreme), 0);
  EXPECT_EQ(store.getInt(keys::kFogOnOff), 1);
}

TEST(SettingsKeys, SensitivityIsStoredTruncated) {
  SettingsStore store;
  saveSensitivity(store, 87.6f);
  EXPECT_EQ(store.getInt(keys::kSensitivity), 87);
  EXPECT_FLOAT_EQ(loadSensitivity(store), 87.0f);
  // 149.9 becomes 149, which tells truncation from rounding; rounding would give 150, the same as
  // the default.
  saveSensitivity(store, 149.9f);
  EXPECT_EQ(store.getInt(keys::kSensitivity), 149);
  // A stored 0 means "never set": the default comes back.
  saveSensitivity(store, 0.4f);
  EXPECT_FLOAT_EQ(loadSensitivity(store), 150.0f);
}

// A slider's value beyond the int range must not reach the conversion, whose result would be
// undefined there.
TEST(SettingsKeys, ASensitivityBeyondTheIntRangeIsStoredAsTheNearestInt) {
  struct Case {
    float sensitivity;
    int stored;
  } cases[] = {{1e10f, INT_MAX},
               {-1e10f, INT_MIN},
               {std::numeric_limits<float>::infinity(), INT_MAX},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (auto c : cases) {
    SettingsStore store;
    saveSensitivity(store, c.sensitivity);
    EXPECT_EQ(store.getInt(keys::kSensitivity), c.stored) << c.sensitivity;
  }
}

TEST(SettingsKeys, QualityMapping) {
  struct Case {
    int stored, level;
  } cases[] = {{0, 1}, {1, 0}, {2, 2}};
  for (auto c : cases) {
    EXPECT_EQ(qualityLevelForStored(c.stored), c.level);
    EXPECT_EQ(storedForQualityLevel(c.level), c.stored);
  }
  EXPECT_FALSE(qualityLevelForStored(3));
  EXPECT_FALSE(qualityLevelForStored(-1));
}

TEST(SettingsKeys, PlacementGroupFirstTwoGamesShareThenAdvance) {
  SettingsStore store;
  Random random(42);
  // With no group stored, the first take draws one from 1 to 5 and the second repeats it. Only the
  // third moves on: 3, 3, 4, or 5, 5, 1.
  int first = *takePlacementGroup(store, random);
  ASSERT_GE(first, 1);
  ASSERT_LE(first, 5);
  EXPECT_EQ(*takePlacementGroup(store, random), first);
  EXPECT_EQ(*takePlacementGroup(store, random), first == 5 ? 1 : first + 1);
}

TEST(SettingsKeys, PlacementGroupWrapsAndIgnoresOutOfRange) {
  SettingsStore store;
  Random random(1);
  store.setInt(keys::kPlacementGroup, 5);
  // A stored group is handed out as it stands and its successor is written, so 5 leaves 1 behind.
  // The 6 yields nothing and stays in the store.
  EXPECT_EQ(takePlacementGroup(store, random), 5);
  EXPECT_EQ(store.getInt(keys::kPlacementGroup), 1);
  store.setInt(keys::kPlacementGroup, 6);
  EXPECT_FALSE(takePlacementGroup(store, random));
  EXPECT_EQ(store.getInt(keys::kPlacementGroup), 6);
}

TEST(SettingsKeys, FourLossesRotateTheGameOverScenesThenStartOver) {
  SettingsStore store;
  const char* expected[] = {"startEndScene4", "startEndScene3", "startEndScene2", "startEndScene",
                            "startEndScene4"};
  // Five takes over four scenes: the fifth shows the wrap back to the first name.
  for (const char* name : expected)
    EXPECT_STREQ(gameOverSceneName(*takeGameOverScene(store)), name);
  store.setInt(keys::kGameOverScene, 7);
  EXPECT_FALSE(takeGameOverScene(store));
  EXPECT_EQ(store.getInt(keys::kGameOverScene), 7);
}

}  // namespace
}  // namespace morva::flow
