// The exit door in the house: the extra locks each level and the extra-locks option put on,
// where the code note and the battery lie, which locks each level demands before the door
// opens, and the way out into the ending scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/settings_keys.h"
#include "game/house/exit_door.h"
#include "game/house/open_doors.h"
#include "game/items/pick_up.h"
#include "game/player/camera_follow.h"
#include "game/player/fps_controller.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Each test stores its settings, loads the house through the fixture and runs one frame, then
// works on the public fields of the CheckExitDoor component on GameController. The first groups
// check what that frame put on. The later ones write the lock flags by hand, start the door's
// sequence and look at the hint, the player and finally the scene name. Level values are the
// integers stored under the difficulty key, and the tests for unknown levels use numbers outside
// them.
enum Level { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };

// The names stand in the order of the Level values. The range check gives numbers such as 7 or -1
// a printable name instead of reading outside the array.
const char* levelName(int level) {
  static const char* names[] = {"normal", "easy", "hard", "extreme", "practice"};
  return level >= 0 && level < 5 ? names[level] : "unknown";
}

// A null reference counts as not shown, so an expectation of false holds for an unset field as
// well as for an object that is switched off.
bool shown(const Ref<Object>& o) {
  return o && o->activeSelf();
}

class ExitDoorTest : public GameTest {
 protected:
  // The house at a level, with the option, and its first frame run (the extra locks go on).
  void loadHouse(int level, bool twoLocks, int placementGroup = 1) {
    // All three settings are stored before the scene loads, because the single frame run below
    // already acts on them.
    settings().setInt(keys::kDifficulty, level);
    settings().setInt(keys::kTwoLocks, twoLocks ? 1 : 0);
    settings().setInt(keys::kPlacementGroup, placementGroup);
    load("Scene");
    frames(1);
  }
  // Looked up anew at each call, so after another loadHouse the tests get the component of the
  // house just loaded.
  CheckExitDoor& door() { return *world().find("GameController")->getComponent<CheckExitDoor>(); }
  PickUp& ray() { return *door().seeHolder->getComponent<PickUp>(); }
  // Callers check the hint and the player straight afterwards without running a frame, so they
  // rely on startSequence carrying the sequence through its decision at once.
  void tryTheDoor() { door().startSequence(door().openExitdoor()); }
  bool hintShown() { return shown(door().CantopenDoorYetText); }
  // True only when all three speeds are zero and the door opener has playerTaken set. A false
  // result therefore means that at least one of the four is missing, not that all are untouched.
  bool playerStopped() {
    auto& fps = *door().player->getComponent<FPSControllerNEW>();
    return fps.forwardSpeed == 0 && fps.backwardSpeed == 0 && fps.sidestepSpeed == 0 &&
           door().dooropener->getComponent<openDoors>()->playerTaken;
  }
  // Keeps the order of the list it is given, so in the two helpers below index 0 is place 1 and
  // index 4 is place 5.
  std::vector<bool> shownOf(const std::vector<const Ref<Object>*>& places) {
    std::vector<bool> out;
    for (auto* place : places) out.push_back(shown(*place));
    return out;
  }
  std::vector<bool> notePlaces() {
    auto& d = door();
    return shownOf({&d.padlockCodePL1, &d.padlockCodePL2, &d.padlockCodePL3, &d.padlockCodePL4,
                    &d.padlockCodePL5});
  }
  std::vector<bool> batteryPlaces() {
    auto& d = door();
    return shownOf({&d.battery1, &d.battery2, &d.battery3, &d.battery4, &d.battery5});
  }
  // Returns a pointer into the live component, so writing through it changes what the door reads
  // next. Going by name lets one string serve both the rule tables and the failure traces.
  bool* lock(const std::string& name) {
    auto& d = door();
    if (name == "lampa1ok") return &d.lampa1ok;
    if (name == "lampa2ok") return &d.lampa2ok;
    if (name == "planka1Bort") return &d.planka1Bort;
    if (name == "planka2Bort") return &d.planka2Bort;
    if (name == "hangLockBort") return &d.hangLockBort;
    if (name == "DpadlockBort") return &d.DpadlockBort;
    if (name == "batteryLockOk") return &d.batteryLockOk;
    if (name == "extremeLockOk") return &d.extremeLockOk;
    // ADD_FAILURE marks the test as failed but does not leave the function, so the static gives
    // the caller a valid address to write to.
    ADD_FAILURE() << "no lock " << name;
    static bool none;
    return &none;
  }
};

// --- the extra locks by level and option

struct LockSetUp {
  // The first two fields are the settings for a case and the last three the locks expected from
  // them. The table fills them by position, so their order matters.
  int level;
  bool twoLocks;
  bool codePadlock, batteryLock, extremeLock;
};

TEST_F(ExitDoorTest, EachLevelAndTheOptionPutOnTheirExtraLocks) {
  const LockSetUp cases[] = {
      {Easy, false, false, false, false},    {Easy, true, true, true, true},
      {Normal, false, true, false, false},   {Normal, true, true, true, true},
      {Hard, false, true, true, false},      {Hard, true, true, true, true},
      {Extreme, false, true, true, true},    {Extreme, true, true, true, true},
      {Practice, false, true, false, false}, {Practice, true, true, true, true},
  };
  for (const LockSetUp& c : cases) {
    SCOPED_TRACE(std::string(levelName(c.level)) + (c.twoLocks ? ", option on" : ", option off"));
    loadHouse(c.level, c.twoLocks);
    EXPECT_EQ(shown(door().extraLock), c.codePadlock);
    EXPECT_EQ(door().extraLockPlaced, c.codePadlock);
    EXPECT_EQ(shown(door().extraLockHard), c.batteryLock);
    EXPECT_EQ(shown(door().extraLockExtreme), c.extremeLock);
    // The note and the battery come with their locks, one place each.
    const std::vector<bool> notes = notePlaces(), batteries = batteryPlaces();
    // Only the number of places is checked here; which place it is depends on the stored placement
    // group and has its own tests.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), true), c.codePadlock ? 1 : 0);
    EXPECT_EQ(std::count(batteries.begin(), batteries.end(), true), c.batteryLock ? 1 : 0);
  }
}

TEST_F(ExitDoorTest, EachLevelPutsItsLocksOnOnceAndEasyWithoutTheOptionKeepsLooking) {
  loadHouse(Normal, false);
  EXPECT_TRUE(door().normalDiff);
  // The lock is hidden by hand as a probe: if the set-up ran again in the next three frames, it
  // would show the lock again.
  setActive(door().extraLock, false);
  frames(3);
  EXPECT_FALSE(shown(door().extraLock)) << "the set-up ran a second time";

  loadHouse(Easy, false);
  // The flag stays false because nothing was put on, which leaves the set-up free to act once the
  // option changes.
  EXPECT_FALSE(door().easyDiff);
  // Turned on while the house runs, the option takes effect on the next frame.
  settings().setInt(keys::kTwoLocks, 1);
  frames(1);
  EXPECT_TRUE(door().easyDiff);
  EXPECT_TRUE(shown(door().extraLock));
  EXPECT_TRUE(shown(door().extraLockHard));
  EXPECT_TRUE(shown(door().extraLockExtreme));
}

TEST_F(ExitDoorTest, AnUnknownLevelPutsOnNoExtraLock) {
  // The option is on here, which shows that it adds no locks by itself when the level is not a
  // known one.
  loadHouse(7, true);
  EXPECT_FALSE(shown(door().extraLock));
  EXPECT_FALSE(shown(door().extraLockHard));
  EXPECT_FALSE(shown(door().extraLockExtreme));
  EXPECT_FALSE(door().extraLockPlaced);
}

TEST_F(ExitDoorTest, PracticeTakesMorvaOutOfTheHouseOnTheFirstFrame) {
  loadHouse(Practice, false);
  EXPECT_FALSE(door().Morva->getComponent<Collider>()->enabled());
  EXPECT_FALSE(door().MorvaSkin->getComponent<MeshRenderer>()->enabled());
  EXPECT_FALSE(shown(door().MorvaBone));

  // A second load with another level and the option on shows that the removal belongs to Practice
  // and not to the option.
  loadHouse(Normal, true);
  EXPECT_TRUE(door().Morva->getComponent<Collider>()->enabled());
  EXPECT_TRUE(door().MorvaSkin->getComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(shown(door().MorvaBone));
}

// --- where the code note and the battery lie

TEST_F(ExitDoorTest, TheStoredPlacementGroupChoosesTheNoteAndTheBatteryPlaces) {
  // Easy without the option puts nothing on, so each lock can be put on by hand here.
  loadHouse(Easy, false);
  struct Place {
    int stored;
    int place;  // 1..5, 0 for none
  };
  // A stored group from 1 to 4 gives the next place, and 5 wraps round to place 1. Anything
  // outside 1 to 5 gives no place.
  const Place cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {0, 0}, {6, 0}, {-1, 0}};
  for (const Place& c : cases) {
    SCOPED_TRACE("stored group " + std::to_string(c.stored));
    auto& d = door();
    // All ten places are hidden first, since one left showing by the previous case would spoil the
    // comparison with exactly one expected place.
    for (auto* place :
         {&d.padlockCodePL1, &d.padlockCodePL2, &d.padlockCodePL3, &d.padlockCodePL4,
          &d.padlockCodePL5, &d.battery1, &d.battery2, &d.battery3, &d.battery4, &d.battery5})
      setActive(*place, false);
    setActive(d.extraLock, false);
    setActive(d.extraLockHard, false);
    settings().setInt(keys::kPlacementGroup, c.stored);
    d.ExtralockTimer();
    d.ExtralockTimerHard();
    std::vector<bool> expected(5, false);
    // Places count from 1 and the vector from 0: stored group 5 means place 1, so index 0 is set.
    // Place 0 leaves all five false.
    if (c.place) expected[c.place - 1] = true;
    EXPECT_EQ(notePlaces(), expected);
    EXPECT_EQ(batteryPlaces(), expected);
    // Without a place the locks are there all the same.
    EXPECT_TRUE(shown(d.extraLock));
    EXPECT_TRUE(shown(d.extraLockHard));
    EXPECT_TRUE(d.extraLockPlaced);
  }
}

TEST_F(ExitDoorTest, TheLocksGoOnAfterTheMorningHasTakenItsPlacementGroup) {
  // The morning takes group 4 and leaves 5 stored for the next game, which the locks read.
  loadHouse(Hard, false, 4);
  // The next checks rest on this value: stored 5 leads to place 1, the first element. Had the
  // locks read the group before the morning moved it on, 4 would have led to place 5.
  ASSERT_EQ(settings().getInt(keys::kPlacementGroup), 5);
  EXPECT_EQ(notePlaces(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(batteryPlaces(), (std::vector<bool>{true, false, false, false, false}));
}

// --- the opening rule

const std::vector<std::string> kBase = {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort",
                                        "hangLockBort"};
// The base locks followed by the three extra ones. A flag is true once its lock is off, so the
// door opens when every needed flag is true.
const std::vector<std::string> kAll = {"lampa1ok",      "lampa2ok",     "planka1Bort",
                                       "planka2Bort",   "hangLockBort", "DpadlockBort",
                                       "batteryLockOk", "extremeLockOk"};

std::vector<std::string> basePlus(std::vector<std::string> more) {
  std::vector<std::string> out = kBase;
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

// Flags not listed in needed are left as the scene loaded them, so the opening try also shows that
// the level does not demand them.
struct Rule {
  int level;
  bool twoLocks;
  std::vector<std::string> needed;
};

TEST_F(ExitDoorTest, EachLevelOpensWithItsLocksOffAndRefusesWithAnyOfThemOn) {
  const Rule rules[] = {
      {Easy, false, kBase},
      {Easy, true, kAll},
      {Normal, false, basePlus({"DpadlockBort"})},
      {Normal, true, kAll},
      {Hard, false, basePlus({"DpadlockBort", "batteryLockOk"})},
      {Hard, true, kAll},
      {Extreme, false, kAll},
      {Extreme, true, kAll},
      {Practice, false, basePlus({"DpadlockBort"})},
      {Practice, true, kAll},
  };
  for (const Rule& r : rules) {
    const std::string where =
        std::string(levelName(r.level)) + (r.twoLocks ? ", option on" : ", option off");
    // A refused try changes nothing but the hint, so one house serves every refusal of a level.
    loadHouse(r.level, r.twoLocks);
    for (const std::string& left : r.needed) {
      SCOPED_TRACE(where + ", " + left + " still on");
      // The previous refusal left the hint and its timer flag on, so both are cleared to make this
      // try set them itself.
      setActive(door().CantopenDoorYetText, false);
      ray().textTimerOnOff = false;
      // Sets every needed flag except the one under test. Normal without the option needs six,
      // which makes six refusals, each with a different single lock still on.
      for (const std::string& name : r.needed) *lock(name) = name != left;
      tryTheDoor();
      EXPECT_TRUE(hintShown());
      EXPECT_TRUE(ray().textTimerOnOff);
      EXPECT_FALSE(playerStopped());
    }
    // The opening try comes last in each house because it stops the player, after which
    // playerStopped would hold for any refusal tried later.
    SCOPED_TRACE(where + ", all needed off");
    setActive(door().CantopenDoorYetText, false);
    ray().textTimerOnOff = false;
    for (const std::string& name : r.needed) *lock(name) = true;
    tryTheDoor();
    EXPECT_FALSE(hintShown());
    EXPECT_FALSE(ray().textTimerOnOff);
    EXPECT_TRUE(playerStopped());
  }
}

TEST_F(ExitDoorTest, TheHintRestartsTheRaysTimerEveryTry) {
  loadHouse(Normal, false);
  tryTheDoor();
  // A value other than zero is planted so that the second try has something to reset. No frame
  // runs before the check, so the timer can be compared with exactly zero.
  ray().textTimer = 2.5f;
  setActive(door().CantopenDoorYetText, false);
  tryTheDoor();
  EXPECT_TRUE(hintShown());
  EXPECT_EQ(ray().textTimer, 0);
}

TEST_F(ExitDoorTest, EasyWithoutTheOptionNeedsTheCodePadlockOnlyWhenItIsOn) {
  loadHouse(Easy, false);
  for (const std::string& name : kBase) *lock(name) = true;
  // Set by hand, as Easy without the option puts no padlock on. With the base locks off, this flag
  // alone makes DpadlockBort necessary.
  door().extraLockPlaced = true;
  tryTheDoor();
  EXPECT_TRUE(hintShown());
  door().DpadlockBort = true;
  tryTheDoor();
  EXPECT_TRUE(playerStopped());
}

TEST_F(ExitDoorTest, TheDoorDoesNothingAtAnUnknownLevel) {
  loadHouse(9, false);
  for (const std::string& name : kAll) *lock(name) = true;
  door().extraLockPlaced = true;
  tryTheDoor();
  EXPECT_FALSE(hintShown());
  EXPECT_FALSE(playerStopped());
  // Six seconds is longer than the five the way out takes to load the ending, so a sequence
  // started by mistake would have changed the scene by now.
  runFor(6, 0.05f);
  EXPECT_EQ(world().sceneName(), "Scene");
}

// --- the way out

TEST_F(ExitDoorTest, TheWayOutStopsEverythingGoesBlackAndLoadsTheEndingFiveSecondsLater) {
  loadHouse(Normal, false);
  runFor(22, 0.05f);  // the first morning has given the player the controls and woken Morva
  auto& d = door();
  // These two must hold beforehand, or the later checks that the controls and Morva are off would
  // pass without the door having done anything.
  ASSERT_TRUE(shown(d.joystick));
  ASSERT_TRUE(d.Morva->getComponent<EnemyAIMorva>()->enabled());
  for (const std::string& name : basePlus({"DpadlockBort"})) *lock(name) = true;
  tryTheDoor();

  EXPECT_FALSE(d.Morva->getComponent<EnemyAIMorva>()->enabled());
  EXPECT_TRUE(playerStopped());
  EXPECT_TRUE(ray().playerTaken);
  // An ASSERT rather than an EXPECT, because the next line dereferences the reference.
  ASSERT_TRUE(d.playerStop);
  EXPECT_EQ(d.playerStop->name(), "Main Camera");
  ASSERT_TRUE(d.playerStopscript);
  EXPECT_FALSE(d.playerStopscript->enabled());
  for (auto* control : {&d.swipe, &d.joystick, &d.crouchButton, &d.trapButton, &d.trapBar})
    EXPECT_FALSE(shown(*control));
  EXPECT_EQ(d.removeBar->fillAmount, 0);

  Ref<Image> black = d.blackScreenTexture;
  runFor(0.12);
  // The darkness seen is the cross-fade value times the colour's own alpha, so the product reaches
  // 1 only when neither leaves the image partly transparent.
  EXPECT_FLOAT_EQ(black->crossFadeValue() * black->color.a, 1.0f) << "black from 0.1 s on";
  // Brings the total to 4.97 seconds, just before the load. The 0.06 seconds that follow reach
  // 5.03, so the change of scene is pinned to within 0.03 seconds either side of five.
  runFor(5.0 - 0.12 - 0.03);
  EXPECT_EQ(world().sceneName(), "Scene");
  runFor(0.06);
  EXPECT_EQ(world().sceneName(), "EndScene");
}

}  // namespace
}  // namespace morva::testing
