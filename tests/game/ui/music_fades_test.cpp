// The hunt music and the teddy music: how fast they rise while Morva hunts or is provoked,
// how fast a capture, a strike or her knock-out silences them, and how they die away on their
// own; and the music switch, which silences what it is on and remembers it.

#include "game/ui/music_fades.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "game/flow/settings_keys.h"
#include "game/ui/background_sound.h"
#include "game/ui/music_switch.h"
#include "game/ui/play_music.h"
#include "tests/game/ui/atmosphere_fixture.h"

namespace morva::testing {
namespace {

using game::fadeUpDownMorvaHunt;
using game::fadeUpDownTeddyMusic;

class HuntMusic : public Atmosphere {
 protected:
  void SetUp() override {
    Atmosphere::SetUp();
    hunt = holder<fadeUpDownMorvaHunt>("MorvaHuntMusicHolder", "huntTheme", 0);
    frames(1);
  }
  // She has hunted long enough for the music to have risen all the way.
  void huntAtFullVolume() {
    hunt->startFade = true;
    runFor(3.6);
    ASSERT_FLOAT_EQ(volumeOf(*hunt), 0.7f);
  }
  bool sounding() { return sourceOf(*hunt).isPlaying(); }

  fadeUpDownMorvaHunt* hunt = nullptr;
};

TEST_F(HuntMusic, RisesFromSilenceToItsFullVolumeInAboutThreeAndAHalfSeconds) {
  EXPECT_FALSE(sounding());  // nobody asked for it: it waits stopped
  hunt->startFade = true;
  frames(1);
  EXPECT_TRUE(sounding());
  EXPECT_TRUE(hunt->startMusic);
  runFor(3.4 - 0.02);
  EXPECT_LT(volumeOf(*hunt), 0.7f);
  EXPECT_FALSE(hunt->musicOn);
  runFor(0.2);
  EXPECT_FLOAT_EQ(volumeOf(*hunt), 0.7f);
  EXPECT_TRUE(hunt->musicOn);
  runFor(2);
  EXPECT_FLOAT_EQ(volumeOf(*hunt), 0.7f);  // and stays there while she hunts
  // Started once for the whole rise, never restarted on the way up.
  EXPECT_EQ(audio().playCount("huntTheme"), 1u);
}

// What silences the music once she has him, how soon, and which of her flags it drops.
struct Silencing {
  const char* what;
  bool strike, knockedOut;
  double stillHeardAt, silentBy;
};
void PrintTo(const Silencing& c, std::ostream* os) {
  *os << c.what;
}

class HuntMusicSilenced : public HuntMusic, public ::testing::WithParamInterface<Silencing> {};

TEST_P(HuntMusicSilenced, FallsSilentInItsTimeAndStaysSo) {
  const Silencing& c = GetParam();
  huntAtFullVolume();
  hunt->playerCaught = !c.knockedOut;
  hunt->morvaSmackPlayer = c.strike;
  hunt->morvaDead = c.knockedOut;
  runFor(c.stillHeardAt);
  EXPECT_GT(volumeOf(*hunt), 0.0f);
  EXPECT_TRUE(sounding());
  EXPECT_FALSE(hunt->musicOn);
  runFor(c.silentBy - c.stillHeardAt);
  EXPECT_EQ(volumeOf(*hunt), 0.0f);
  EXPECT_FALSE(sounding());
  EXPECT_FALSE(hunt->playerCaught);
  EXPECT_FALSE(hunt->morvaSmackPlayer);
  EXPECT_FALSE(hunt->morvaDead);
  // The hunt she was on is over: the music does not rise again by itself.
  EXPECT_FALSE(hunt->startFade);
  runFor(2);
  EXPECT_EQ(volumeOf(*hunt), 0.0f);
  EXPECT_FALSE(sounding());
}

INSTANTIATE_TEST_SUITE_P(Cases, HuntMusicSilenced,
                         ::testing::Values(Silencing{"Strike", true, false, 0.6, 0.7},
                                           Silencing{"PlainCapture", false, false, 13.9, 14.1},
                                           Silencing{"KnockedOut", false, true, 13.9, 14.1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HuntMusic, ACaptureSilencesItEvenWhileTheHuntGoesOn) {
  huntAtFullVolume();
  hunt->playerCaught = true;
  runFor(1);
  // startFade is still set by her, but the capture comes first.
  EXPECT_NEAR(volumeOf(*hunt), 0.65f, 0.002f);
}

TEST_F(HuntMusic, DiesAwayInSevenSecondsOnceTheHuntEnds) {
  huntAtFullVolume();
  hunt->startFade = false;
  runFor(6.9);
  EXPECT_GT(volumeOf(*hunt), 0.0f);
  EXPECT_TRUE(sounding());
  runFor(0.2);
  EXPECT_EQ(volumeOf(*hunt), 0.0f);
  EXPECT_FALSE(sounding());
}

TEST_F(HuntMusic, ANewHuntWhileItDiesAwayRisesFromWhereItFell) {
  huntAtFullVolume();
  hunt->startFade = false;
  runFor(3);  // down to 0.4
  hunt->startFade = true;
  frames(1);
  EXPECT_NEAR(volumeOf(*hunt), 0.404f, 0.002f);
  EXPECT_TRUE(sounding());
  runFor(1.5);
  EXPECT_FLOAT_EQ(volumeOf(*hunt), 0.7f);
}

TEST_F(HuntMusic, AHolderWithoutItsSoundKeepsItsFlags) {
  auto* silent = world().create("NoSource")->addComponent<fadeUpDownMorvaHunt>();
  silent->playerCaught = silent->startFade = true;
  runFor(20);
  EXPECT_TRUE(silent->playerCaught);
  EXPECT_TRUE(silent->startFade);
}

class TeddyMusic : public Atmosphere {
 protected:
  void SetUp() override {
    Atmosphere::SetUp();
    teddy = holder<fadeUpDownTeddyMusic>("teddyMusicHolder", "teddyMusic", 0);
    frames(1);
  }
  fadeUpDownTeddyMusic* teddy = nullptr;
};

TEST_F(TeddyMusic, RisesWhileSheIsProvokedAndDiesAwayAfter) {
  teddy->startFade = true;
  runFor(3.4);
  EXPECT_LT(volumeOf(*teddy), 0.7f);
  runFor(0.2);
  EXPECT_FLOAT_EQ(volumeOf(*teddy), 0.7f);
  EXPECT_TRUE(teddy->musicOn);
  EXPECT_EQ(audio().playCount("teddyMusic"), 1u);
  teddy->startFade = false;
  runFor(6.9);
  EXPECT_GT(volumeOf(*teddy), 0.0f);
  runFor(0.2);
  EXPECT_EQ(volumeOf(*teddy), 0.0f);
  EXPECT_FALSE(sourceOf(*teddy).isPlaying());
}

TEST_F(TeddyMusic, ACaptureSilencesItInFourteenSeconds) {
  teddy->startFade = true;
  runFor(3.6);
  teddy->playerCaught = true;
  runFor(13.9);
  EXPECT_GT(volumeOf(*teddy), 0.0f);
  EXPECT_TRUE(teddy->startFade);
  runFor(0.2);
  EXPECT_EQ(volumeOf(*teddy), 0.0f);
  EXPECT_FALSE(sourceOf(*teddy).isPlaying());
  EXPECT_FALSE(teddy->playerCaught);
  EXPECT_FALSE(teddy->startFade);
}

// --- in the house

// The house's own holders answer their flags: the morning's ambience, and the hunt and teddy
// music Morva asks for.
TEST_F(Atmosphere, TheHousesTracksRiseWhenAskedFor) {
  load("Scene");
  frames(1);
  auto* house = object("HouseAmbience").getComponent<game::backgroundSound>();
  auto* hunt = object("MorvaHuntMusicHolder").getComponent<fadeUpDownMorvaHunt>();
  auto* teddy = object("teddyMusicHolder").getComponent<fadeUpDownTeddyMusic>();
  ASSERT_TRUE(house && hunt && teddy);
  hunt->startFade = teddy->startFade = true;
  runFor(0.5);
  EXPECT_FLOAT_EQ(volumeOf(*house), 0.1f);
  runFor(3.1);
  for (const game::MusicFade* music :
       {static_cast<game::MusicFade*>(hunt), static_cast<game::MusicFade*>(teddy)}) {
    SCOPED_TRACE(music->object().name());
    EXPECT_FLOAT_EQ(volumeOf(*music), 0.7f);
    EXPECT_TRUE(sourceOf(*music).isPlaying());
  }
}

// --- the music switch

class MusicSwitch : public Atmosphere {
 protected:
  game::stopMusik* track(const std::string& name, bool playOnAwake) {
    Object* o = world().create(name);
    auto* source = o->addComponent<AudioSource>();
    source->setClip("menuMusic");
    source->setLoop(true);
    source->setPlayOnAwake(playOnAwake);
    return o->addComponent<game::stopMusik>();
  }
};

TEST_F(MusicSwitch, OffSilencesEveryTrackItIsOnAndIsRemembered) {
  auto* menu = track("MenuMusic", false);
  auto* other = track("OtherMusic", true);
  frames(1);
  ASSERT_TRUE(sourceOf(*menu).isPlaying());
  sourceOf(*other).playOneShot({{"knappLjud"}});
  ASSERT_TRUE(sourceOf(*other).isPlaying());
  menu->turnOff();
  other->turnOff();
  frames(1);
  EXPECT_FALSE(sourceOf(*menu).isPlaying());
  EXPECT_FALSE(sourceOf(*other).isPlaying());  // the one-shot over it too
  EXPECT_FALSE(menu->musicOnOff);
  EXPECT_EQ(settings().getInt(keys::kMusicOff), 1);

  menu->turnOn();
  frames(1);
  EXPECT_TRUE(sourceOf(*menu).isPlaying());
  EXPECT_TRUE(menu->musicOnOff);
  EXPECT_EQ(settings().getInt(keys::kMusicOff), 0);
}

TEST_F(MusicSwitch, ATrackStartsAsTheSwitchWasLeft) {
  for (int off : {0, 1}) {
    SCOPED_TRACE(off ? "switched off" : "switched on");
    settings().setInt(keys::kMusicOff, off);
    auto* awake = track("PlaysOnAwake" + std::to_string(off), true);
    auto* waiting = track("Waits" + std::to_string(off), false);
    frames(1);
    EXPECT_EQ(sourceOf(*awake).isPlaying(), off == 0);
    EXPECT_EQ(sourceOf(*waiting).isPlaying(), off == 0);
  }
}

TEST_F(MusicSwitch, TheMenuMusicStaysSilentFromTheMenusFirstFrameWhenSwitchedOff) {
  settings().setInt(keys::kMusicOff, 1);
  load("Menu");
  frames(1);
  EXPECT_FALSE(object("MenuMusic").getComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(audio().playCount("menuMusic"), 0u);
}

// --- a track its caller fades step by step

TEST_F(Atmosphere, PlayMusicPlaysFromTheStartAndMovesAFifthPerSecondOfCalls) {
  auto* music = holder<game::PlayMusic>("screenMusic", "menuMusic", 0.5f);
  frames(1);
  EXPECT_TRUE(sourceOf(*music).isPlaying());
  for (int i = 0; i < 50; ++i) {  // one second of calls
    music->fadeUp();
    frames(1);
  }
  EXPECT_NEAR(volumeOf(*music), 0.7f, 1e-4f);
  for (int i = 0; i < 25; ++i) {
    music->fadeDown();
    frames(1);
  }
  EXPECT_NEAR(volumeOf(*music), 0.6f, 1e-4f);
  runFor(1);  // nobody calls: it holds
  EXPECT_NEAR(volumeOf(*music), 0.6f, 1e-4f);
  music->stopAudio();
  frames(1);
  EXPECT_FALSE(sourceOf(*music).isPlaying());
}

}  // namespace
}  // namespace morva::testing
