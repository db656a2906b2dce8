#pragma once
// Every key the game keeps in the settings store, and the small rules that go with them.
// There is no settings object in memory: readers ask the store when they need a value.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace morva {
class SettingsStore;
class Random;
}  // namespace morva

namespace morva::keys {

inline constexpr const char* kDifficulty = "DiffData";
inline constexpr const char* kFogOnExtreme = "fogOnExtreme";
inline constexpr const char* kFogOnOff = "fogOnOff";
inline constexpr const char* kTwoLocks = "twoLocksOnOff";
inline constexpr const char* kNightmare = "NightMareOnOff";
inline constexpr const char* kMusicOff = "musikOnOff";  // 0 = music on
inline constexpr const char* kSensitivity = "slideData";
inline constexpr const char* kGraphics = "graphSettings";
inline constexpr const char* kPlacementGroup = "randomNR";
inline constexpr const char* kGameOverScene = "DiffGOsceneData";
inline constexpr const char* kTeddyInPlace = "teddyInPlace";
inline constexpr const char* kShowAds = "showads";
inline constexpr const char* kAdsOn = "ADSon";

// Comfort and access options. Each reads 0 when never set, which is the game as it has always
// played: nothing inverted, the head bobs, neutral brightness, the usual HUD, the stick on the
// left, no captions.
inline constexpr const char* kInvertLook = "invertLook";      // 1 = pushing up looks down
inline constexpr const char* kHeadBobOff = "headBobOff";      // 1 = the view does not bob
inline constexpr const char* kBrightness = "brightness";      // -5 darker .. 0 .. 5 brighter
inline constexpr const char* kLargeHud = "largeHud";          // 1 = bigger buttons and texts
inline constexpr const char* kStickOnRight = "stickOnRight";  // 1 = left-handed layout
inline constexpr const char* kCaptions = "captions";          // 1 = sounds shown as text

}  // namespace morva::keys

namespace morva::flow {

// Stored difficulty values; the numbers are fixed by what players already have stored.
enum class Difficulty { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };

// The dropdown lists extreme, hard, normal, easy, practice.
std::optional<int> dropdownIndexForStored(int stored);
std::optional<int> storedForDropdownIndex(int index);
// Reads "DiffData"; nothing for a value outside 0..4.
std::optional<Difficulty> readDifficulty(const SettingsStore& store);
// Writes "DiffData" and right after it "fogOnExtreme" (1 only for extreme).
void writeDifficulty(SettingsStore& store, int stored);

inline constexpr float kDefaultSensitivity = 150.0f;
// "slideData", with 0 meaning the default of 150.
float loadSensitivity(const SettingsStore& store);
// Stored as a whole number, truncated toward zero; beyond the int range the nearest int.
void saveSensitivity(SettingsStore& store, float sensitivity);

// Engine quality level for a stored "graphSettings" value (0 medium, 1 low, 2 high).
std::optional<int> qualityLevelForStored(int stored);
std::optional<int> storedForQualityLevel(int level);

// The brightness steps either side of neutral, and the light one step adds or takes away.
inline constexpr int kBrightnessSteps = 5;
inline constexpr float kBrightnessPerStep = 0.12f;
// The ambient light to use for a scene's own at the stored brightness: a share more or less of
// each colour channel, never below black. Alpha is kept.
Color brightenedAmbient(const SettingsStore& store, Color sceneAmbient);

inline constexpr int kPlacementGroups = 5;
// The placement group for a new game, advancing "randomNR": a first game draws 1..5 and stores
// it, so the first two games share a group; later games take the stored group and store the
// next one (5 is followed by 1). A stored value outside 0..5 lays out nothing and is left alone.
std::optional<int> takePlacementGroup(SettingsStore& store, Random& random);

// The four game-over sequences, in the order the rotation plays them.
enum class GameOverScene { EndScene4, EndScene3, EndScene2, EndScene };
// Which game-over sequence comes next, advancing "DiffGOsceneData" before it starts.
std::optional<GameOverScene> takeGameOverScene(SettingsStore& store);
const char* gameOverSceneName(GameOverScene scene);

}  // namespace morva::flow
