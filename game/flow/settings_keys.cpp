/*
 * Turns the whole numbers kept in the settings store into values the game can use, and back. The
 * conversions work on their argument alone, while the read, load, write, save and take functions
 * work on the store they are given, so nothing is remembered here between calls. Most numbers out
 * of range come back as nothing, which leaves the choice to the caller; brightness is clamped
 * instead.
 */
#include "game/flow/settings_keys.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/settings.h"

namespace morva::flow {
namespace {
// Index = stored value, entry = dropdown position.
constexpr int kDropdownForStored[] = {2, 3, 1, 0, 4};
// Must match the length of the table above, since it bounds both the lookups in it and the check
// in readDifficulty.
constexpr int kDifficultyCount = 5;
}  // namespace

std::optional<int> dropdownIndexForStored(int stored) {
  if (stored < 0 || stored >= kDifficultyCount) return std::nullopt;
  return kDropdownForStored[stored];
}

// Searches the same table backwards, so the two directions cannot disagree: index 0 is found at
// stored value 3, extreme.
std::optional<int> storedForDropdownIndex(int index) {
  for (int stored = 0; stored < kDifficultyCount; ++stored)
    if (kDropdownForStored[stored] == index) return stored;
  return std::nullopt;
}

std::optional<Difficulty> readDifficulty(const SettingsStore& store) {
  int stored = store.getInt(keys::kDifficulty);
  if (stored < 0 || stored >= kDifficultyCount) return std::nullopt;
  return static_cast<Difficulty>(stored);
}

void writeDifficulty(SettingsStore& store, int stored) {
  store.setInt(keys::kDifficulty, stored);
  // Written on every change, so going from extreme to another difficulty also clears the fog flag.
  store.setInt(keys::kFogOnExtreme, stored == static_cast<int>(Difficulty::Extreme) ? 1 : 0);
}

float loadSensitivity(const SettingsStore& store) {
  int stored = store.getInt(keys::kSensitivity);
  return stored == 0 ? kDefaultSensitivity : static_cast<float>(stored);
}

void saveSensitivity(SettingsStore& store, float sensitivity) {
  store.setInt(keys::kSensitivity, truncatedToInt(sensitivity));
}

std::optional<int> qualityLevelForStored(int stored) {
  switch (stored) {
    case 0:
      return 1;
    case 1:
      return 0;
    case 2:
      return 2;
    default:
      return std::nullopt;
  }
}

std::optional<int> storedForQualityLevel(int level) {
  switch (level) {
    case 1:
      return 0;
    case 0:
      return 1;
    case 2:
      return 2;
    default:
      return std::nullopt;
  }
}

Color brightenedAmbient(const SettingsStore& store, Color sceneAmbient) {
  // The clamp keeps the factor between 0.4 and 1.6. Without it a stored -9 would give 1 - 1.08 =
  // -0.08, a negative light.
  int steps = std::clamp(store.getInt(keys::kBrightness), -kBrightnessSteps, kBrightnessSteps);
  float factor = 1 + kBrightnessPerStep * static_cast<float>(steps);
  return {sceneAmbient.r * factor, sceneAmbient.g * factor, sceneAmbient.b * factor,
          sceneAmbient.a};
}

std::optional<int> takePlacementGroup(SettingsStore& store, Random& random) {
  int stored = store.getInt(keys::kPlacementGroup);
  if (stored == 0) {
    // The upper end is exclusive, hence the + 1 to let group 5 be drawn.
    int group = random.range(1, kPlacementGroups + 1);
    store.setInt(keys::kPlacementGroup, group);
    return group;
  }
  if (stored < 1 || stored > kPlacementGroups) return std::nullopt;
  store.setInt(keys::kPlacementGroup, stored == kPlacementGroups ? 1 : stored + 1);
  return stored;
}

std::optional<GameOverScene> takeGameOverScene(SettingsStore& store) {
  int stored = store.getInt(keys::kGameOverScene);
  if (stored < 0 || stored > 3) return std::nullopt;
  // The remainder closes the circle: 0 stores 1, and 3 stores 0 again. The cast below relies on
  // the enumerators counting from 0 in declared order.
  store.setInt(keys::kGameOverScene, (stored + 1) % 4);
  return static_cast<GameOverScene>(stored);
}

const char* gameOverSceneName(GameOverScene scene) {
  switch (scene) {
    case GameOverScene::EndScene4:
      return "startEndScene4";
    case GameOverScene::EndScene3:
      return "startEndScene3";
    case GameOverScene::EndScene2:
      return "startEndScene2";
    case GameOverScene::EndScene:
      return "startEndScene";
  }
  return "";
}

}  // namespace morva::flow
