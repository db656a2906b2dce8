// The house's ambience loops, the night outside, the crickets, the forest behind the fence and
// the generator, and the volumes at the doors that fade them as the player walks through.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "game/ui/ambience_triggers.h"
#include "game/ui/background_sound.h"
#include "game/ui/generator_sound.h"
#include "game/ui/night_sounds.h"
#include "tests/game/ui/atmosphere_fixture.h"

namespace morva::testing {
namespace {

using game::backgroundSound;
using game::FadeNightSound;

// --- the house ambience

class Ambience : public Atmosphere {
 protected:
  backgroundSound* ambience(const std::string& name, float volume) {
    return holder<backgroundSound>(name, "ambience", volume);
  }
};

// The fade adds 0.3 a second, which is 0.006 in a frame of 0.02 s. Sixteen frames give 0.096 with
// the flag still up; the seventeenth would give 0.102, so the volume is held at 0.1 and fadeUp
// drops. The last second shows that nothing moves once the flag is down.
TEST_F(Ambience, FadesInFromSilenceToATenthInAThirdOfASecond) {
  auto* house = ambience("HouseAmbience", 0);
  house->fadeUp = true;
  runFor(0.32);
  EXPECT_NEAR(volumeOf(*house), 0.096f, 1e-4f);
  EXPECT_TRUE(house->fadeUp);
  runFor(0.02);
  EXPECT_FLOAT_EQ(volumeOf(*house), 0.1f);
  EXPECT_FALSE(house->fadeUp);
  runFor(1);
  EXPECT_FLOAT_EQ(volumeOf(*house), 0.1f);
}

TEST_F(Ambience, NeverPlaysLouderThanATenth) {
  auto* house = ambience("HouseAmbience", 0.5f);
  house->fadeUp = true;
  // One frame is enough: 0.5 is already past the ceiling, so the first step pulls it down to 0.1
  // and ends the fade.
  frames(1);
  EXPECT_FLOAT_EQ(volumeOf(*house), 0.1f);
  EXPECT_FALSE(house->fadeUp);
}

// The same 0.3 a second downwards: sixteen frames leave 0.1 - 0.096 = 0.004, and the seventeenth
// would pass zero, so the volume stops at exactly zero and fadeDown is cleared.
TEST_F(Ambience, FadesOutToSilenceInAThirdOfASecond) {
  auto* yard = ambience("YardAmbience", 0.1f);
  yard->fadeDown = true;
  runFor(0.32);
  EXPECT_GT(volumeOf(*yard), 0.0f);
  EXPECT_TRUE(yard->fadeDown);
  runFor(0.02);
  EXPECT_EQ(volumeOf(*yard), 0.0f);
  EXPECT_FALSE(yard->fadeDown);
}

TEST_F(Ambience, AFadeUpWinsOverAFadeDownAskedInTheSameFrame) {
  auto* house = ambience("HouseAmbience", 0.05f);
  house->fadeDown = true;
  house->fadeUp = true;
  // With both flags up, this frame drops fadeDown and keeps fadeUp. From 0.05 the ceiling is 0.05
  // / 0.3, about 0.17 s, away, so the 0.4 s below is ample.
  frames(1);
  EXPECT_FALSE(house->fadeDown);
  EXPECT_TRUE(house->fadeUp);
  runFor(0.4);
  EXPECT_FLOAT_EQ(volumeOf(*house), 0.1f);
}

TEST_F(Ambience, TheButtonClickPlaysOverTheLoop) {
  auto* house = ambience("HouseAmbience", 0.1f);
  house->knappLjud.name = "knappLjud";
  frames(1);
  house->buttonClick();
  ASSERT_EQ(audio().playCount("knappLjud"), 1u);
  EXPECT_TRUE(audio().plays().back().oneShot);
}

// --- the volumes at the doors

TEST_F(Ambience, WalkingThroughADoorCrossFadesFromTheAmbienceLeftToTheOneEntered) {
  auto* house = ambience("HouseAmbience", 0.1f);
  auto* yard = ambience("YardAmbience", 0);
  auto* door = world().create("fadeBGsoundsBackDoor")->addComponent<game::fadeBGsounds>();
  // Sound1 is the ambience being left and fades down, Sound2 the one being entered and fades up;
  // swapping them would reverse the door.
  door->Sound1.reset(&house->object());
  door->Sound2.reset(&yard->object());
  frames(1);
  door->onTriggerEnter(body("Morva", "morva"));
  runFor(0.5);
  EXPECT_FLOAT_EQ(volumeOf(*house), 0.1f);  // only the player is heard walking through

  door->onTriggerEnter(body("Player", "Player"));
  runFor(0.34);
  EXPECT_EQ(volumeOf(*house), 0.0f);
  EXPECT_FLOAT_EQ(volumeOf(*yard), 0.1f);
}

TEST_F(Ambience, TheHoleHeFallsThroughAlsoSetsUpHisLanding) {
  auto* house = ambience("HouseAmbience", 0.1f);
  auto* cellar = ambience("CellarAmbience", 0);
  Object* landing = world().create("playerLandBR");
  landing->setActive(false);
  auto* hole = world().create("fadeBGsoundsBR")->addComponent<game::fadeBGsoundsBR>();
  hole->Sound1.reset(&house->object());
  hole->Sound2.reset(&cellar->object());
  hole->landSoundTrigger.reset(landing);
  frames(1);
  hole->onTriggerEnter(body("Morva", "morva"));
  EXPECT_FALSE(landing->activeSelf());
  hole->onTriggerEnter(body("Player", "Player"));
  // No frame has run since the entry: the landing and both flags are set inside onTriggerEnter
  // itself, and the volumes only follow in later frames.
  EXPECT_TRUE(landing->activeSelf());
  EXPECT_TRUE(house->fadeDown);
  EXPECT_TRUE(cellar->fadeUp);
}

// Two cases at once: an object with an audio source but no backgroundSound, and an empty
// reference. The volume has to pass over both.
TEST_F(Ambience, AVolumeWhoseSoundsAreNotAmbiencesLeavesThemAlone) {
  Object* plain = world().create("NotAnAmbience");
  plain->addComponent<AudioSource>()->setVolume(0.1f);
  auto* door = world().create("fadeBGsoundsWindow")->addComponent<game::fadeBGsounds>();
  door->Sound1.reset(plain);  // Sound2 left empty
  frames(1);
  door->onTriggerEnter(body("Player", "Player"));
  runFor(0.5);
  EXPECT_FLOAT_EQ(plain->getComponent<AudioSource>()->volume(), 0.1f);
}

// --- the night outside

class NightSound : public Atmosphere {
 protected:
  void SetUp() override {
    Atmosphere::SetUp();
    night = holder<FadeNightSound>("NightSound", "nightAmbience", 0);
    frames(1);
  }
  void atOutdoorLevel() {
    // The opening rise takes eight seconds, and the extra 0.1 s leaves room for rounding. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    runFor(8.1);
    ASSERT_FLOAT_EQ(volumeOf(*night), 0.4f);
  }
  // The quietest it gets over `seconds`.
  float lowestOver(double seconds) {
    // Starts above both levels, 0.4 and 0.15, so the first frame's volume replaces it.
    float lowest = 1;
    double until = world().time().time + seconds;
    // The small tolerance keeps a rounding error in the summed time from adding a frame. The
    // volume is read after each frame, so even a dip of a single frame is caught.
    while (world().time().time < until - 1e-6) {
      frames(1);
      lowest = std::min(lowest, volumeOf(*night));
    }
    return lowest;
  }
  FadeNightSound* night = nullptr;
};

// A rise of 0.4 in eight seconds is 0.05 a second, or 0.001 a frame. SetUp has already run one
// frame, hence a check for below 0.01 and not for exactly zero.
TEST_F(NightSound, StartsSilentAndRisesToItsOutdoorLevelInEightSeconds) {
  EXPECT_TRUE(night->gameStart);
  EXPECT_LT(volumeOf(*night), 0.01f);
  runFor(7.9);
  EXPECT_LT(volumeOf(*night), 0.4f);
  EXPECT_TRUE(night->gameStart);
  runFor(0.2);
  EXPECT_FLOAT_EQ(volumeOf(*night), 0.4f);
  EXPECT_FALSE(night->gameStart);
}

// The drop of 0.25 ends between 0.6 and 0.66 s, so it runs at about 0.4 a second, far quicker than
// the opening rise. A second fadeDown at the indoor level must not dip under 0.15 even briefly,
// which a check at the end alone would miss.
TEST_F(NightSound, GoingInsideBringsItDownToItsIndoorLevelAndNeverBelow) {
  atOutdoorLevel();
  night->fadeDown();
  runFor(0.6);
  EXPECT_GT(volumeOf(*night), 0.15f);
  EXPECT_TRUE(night->soundLow);
  runFor(0.06);
  EXPECT_FLOAT_EQ(volumeOf(*night), 0.15f);
  EXPECT_FALSE(night->soundLow);
  EXPECT_FLOAT_EQ(lowestOver(10), 0.15f);
  night->fadeDown();  // in again through the other door
  EXPECT_FLOAT_EQ(lowestOver(2), 0.15f);
}

TEST_F(NightSound, GoingOutBringsItBackUp) {
  atOutdoorLevel();
  night->fadeDown();
  runFor(1);
  night->fadeUp();
  runFor(0.6);
  EXPECT_LT(volumeOf(*night), 0.4f);
  EXPECT_TRUE(night->soundHigh);
  runFor(0.06);
  EXPECT_FLOAT_EQ(volumeOf(*night), 0.4f);
  EXPECT_FALSE(night->soundHigh);
}

TEST_F(NightSound, GoingInWinsOverGoingOutAskedInTheSameFrame) {
  atOutdoorLevel();
  night->fadeUp();
  night->fadeDown();
  // Both requests were made before this frame, so it has to choose: soundHigh is dropped and the
  // volume goes on down to 0.15.
  frames(1);
  EXPECT_FALSE(night->soundHigh);
  runFor(1);
  EXPECT_FLOAT_EQ(volumeOf(*night), 0.15f);
}

TEST_F(NightSound, TheVolumesAtTheDoorsTurnItUpOutsideAndDownInside) {
  atOutdoorLevel();
  auto* inside =
      world().create("TriggerNightSoundLowBackDoor")->addComponent<game::TriggerNightSoundLow>();
  auto* outside =
      world().create("TriggerNightSoundHighBackDoor")->addComponent<game::TriggerNightSoundHigh>();
  inside->nightSoundHolder.reset(&night->object());
  outside->nightSoundHolder.reset(&night->object());
  frames(1);
  inside->onTriggerEnter(body("Morva", "morva"));
  EXPECT_FALSE(night->soundLow);
  inside->onTriggerEnter(body("Player", "Player"));
  runFor(1);
  EXPECT_FLOAT_EQ(volumeOf(*night), 0.15f);
  outside->onTriggerEnter(body("Morva2", "morva"));
  EXPECT_FALSE(night->soundHigh);
  outside->onTriggerEnter(body("Player2", "Player"));
  runFor(1);
  EXPECT_FLOAT_EQ(volumeOf(*night), 0.4f);
}

TEST_F(NightSound, StopAudioStopsIt) {
  sourceOf(*night).play();
  frames(1);
  // Without this check the test would also pass on a source that never played.
  ASSERT_TRUE(sourceOf(*night).isPlaying());
  night->stopAudio();
  frames(1);
  EXPECT_FALSE(sourceOf(*night).isPlaying());
}

// --- the crickets

TEST_F(Atmosphere, TheCricketsJoinInSevenSecondsAfterTheStartAndRiseToFull) {
  auto* crickets = holder<game::fadecrickers>("Crickets", "crickets", 0);
  // This stops a frame short of seven seconds, so it is still silent; by 7.08 s startFade is up
  // and the volume has moved. Five seconds more take it from near zero to 1, so it gains roughly
  // 0.2 a second or more.
  runFor(6.98);
  EXPECT_EQ(volumeOf(*crickets), 0.0f);
  EXPECT_FALSE(crickets->startFade);
  runFor(0.1);
  EXPECT_TRUE(crickets->startFade);
  EXPECT_GT(volumeOf(*crickets), 0.0f);
  runFor(5);
  EXPECT_FLOAT_EQ(volumeOf(*crickets), 1.0f);
}

// --- the forest behind the fence

class ForestSound : public Atmosphere {
 protected:
  void SetUp() override {
    Atmosphere::SetUp();
    forest = world().create("ForestSound");
    forest->setActive(false);
    fence = world().create("triggerForestSound")->addComponent<game::triggerForestSound>();
    fence->soundHolder.reset(forest);
    player = &body("Player", "Player");
    frames(1);
  }
  Object* forest = nullptr;
  game::triggerForestSound* fence = nullptr;
  Collider* player = nullptr;
};

TEST_F(ForestSound, SoundsForHalfAMinuteAfterThePlayerComesNear) {
  fence->onTriggerEnter(body("Morva", "morva"));
  EXPECT_FALSE(forest->activeSelf());
  fence->onTriggerEnter(*player);
  EXPECT_TRUE(forest->activeSelf());
  runFor(29.9);
  EXPECT_TRUE(forest->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(forest->activeSelf());
}

TEST_F(ForestSound, ASecondVisitWithinHalfAMinuteEndsItWithTheFirstOnesTime) {
  fence->onTriggerEnter(*player);
  runFor(10);
  fence->onTriggerEnter(*player);
  runFor(19.9);
  EXPECT_TRUE(forest->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(forest->activeSelf());
  // The first visit ended the sound at 30 s although the second came at 10 s. By now 45.1 s have
  // passed, beyond the 40 s at which the second visit's own half minute would end, and the forest
  // is still off.
  runFor(15);
  EXPECT_FALSE(forest->activeSelf());
  fence->onTriggerEnter(*player);  // and a later visit brings it back
  EXPECT_TRUE(forest->activeSelf());
}

// --- the generator

TEST_F(Atmosphere, TheGeneratorStartsUpThenRunsTwoSecondsLater) {
  auto* generator = holder<game::generatorSound>("Generator", "generatorRun", 1);
  generator->generatorStart.name = "generatorStart";
  generator->generatorRun.name = "generatorRun";
  frames(1);
  // The start-up sound comes in the call itself; the running sound is held back and starts between
  // 1.9 and 2.1 s later.
  generator->startGen();
  EXPECT_EQ(audio().playCount("generatorStart"), 1u);
  runFor(1.9);
  EXPECT_EQ(audio().playCount("generatorRun"), 0u);
  runFor(0.2);
  EXPECT_EQ(audio().playCount("generatorRun"), 1u);
  EXPECT_TRUE(sourceOf(*generator).isPlaying());
}

}  // namespace
}  // namespace morva::testing
