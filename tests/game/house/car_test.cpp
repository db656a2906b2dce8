// The car: starting it with each part missing or in place, the drive back and forth between
// its stops in the real house, the rams into the closed garage door and through the wall into
// the escape, getting in and out, the fuel filler, the parts that fall off and the floating
// hint in the garage. Small scenes built here for the rules, the real house for the drive.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/settings_keys.h"
#include "game/house/car_controls.h"
#include "game/house/car_drive.h"
#include "game/house/car_fuel.h"
#include "game/house/car_hints.h"
#include "game/house/car_parts.h"
#include "game/house/car_sensors.h"
#include "game/house/check_the_car.h"
#include "game/house/pepper_spray.h"
#include "game/items/inventory.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Reads the object's own switch, not its parents'. An empty or destroyed reference also answers
// false, so a false result alone does not prove that the object exists.
bool shown(const Ref<Object>& o) {
  return o && o->activeSelf();
}

// --- starting, in a small scene

class CarStartTest : public GameTest {
 protected:
  // Builds just the objects that starting the car touches. The buttons, sounds and hints are plain
  // objects whose on/off state is all that the tests read. The closing frame runs after every
  // reference is set, so the components never run a frame half wired.
  void SetUp() override {
    GameTest::SetUp();
    Object* controller = world().create("GameController");
    car = controller->addComponent<checkTheCar>();
    Object* morvaObject = world().create("MorvaParent");
    morva = morvaObject->addComponent<EnemyAIMorva>();
    car->morva.reset(morvaObject);
    car->startButton = shownObject("startButton", true);
    car->forwardButton = shownObject("forwardButton", false);
    car->reverseButton = shownObject("reverseButton", false);
    car->engineStartSound = shownObject("engineStartSound", false);
    car->engineOnSound = shownObject("engineOnSound", false);
    car->canNotStartCarText = shownObject("canNotStartCarText", false);
    car->needCarKeyText = shownObject("NeedcarKeyText", false);
    frames(1);
  }
  Ref<Object> shownObject(const std::string& name, bool on) {
    Object* o = world().create(name);
    o->setActive(on);
    return Ref<Object>(o);
  }
  // Meets every condition for a start: four parts, the key and exactly six bolts. It leaves
  // engineOn, the hints and the buttons alone, so a test that reuses the car has to reset those
  // itself.
  void mendEverything() {
    car->batteryOK = car->topplockOK = car->sparkplugOK = car->fuelOK = true;
    car->playerHaveCarKey = true;
    car->topplocksskruvar = 6;
  }

  checkTheCar* car = nullptr;
  EnemyAIMorva* morva = nullptr;
};

// One row: change spoils a fully mended car, and the three flags are what startCar must then do.
// No row expects both hints, as a failed start shows one of them.
struct StartCase {
  const char* what;
  void (*change)(checkTheCar&);
  bool starts, keyHint, missingHint;
};

// Five and seven bolts sit on either side of the six that are required, so the count must match
// exactly. The row with five bolts and no key shows the order of the checks: a missing part is
// reported before a missing key.
TEST_F(CarStartTest, EachMissingThingGivesItsHintAndOnlyTheWholeCarStarts) {
  const StartCase cases[] = {
      {"everything in place", [](checkTheCar&) {}, true, false, false},
      {"only the key missing", [](checkTheCar& c) { c.playerHaveCarKey = false; }, false, true,
       false},
      {"five bolts", [](checkTheCar& c) { c.topplocksskruvar = 5; }, false, false, true},
      {"seven bolts", [](checkTheCar& c) { c.topplocksskruvar = 7; }, false, false, true},
      {"five bolts and no key",
       [](checkTheCar& c) {
         c.topplocksskruvar = 5;
         c.playerHaveCarKey = false;
       },
       false, false, true},
      {"no battery", [](checkTheCar& c) { c.batteryOK = false; }, false, false, true},
      {"no engine part", [](checkTheCar& c) { c.topplockOK = false; }, false, false, true},
      {"no spark plug", [](checkTheCar& c) { c.sparkplugOK = false; }, false, false, true},
      {"no fuel", [](checkTheCar& c) { c.fuelOK = false; }, false, false, true},
  };
  // All rows share one car, so what the last row left behind is put back first. textTimerOnOff is
  // not among it: the one row that expects it false comes first, before a failed start has set it.
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    mendEverything();
    c.change(*car);
    car->engineOn = false;
    morva->playerStartCar = false;
    setActive(car->startButton, true);
    setActive(car->needCarKeyText, false);
    setActive(car->canNotStartCarText, false);
    car->startCar();
    EXPECT_EQ(car->engineOn, c.starts);
    EXPECT_EQ(morva->playerStartCar, c.starts) << "she hears the engine start";
    EXPECT_EQ(shown(car->startButton), !c.starts);
    EXPECT_EQ(shown(car->needCarKeyText), c.keyHint);
    EXPECT_EQ(shown(car->canNotStartCarText), c.missingHint);
    EXPECT_EQ(car->textTimerOnOff, !c.starts);
  }
}

// The car is untouched at first, so the try fails for missing parts. 2.9 s is just short of the
// limit and 2.9 + 0.2 = 3.1 s just past it, when the timer also returns to zero for the next try.
TEST_F(CarStartTest, TheMissingHintGoesAfterThreeSecondsAndTheKeyHintStays) {
  car->startCar();
  runFor(2.9);
  EXPECT_TRUE(shown(car->canNotStartCarText));
  runFor(0.2);
  EXPECT_FALSE(shown(car->canNotStartCarText));
  EXPECT_FALSE(car->textTimerOnOff);
  EXPECT_EQ(car->textTimer, 0);

  // With the parts mended and only the key gone, the other hint shows. 3.5 s is longer than the
  // missing-part hint lasts, yet this one is still up, although the car's own timer has stopped.
  mendEverything();
  car->playerHaveCarKey = false;
  car->startCar();
  runFor(3.5);
  EXPECT_TRUE(shown(car->needCarKeyText)) << "the look-ray's timer hides the key hint";
  EXPECT_FALSE(car->textTimerOnOff);
}

// The second try comes at 2 s. At 4 s the hint would be gone if the first try still counted, but
// only 2 s have passed since the second; at 5.1 s its own 3 s are over.
TEST_F(CarStartTest, ANewTryStartsTheHintsTimeAgain) {
  car->startCar();
  runFor(2.0);
  car->startCar();
  runFor(2.0);
  EXPECT_TRUE(shown(car->canNotStartCarText));
  runFor(1.1);
  EXPECT_FALSE(shown(car->canNotStartCarText));
}

// The two flags say which way the car may go next. forwardOffered is true for just one pairing;
// both flags clear or both set fall back to reverse.
struct WayCase {
  bool forwardOK, reverseOK;
  bool forwardOffered;
};

TEST_F(CarStartTest, OnlyACarKnownAtTheBackStopIsOfferedForward) {
  const WayCase cases[] = {
      {true, false, true}, {false, true, false}, {false, false, false}, {true, true, false}};
  // The drive buttons are not reset between rows. The first row leaves forward on, so the second
  // passes only if startCar also switches off the button it does not offer.
  for (const WayCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.forwardOK) + " " + std::to_string(c.reverseOK));
    mendEverything();
    car->forwardOK = c.forwardOK;
    car->reverseOK = c.reverseOK;
    car->startCar();
    EXPECT_EQ(shown(car->forwardButton), c.forwardOffered);
    EXPECT_EQ(shown(car->reverseButton), !c.forwardOffered);
  }
}

// The engine sound is still off at 0.5 s and on by 0.65 s, which places the delay between the two.
// The house tests wait 0.7 s after a start to be past it.
TEST_F(CarStartTest, TheEngineRunsAMomentAfterTheStarter) {
  mendEverything();
  car->startCar();
  EXPECT_TRUE(shown(car->engineStartSound));
  EXPECT_FALSE(shown(car->engineOnSound));
  runFor(0.5);
  EXPECT_FALSE(shown(car->engineOnSound));
  runFor(0.15);
  EXPECT_TRUE(shown(car->engineOnSound));
}

// --- the drive, in the house

class CarInTheHouse : public GameTest {
 protected:
  // The level goes into the settings before the scene loads, so that the scene finds it from its
  // first frame. It is the stored value, not the dropdown position: 0 is normal, 4 is practice.
  void loadHouse(int level = 0) {
    settings().setInt(keys::kDifficulty, level);
    load("Scene");
    runFor(25.0);  // the first morning has handed the player all his controls
  }
  // These accessors look their object up on every call instead of keeping a pointer, since loading
  // the house again replaces the objects.
  checkTheCar& car() { return *world().find("GameController")->getComponent<checkTheCar>(); }
  carFrontSensor& front() { return *object("carFrontSensor").getComponent<carFrontSensor>(); }
  carBackSensor& back() { return *object("carBackSensor").getComponent<carBackSensor>(); }
  // Reads carButton, which getIn fills, so getIn or startIt has to run first.
  insideCarButton& seat() { return *carButton->getComponent<insideCarButton>(); }
  EnemyAIMorva& morva() { return *car().morva->getComponent<EnemyAIMorva>(); }
  Animation& carClips() { return *object("Car").getComponent<Animation>(); }
  // The lookup finds active objects only, so each click also demands that the button is on offer
  // at that point of the test.
  void click(const char* name) { button(name).click(); }
  // Presses the one button that serves for both getting in and getting out, so a second call
  // leaves the car. By the door the button is already active and found by name; elsewhere it is
  // hidden, and is fetched through its parent and switched on.
  void getIn() {
    carButton.reset(world().find("carButton"));
    if (!carButton) {
      Object* ui = world().find("UI");
      ASSERT_NE(ui, nullptr);
      carButton.reset(ui->findChild("carButton"));
      carButton->setActive(true);  // as the volume by the driver's door shows it
      frames(1);
    }
    carButton->getComponent<Button>()->click();
    frames(1);  // what it shows can be pressed from the next frame on
  }
  void mend() {
    auto& c = car();
    c.batteryOK = c.topplockOK = c.sparkplugOK = c.fuelOK = c.playerHaveCarKey = true;
    c.topplocksskruvar = 6;
  }
  // The order matters: the start button appears only once he is seated, and the parts must be in
  // place before it is pressed. The 0.7 s outlast the starter, so the drive tests begin with the
  // idle sound running.
  void startIt() {
    getIn();
    mend();
    click("startButton");
    runFor(0.7);
  }
  // A drive and the second after the sensor has stopped it.
  void forward() {
    // The button may have been switched on in the frame just run, and it can be pressed only from
    // the next one. The four seconds cover the run and the pause before the buttons return.
    frames(1);
    click("forwardButton");
    runFor(4.0);
  }
  void reverse() {
    frames(1);
    click("reverseButton");
    runFor(4.0);
  }
  // Needs the whole wall to be active, so it cannot be used after the breakout, which swaps that
  // wall for the broken one.
  const std::string& wallTexture() {
    return object("brickWallStart").getComponent<MeshRenderer>()->material(0)->mainTexture;
  }

  Ref<Object> carButton;
};

// The car begins in the rear sensor's place, ready to go forward, yet this must not count as a
// return from a drive: the boot lid is still on and no ram is recorded. No drive button shows
// before he sits inside.
TEST_F(CarInTheHouse, AtLoadTheCarStandsAtTheBackStopWithNothingShaken) {
  loadHouse();
  EXPECT_TRUE(car().forwardOK);
  EXPECT_FALSE(car().reverseOK);
  EXPECT_FALSE(car().carMoving);
  EXPECT_FALSE(back().bakluckaLoss);
  EXPECT_EQ(front().hitGaragedoorCounter, 0);
  EXPECT_FALSE(shown(car().forwardButton));
  EXPECT_FALSE(shown(car().startButton));
}

// Nothing is mended here, yet the start button shows: the parts are checked when it is pressed,
// not when he gets in. His body is switched off and the car's camera takes over, while she is told
// where he hides.
TEST_F(CarInTheHouse, GettingInHidesTheBodyAndOffersTheStartOnly) {
  loadHouse();
  getIn();
  EXPECT_TRUE(seat().PlayerHiding);
  EXPECT_FALSE(seat().player->activeSelf());
  EXPECT_TRUE(world().find("camInCar"));
  EXPECT_TRUE(shown(car().startButton));
  EXPECT_FALSE(shown(car().forwardButton));
  EXPECT_FALSE(shown(car().reverseButton));
  EXPECT_FALSE(shown(seat().joystick));
  EXPECT_FALSE(shown(seat().pickupButton));
  EXPECT_TRUE(morva().playerHidingInCar);
  EXPECT_TRUE(morva().hidingInCar);
  EXPECT_EQ(seat().button->sprite.name, "carOutSprite");
}

// The garage door is shut as loaded. The ram still stops the car and turns it round for reverse,
// but the counter stays at 0 and the wall keeps its whole texture, so the escape cannot be reached
// this way.
TEST_F(CarInTheHouse, RamsOnTheClosedDoorDoNotCountAndTheHintShowsOnce) {
  loadHouse();
  startIt();
  EXPECT_TRUE(shown(car().forwardButton));
  click("forwardButton");
  EXPECT_TRUE(car().carMoving);
  EXPECT_TRUE(carClips().isPlaying("CarForward"));
  EXPECT_FALSE(shown(car().forwardButton));
  EXPECT_FALSE(shown(car().outOffCarButton));
  EXPECT_FALSE(shown(front().optionButton));
  EXPECT_TRUE(shown(front().CarHitTriggers));
  runFor(4.0);
  EXPECT_FALSE(car().carMoving);
  EXPECT_TRUE(car().reverseOK);
  EXPECT_FALSE(car().forwardOK);
  EXPECT_EQ(front().hitGaragedoorCounter, 0);
  EXPECT_TRUE(shown(front().crashSoundPort));
  EXPECT_FALSE(shown(front().CarHitTriggers));
  EXPECT_TRUE(shown(car().reverseButton));
  EXPECT_TRUE(shown(car().outOffCarButton));
  EXPECT_TRUE(shown(front().shouldOpenDoorFirstText));
  EXPECT_EQ(wallTexture(), "outerBrick");
  runFor(3.1);
  EXPECT_FALSE(shown(front().shouldOpenDoorFirstText));

  // The car has to go back before it can ram again, since only reverse is offered at the front
  // stop.
  reverse();
  forward();
  EXPECT_EQ(front().hitGaragedoorCounter, 0);
  EXPECT_TRUE(front().textShown);
  EXPECT_FALSE(shown(front().shouldOpenDoorFirstText)) << "the hint is shown the first time only";
}

// The object field points at the component's own reference, so that field has to outlive the
// check. The text in what names the row in a failure message.
struct Switched {
  const char* what;
  const Ref<Object>* object;
  bool on;
};

// An empty reference fails here, where shown() would pass it off as switched off. The ASSERT
// leaves only this function: the remaining rows go unchecked, but the calling test carries on.
void expectSwitched(const char* step, std::initializer_list<Switched> rows) {
  for (const Switched& row : rows) {
    ASSERT_TRUE(*row.object) << step << ": " << row.what;
    EXPECT_EQ((*row.object)->activeSelf(), row.on) << step << ": " << row.what;
  }
}

TEST_F(CarInTheHouse, EachDriveStepSwitchesItsSoundsAndButtons) {
  loadHouse();
  startIt();
  // The reverse button is hidden at this point, so both scripts are reached through the car's
  // references; a lookup by name would not find it.
  const forwardCar& fw = *car().forwardButton->getComponent<forwardCar>();
  const reverseCar& rv = *car().reverseButton->getComponent<reverseCar>();
  const carFrontSensor& fs = front();
  const carBackSensor& bs = back();
  // Switched on by hand so that the forward press has something to switch off; otherwise the row
  // would pass without proving anything.
  setActive(fw.backCrashSound, true);  // as after an earlier bump at the back
  frames(1);
  click("forwardButton");
  expectSwitched("forward", {{"drive sound", &fw.carForwardSound, true},
                             {"idle", &fw.engineOnSound, false},
                             {"back crash", &fw.backCrashSound, false},
                             {"hit volumes", &fw.CarHitTriggers, true},
                             {"menu", &fw.optionButton, false},
                             {"get out", &fw.outOffCarButton, false},
                             {"forward", &fw.forwardButton, false}});
  // The driver's head must not jerk while the car is still rolling, only when it stops.
  runFor(1.5);
  EXPECT_FALSE(object("headAnim").getComponent<Animation>()->isPlaying("HeadForward"));
  // Steps frame by frame to catch the moment of the stop, as the head clip and the sounds are
  // checked right there. The cap of 100 frames, 2 s, ends the loop if the car never stops.
  for (int i = 0; i < 100 && car().carMoving; ++i) frames(1);
  frames(1);
  EXPECT_TRUE(object("headAnim").getComponent<Animation>()->isPlaying("HeadForward"));
  // At the stop the sounds have changed but reverse is not offered yet; the buttons follow within
  // the next second. A ram on the shut door gives the thud, not the crash.
  expectSwitched("rammed the shut door", {{"drive sound", &fs.carForwardSound, false},
                                          {"idle", &fs.engineOnSound, true},
                                          {"thud", &fs.crashSoundPort, true},
                                          {"crash", &fs.crashSound, false},
                                          {"hit volumes", &fs.CarHitTriggers, false},
                                          {"reverse", &fs.ReverseButton, false}});
  runFor(1.0);
  expectSwitched("settled at the front", {{"reverse", &fs.ReverseButton, true},
                                          {"forward", &fs.forwardButton, false},
                                          {"menu", &fs.optionButton, true},
                                          {"get out", &fs.outOffCarButton, true}});
  frames(1);
  // The shut door gave only the thud, so the crash is switched on by hand to show that reversing
  // silences it too.
  setActive(rv.frontCrashSound, true);
  click("reverseButton");
  expectSwitched("reverse", {{"reverse sound", &rv.carReverseSound1, true},
                             {"idle", &rv.engineOnSound, false},
                             {"front crash", &rv.frontCrashSound, false},
                             {"front thud", &rv.frontCrashSound2, false},
                             {"hit volumes", &rv.CarHitTriggers, true},
                             {"menu", &rv.optionButton, false},
                             {"get out", &rv.outOffCarButton, false},
                             {"reverse", &rv.reverseButton, false}});
  for (int i = 0; i < 200 && car().carMoving; ++i) frames(1);
  frames(1);
  EXPECT_TRUE(object("headAnim").getComponent<Animation>()->isPlaying("HeadBackward"));
  // Unlike at the front, the buttons are back one frame after the stop, with no second to wait.
  expectSwitched("at the back", {{"reverse sound", &bs.carReverseSound1, false},
                                 {"idle", &bs.engineOnSound, true},
                                 {"bump", &bs.crashSound, true},
                                 {"hit volumes", &bs.CarHitTriggers, false},
                                 {"forward", &bs.forwardButton, true},
                                 {"reverse", &bs.ReverseButton, false},
                                 {"get out", &bs.outOffCarButton, true},
                                 {"menu", &bs.optionButton, true}});
}

// The car is never started here, so every change comes from the seat button alone. Getting out
// must give back each control that getting in took away.
TEST_F(CarInTheHouse, GettingInAndOutSwitchesTheControlsAndDoorSounds) {
  loadHouse();
  getIn();
  const insideCarButton& s = seat();
  expectSwitched("in", {{"stick", &s.joystick, false},
                        {"crouch", &s.crouchButton, false},
                        {"drop", &s.dropButtonHolder, false},
                        {"weapons", &s.shootButtonHolder, false},
                        {"shotgun", &s.shootGunButtonHolder, false},
                        {"spray", &s.sprayButtonHolder, false},
                        {"take", &s.pickupButton, false},
                        {"open", &s.openDoorButton, false},
                        {"ring", &s.mittenRing, false},
                        {"start", &s.startButton, true},
                        {"engine off", &s.engineOffSound, false},
                        {"held item", &s.objectsHolder, false},
                        {"seat", &s.inCoffin, true}});
  EXPECT_EQ(audio().playCount("carIn"), 1);
  // Both are switched on while he sits inside, so that getting out can be seen to stop a spray
  // still in the air.
  setActive(s.spraySoundholder, true);
  setActive(s.sprayParticle, true);
  getIn();  // out again
  expectSwitched("out", {{"stick", &s.joystick, true},
                         {"crouch", &s.crouchButton, true},
                         {"drop", &s.dropButtonHolder, true},
                         {"weapons", &s.shootButtonHolder, true},
                         {"shotgun", &s.shootGunButtonHolder, true},
                         {"spray", &s.sprayButtonHolder, true},
                         {"spray sound", &s.spraySoundholder, false},
                         {"spray cloud", &s.sprayParticle, false},
                         {"start", &s.startButton, false},
                         {"held item", &s.objectsHolder, true},
                         {"seat", &s.inCoffin, false},
                         {"body", &s.player, true}});
  EXPECT_EQ(audio().playCount("carOut"), 1);
  EXPECT_FALSE(shown(s.engineOffSound)) << "an engine that was off does not die again";
}

TEST_F(CarInTheHouse, TheBootLidFallsOnTheFirstReturnAndIsGoneEightSecondsLater) {
  loadHouse();
  morva().hitByArrow = true;  // the engine calls her: a bolt keeps her from the car meanwhile
  startIt();
  forward();
  // The reference turns empty when the lid is destroyed, which lets the test watch it go after it
  // has left the car.
  Ref<Object> lid(back().baklucka);
  ASSERT_TRUE(lid);
  const Vec3 before = lid->transform().position();
  click("reverseButton");
  EXPECT_TRUE(carClips().isPlaying("CarReverse"));
  // Stops at the very frame the lid comes loose, so that its eight seconds can be timed: 5 frames
  // are 0.1 s, with 7.7 s makes 7.8 and it still lies there, with 0.3 s more makes 8.1 and it is
  // gone.
  for (int i = 0; i < 200 && !back().bakluckaLoss; ++i) frames(1);
  ASSERT_TRUE(back().bakluckaLoss);
  frames(5);
  EXPECT_TRUE(car().forwardOK);
  EXPECT_FALSE(car().reverseOK);
  EXPECT_FALSE(car().carMoving);
  EXPECT_TRUE(back().bakluckaLoss);
  EXPECT_TRUE(shown(car().forwardButton));
  EXPECT_FALSE(shown(car().reverseButton));
  ASSERT_TRUE(lid);
  // Off the car, without its tag and no longer kinematic: all three are needed for it to drop by
  // physics and stay behind when the car drives on.
  EXPECT_EQ(lid->parent(), nullptr);
  EXPECT_EQ(lid->tag(), "Untagged");
  EXPECT_FALSE(lid->getComponent<Rigidbody>()->isKinematic);
  EXPECT_LT(lid->transform().position().y, before.y) << "it falls";
  runFor(7.7);
  EXPECT_TRUE(lid);
  runFor(0.3);
  EXPECT_FALSE(lid);

  // With the lid gone the way back plays another clip, and the loss stays recorded.
  forward();
  click("reverseButton");
  EXPECT_TRUE(carClips().isPlaying("CarReverse2"));
  runFor(4.0);
  EXPECT_TRUE(car().forwardOK);
  EXPECT_TRUE(back().bakluckaLoss);
}

// The house is loaded afresh for each round, so the bonnet is on again. The second round removes
// the bumper first, to show that the bonnet does not depend on it.
TEST_F(CarInTheHouse, TheBonnetComesOffOnTheFirstRunEvenWithTheBumperGone) {
  for (bool bumperKnockedOff : {false, true}) {
    SCOPED_TRACE(bumperKnockedOff ? "bumper gone" : "bumper on");
    loadHouse();
    if (bumperKnockedOff) world().destroy(world().find("CarBumper"));
    Ref<Object> bonnet(world().find("MotorhuvCar"));
    ASSERT_TRUE(bonnet);
    startIt();
    forward();
    auto* loss = object("motorhuvLoss").getComponent<motorhuvLoss>();
    EXPECT_TRUE(loss->MotorhuvLoss);
    ASSERT_TRUE(bonnet);
    EXPECT_EQ(bonnet->parent(), nullptr);
    EXPECT_EQ(bonnet->tag(), "Untagged");
    // About 9 s have passed since the press by the end of this wait. A loose part lies for 8 s, so
    // the bonnet must have come off within the first second of the run.
    runFor(5.0);
    EXPECT_FALSE(bonnet);
  }
}

// With the door open each ram counts: the first gives small cracks, the second large ones, and the
// third run breaks through. A reverse is needed between them, because forward is offered only from
// the back stop.
TEST_F(CarInTheHouse, ThreeRamsWithTheGarageOpenBreakOutIntoTheEnding) {
  loadHouse();
  startIt();
  front().garagedoorOpen = true;
  forward();
  EXPECT_EQ(front().hitGaragedoorCounter, 1);
  EXPECT_EQ(wallTexture(), "brickWallCrackedMin");
  EXPECT_TRUE(shown(front().dust1));
  EXPECT_FALSE(shown(front().dust2));
  EXPECT_TRUE(shown(front().crashSound));
  EXPECT_FALSE(shown(front().shouldOpenDoorFirstText));
  reverse();
  forward();
  EXPECT_EQ(front().hitGaragedoorCounter, 2);
  EXPECT_EQ(wallTexture(), "brickWallCrackedMax");
  EXPECT_TRUE(shown(front().dust2));
  EXPECT_TRUE(shown(car().reverseButton));
  reverse();
  EXPECT_TRUE(world().find("brickWallStart"));

  // The counter stands at 2, so the press itself already picks the escape clip. Pressed directly
  // rather than through forward(), so that the music can be checked at once and the wall after 1.5
  // s.
  click("forwardButton");
  EXPECT_TRUE(carClips().isPlaying("CarEscape"));
  auto* escapeMusic = car().forwardButton->getComponent<forwardCar>()->escapeMusic.get();
  EXPECT_TRUE(escapeMusic->activeSelf());
  runFor(1.5);
  EXPECT_FALSE(world().find("brickWallStart"));
  EXPECT_TRUE(world().find("brickWallBroken"));
  EXPECT_TRUE(world().find("escapeCam"));
  EXPECT_FALSE(world().find("escapeCamNoMorva"));
  EXPECT_FALSE(world().find("camInCar"));
  // She is switched off as the escape camera takes over.
  EXPECT_FALSE(world().find("MorvaParent"));
  EXPECT_FALSE(world().service<RenderSettings>()->fog);
  EXPECT_FALSE(shown(car().forwardButton))
      << "the rear sensor passing the front stop offers nothing";
  EXPECT_FALSE(shown(car().outOffCarButton));
  EXPECT_FALSE(shown(front().optionButton));
  // Together with the 1.5 s above, 10.5 s after the press. The two frames that follow leave room
  // for the scene change before its name is read.
  runFor(9.0);  // the escape camera's title and the way back to the menu
  frames(2);
  EXPECT_EQ(world().sceneName(), "Menu");
}

// The first trip meets a shut door, so it adds nothing to the counter and merely brings the car to
// where the reverse ends. The counter is then set to 2 by hand, which makes the next run the
// escape.
TEST_F(CarInTheHouse, InPracticeTheEscapeCameraHasNoMorva) {
  loadHouse(4);
  startIt();
  forward();
  reverse();
  // As after two cracks: the escape run sets off from where the reverse ends.
  front().garagedoorOpen = true;
  front().hitGaragedoorCounter = 2;
  // Its four seconds end well before the return to the menu, so both cameras can still be checked.
  forward();
  EXPECT_FALSE(world().find("brickWallStart"));
  EXPECT_TRUE(world().find("escapeCamNoMorva"));
  EXPECT_FALSE(world().find("escapeCam"));
}

TEST_F(CarInTheHouse, GettingOutStopsTheEngineAndSheForgetsTheStart) {
  loadHouse();
  startIt();
  EXPECT_TRUE(morva().playerStartCar);
  EXPECT_TRUE(car().engineOn);
  // Set by hand, to show that getting out also ends a spray in progress.
  seat().sprayButton->getComponent<sprayPepper>()->sprayTime = true;
  getIn();  // the same button again: out
  EXPECT_FALSE(seat().PlayerHiding);
  EXPECT_FALSE(car().engineOn);
  EXPECT_TRUE(shown(seat().engineOffSound));
  frames(1);
  EXPECT_EQ(audio().playCount("engineStop"), 1) << "the engine dies away";
  EXPECT_FALSE(shown(seat().engineOnSound));
  EXPECT_FALSE(shown(seat().engineStartSound));
  EXPECT_FALSE(morva().playerStartCar);
  EXPECT_FALSE(morva().playerHidingInCar);
  EXPECT_FALSE(morva().hidingInCar);
  EXPECT_FALSE(seat().sprayButton->getComponent<sprayPepper>()->sprayTime);
  EXPECT_FALSE(shown(car().startButton));
  EXPECT_FALSE(shown(car().forwardButton));
  EXPECT_TRUE(shown(seat().joystick));
  EXPECT_EQ(seat().button->sprite.name, "carInSprite");
  Object& player = object("Player");
  const Vec3 spot = seat().playerPosition->transform().position();
  EXPECT_LT(glm::length(player.transform().position() - spot), 0.01f);

  // Back in the seat he must start again: the engine is off, so no drive button shows. The parts
  // stay mended, and the start needs no second mend().
  getIn();
  EXPECT_TRUE(shown(car().startButton));
  EXPECT_FALSE(shown(car().forwardButton));
  EXPECT_FALSE(shown(car().reverseButton));
  EXPECT_FALSE(morva().playerStartCar);
  click("startButton");
  EXPECT_TRUE(morva().playerStartCar) << "a new start alerts her again";
  EXPECT_TRUE(shown(car().forwardButton));
}

// He is put out where the car now stands, not where he got in. The stop it reached also outlives
// the engine, so the next start offers reverse.
TEST_F(CarInTheHouse, GettingOutAtTheFrontStopPutsHimBesideTheCarThere) {
  loadHouse();
  startIt();
  forward();
  getIn();  // out
  const Vec3 at = object("Player").transform().position();
  EXPECT_NEAR(at.z, 4.7f, 0.1f) << "beside the driver's door at the front stop";
  getIn();
  click("startButton");
  EXPECT_TRUE(shown(car().reverseButton)) << "the car remembers it stands at the front";
}

// --- the fuel filler, in a small scene

class FuelTest : public GameTest {
 protected:
  // The look-ray starts at the origin and runs along z, so it meets the filler's box 2 m ahead by
  // default. The bar is a child of the meter and disappears with it. The button reaches the
  // filling script through the holder, as its press does nothing by itself.
  void SetUp() override {
    GameTest::SetUp();
    Object* controller = world().create("GameController");
    inventory = controller->addComponent<InventoryController>();
    inventory->setEnabled(false);  // only its flags are wanted here
    car = controller->addComponent<checkTheCar>();
    Object* holder = world().create("DoorRayHolder");
    fuel = holder->addComponent<fillingFuel>();
    fuel->gameController.reset(controller);
    eye = world().create("doorRay");
    fuel->doorRay.reset(eye);
    filler = world().create("fueltankPlace");
    filler->setTag("fueltankPlace");
    filler->transform().setPosition({0, 0, 2});
    filler->addComponent<BoxCollider>();
    Object* meter = world().create("fillFuelMeter");
    meter->setActive(false);
    Object* bar = world().create("fillFuealBar", meter);
    fillBar = bar->addComponent<Image>();
    fillBar->fillAmount = 0;
    fuel->fillFuealBar.reset(fillBar);
    fuel->fillFuelMeter.reset(meter);
    Object* buttonObject = world().create("fillFuelButton");
    buttonObject->setActive(false);
    button = buttonObject->addComponent<Button>();
    buttonObject->addComponent<pressFueltankButton>()->brunnsVevScriptHolder.reset(holder);
    fuel->fillFuelButton.reset(buttonObject);
    fuel->pickUpButton.reset(world().create("pickUpButton"));
    fuel->pickUpButton->setActive(false);
    Object* cap = world().create("tanklockAnim");
    capClips = cap->addComponent<Animation>();
    fuel->tanklockAnim.reset(cap);
    fuel->fillingGasSoundHolder.reset(world().create("fillingGasSoundHolder"));
    fuel->fillingGasSoundHolder->setActive(false);
    frames(1);
  }
  // Calls the listeners directly, so it works even while the button is hidden. The test without
  // the can relies on this to show that a press alone fills nothing.
  void press() { button->pointerDownListeners.invoke(); }
  void letGo() { button->pointerUpListeners.invoke(); }
  // Needs both the button and the meter, so a false answer means that at least one is hidden.
  bool controlsShown() { return shown(fuel->fillFuelButton) && shown(fuel->fillFuelMeter); }
  bool pouring() { return shown(fuel->fillingGasSoundHolder); }

  InventoryController* inventory = nullptr;
  checkTheCar* car = nullptr;
  fillingFuel* fuel = nullptr;
  Object* eye = nullptr;
  Ref<Object> filler;
  Image* fillBar = nullptr;
  Button* button = nullptr;
  Animation* capClips = nullptr;
};

TEST_F(FuelTest, WithoutTheCanTheFillerOffersOnlyThePickUpPress) {
  // 256 is 1 << 8, so the mask keeps every bit but bit 8.
  EXPECT_EQ(fuel->layerMask, ~256);
  frames(2);
  EXPECT_TRUE(shown(fuel->pickUpButton));
  EXPECT_FALSE(controlsShown());
  press();
  frames(10);
  EXPECT_EQ(fillBar->fillAmount, 0);
}

// Ten seconds fill the tank, a tenth each second: 4 s of holding give 0.4. The level lives in the
// bar's fillAmount and must survive both letting go and looking away.
TEST_F(FuelTest, HoldingFillsInTenSecondsResumingWhereItStopped) {
  inventory->havegascan = true;
  frames(2);
  EXPECT_TRUE(controlsShown());
  EXPECT_FALSE(pouring());
  press();
  runFor(4.0);
  EXPECT_TRUE(pouring());
  EXPECT_TRUE(fuel->tanklockAnimPlayed);
  EXPECT_NEAR(fillBar->fillAmount, 0.4f, 0.01f);
  letGo();
  frames(1);
  EXPECT_FALSE(pouring());
  EXPECT_TRUE(controlsShown());
  runFor(2.0);
  EXPECT_NEAR(fillBar->fillAmount, 0.4f, 0.01f) << "letting go keeps the level";

  // Looking away hides the meter, lets go and stops the pouring; the level stays.
  press();
  frames(1);
  eye->transform().setLocalEulerAngles({0, 180, 0});
  frames(1);
  EXPECT_FALSE(controlsShown());
  // Looking away also ends the hold, so looking back does not resume the pouring; a new press is
  // needed below.
  EXPECT_FALSE(fuel->playerHoldButton);
  EXPECT_FALSE(pouring());
  const float kept = fillBar->fillAmount;
  eye->transform().setLocalEulerAngles({0, 0, 0});
  frames(1);
  EXPECT_EQ(fillBar->fillAmount, kept);
  press();
  // 0.4 plus 5.9 s at 0.1 is about 0.99, just short of full; the next 0.3 s pass 1. Only then does
  // the car count as fuelled and the filler go.
  runFor(5.9);
  EXPECT_FALSE(car->fuelOK);
  EXPECT_TRUE(filler);
  runFor(0.3);
  EXPECT_TRUE(car->fuelOK);
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(pouring());
  frames(1);
  EXPECT_FALSE(filler) << "the filler is gone";
}

// A surface put between the eye and the filler, told apart by its tag alone.
struct LookCase {
  const char* tag;
  bool hides;
};

TEST_F(FuelTest, FloorsAndPlainThingsCountAsLookingAwayOtherTagsChangeNothing) {
  inventory->havegascan = true;
  const LookCase cases[] = {{"golv", true}, {"Untagged", true}, {"car", false}};
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.tag);
    frames(1);
    ASSERT_TRUE(controlsShown());
    // The wall stands at 1 m, halfway to the filler, so the ray meets it first. It is removed at
    // the end of each round, and the frame after that brings the controls back for the next.
    Object* wall = world().create("Surface");
    wall->setTag(c.tag);
    wall->transform().setPosition({0, 0, 1});
    wall->addComponent<BoxCollider>()->size = {2, 2, 0.1f};
    frames(2);
    EXPECT_EQ(controlsShown(), !c.hides);
    world().destroy(wall);
    frames(1);
  }
  // The distance is to the filler's near face: its box is centred at 2 and reaches to 1.5, and 1.5
  // + 2.6 = 4.1.
  eye->transform().setPosition({0, 0, -2.6f});  // the filler 4.1 m off: out of reach
  frames(1);
  EXPECT_FALSE(controlsShown());
}

// He is taken after the press but before a frame has run, so the hold is already on. One second
// would otherwise give 0.1; the level must stay at exactly 0.
TEST_F(FuelTest, ACapturedPlayerCannotPour) {
  inventory->havegascan = true;
  frames(1);
  press();
  fuel->playerTaken = true;
  runFor(1.0);
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(pouring());
  EXPECT_EQ(fillBar->fillAmount, 0);
}

// --- the loose parts and the floating hint, in a small scene

class CarPartsTest : public GameTest {
 protected:
  // A collider on an object of that tag, as the far side of a contact.
  Component& toucher(const char* tag) {
    Object* o = world().create(std::string("toucher ") + tag);
    o->setTag(tag);
    return *o->addComponent<BoxCollider>();
  }
  // Kinematic, tagged and under a parent: the three things that a fall has to undo, so each can be
  // seen to change.
  Object* loosePart(const char* name, Object* parent) {
    Object* part = world().create(name, parent);
    part->setTag("motorhuvClosed");
    part->addComponent<Rigidbody>()->isKinematic = true;
    return part;
  }
};

TEST_F(CarPartsTest, TheBonnetFallsForTheCarOnlyAndOnce) {
  Object* car = world().create("Car");
  Ref<Object> bonnet(loosePart("MotorhuvCar", car));
  auto* volume = world().create("motorhuvLoss")->addComponent<motorhuvLoss>();
  volume->motorhuv = bonnet;
  frames(1);
  // The player walking into the volume must leave the bonnet on; only the car's own tag shakes it
  // off. It then lies for 8 s: still there at 7.9, gone at 8.1.
  volume->onTriggerEnter(toucher("Player"));
  EXPECT_FALSE(volume->MotorhuvLoss);
  EXPECT_EQ(bonnet->parent(), car);
  volume->onTriggerEnter(toucher("car"));
  EXPECT_TRUE(volume->MotorhuvLoss);
  EXPECT_EQ(bonnet->parent(), nullptr);
  EXPECT_FALSE(bonnet->getComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(bonnet->tag(), "Untagged");
  runFor(7.9);
  EXPECT_TRUE(bonnet);
  runFor(0.2);
  EXPECT_FALSE(bonnet);
}

TEST_F(CarPartsTest, TheBumperDropsAtThePlayersTouchAndGoesThirtySecondsLater) {
  Object* car = world().create("Car");
  Ref<Object> bumper(loosePart("CarBumper", car));
  auto* trigger = bumper->addComponent<carbumberTrigger>();
  frames(1);
  // The other way round from the bonnet: here the player's touch counts, and hers does not.
  trigger->onTriggerEnter(toucher("morva"));
  EXPECT_EQ(bumper->parent(), car);
  trigger->onTriggerEnter(toucher("Player"));
  EXPECT_EQ(bumper->parent(), nullptr);
  EXPECT_FALSE(bumper->getComponent<Rigidbody>()->isKinematic);
  runFor(10);
  trigger->onTriggerEnter(toucher("Player"));  // a later touch: the first end still holds
  // 10 + 19.9 = 29.9 s after the first touch it is still there, and at 30.1 it is gone. Had the
  // second touch begun the time anew, it would last until 40.
  runFor(19.9);
  EXPECT_TRUE(bumper);
  runFor(0.2);
  EXPECT_FALSE(bumper);
}

TEST_F(CarPartsTest, ThePulledOffDoorLiesItsTimeThenGoes) {
  Ref<Object> door(world().create("brokencardoor"));
  auto* timer = door->addComponent<destroyCarDoor>();
  EXPECT_EQ(timer->brokenCardoorTimer, 20.0f);
  frames(1);
  // 30 s is more than the timer's 20, so the door stays only because the count has not begun. Once
  // the flag is set, it is there at 19.9 s and gone at 20.1.
  runFor(30);
  EXPECT_TRUE(door) << "it waits for the door ray";
  timer->destroyBrokenCardorr = true;
  runFor(19.9);
  EXPECT_TRUE(door);
  runFor(0.2);
  EXPECT_FALSE(door);
}

TEST_F(CarPartsTest, TheFloatingHintShowsOnceSinksAndHidesItself) {
  Object* frame = world().create("needToGetOutTextFrame");
  Ref<Object> text(world().create("needToGetOutText", frame));
  auto* sink = text->addComponent<TextInactivate>();
  text->setActive(false);
  Ref<Object> volume(world().create("NeedToGetOuttrigger"));
  auto* trigger = volume->addComponent<NeedToGetOuttrigger>();
  trigger->needToGetOutText = text;
  frames(1);
  // She passes through without using up the hint: the volume is still there and the text hidden.
  trigger->onTriggerEnter(toucher("morva"));
  frames(1);
  EXPECT_FALSE(text->activeSelf());
  EXPECT_TRUE(volume);
  trigger->onTriggerEnter(toucher("Player"));
  EXPECT_TRUE(text->activeSelf());
  EXPECT_TRUE(sink->travelDown);
  frames(1);
  EXPECT_FALSE(volume) << "the volume goes at the first walk-in";
  frames(10);
  EXPECT_LT(text->transform().localPosition().y, TextInactivate::kHangsAt);
  // Eleven frames have run since the walk-in, 1 + 10, and each sinks the text by 0.001, giving
  // 0.011.
  EXPECT_NEAR(text->transform().localPosition().y, TextInactivate::kHangsAt - 0.011f, 0.0005f);
  // The eleven frames are 0.22 s, so the text is still up at 2.92 s and hidden at 3.12.
  runFor(2.7);
  EXPECT_TRUE(text->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(text->activeSelf());
  // Hiding also puts the timer and the height back to their starting values, so the text is not
  // left where it sank to.
  EXPECT_FALSE(sink->travelDown);
  EXPECT_EQ(sink->timer, TextInactivate::kShownFor);
  EXPECT_EQ(text->transform().localPosition().y, TextInactivate::kHangsAt);
}

}  // namespace
}  // namespace morva::testing
