// The game's own recipes under assets/sounds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_library.h"

namespace morva {
namespace {

// These tests check the game's own clip library: that its recipes load without errors, that the
// names the game asks for exist, and that each clip turns into usable sound. The library is loaded
// once, on first use, and shared read-only by the tests, so they can run in any order.
const ClipLibrary& gameClips() {
  static const ClipLibrary clips = ClipLibrary::loadGameClips();
  return clips;
}

TEST(GameClips, AllRecipesLoad) {
  EXPECT_THAT(gameClips().errors(), ::testing::IsEmpty());
}

TEST(GameClips, EveryNameTheGameUsesIsThere) {
  for (const char* name :
       {"buttonclick",     "bearTrap",    "knappLjud",   "splashSound", "stepWood1",  "stepWood4",
        "stepWoodSticky1", "stepGravel1", "stepGravel4", "stepWater1",  "stepWater4", "playerLand",
        "playerFall",      "creak1",      "doorOpen",    "doorClose",   "doorRattle", "thud1",
        "click1",          "clock",       "laugh",       "menuMusic",   "huntTheme",  "ambience"})
    EXPECT_TRUE(gameClips().has(name)) << name;
  EXPECT_NEAR(gameClips().length("menuMusic"), 20, 2);
}

// Heard as sound: not silent, not clipped flat, nothing but real numbers.
TEST(GameClips, EveryClipSynthesizesToSomethingAudible) {
  for (const std::string& name : gameClips().names()) {
    const PcmClip* pcm = gameClips().pcm(name);
    // Stops the whole test at the first missing clip, because the lines below read through the
    // pointer.
    ASSERT_NE(pcm, nullptr) << name;
    EXPECT_NEAR(pcm->length(), gameClips().length(name), 1e-3f) << name;
    double sum = 0;
    size_t railed = 0;
    for (int16_t s : pcm->samples) {
      // Summed as double: a full-scale square is 32768 * 32768 = 1073741824, so two of them would
      // already overflow an int.
      sum += double(s) * s;
      if (std::abs(int(s)) >= 32767) ++railed;
    }
    // A clip without samples gives 0/0 here, and that NaN fails both comparisons below.
    double rms = std::sqrt(sum / double(pcm->samples.size())) / 32768.0;
    EXPECT_GT(rms, 0.005) << name << " is (nearly) silent";
    EXPECT_LT(double(railed) / double(pcm->samples.size()), 0.01) << name << " clips";
  }
}

}  // namespace
}  // namespace morva
