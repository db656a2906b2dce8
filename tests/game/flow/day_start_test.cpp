// The mornings in the house: the first one's timing and what it wakes, the later ones from the
// day table, the day-five and day-six titles, the placement groups and the small item placers,
// the extra day's message and the in-game look-speed slider.

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/common/gone_text.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/flow/player_dead.h"
#include "game/flow/random_places.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

bool shown(const Ref<Object>& o) {
  return o && o->activeSelf();
}

class DayStartTest : public GameTest {
 protected:
  void loadHouse() {
    load("Scene");
    // The losses are reached through the controller's playerDead.
    Object* controller = world().find("GameController");
    if (!controller->getComponent<playerDead>()) controller->addComponent<playerDead>();
    frames(1);
  }
  startNewDay& day() { return *world().find("GameController")->getComponent<startNewDay>(); }
  EnemyAIMorva& morva() { return *day().Morva->getComponent<EnemyAIMorva>(); }
  float alpha(const Ref<Image>& image) { return image->color.a; }
  float stickAlpha() { return day().joystickTexture->alpha(); }
  bool playing(const char* clip) {
    return day().animationHolder->getComponent<Animation>()->isPlaying(clip);
  }
  // The first morning takes a little over 21 s with the scene's title speed.
  void finishFirstMorning() { runFor(22, 0.05f); }
  void nextMorning() { day().startSequence(day().newDay()); }
  // A later morning takes at most 1/3 + 2 + 0.5 + 1 + 11 + 1 s, and a second for the advert.
  void finishMorning() { runFor(18, 0.05f); }
  void placeAllPieces() {
    day().tavelbit1 = day().tavelbit2 = day().tavelbit3 = day().tavelbit4 = true;
  }
  // Plays mornings until `target` is the day being played.
  void playUntilDay(int target) {
    finishFirstMorning();
    while (day().daysCounter < target) {
      nextMorning();
      finishMorning();
    }
  }
};

// --- the first morning

TEST_F(DayStartTest, TheFirstMorningShowsItsTitleAfterFiveSecondsAndWakesEverythingAtTheEnd) {
  loadHouse();
  startNewDay& d = day();
  EXPECT_EQ(d.daysCounter, 1);
  EXPECT_EQ(ads.calls.front(), "hideBanner");
  runFor(4.9);
  EXPECT_EQ(alpha(d.day1), 0);
  EXPECT_EQ(audio().playCount("titleSting"), 0u);
  runFor(0.2);
  EXPECT_EQ(audio().playCount("titleSting"), 1u);
  EXPECT_GT(alpha(d.day1), 0);
  runFor(1.4);  // the fade in has ended just short of full
  EXPECT_GT(alpha(d.day1), 0.95f);
  EXPECT_LT(alpha(d.day1), 1.0f);
  EXPECT_TRUE(shown(d.day1Text));
  runFor(2.6);  // 9.1 s: the hold and the fade out are over
  EXPECT_FALSE(shown(d.day1Text));
  EXPECT_GT(alpha(d.day1), 0);
  EXPECT_TRUE(playing("PlayerInBed"));
  EXPECT_TRUE(shown(d.kliverUrBedLjud));
  EXPECT_TRUE(d.soundHolder2->getComponent<AudioSource>() != nullptr);
  runFor(10.7);  // 19.8 s: still in bed, the black screen gone
  EXPECT_FALSE(shown(d.joystick));
  EXPECT_TRUE(shown(d.playerInBed));
  EXPECT_NEAR(d.blackScreenTexture->crossFadeValue(), 0, 1e-4);
  runFor(0.4);  // 20.2 s: up, the stick fading in, Morva still asleep
  EXPECT_TRUE(shown(d.joystick));
  EXPECT_TRUE(shown(d.Player));
  EXPECT_FALSE(shown(d.playerInBed));
  EXPECT_GT(stickAlpha(), 0);
  EXPECT_LT(stickAlpha(), 0.5f);
  EXPECT_FALSE(morva().enabled());
  EXPECT_FALSE(shown(d.crouchButton));
  runFor(1.1);
  EXPECT_TRUE(morva().enabled());
  EXPECT_EQ(stickAlpha(), 0.5f);
  EXPECT_EQ(d.joystickRingTexture->alpha(), 0.5f);
  EXPECT_TRUE(shown(d.crouchButton));
  EXPECT_TRUE(shown(d.optionButton));
  EXPECT_TRUE(shown(d.mittPrick));
  EXPECT_FALSE(shown(d.kliverUrBedLjud));
  EXPECT_TRUE(shown(d.musicHolder));
  EXPECT_FALSE(shown(d.musicHolderNightmare));
  EXPECT_FALSE(shown(d.rats));
  EXPECT_EQ(d.daysCounter, 1);
}

TEST_F(DayStartTest, NightmareShowsItsPropsAndMusicAndMusicOffPlaysNone) {
  struct Case {
    int nightmare, musicOff;
    bool props, music, nightmareMusic;
  };
  for (Case c : {Case{1, 0, true, false, true}, Case{0, 1, false, false, false},
                 Case{1, 1, true, false, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << "nightmare " << c.nightmare << " music off " << c.musicOff);
    start();
    settings().setInt(keys::kNightmare, c.nightmare);
    settings().setInt(keys::kMusicOff, c.musicOff);
    loadHouse();
    finishFirstMorning();
    EXPECT_EQ(shown(day().bloodHanging), c.props);
    EXPECT_EQ(shown(day().rats), c.props);
    EXPECT_EQ(shown(day().musicHolder), c.music);
    EXPECT_EQ(shown(day().musicHolderNightmare), c.nightmareMusic);
  }
}

TEST_F(DayStartTest, FogFollowsEitherKeyButOnlyThePlayersOwnChoiceShortensTheView) {
  struct Case {
    int fogOnOff, fogOnExtreme;
    bool fog;
    float farClip;
  };
  for (Case c :
       {Case{0, 0, false, 35}, Case{1, 0, true, 18}, Case{0, 1, true, 35}, Case{1, 1, true, 18}}) {
    SCOPED_TRACE(::testing::Message()
                 << "fogOnOff " << c.fogOnOff << " extreme " << c.fogOnExtreme);
    start();
    settings().setInt(keys::kFogOnOff, c.fogOnOff);
    settings().setInt(keys::kFogOnExtreme, c.fogOnExtreme);
    loadHouse();
    EXPECT_EQ(world().service<RenderSettings>()->fog, c.fog);
    finishFirstMorning();
    EXPECT_EQ(day().clipPlaneHolder->getComponent<Camera>()->farClipPlane, c.farClip);
  }
}

TEST_F(DayStartTest, TheDifficultySetsTheCreakingFloorsAndThePainting) {
  struct Case {
    int stored;
    bool creaking, creakingExtreme, painting, message;
  };
  // 9 is no level: the scene's own state (all off) stays.
  for (Case c : {Case{0, true, false, true, false}, Case{1, false, false, true, false},
                 Case{2, true, false, false, false}, Case{3, false, true, false, false},
                 Case{4, true, false, true, true}, Case{9, false, false, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "DiffData " << c.stored);
    start();
    settings().setInt(keys::kDifficulty, c.stored);
    loadHouse();
    startNewDay& d = day();
    EXPECT_EQ(shown(d.KnarrandeGolv), c.creaking);
    EXPECT_EQ(shown(d.KnarrandeGolvExtreme), c.creakingExtreme);
    EXPECT_EQ(shown(d.tavla), c.painting);
    EXPECT_EQ(shown(d.MorvaMessage), c.message);
    int layouts = shown(d.tavelBitPlace1) + shown(d.tavelBitPlace2) + shown(d.tavelBitPlace3);
    EXPECT_EQ(layouts, c.painting ? 1 : 0);
    if (c.painting) {
      const Ref<Object>* places[] = {&d.tavelBitPlace1, &d.tavelBitPlace2, &d.tavelBitPlace3};
      ASSERT_GE(d.RandomNRTavelbitar, 1);
      ASSERT_LE(d.RandomNRTavelbitar, 3);
      EXPECT_TRUE(shown(*places[static_cast<int>(d.RandomNRTavelbitar) - 1]));
    }
  }
}

TEST_F(DayStartTest, ThePlacementGroupComesFromTheStoreAndAdvancesIt) {
  struct Case {
    int stored;
    int group;        // 0: drawn
    int storedAfter;  // 0: the drawn group
  };
  for (Case c : {Case{0, 0, 0}, Case{1, 1, 2}, Case{3, 3, 4}, Case{5, 5, 1}, Case{7, -1, 7},
                 Case{-1, -1, -1}}) {
    SCOPED_TRACE(::testing::Message() << "randomNR " << c.stored);
    start();
    settings().setInt(keys::kPlacementGroup, c.stored);
    loadHouse();
    startNewDay& d = day();
    int group = c.group == 0 ? static_cast<int>(d.RandomNR) : c.group;
    if (c.group == 0) {
      ASSERT_GE(group, 1);
      ASSERT_LE(group, 5);
    }
    EXPECT_EQ(settings().getInt(keys::kPlacementGroup), c.storedAfter == 0 ? group : c.storedAfter);
    for (int g = 1; g <= 5; ++g) {
      ASSERT_EQ(d.placementGroups[g - 1].size(),
                static_cast<size_t>(startNewDay::kGroupSizes[g - 1]));
      for (const Ref<Object>& member : d.placementGroups[g - 1]) {
        ASSERT_TRUE(member) << "group " << g;
        EXPECT_EQ(member->activeSelf(), g == group) << member->name();
      }
    }
  }
}

TEST_F(DayStartTest, TheMorningSetsTheLookSpeedWithItsDefault) {
  for (auto [stored, expected] : {std::pair{0, 150.0f}, std::pair{90, 90.0f}}) {
    start();
    settings().setInt(keys::kSensitivity, stored);
    loadHouse();
    EXPECT_EQ(day().savedValue->getComponent<saveSensitivityData>()->sliderValue, expected);
  }
}

// A fresh game has no stored sensitivity: the in-game slider opens at the look speed in effect
// instead of at its minimum, and closing the menu keeps it.
TEST_F(DayStartTest, OpeningTheInGameMenuInAFreshGameKeepsTheLookSpeed) {
  loadHouse();
  finishFirstMorning();
  auto* saved = day().savedValue->getComponent<saveSensitivityData>();
  button("optionButton").click();
  frames(1);
  auto* slider = object("SensitivitySlider").getComponent<Slider>();
  EXPECT_EQ(slider->value, 150);
  EXPECT_EQ(saved->sliderValue, 150);
  button("ResumeButton").click();
  frames(1);
  EXPECT_EQ(settings().getInt(keys::kSensitivity), 150);
  EXPECT_EQ(saved->sliderValue, 150);
}

// --- later mornings

TEST_F(DayStartTest, TheSecondMorningTellsThePlayerToLeaveAndStiffensHisWalk) {
  loadHouse();
  finishFirstMorning();
  startNewDay& d = day();
  d.fadeTextSpeed = 1;
  nextMorning();
  EXPECT_EQ(d.daysCounter, 2);
  EXPECT_TRUE(d.ShowAds);  // no advert before the third day
  EXPECT_EQ(d.fadeTextSpeed, startNewDay::kLaterTitleSpeed);
  runFor(0.5);  // the title comes up in a third of a second
  EXPECT_GT(alpha(d.day2), 0.9f);
  EXPECT_LT(alpha(d.day2), 1.0f);
  runFor(3.2);
  EXPECT_FALSE(shown(d.day2Text));
  EXPECT_TRUE(playing("PlayerInBed2"));
  finishMorning();
  EXPECT_TRUE(shown(d.haveToLeaveText));
  auto* fps = d.Player->getComponent<FPSControllerNEW>();
  auto* steps = d.playerCam->getComponent<Footsteps>();
  EXPECT_TRUE(fps->day2);
  EXPECT_TRUE(steps->day2);
  EXPECT_FALSE(fps->day3);
  EXPECT_EQ(settings().getInt(keys::kShowAds), 0);
  EXPECT_TRUE(shown(d.allBedButtons));
  EXPECT_TRUE(morva().enabled());
}

TEST_F(DayStartTest, TheThirdMorningLocksTheBedroomDoorAndStartsTheAdverts) {
  for (int level : {0, 4}) {
    SCOPED_TRACE(::testing::Message() << "DiffData " << level);
    start();
    settings().setInt(keys::kDifficulty, level);
    loadHouse();
    std::string tagBefore = day().doorRoom2->tag();
    playUntilDay(3);
    startNewDay& d = day();
    EXPECT_EQ(settings().getInt(keys::kShowAds), 1);
    EXPECT_FALSE(d.ShowAds);
    EXPECT_EQ(d.doorRoom2->tag(), level == 4 ? tagBefore : "innerdoorLocked");
    auto* fps = d.Player->getComponent<FPSControllerNEW>();
    auto* steps = d.playerCam->getComponent<Footsteps>();
    EXPECT_FALSE(fps->day2);
    EXPECT_FALSE(steps->day2);
    EXPECT_TRUE(fps->day3);
    EXPECT_TRUE(steps->day3);
    EXPECT_TRUE(playing("PlayerInBed3"));
    EXPECT_EQ(world().time().timeScale, 1);
  }
}

TEST_F(DayStartTest, TheFourthMorningBloodiesTheScreenAndTheBed) {
  loadHouse();
  playUntilDay(3);
  EXPECT_FALSE(shown(day().bloodscreenDay4));
  nextMorning();
  finishMorning();
  EXPECT_EQ(day().daysCounter, 4);
  EXPECT_TRUE(shown(day().bloodscreenDay4));
  EXPECT_TRUE(shown(day().bloodOnBed));
}

TEST_F(DayStartTest, EveryLaterMorningGivesMorvaBackHerEyesAndClearsHerDay) {
  loadHouse();
  finishFirstMorning();
  EnemyAIMorva& m = morva();
  m.setEnabled(false);
  m.timerBed = 3;
  m.playerNearMorva = m.playerHaveTeddy = m.playerHiding = m.morvaInBastu = m.bastuTimeOff = true;
  m.bastuTimer = 2;
  m.bastuDoorTimer = 1;
  auto* eye = day().MorvaEye->getComponent<EnemyEye>();
  eye->seeRange = 5;
  nextMorning();
  runFor(15);  // not yet up
  EXPECT_FALSE(m.enabled());
  EXPECT_TRUE(m.playerHiding);
  finishMorning();
  EXPECT_TRUE(m.enabled());
  // The morning hands her eye its full range back; the eye then keeps it by the difficulty
  // and what the player does: on normal, standing and no longer hiding, 26.5 m.
  EXPECT_EQ(eye->seeRange, 700);
  EXPECT_EQ(m.timerBed, 0);
  EXPECT_FALSE(m.playerNearMorva || m.playerHaveTeddy || m.playerHiding || m.morvaInBastu ||
               m.bastuTimeOff);
  EXPECT_EQ(m.bastuTimer, 15);
  EXPECT_EQ(m.bastuDoorTimer, 20);
  Color c = day().MorvaEyeColor->getComponent<MeshRenderer>()->material(0)->color;
  EXPECT_NEAR(c.r, 0.588f, 1e-6);
  EXPECT_NEAR(c.g, 0.588f, 1e-6);
  EXPECT_NEAR(c.b, 0.588f, 1e-6);
}

// Which title the fifth morning shows, and whether a sixth comes.
TEST_F(DayStartTest, TheFifthDayIsTheLastUnlessThePaintingIsCompleteOnALevelThatHasIt) {
  struct Case {
    int level;
    bool pieces;
    bool fifthIsLast;
  };
  for (Case c : {Case{1, true, false}, Case{1, false, true}, Case{0, true, false},
                 Case{4, true, false}, Case{2, true, true}, Case{3, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "DiffData " << c.level << " pieces " << c.pieces);
    start();
    settings().setInt(keys::kDifficulty, c.level);
    loadHouse();
    finishFirstMorning();
    startNewDay& d = day();
    if (c.pieces) placeAllPieces();
    d.daysCounter = 4;
    nextMorning();
    runFor(0.9);  // the advert's second: no title yet
    EXPECT_EQ(alpha(d.day5LastDay), 0);
    EXPECT_EQ(alpha(d.day5), 0);
    runFor(0.5);  // and the title's fade in
    EXPECT_EQ(alpha(c.fifthIsLast ? d.day5LastDay : d.day5) > 0.9f, true);
    EXPECT_EQ(alpha(c.fifthIsLast ? d.day5 : d.day5LastDay), 0);
    runFor(3.1);  // on day five the title goes before the teddy
    EXPECT_FALSE(shown(c.fifthIsLast ? d.day5LastDayText : d.day5Text));
    finishMorning();
    EXPECT_EQ(d.daysCounter, 5);
    EXPECT_TRUE(playing("PlayerInBed"));
  }
}

TEST_F(DayStartTest, TheCompletedPaintingGivesASixthDayAndTheSeventhIsLost) {
  settings().setInt(keys::kDifficulty, 1);
  loadHouse();
  finishFirstMorning();
  startNewDay& d = day();
  placeAllPieces();
  d.daysCounter = 5;
  nextMorning();
  runFor(0.5);
  EXPECT_GT(alpha(d.day6), 0.9f);
  finishMorning();
  EXPECT_EQ(d.daysCounter, 6);
  EXPECT_TRUE(shown(d.bloodscreenDay4));
  EXPECT_TRUE(playing("PlayerInBed2"));
  EXPECT_EQ(settings().getInt(keys::kGameOverScene), 0);
  nextMorning();
  EXPECT_EQ(d.daysCounter, 7);
  EXPECT_EQ(settings().getInt(keys::kGameOverScene), 1);  // the first loss scene has started
}

// When the days run out the next loss scene of the rotation plays; practice has its own and
// leaves the rotation alone; past the seventh nothing happens at all.
TEST_F(DayStartTest, WhenTheDaysRunOutTheLossTakesTheNextSceneOfTheRotation) {
  struct Case {
    int level;
    bool pieces;
    float daysBefore;
    int storedBefore, storedAfter;
  };
  for (Case c : {Case{2, false, 5, 0, 1}, Case{1, false, 5, 1, 2}, Case{0, false, 5, 3, 0},
                 Case{1, true, 6, 2, 3}, Case{4, false, 5, 2, 2}, Case{4, true, 6, 0, 0},
                 Case{0, false, 7, 0, 0}, Case{0, false, 5, 8, 8}}) {
    SCOPED_TRACE(::testing::Message() << "DiffData " << c.level << " days " << c.daysBefore
                                      << " stored " << c.storedBefore);
    start();
    settings().setInt(keys::kDifficulty, c.level);
    settings().setInt(keys::kGameOverScene, c.storedBefore);
    loadHouse();
    finishFirstMorning();
    startNewDay& d = day();
    if (c.pieces) placeAllPieces();
    d.daysCounter = c.daysBefore;
    nextMorning();
    EXPECT_EQ(d.daysCounter, c.daysBefore + 1);
    EXPECT_EQ(settings().getInt(keys::kGameOverScene), c.storedAfter);
    runFor(1);
    EXPECT_EQ(alpha(d.day5LastDay), 0);  // no morning plays
    EXPECT_EQ(alpha(d.day6), 0);
  }
}

struct ReadyAds : RecordingAds {
  bool interstitialReady() const override { return true; }
};

// The second morning asks for an advert only once the third has been reached in some game.
TEST_F(DayStartTest, MorningsAskForAnAdvertFromTheThirdDayOn) {
  struct Case {
    int showadsStored;
    float daysBefore;
    bool asks, showAdsLeft;
    int showadsAfter;
  };
  for (Case c :
       {Case{0, 1, false, true, 0}, Case{1, 1, true, false, 1}, Case{0, 2, true, false, 1},
        Case{0, 3, true, false, 0}, Case{0, 4, true, false, 0}, Case{0, 5, false, false, 0}}) {
    SCOPED_TRACE(::testing::Message()
                 << "showads " << c.showadsStored << " day " << c.daysBefore + 1);
    start();
    ReadyAds ready;
    world().provide<ads::Ads>(&ready);
    settings().setInt(keys::kShowAds, c.showadsStored);
    settings().setInt(keys::kDifficulty, 1);
    loadHouse();
    finishFirstMorning();
    startNewDay& d = day();
    placeAllPieces();  // so that a sixth morning comes
    d.daysCounter = c.daysBefore;
    ready.calls.clear();
    nextMorning();
    EXPECT_EQ(ready.calls.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(d.ShowAds, c.showAdsLeft);
    EXPECT_EQ(settings().getInt(keys::kShowAds), c.showadsAfter);
    world().provide<ads::Ads>(&ads);
  }
}

// The mornings that waited on an advert give the game its time and sound back at the end.
TEST_F(DayStartTest, TheThirdAndFifthMorningsResumeTimeAndSound) {
  for (float daysBefore : {2.0f, 3.0f, 4.0f}) {
    SCOPED_TRACE(::testing::Message() << "day " << daysBefore + 1);
    start();
    loadHouse();
    finishFirstMorning();
    day().daysCounter = daysBefore;
    morva().setEnabled(false);  // as the day's end leaves her
    bool resumes = daysBefore != 3;
    nextMorning();
    runFor(resumes ? 15.8 : 14.8);  // the stick is fading in (after the advert's second)
    ASSERT_FALSE(morva().enabled());
    world().setTimeScale(0.5f);
    audio().setListenerPaused(true);
    runFor(3, 0.05f);
    ASSERT_TRUE(morva().enabled());
    EXPECT_EQ(world().time().timeScale, resumes ? 1.0f : 0.5f);
    EXPECT_EQ(audio().listenerPaused(), !resumes);
    world().setTimeScale(1);
  }
}

// --- the teddy

TEST_F(DayStartTest, ADroppedTeddyIsBackOnItsChairNextMorningUnlessTheGhostTookIt) {
  for (bool ghost : {false, true}) {
    SCOPED_TRACE(ghost ? "ghost" : "no ghost");
    start();
    loadHouse();
    finishFirstMorning();
    startNewDay& d = day();
    d.kelmiraAppeard = ghost;
    Ref<Object> dropped(world().instantiate(*d.Teddy, Vec3{10, 0.2f, 8}, Quat{1, 0, 0, 0}));
    ASSERT_EQ(dropped->name(), "Teddy(Clone)");
    nextMorning();
    runFor(2.2);  // title up and held: the teddy is reset next
    EXPECT_TRUE(dropped);
    // Frame by frame, so the new one is seen where it was made, before it settles.
    for (int i = 0; i < 20 && dropped; ++i) frames(1);
    EXPECT_EQ(static_cast<bool>(dropped), ghost);
    Object* fresh = world().find("Teddy(Clone)");
    if (ghost) {
      EXPECT_EQ(fresh, dropped.get());
      continue;
    }
    ASSERT_NE(fresh, nullptr);
    EXPECT_LT(glm::length(fresh->transform().position() - d.TeddyPos->transform().position()),
              1e-4f);
    Ref<Object> home(fresh);
    runFor(0.5);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->name(), "Teddy");
    EXPECT_EQ(world().find("Teddy(Clone)"), nullptr);
  }
}

// On the fifth morning the title goes first and the teddy after it.
TEST_F(DayStartTest, OnTheFifthMorningTheTeddyGoesHomeAfterTheTitle) {
  loadHouse();
  finishFirstMorning();
  startNewDay& d = day();
  d.daysCounter = 4;
  Ref<Object> dropped(world().instantiate(*d.Teddy, Vec3{10, 0.2f, 8}, Quat{1, 0, 0, 0}));
  nextMorning();
  runFor(4.1);  // the advert's second, the title up, held and fading out
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(shown(d.day5LastDayText));
  runFor(0.4);
  EXPECT_FALSE(shown(d.day5LastDayText));
  EXPECT_FALSE(dropped);
}

// --- the painting's extra day

TEST_F(DayStartTest, TheFourthPieceAnnouncesTheExtraDayForFiveSeconds) {
  loadHouse();
  startNewDay& d = day();
  auto* message = d.playerGetExtraDay->getComponent<MorvaGoneText>();
  ASSERT_NE(message, nullptr);
  d.tavelbit1 = d.tavelbit2 = d.tavelbit3 = true;
  frames(2);
  EXPECT_FALSE(d.allaTavelbitarOnPlace);
  EXPECT_FALSE(shown(message->text));
  d.tavelbit4 = true;
  frames(2);
  EXPECT_TRUE(d.allaTavelbitarOnPlace);
  EXPECT_TRUE(message->textOnOff);
  EXPECT_TRUE(shown(message->text));
  runFor(4.9);
  EXPECT_TRUE(shown(message->text));
  runFor(0.2);
  EXPECT_FALSE(shown(message->text));
  EXPECT_FALSE(message->textOnOff);
  EXPECT_EQ(message->timer, 0);
  runFor(6);  // once only
  EXPECT_FALSE(message->textOnOff);
}

TEST_F(DayStartTest, EveryGoneTextHasItsMessage) {
  loadHouse();
  int texts = 0;
  for (Object* o : world().allObjects())
    if (auto* gone = o->getComponent<MorvaGoneText>()) {
      ++texts;
      EXPECT_TRUE(gone->text) << o->name();
    }
  EXPECT_EQ(texts, 9);
}

// --- the small placers

TEST_F(DayStartTest, TheHouseShowsOnePlaceOfEachPlacer) {
  loadHouse();
  Object* controller = world().find("GameController");
  auto check = [](const char* what, int number, std::initializer_list<const Ref<Object>*> places) {
    SCOPED_TRACE(what);
    int shownCount = 0, i = 0;
    for (const Ref<Object>* place : places) {
      ++i;
      ASSERT_TRUE(*place);
      shownCount += shown(*place);
      EXPECT_EQ(shown(*place), i == number);
    }
    EXPECT_EQ(shownCount, 1);
  };
  auto* key = controller->getComponent<RandomKeyPlace>();
  check("key", key->number, {&key->keyPlace1, &key->keyPlace2, &key->keyPlace3});
  auto* kofot = controller->getComponent<RandomKofotPlace>();
  check("crowbar", kofot->number, {&kofot->kofotPlace1, &kofot->kofotPlace2, &kofot->kofotPlace3});
  auto* dunk = controller->getComponent<RandomDunkPlace>();
  check("can", dunk->number,
        {&dunk->dunkPlace1, &dunk->dunkPlace2, &dunk->dunkPlace3, &dunk->dunkPlace4});
}

TEST_F(DayStartTest, APlacerDrawsEveryOneOfItsPlacesAndNothingElse) {
  std::set<int> keyNumbers, canNumbers;
  for (int i = 0; i < 200; ++i) {
    Object* holder;
    RandomKeyPlace* key;
    RandomDunkPlace* can;
    {
      World::Build build(world());
      holder = world().create("placers");
      key = holder->addComponent<RandomKeyPlace>();
      can = holder->addComponent<RandomDunkPlace>();
      Ref<Object>* keyPlaces[] = {&key->keyPlace1, &key->keyPlace2, &key->keyPlace3};
      for (Ref<Object>* place : keyPlaces) place->reset(world().create("place", holder));
      Ref<Object>* canPlaces[] = {&can->dunkPlace1, &can->dunkPlace2, &can->dunkPlace3,
                                  &can->dunkPlace4};
      for (Ref<Object>* place : canPlaces) place->reset(world().create("place", holder));
      for (Object* place : holder->children()) place->setActive(false);
    }
    frames(1);
    keyNumbers.insert(key->number);
    canNumbers.insert(can->number);
    int active = 0;
    for (Object* place : holder->children()) active += place->activeSelf();
    EXPECT_EQ(active, 2);
    world().destroy(holder);
    frames(1);
  }
  EXPECT_EQ(keyNumbers, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(canNumbers, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace morva::testing
