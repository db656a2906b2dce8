// The house's traps on a floor at the house's scale (the 2.76 m capsule, crouched 1.8 m): the
// bear trap Morva lays (what snaps it, its lifetimes, the player caught in it or springing it
// from a hole), the hold button that frees him through a real look at the trap, the blood
// overlay, the freeze trap on Morva (with her own reaction to it), the player and the spider,
// the pressure plate's sliding door and the guillotine's cut.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/clip.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/common/gone_text.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/noise_alert.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_dead.h"
#include "game/flow/settings_keys.h"
#include "game/house/bear_trap.h"
#include "game/house/bear_trap_free.h"
#include "game/house/freeze_trap.h"
#include "game/house/guillotine.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/pressure_plate.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/player_crawl.h"
#include "game/player/player_freeze.h"
#include "game/ui/music_fades.h"
#include "tests/game/blood_overlay.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

using namespace morva::game;
using noise::kMarker;
using noise::kOldMarker;

// The height freed() compares against with ==, so a release has to restore exactly this value and
// not one merely close to it.
constexpr float kStanding = 2.76f;
// Names handed to the scripts' sound slots and counted again through plays(). Case matters: the
// sound "bearTrap", the clip "Beartrap" and the tag "beartrap" are three different strings.
constexpr const char* kSnap = "bearTrap";
constexpr const char* kLanding = "thud1";
constexpr const char* kFreed = "click1";
constexpr const char* kFreedOrganic = "creak1";

// The player on a floor with his head, camera and footsteps, the controls a trap takes, Morva
// (her flags only) with her eye, the game controller with the blood overlay and the freeze
// hold, and the marker and trap templates.
class TrapTest : public GameTest {
 protected:
  // The order counts: the controls are wired to the body and head that makePlayer creates, and the
  // trap template takes a reference to the marker, so the marker has to exist before it.
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->setTag("golv");
    // One metre thick and centred at -0.5, so its top lies at y 0, the height the other positions
    // in these tests are measured from.
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->setSize({40, 1, 40});
    makePlayer();
    makeControls();
    makeMorva();
    controller = world().create("GameController");
    blood = BloodOverlay::on(*controller);
    freeze = controller->addComponent<PlayerFreeze>();
    freeze->player.reset(body);
    marker = world().createTemplate("TempNavObjects");
    marker->setTag("noiseobject");
    makeTrapTemplate();
    // Called for its side effect: it creates the colliders for these tags before the first frame.
    // A tag not listed here gets its collider the first time a test touches with it.
    for (const char* tag : {"Player", "golv", "grus", "morva", "Spider", "Untagged"}) touchOf(tag);
    frames(5);  // settle on the floor
  }

  // Builds the player with values a catch must visibly change. The backward speed differs from the
  // other two, so a release that mixed the speeds up would fail freed().
  void makePlayer() {
    body = world().create("Player");
    body->setTag("Player");
    body->setLayer(EnemyEye::kPlayerBodyLayer);
    cc = body->addComponent<CharacterController>();
    cc->height = kStanding;
    cc->radius = 0.5f;
    // Half of 2.76 is 1.38, so the centre starts at 1.43 and the feet 0.05 above the floor; the
    // frames at the end of SetUp let him come down.
    body->transform().setPosition({0, kStanding / 2 + 0.05f, 0});
    fps = body->addComponent<FPSControllerNEW>();
    fps->forwardSpeed = 5, fps->backwardSpeed = 4, fps->sidestepSpeed = 5;
    head = world().create("CameraShakeAnim", body);
    head->transform().setLocalPosition({0, 0.5f, 0});
    camera = world().create("Main Camera", head);
    footsteps = camera->addComponent<Footsteps>();
    bob = camera->addComponent<Animation>();
    // A looping clip does not run out by itself, so when a test finds it stopped, something
    // stopped it.
    bob->addClip(std::make_shared<const AnimationClip>("HeadBobAnimation", 1, WrapMode::Loop));
    footsteps->headBob.reset(camera);
  }

  // Needs the body and head from makePlayer. The crawl button hangs under the crouch parent, so
  // switching the parent off takes the button away with it.
  void makeControls() {
    joystick = world().create("JoystickParent");
    crouchParent = world().create("CrouchButtonParent");
    crawl = world().create("PlayerHukarSigButton", crouchParent)->addComponent<playerCrawl>();
    crawl->player.reset(body);
    crawl->playerHead.reset(head);
    bedButtons = world().create("AllBedButtons");
  }

  void makeMorva() {
    morvaObject = world().create("MorvaParent");
    morvaObject->setTag("morva");
    // Far out of reach of the player at the origin and of a trap laid at z 2, so she meets nothing
    // by herself; the tests touch with a collider of her tag instead.
    morvaObject->transform().setPosition({15, 0, 15});
    morva = morvaObject->addComponent<EnemyAIMorva>();
    morva->setEnabled(false);  // only her flags are wanted here
    eyeObject = world().create("MorvaEyes", morvaObject);
    eye = eyeObject->addComponent<EnemyEye>();  // without a camera it leaves seeRange alone
    // A starting range that differs from the 200 a catch sets, so both a change and the lack of
    // one can be seen.
    eye->seeRange = 50;
  }

  // As the house has it: a solid box the free button's look meets, a wider trigger around it,
  // a body held up (it lies on the floor), the snap clip and a source for its sounds.
  void makeTrapTemplate() {
    // The copies made by layTrap take their sizes, lifetime and sound names from here, so a change
    // to this template reaches every test that lays a trap.
    trapTemplate = world().createTemplate("BearTrap");
    trapTemplate->setTag("beartrap");
    // Centred on the trap's origin and 0.3 high, so a trap laid at y 0.15 has its underside
    // exactly at the floor's top. Its far edge at z 2 + 0.4 = 2.4 is what the distance test
    // measures from.
    trapTemplate->addComponent<BoxCollider>()->setSize({0.8f, 0.3f, 0.8f});
    auto* volume = trapTemplate->addComponent<BoxCollider>();
    volume->setSize({1.2f, 0.4f, 1.2f});
    // Half of 0.4 is 0.2, so the volume spans 0 to 0.4 above the trap's origin; with the trap laid
    // at 0.15 it begins 0.15 above the floor.
    volume->setCenter({0, 0.2f, 0});  // clear of the floor: the tests say when it lands
    volume->setTrigger(true);
    trapTemplate->addComponent<Rigidbody>()->setUseGravity(false);
    addClips(*trapTemplate, {"Beartrap", "BeartrapLive"});  // the house's own clips
    trapTemplate->addComponent<AudioSource>();
    auto* trap = trapTemplate->addComponent<BearTrap>();
    // The lifetime in seconds of a trap left open. It is well apart from the 20 s after an item
    // and the 10 s after a shot, so a test can tell which one is running.
    trap->timer = 60;
    trap->spawnObject.reset(marker);
    trap->ObjectLjud.name = kSnap;
    trap->BeartrapOnFloor.name = kLanding;
  }

  // Laid as Morva lays it, two metres ahead of the player; started by the next frame.
  BearTrap* layTrap(bool organic = false) {
    // The component goes on the shared template before the copy is made, so later traps in the
    // same test would carry it too.
    if (organic) trapTemplate->addComponent<organicBeartrap>();
    // The trigger reaches 0.6 m toward the player, to z 1.4, while his capsule ends at z 0.5. The
    // 0.9 m between them keeps him out until a test touches the trap on purpose.
    Object* copy = world().instantiate(*trapTemplate, Vec3(0, 0.15f, 2), Quat(1, 0, 0, 0));
    // Callers get a trap whose start has run. One frame has therefore already gone from its
    // timers, which the time checks allow for with their margins.
    frames(1);
    return copy->getComponent<BearTrap>();
  }

  // A collider far below everything with this tag, touched only when a test says so.
  Collider& touchOf(const std::string& tag) {
    // One collider for each tag, found again by name, so repeated touches with a tag come from the
    // same object.
    if (Object* o = world().find("Touch_" + tag)) return *o->getComponent<Collider>();
    Object* o = world().create("Touch_" + tag);
    o->setTag(tag);
    o->transform().setPosition({0, -100, 0});
    return *o->addComponent<BoxCollider>();
  }
  template <class T>
  void touch(T& trap, const std::string& tag) {
    // Calls the handler directly, without a physics contact: the touch happens at this very line,
    // no frame passes, and what the trap learns comes from the collider and its tag.
    trap.onTriggerEnter(touchOf(tag));
  }

  // Sets the opposite of everything expectCalled checks, so that check can pass only if the call
  // really changed the flags. Use the two as a pair, with the noise between them.
  void searching() {
    morva->morvaHearObject = false;
    morva->startTimerSearch = morva->MorvaSearching = true;
    morva->timerSearch = 3;
  }
  // Being called means more than hearing: the search in progress is broken off and its clock, set
  // to 3 by searching(), is back at zero.
  void expectCalled() {
    EXPECT_TRUE(morva->morvaHearObject);
    EXPECT_FALSE(morva->startTimerSearch || morva->MorvaSearching);
    EXPECT_FLOAT_EQ(morva->timerSearch, 0);
  }
  // The clip is part of the answer, so ask right at the snap or a frame after it; a later question
  // could find the trap shut but the clip over.
  bool snappedShut(BearTrap& trap) {
    return trap.beartrapOn && trap.object().getComponent<Rigidbody>()->isKinematic &&
           trap.object().getComponent<Animation>()->isPlaying("Beartrap");
  }
  // He is held by having his three speeds set to zero, and all three are needed: one left over
  // would still let him walk out.
  bool caught() const {
    return fps->forwardSpeed == 0 && fps->backwardSpeed == 0 && fps->sidestepSpeed == 0;
  }
  // Reads each object's own switch. The crawl button is not asked about separately because it lies
  // under the crouch parent.
  bool controlsShown() const {
    return joystick->activeSelf() && crouchParent->activeSelf() && bedButtons->activeSelf();
  }
  // The count runs on through a test, so where a sound may have played before, take the number
  // first and compare with it afterwards.
  size_t plays(const char* clipName) { return audio().playCount(clipName); }

  // Plain pointers with no ownership: the world makes the objects, and SetUp fills these in again
  // each time, which the tests that call TearDown and SetUp in a loop depend on.
  Object *body, *head, *camera, *joystick, *crouchParent, *bedButtons;
  Object *morvaObject, *eyeObject, *controller, *marker, *trapTemplate;
  CharacterController* cc;
  FPSControllerNEW* fps;
  Footsteps* footsteps;
  Animation* bob;
  playerCrawl* crawl;
  EnemyAIMorva* morva;
  EnemyEye* eye;
  BloodOverlay blood;
  PlayerFreeze* freeze;
};

// --- the bear trap

const char* const kSnappingItems[] = {
    "vas",       "vas2",     "hammer",     "hanglockkey", "exitkey",      "avbitare",  "safekey",
    "weaponkey", "armborst", "arrow",      "screwdriver", "plankawalk",   "battery",   "kugg1",
    "kugg2",     "melon",    "meat",       "book",        "playhousekey", "wrench",    "specialkey",
    "sparkplug", "gascan",   "carbattery", "topplock",    "shotgun",      "freezetrap"};

TEST_F(TrapTest, EveryListedItemSnapsAnOpenTrapCallsMorvaAndLeavesItTwentySeconds) {
  for (const char* item : kSnappingItems) {
    SCOPED_TRACE(item);
    BearTrap* trap = layTrap();
    // Repeated for each item, or the call made by the previous item would pass for this one's.
    searching();
    size_t snaps = plays(kSnap);
    touch(*trap, item);
    EXPECT_TRUE(snappedShut(*trap));
    // Exact, because no frame has run since the touch; one frame later the clock would already be
    // below 20.
    EXPECT_FLOAT_EQ(trap->timer, 20.0f);
    EXPECT_EQ(plays(kSnap), snaps + 1);
    expectCalled();
    EXPECT_FALSE(trap->playerStuck);
    EXPECT_EQ(trap->object().tag(), "beartrap")
        << "only a trap that holds him is for the day's end";
    // The trap and its markers go before the next item, so each pass starts with a single trap and
    // no marker from the last.
    world().destroy(&trap->object());
    for (Object* m : world().findAllWithTag("noiseobject")) world().destroy(m);
    frames(1);
  }
}

TEST_F(TrapTest, OtherThingsLeaveAnOpenTrapOpen) {
  // One trap serves for the whole list because it has to stay open; an item that snapped it would
  // also fail the checks after it, so the first name reported is the culprit.
  BearTrap* trap = layTrap();
  for (const char* other : {"teddy", "carkey", "pepperspray", "remotecontrol", "beartrap", "golv",
                            "grus", "Untagged"}) {
    touch(*trap, other);
    EXPECT_FALSE(trap->beartrapOn) << other;
  }
  EXPECT_FALSE(morva->morvaHearObject);
  EXPECT_EQ(world().find(kMarker), nullptr);
}

// Five of the twenty seconds pass before the second touch. A restarted clock would read 20 and not
// 15, and calling beartrapDestroyed directly must not restart it either.
TEST_F(TrapTest, ASnappedTrapIsNotSnappedAgainAndKeepsItsTime) {
  BearTrap* trap = layTrap();
  touch(*trap, "hammer");
  runFor(5);
  // Lowered by hand because the hammer raised it; only then would a second call to Morva show.
  morva->morvaHearObject = false;
  size_t snaps = plays(kSnap);
  touch(*trap, "vas");
  trap->beartrapDestroyed();
  EXPECT_NEAR(trap->timer, 15, 0.05f);
  EXPECT_EQ(plays(kSnap), snaps);
  EXPECT_FALSE(morva->morvaHearObject);
}

TEST_F(TrapTest, LandingOnTheFloorSoundsWhateverElseHappens) {
  BearTrap* trap = layTrap();
  touch(*trap, "golv");
  EXPECT_EQ(plays(kLanding), 1u);
  touch(*trap, "vas");
  touch(*trap, "golv");
  EXPECT_EQ(plays(kLanding), 2u) << "a snapped trap still lands";
  // Gravel is the contrast: it adds no landing sound, so the count stays at the two touches with
  // "golv".
  touch(*trap, "grus");
  EXPECT_EQ(plays(kLanding), 2u);
}

TEST_F(TrapTest, AnOpenTrapLiesForItsTemplatesTimeAndASnappedOneTwentySeconds) {
  BearTrap* open = layTrap();
  BearTrap* snapped = layTrap();
  touch(*snapped, "book");
  // The traps destroy themselves during the runs, which would leave the plain pointers dangling. A
  // Ref turns false when its object goes, so it can still be asked.
  Ref<Object> openRef(&open->object()), snappedRef(&snapped->object());
  runFor(19.9);
  EXPECT_TRUE(snappedRef);
  runFor(0.2);
  EXPECT_FALSE(snappedRef);
  // 19.9 + 0.2 + 39.7 = 59.8 s, just short of the template's 60; the 0.3 s after it reaches 60.1
  // s.
  runFor(39.7);  // 59.8 s
  EXPECT_TRUE(openRef);
  runFor(0.3);
  EXPECT_FALSE(openRef);
}

TEST_F(TrapTest, AShotSnapsTheTrapOnItsNextFrameAndItGoesTenSecondsLater) {
  BearTrap* trap = layTrap();
  Ref<Object> ref(&trap->object());
  searching();
  // The flag is a request: setting it changes nothing until the trap's next frame, which clears it
  // and does the snapping.
  trap->beartrapShot = true;
  EXPECT_FALSE(trap->beartrapOn);
  frames(1);
  EXPECT_FALSE(trap->beartrapShot);
  EXPECT_TRUE(snappedShut(*trap));
  expectCalled();
  // The clock starts from 10 here and not from the 20 an item gives; the tolerance covers what the
  // snapping frame has already counted off.
  EXPECT_NEAR(trap->timer, 10, 0.03f);
  runFor(9.9);
  EXPECT_TRUE(ref);
  runFor(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(TrapTest, StepppingInFromAHoleSnapsTheTrapWithoutCatchingThePlayer) {
  BearTrap* trap = layTrap();
  Ref<Object> ref(&trap->object());
  // This flag picks the branch: the same touch by the player now takes the path of a shot and does
  // not hold him.
  morva->playerInHole = true;
  touch(*trap, "Player");
  // The sound comes with the touch itself, while the snap and the call to Morva wait for the next
  // frame through beartrapShot. That is why the checks stand on both sides of frames(1).
  EXPECT_EQ(plays(kSnap), 1u);
  EXPECT_TRUE(trap->beartrapShot);
  EXPECT_FALSE(trap->playerStuck);
  EXPECT_FALSE(caught());
  EXPECT_TRUE(controlsShown());
  EXPECT_FALSE(blood.stuckShown());
  frames(1);
  EXPECT_TRUE(trap->beartrapOn);
  EXPECT_TRUE(morva->morvaHearObject);
  EXPECT_EQ(trap->object().tag(), "beartrap");
  runFor(10.1);
  EXPECT_FALSE(ref) << "it expires without having held anyone";
}

TEST_F(TrapTest, WalkingIntoAnOpenTrapCatchesThePlayerAndCallsMorva) {
  BearTrap* trap = layTrap();
  Ref<Object> ref(&trap->object());
  searching();
  // Started first so that the catch has a head bob to stop; without it the later check would pass
  // with nothing done.
  bob->play("HeadBobAnimation");
  touch(*trap, "Player");
  EXPECT_TRUE(snappedShut(*trap));
  EXPECT_TRUE(trap->playerStuck);
  // The tag changes only for a trap that holds him. The tests of an item and of a step from a hole
  // check that "beartrap" stays.
  EXPECT_EQ(trap->object().tag(), "BearTrapActivated");
  EXPECT_TRUE(caught());
  // Lower than the standing 2.76 m, so the release has a height to put back; the head likewise
  // moves from 0.5 to 0.786 over the body's origin.
  EXPECT_FLOAT_EQ(cc->height, 2.31f);
  EXPECT_NEAR(glm::distance(head->transform().localPosition(), Vec3(0, 0.786f, 0)), 0, 1e-6f);
  EXPECT_FALSE(joystick->activeSelf() || crouchParent->activeSelf() || bedButtons->activeSelf());
  EXPECT_FALSE(bob->isPlaying("HeadBobAnimation"));
  expectCalled();
  EXPECT_NE(world().find(kMarker), nullptr);
  EXPECT_FLOAT_EQ(eye->seeRange, 200);
  EXPECT_TRUE(blood.stuckShown());
  // Longer than both the 20 s of a snapped trap and the 60 s of an open one, so neither clock can
  // still be running unseen.
  runFor(80);
  EXPECT_TRUE(ref) << "a trap that holds him does not go by time";
}

TEST_F(TrapTest, ASnappedTrapCatchesNobody) {
  BearTrap* trap = layTrap();
  touch(*trap, "arrow");
  touch(*trap, "Player");
  EXPECT_FALSE(trap->playerStuck);
  EXPECT_FALSE(caught());
}

TEST_F(TrapTest, OnlyAnAwakeMorvaWithHerEyeOpenSeesTheCaughtPlayerFromFar) {
  struct Case {
    const char* name;
    // Points at the one flag of hers that the case raises, or is null when the case needs none.
    // The loop uses it to set the flag and to clear it again.
    bool EnemyAIMorva::*flag;
    bool eyeShut;
    bool seesFar;
  };
  const Case cases[] = {
      {"awake", nullptr, false, true},
      {"arrow", &EnemyAIMorva::hitByArrow, false, false},
      {"gun", &EnemyAIMorva::hitByGun, false, false},
      {"car", &EnemyAIMorva::hitByCar, false, false},
      {"sauna", &EnemyAIMorva::bastuKilled, false, false},
      {"frozen", &EnemyAIMorva::freeze, false, false},
      {"pepper", &EnemyAIMorva::hitByPepper, false, true},
      {"eye shut", nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BearTrap* trap = layTrap();
    // Put back each pass, since a case that sees far leaves it at 200 and the next would pass or
    // fail on the old value.
    eye->seeRange = 50;
    if (c.flag) morva->*c.flag = true;
    eyeObject->setActive(!c.eyeShut);
    touch(*trap, "Player");
    // He is held in every case; her state decides only how far she sees. Pepper is the one flag in
    // the table that leaves the long range in place.
    EXPECT_TRUE(trap->playerStuck);
    EXPECT_FLOAT_EQ(eye->seeRange, c.seesFar ? 200 : 50);
    // Her flag and her eye are restored before the next case, or the conditions would pile up and
    // a later case would test several at once.
    if (c.flag) morva->*c.flag = false;
    eyeObject->setActive(true);
    world().destroy(&trap->object());
    frames(1);
  }
}

// Caught crouching, he is freed standing: the crouch must not outlast the trap.
TEST_F(TrapTest, APlayerCaughtCrouchingIsStoodUpFirst) {
  crawl->crouch();
  BearTrap* trap = layTrap();
  touch(*trap, "Player");
  EXPECT_FALSE(crawl->PlayerHukarSig);
  EXPECT_FALSE(fps->playerCrouch);
  // The same height as when he is caught standing, so the crouch has left nothing behind in the
  // capsule.
  EXPECT_FLOAT_EQ(cc->height, 2.31f);
  EXPECT_TRUE(caught());
}

TEST_F(TrapTest, TheNightmaresTrapBreathesAfterTwoSecondsUntilItSnaps) {
  BearTrap* trap = layTrap(true);
  auto* clips = trap->object().getComponent<Animation>();
  // The two checks stand at 1.96 s and 2.00 s after laying, with layTrap's own frame on top, so
  // they fall on either side of the two-second start.
  runFor(1.96);
  EXPECT_FALSE(clips->isPlaying("BeartrapLive"));
  runFor(0.04);
  EXPECT_TRUE(clips->isPlaying("BeartrapLive"));
  runFor(1);
  EXPECT_TRUE(clips->isPlaying("BeartrapLive"));
  touch(*trap, "meat");
  frames(1);
  EXPECT_FALSE(clips->isPlaying("BeartrapLive"));
}

// --- getting free: a real look from the player's eye at the trap at his feet

class FreeTest : public TrapTest {
 protected:
  // Adds the look and the button, then catches the player, so each test here starts with him held
  // and the trap in view. The look is aimed after the trap is laid, and the last frame lets the
  // ray meet it.
  void SetUp() override {
    TrapTest::SetUp();
    rayHolder = world().create("DoorRayHolder", camera);
    rayHolder->addComponent<AudioSource>();
    see = rayHolder->addComponent<seeBearTrap>();
    see->layerMask = 256;
    // A child of the ray holder under the camera, so it moves with his head until a test places it
    // or turns it by itself.
    seeRay = world().create("doorRay", rayHolder);
    Object* ui = world().create("UI");
    Object* buttonObject = world().create("trapButton", ui);
    button = buttonObject->addComponent<Image>();
    control = buttonObject->addComponent<Button>();  // as the house has it; it starts on
    hold = buttonObject->addComponent<removeBeartrap>();
    bar = world().create("removeBar", ui)->addComponent<Image>();
    bar->fillAmount = 0;
    see->SeeRay.reset(seeRay);
    see->button.reset(button);
    see->removeBar.reset(bar);
    see->player.reset(body);
    see->joystick.reset(joystick);
    see->crawlButton.reset(&crawl->object());
    see->allBedButtons.reset(bedButtons);
    see->removeBeartrapSound.name = kFreed;
    see->removeBeartrapOrganicSound.name = kFreedOrganic;
    // Both components work on the same bar, and the holder leads the button back to the look. The
    // tests follow the exchange in two flags: seeTrap on the button and destroyTrap on the look.
    hold->removeBar.reset(bar);
    hold->rayHolder.reset(rayHolder);
    trap = layTrap();
    trapRef.reset(&trap->object());
    touch(*trap, "Player");
    lookAtTheTrap();
    frames(1);
  }

  // Turns just the ray's object; the head and the camera stay as they are.
  void lookAt(const Vec3& point) { seeRay->transform().lookAt(point); }
  void lookAtTheTrap() { lookAt(trap->transform().position()); }
  // Calls the handler itself, not through a hit on the screen, so a press reaches it even while
  // the button is switched off. The test of a press made while looking elsewhere depends on that.
  void press() { hold->OnPointerDown(); }
  void release() { hold->OnPointerUp(); }
  // Exact comparison of the values makePlayer set. The height is included because the catch lowers
  // the capsule as well as stopping him.
  bool freed() const {
    return fps->forwardSpeed == 5 && fps->backwardSpeed == 4 && fps->sidestepSpeed == 5 &&
           cc->height == kStanding;
  }

  Object *rayHolder, *seeRay;
  seeBearTrap* see;
  Image *button, *bar;
  Button* control;
  removeBeartrap* hold;
  BearTrap* trap;
  // Ask this whether the trap still exists; once it is empty the plain pointer above must not be
  // followed.
  Ref<Object> trapRef;
};

TEST_F(FreeTest, LookingAtTheTrapThatHoldsHimOffersTheFreeButton) {
  EXPECT_TRUE(button->enabled() && control->enabled());
  EXPECT_TRUE(hold->seeTrap);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
}

// From beyond the trap, looking back along the floor at its plate's far edge (z 2.4).
TEST_F(FreeTest, TheTrapIsSeenWithinFiveMetresOnly) {
  for (float distance : {4.95f, 5.05f}) {
    SCOPED_TRACE(distance);
    // The ray stands at z 7.35 and then 7.45, level with the trap's middle, so its way to the edge
    // at 2.4 is 4.95 m and 5.05 m, on either side of the limit.
    seeRay->transform().setPosition({0, 0.15f, 2.4f + distance});
    // Half a turn about the upright axis, so the ray looks along -z, back at the trap.
    seeRay->transform().setRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 1, 0)));
    frames(1);
    EXPECT_EQ(button->enabled(), distance < 5);
    EXPECT_EQ(hold->seeTrap, distance < 5);
  }
}

TEST_F(FreeTest, HoldingTheButtonTwoSecondsFreesThePlayer) {
  for (int nightmare : {0, 1, 2}) {
    SCOPED_TRACE(nightmare);
    settings().setInt(keys::kNightmare, nightmare);
    // The first pass uses the trap SetUp laid; freeing him destroyed it, so the later passes need
    // a trap of their own and a new look at it.
    if (nightmare > 0) {
      // A new trap holds him again.
      trap = layTrap();
      trapRef.reset(&trap->object());
      touch(*trap, "Player");
      lookAtTheTrap();
      frames(1);
    }
    press();
    // The bar fills in two seconds, so after 1.98 s it stands near 1.98 / 2 = 0.99 and he is still
    // held; the further 0.04 s carries it over the end.
    runFor(1.98);
    EXPECT_TRUE(trapRef);
    EXPECT_TRUE(caught());
    EXPECT_NEAR(bar->fillAmount, 0.99f, 0.011f);
    // Both sounds are added up, so the later check finds exactly one more of either kind; the
    // check after it says which of them it was.
    size_t freedSounds = plays(kFreed) + plays(kFreedOrganic);
    runFor(0.04);
    EXPECT_FALSE(trapRef);
    EXPECT_TRUE(freed());
    EXPECT_TRUE(controlsShown()) << "his stick, crouch and bed buttons are back";
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(hold->seeTrap);
    EXPECT_FALSE(see->destroyTrap);
    EXPECT_EQ(plays(kFreed) + plays(kFreedOrganic), freedSounds + 1);
    // The counts carry over between passes. The plain sound played once, in pass 0; the organic
    // one has played once after pass 1 and twice after pass 2, which is the nightmare number
    // itself.
    EXPECT_EQ(plays(nightmare == 0 ? kFreed : kFreedOrganic),
              nightmare == 0 ? 1u : size_t(nightmare));
    // Ends the press before the next pass, so that the next trap needs a press of its own.
    release();
  }
}

TEST_F(FreeTest, LettingGoAtOneAndAHalfSecondsDrainsTheBarInThreeQuartersOfASecond) {
  press();
  // Filling takes two seconds, so 1.5 s gives 0.75. It drains in 0.75 s, a whole bar a second and
  // twice as fast as it fills: 0.7 s after letting go about 0.05 is left, and at 0.76 s nothing.
  runFor(1.5);
  release();
  EXPECT_NEAR(bar->fillAmount, 0.75f, 0.011f);
  runFor(0.7);
  EXPECT_GT(bar->fillAmount, 0);
  runFor(0.06);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  EXPECT_TRUE(trapRef);
  EXPECT_TRUE(caught());
}

TEST_F(FreeTest, LookingAtTheFloorEmptiesTheBarAndTakesTheButtonAway) {
  press();
  runFor(1);
  // Behind him, away from the trap at +z, and two metres below his centre, which is under the
  // floor's top, so the ray meets the floor on the way.
  lookAt(body->transform().position() + Vec3(3, -2, -3));
  frames(1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  EXPECT_FALSE(button->enabled());
  EXPECT_FALSE(control->enabled()) << "taps go to the buttons beside it";
  EXPECT_FALSE(hold->seeTrap);
  EXPECT_FALSE(see->destroyTrap);
  // Looking back is not enough: the bar stays empty for 1.5 s because looking away ended the hold,
  // and a fresh press is needed.
  lookAtTheTrap();
  runFor(1.5);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0) << "the held button was let go by looking away";
  EXPECT_TRUE(trapRef);
}

TEST_F(FreeTest, LookingAtSomethingElseLeavesTheBarAsItIs) {
  Object* crate = world().create("Crate");
  // In front of him and nearer than the trap, at a height where the ray meets the crate and not
  // the floor. The floor would cancel the hold; the crate must not.
  crate->transform().setPosition({0, 1.5f, 1.2f});
  crate->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.2f});
  press();
  runFor(1);
  lookAt(crate->transform().position());
  frames(1);
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(see->destroyTrap);
  lookAtTheTrap();
  // One second before the glance and 1.04 s after it make up the two seconds. Had the bar been
  // emptied, this would bring it to about half and the trap would still be there.
  runFor(1.04);
  EXPECT_FALSE(trapRef);
  EXPECT_TRUE(freed());
}

TEST_F(FreeTest, APressWhileNotLookingAtTheTrapOnlyEmptiesTheBar) {
  lookAt(body->transform().position() + Vec3(3, -2, -3));
  frames(1);
  // Filled by hand, since a bar that was already empty could not show that the press empties it.
  bar->fillAmount = 0.4f;
  press();
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  EXPECT_FALSE(hold->PressButton);
  EXPECT_FALSE(see->destroyTrap);
}

// Before any trap holds him, whatever he looks at, the button is off and lets taps through.
TEST_F(TrapTest, TheFreeButtonStartsOffWhateverTheLookMeets) {
  // Built on TrapTest because the other fixture already has him caught. The ray at z 4 looks along
  // +z at the crate at z 6, so the look meets something that is no trap.
  Object* crate = world().create("Crate");
  crate->transform().setPosition({5, 1, 6});
  crate->addComponent<BoxCollider>();
  Object* eyeRay = world().create("doorRay");
  eyeRay->transform().setPosition({5, 1, 4});
  Object* o = world().create("trapButtonUI");
  auto* image = o->addComponent<Image>();
  auto* control = o->addComponent<Button>();
  auto* see = world().create("DoorRayHolder")->addComponent<seeBearTrap>();
  see->SeeRay.reset(eyeRay);
  see->button.reset(image);
  // Image and Button both start switched on, so this one frame has to turn off the pair of them.
  frames(1);
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(control->enabled());
}

TEST_F(FreeTest, NothingFreesHimWhileACaptureHasHim) {
  // There are two guards, one on each component. First the button refuses the press; then the
  // request is forced on by hand to show that the look refuses it too, for 2.5 s where 2 would
  // free him.
  hold->playerTaken = true;
  press();
  EXPECT_FALSE(see->destroyTrap);
  see->playerTaken = true;
  see->destroyTrap = true;
  runFor(2.5);
  EXPECT_TRUE(trapRef);
  EXPECT_TRUE(caught());
}

// --- the blood overlay

TEST_F(TrapTest, EachHurtShowsItsBloodFadesItThreeSecondsLaterAndHidesItsPicture) {
  // Each row names the members of the overlay that belong to one kind of hurt, so a single loop
  // can run all three through the same timeline.
  struct Case {
    const char* name;
    void (playerInBeartrap::*call)();
    Ref<Image> playerInBeartrap::*image;
    Ref<Object> playerInBeartrap::*picture;
    bool playerInBeartrap::*fading;
    // Seconds from the call until the picture appears; 0 means it is there at once.
    float pictureAfter;
  };
  const Case cases[] = {
      {"stuck", &playerInBeartrap::playerStuck, &playerInBeartrap::bloodScreen,
       &playerInBeartrap::bloodScreenTexture, &playerInBeartrap::bloodON, 0},
      {"hit", &playerInBeartrap::playerHit, &playerInBeartrap::bloodScreenHit,
       &playerInBeartrap::bloodScreenHitTexture, &playerInBeartrap::bloodHitON, 0.8f},
      {"biten", &playerInBeartrap::playerBiten, &playerInBeartrap::bloodScreenBiten,
       &playerInBeartrap::bloodScreenBitenTexture, &playerInBeartrap::bloodBitenON, 0},
  };
  playerInBeartrap& overlay = *blood.overlay;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image& image = *(overlay.*c.image);
    Object& picture = *(overlay.*c.picture);
    (overlay.*c.call)();
    EXPECT_FLOAT_EQ(image.crossFadeValue(), 1);
    // The three answers add up as 0 or 1 each, so a sum of 1 means that no other hurt's blood was
    // switched on along with it.
    EXPECT_EQ(blood.stuckShown() + blood.hitShown() + blood.bitenShown(), 1) << "its own only";
    if (c.pictureAfter > 0) {
      EXPECT_FALSE(picture.activeSelf());
      // The hit's picture is looked for at 0.78 s and again at 0.82 s, on either side of its 0.8 s
      // delay.
      runFor(c.pictureAfter - 0.02);
      EXPECT_FALSE(picture.activeSelf());
      runFor(0.04);
    }
    EXPECT_TRUE(picture.activeSelf());
    // After the delayed picture the clock already stands 0.02 s past its appearance (0.82 - 0.8).
    // Taking that off lets all cases share the same checks, with the three seconds counted from
    // when the picture shows.
    double shownFor = c.pictureAfter > 0 ? 0.02 : 0;
    // Brings every case to 2.96 s after its picture appeared; the 0.06 s that follows reaches 3.02
    // s, when the fade has begun.
    runFor(3.0 - shownFor - 0.04);
    EXPECT_FALSE(overlay.*c.fading);
    EXPECT_FLOAT_EQ(image.crossFadeValue(), 1);
    runFor(0.06);
    EXPECT_TRUE(overlay.*c.fading);
    // The fade has now run for about 0.42 s of 0.8, so the value is near 1 - 0.42 / 0.8 = 0.475,
    // inside the tolerance around a half.
    runFor(0.4);
    EXPECT_NEAR(image.crossFadeValue(), 0.5f, 0.04f) << "0.8 s from full to clear";
    EXPECT_TRUE(picture.activeSelf());
    runFor(0.38);  // 0.1 left at 0.72 s
    EXPECT_FALSE(overlay.*c.fading);
    EXPECT_FALSE(picture.activeSelf());
    // Clears the overlay for the next case, whose sum of shown kinds would otherwise count this
    // one's blood.
    blood.wipe();
  }
}

// --- the freeze trap

class FreezeTrapTest : public TrapTest {
 protected:
  // Hangs an unarmed trap in the air, clear of the floor, the player and Morva. It is given no
  // reference to her or to the controller: it finds both itself when it starts, in the frame at
  // the end.
  void SetUp() override {
    TrapTest::SetUp();
    Object* o = world().create("FreezeTrap");
    o->setTag("freezetrap");
    o->transform().setPosition({5, 2, 5});  // held in the air: the tests set it down
    auto* volume = o->addComponent<BoxCollider>();
    volume->setTrigger(true);
    body_ = o->addComponent<Rigidbody>();
    body_->setUseGravity(false);
    o->addComponent<AudioSource>();
    rend = o->addComponent<MeshRenderer>();
    steam = world().create("Steam", o);
    steam->setActive(false);
    trap = o->addComponent<freezeTrap>();
    trap->steam.reset(steam);
    trap->rend.reset(rend);
    trap->red.name = "red";
    trap->green.name = "green";
    trap->freezeSound.name = "iceBreak";
    trap->spawnObject.reset(marker);
    frames(1);
  }
  std::string texture() { return rend->material(0)->mainTexture; }
  // All the signs of having gone off, taken together. The sound must have played exactly once, so
  // this holds only after the first firing in a test.
  bool fired() {
    return trap->object().compareTag("Untagged") && !trap->trapActivated && steam->activeSelf() &&
           texture() == "red" && plays("iceBreak") == 1;
  }

  freezeTrap* trap;
  Rigidbody* body_;
  MeshRenderer* rend;
  Object* steam;
};

TEST_F(FreezeTrapTest, ItLooksUpMorvaAndTheGameControllerAndShowsRedUntilSetDown) {
  EXPECT_EQ(trap->Morva.get(), morvaObject);
  EXPECT_EQ(trap->gameController.get(), controller);
  EXPECT_EQ(texture(), "red");
  EXPECT_FALSE(trap->trapActivated);
}

TEST_F(FreezeTrapTest, OnAFloorOrTheGravelItArmsButOnATableItStaysAsItIs) {
  struct Case {
    const char* surface;
    bool arms;
  };
  for (Case c : {Case{"golv", true}, Case{"grus", true}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.surface);
    // Put back by hand, because an armed pass ends with the player setting the trap off; each
    // surface then starts from an unarmed, red trap.
    trap->trapActivated = false;
    rend->material(0)->setMainTexture("red");
    touch(*trap, c.surface);
    EXPECT_EQ(trap->trapActivated, c.arms);
    EXPECT_EQ(texture(), c.arms ? "green" : "red");
    // The flag and the colour could be wrong together, so a touch by the player shows whether the
    // trap really works in that state.
    touch(*trap, "Player");
    EXPECT_EQ(freeze->playerStuckTimer, c.arms) << "unarmed it freezes nobody";
    freeze->playerStuckTimer = false;
  }
}

TEST_F(FreezeTrapTest, ArmedItFreezesMorvaLeavesAMarkerAndCanBeTakenAgainAfterItsSteam) {
  touch(*trap, "golv");
  touch(*trap, "morva");
  EXPECT_TRUE(morva->freeze);
  EXPECT_TRUE(fired());
  EXPECT_FALSE(body_->isKinematic) << "her trap is left to lie as it lies";
  EXPECT_NE(world().find(kMarker), nullptr);
  EXPECT_FALSE(morva->morvaHearObject) << "frozen, she is not called";
  EXPECT_FALSE(freeze->playerStuckTimer);
  // 3.48 s and then 3.52 s, on either side of the 3.5 s the steam lasts; the tag that was taken
  // off comes back at the same moment.
  runFor(3.48);
  EXPECT_TRUE(steam->activeSelf());
  EXPECT_EQ(trap->object().tag(), "Untagged");
  runFor(0.04);
  EXPECT_FALSE(steam->activeSelf());
  EXPECT_EQ(trap->object().tag(), "freezetrap");
  touch(*trap, "Player");
  EXPECT_FALSE(freeze->playerStuckTimer) << "fired, it must be set down again";
}

TEST_F(FreezeTrapTest, ArmedItHoldsThePlayerOrTheSpiderWhereTheyStand) {
  for (const char* who : {"Player", "Spider"}) {
    SCOPED_TRACE(who);
    // A whole new game for each of them, since fired() wants a first firing. The two calls stay in
    // step with the test framework, which did the first SetUp and will do the last TearDown.
    TearDown();
    SetUp();
    touch(*trap, "golv");
    touch(*trap, who);
    EXPECT_TRUE(fired());
    EXPECT_TRUE(body_->isKinematic);
    EXPECT_FALSE(morva->freeze);
    EXPECT_EQ(freeze->playerStuckTimer, std::string(who) == "Player");
    EXPECT_EQ(world().find(kMarker), nullptr);
  }
}

TEST_F(FreezeTrapTest, OnlyTheFirstToStepOnItIsFrozen) {
  touch(*trap, "golv");
  touch(*trap, "morva");
  // No frame passes between the two touches, so the trap has to disarm within the first one and
  // not in a later update.
  touch(*trap, "Player");
  EXPECT_TRUE(morva->freeze);
  EXPECT_FALSE(freeze->playerStuckTimer);
}

TEST_F(FreezeTrapTest, ItDoesNotFireWhileMorvaIsCapturingThePlayer) {
  touch(*trap, "golv");
  morva->playerGetCaught = true;
  touch(*trap, "morva");
  touch(*trap, "Player");
  EXPECT_FALSE(morva->freeze);
  EXPECT_FALSE(freeze->playerStuckTimer);
  // A refused touch does not use the trap up: it stays armed and freezes her once the capture is
  // over.
  EXPECT_TRUE(trap->trapActivated);
  morva->playerGetCaught = false;
  touch(*trap, "morva");
  EXPECT_TRUE(morva->freeze);
}

// Morva herself steps on it: her knock-out takes it from there.
class FrozenMorvaTest : public GameTest {
 protected:
  // Unlike TrapTest, her own component runs here, so she is given the parts it works with: an
  // agent, clips, an eye, the hunt music, the text and the template of her frozen body.
  void SetUp() override {
    GameTest::SetUp();
    Object* controller = world().create("GameController");
    controller->addComponent<playerDead>();
    controller->addComponent<morvaRestart>();
    Object* her = world().create("MorvaParent");
    her->setTag("morva");
    her->transform().setPosition({3, 0, 7});
    her->addComponent<NavMeshAgent>()->speed = 1.2f;
    herBody = her->addComponent<CapsuleCollider>();
    ai = her->addComponent<EnemyAIMorva>();
    Object* holder = world().create("animationHolder", her);
    addClips(*holder, {"Walk", "idle", "Look", "freezeTrap"});
    clips = holder->getComponent<Animation>();
    ai->animationHolder.reset(holder);
    ai->morvaDisaper.reset(world().create("MorvaBody", holder));
    Object* eyes = world().create("MorvaEyes", her);
    eyes->addComponent<EnemyEye>();
    ai->morvaEye.reset(eyes);
    Object* music = world().create("MorvaHuntMusicHolder");
    music->addComponent<fadeUpDownMorvaHunt>();
    ai->MorvaHuntMusicHolder.reset(music);
    ai->gameController.reset(controller);
    ai->morvaFreezedoll.reset(world().createTemplate("MorvaFreezedoll"));
    Object* text = world().create("morvaGoneNormalText1");
    gone = text->addComponent<MorvaGoneText>();
    ai->morvaGoneNormalText1.reset(text);
    Object* o = world().create("FreezeTrap");
    o->addComponent<BoxCollider>()->setTrigger(true);
    // Bare of steam, renderer and sounds: firing has to work with those slots left unset.
    trap = o->addComponent<freezeTrap>();
    frames(1);
  }
  CapsuleCollider* herBody;
  EnemyAIMorva* ai;
  Animation* clips;
  MorvaGoneText* gone;
  freezeTrap* trap;
};

TEST_F(FrozenMorvaTest,
       SheFreezesOnHerNextStepAndHerFrozenBodyTakesHerPlaceTwoAndAHalfSecondsLater) {
  // Armed by hand, so that no floor is needed; her own capsule then makes the touch, and the trap
  // acts on the real component behind it.
  trap->trapActivated = true;
  trap->onTriggerEnter(*herBody);
  EXPECT_TRUE(ai->freeze);
  // The trap merely raises her flag; she acts on it in her own update, which is why the tag, clip
  // and doll flag are checked after this frame.
  frames(1);
  EXPECT_EQ(ai->object().tag(), "Untagged") << "no trap of hers sees her now";
  EXPECT_TRUE(clips->isPlaying("freezeTrap"));
  EXPECT_TRUE(ai->ragdollSpawn);
  runFor(2.44);
  EXPECT_EQ(world().find("MorvaFreezedoll(Clone)"), nullptr);
  // With the frame before it this brings the time just past 2.5 s; the check at 2.44 s found no
  // body yet.
  runFor(0.06);
  EXPECT_NE(world().find("MorvaFreezedoll(Clone)"), nullptr);
  EXPECT_FALSE(ai->morvaDisaper->activeSelf());
  EXPECT_TRUE(gone->textOnOff);
}

// --- the pressure plate and the sliding door

class PlateTest : public TrapTest {
 protected:
  // The door object also holds the sound, so the plate's two references lead to the same object.
  // The last frame lets the door move itself to its shut place before a test reads it.
  void SetUp() override {
    TrapTest::SetUp();
    Object* doorObject = world().create("SlideDoor");
    doorObject->transform().setPosition({25, -4.5f, 13.2f});  // wherever it was put, it starts shut
    sound = doorObject->addComponent<AudioSource>();
    // A looping sound does not end by itself, so when it is silent at either end of the travel the
    // door or plate has stopped it.
    sound->setLoop(true);
    door = doorObject->addComponent<doorSlide>();
    door->slidingDoor.name = "doorOpen";
    Object* house = world().create("HaveObjects");
    have = house->addComponent<haveObjects>();
    Object* plateObject = world().create("Tryckplatta");
    plateObject->transform().setPosition({19.5f, -4.5f, 11.5f});
    plateObject->addComponent<BoxCollider>()->setTrigger(true);
    plate = plateObject->addComponent<tryckplatta>();
    plate->slideDoor.reset(doorObject);
    plate->soundHolder.reset(doorObject);
    plate->standOnPlatta.reset(house);
    plate->tryckplattaLjud.name = "click1";
    frames(1);
  }
  float x() const { return door->transform().position().x; }
  // Stands for the player's weight without moving him: the plate's handlers get a collider with
  // his tag, and he stays where he was.
  void stepOn() { plate->onTriggerEnter(touchOf("Player")); }
  void stepOff() { plate->onTriggerExit(touchOf("Player")); }

  AudioSource* sound;
  doorSlide* door;
  haveObjects* have;
  tryckplatta* plate;
};

// Places along x. The open one is the smaller, so opening lowers x and shutting raises it.
constexpr float kShut = 20.607349f, kOpen = 16.31f;
constexpr double kTravel = (kShut - kOpen) / 3.0;  // 1.432 s

TEST_F(PlateTest, TheDoorStartsShutWhereverItWasPut) {
  EXPECT_FLOAT_EQ(x(), kShut);
  // The flags mark the two ends of the travel, maxV the shut one and maxH the open one; both are
  // false while the door is between them.
  EXPECT_TRUE(door->maxV);
  EXPECT_FALSE(door->maxH);
  EXPECT_FLOAT_EQ(door->transform().position().z, 13.2f);
}

TEST_F(PlateTest, StandingOnThePlateOpensTheDoorAtThreeMetresASecondAndSteppingOffShutsIt) {
  stepOn();
  EXPECT_TRUE(door->plattaTryck);
  EXPECT_TRUE(have->playerStandOnPlatta);
  EXPECT_EQ(plays("click1"), 1u);
  EXPECT_TRUE(sound->isPlaying());
  runFor(1.0);
  EXPECT_NEAR(x(), kShut - 3.0f, 0.07f);
  EXPECT_FALSE(door->maxH || door->maxV);
  // 1.392 s in all, just short of the 1.432 s the way takes; the next 0.06 s passes it. The exact
  // comparison after that shows the door set on its end and not run beyond it.
  runFor(kTravel - 1.0 - 0.04);
  EXPECT_GT(x(), kOpen);
  EXPECT_TRUE(sound->isPlaying());
  runFor(0.06);
  EXPECT_FLOAT_EQ(x(), kOpen);
  EXPECT_TRUE(door->maxH);
  EXPECT_FALSE(sound->isPlaying());
  runFor(1.0);
  EXPECT_FLOAT_EQ(x(), kOpen) << "held open while he stands there";

  stepOff();
  EXPECT_FALSE(door->plattaTryck);
  EXPECT_FALSE(have->playerStandOnPlatta);
  EXPECT_TRUE(sound->isPlaying());
  // The way back takes as long as the way out, so the same two checks stand on either side of
  // 1.432 s.
  runFor(kTravel - 0.04);
  EXPECT_LT(x(), kShut);
  runFor(0.06);
  EXPECT_FLOAT_EQ(x(), kShut);
  EXPECT_TRUE(door->maxV);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(PlateTest, SteppingOffHalfWaySendsTheDoorBackAtOnce) {
  stepOn();
  runFor(0.5);
  float turned = x();
  stepOff();
  frames(1);
  EXPECT_GT(x(), turned);
  // Half a second took the door 1.5 m, so at the same speed the frame before and this half second
  // bring it home; it does not finish opening first.
  runFor(0.5);
  EXPECT_FLOAT_EQ(x(), kShut);
}

TEST_F(PlateTest, TheIronWeightKeepsTheDoorOpenForGood) {
  // Nobody steps on the plate in this part: the weight alone has to press the door open.
  plate->ironKlumpOnPlace = true;
  runFor(kTravel + 0.1);
  EXPECT_FLOAT_EQ(x(), kOpen);
  // With the weight in place a step neither clicks nor changes anything, and above all stepping
  // off does not release the door.
  stepOn();
  stepOff();
  EXPECT_TRUE(door->plattaTryck);
  EXPECT_EQ(plays("click1"), 0u);
  runFor(1);
  EXPECT_FLOAT_EQ(x(), kOpen);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(PlateTest, OnlyThePlayerPressesThePlate) {
  plate->onTriggerEnter(touchOf("morva"));
  runFor(0.5);
  EXPECT_FLOAT_EQ(x(), kShut);
}

// --- the guillotine

class GuillotineTest : public TrapTest {
 protected:
  void SetUp() override {
    TrapTest::SetUp();
    Object* area = world().create("GiljotinTrigger");
    area->transform().setPosition({4, -4.5f, 4});
    area->addComponent<BoxCollider>()->setTrigger(true);
    area->addComponent<AudioSource>();
    lever = world().create("GiljotinSpak");
    lever->setTag("giljotinspak");
    cut = area->addComponent<giljotinTrigger>();
    // Each pair joins a reference slot of the trigger to the name of the object made for it. The
    // objects start switched off, so one that is on later was switched on by a test or by the cut.
    for (auto [slot, name] : {std::pair{&giljotinTrigger::melon, "melonInPlace"},
                              std::pair{&giljotinTrigger::deladMelon, "deladMelon"},
                              std::pair{&giljotinTrigger::keyShow, "keyShow"}}) {
      Object* o = world().create(name);
      o->setActive(false);
      (cut->*slot).reset(o);
    }
    cut->spak.reset(lever);
    cut->spawnObject.reset(marker);
    cut->ObjectLjud.name = "thud1";
    touchOf("giljotinklinga");
    frames(1);
  }
  void bladeComesDown() { touch(*cut, "giljotinklinga"); }

  Object* lever;
  giljotinTrigger* cut;
};

TEST_F(GuillotineTest, TheBladeCutsTheMelonLaidUnderItAndFreesItsKey) {
  for (bool melonLaid : {true, false}) {
    SCOPED_TRACE(melonLaid ? "melon" : "no melon");
    TearDown();
    SetUp();
    if (melonLaid) {
      // A laid melon is two things, the visible object and the flag; the cut has to undo both.
      cut->melon->setActive(true);
      cut->meloninPlace = true;
    }
    searching();
    morva->resetSafeTimer = true;
    bladeComesDown();
    EXPECT_EQ(cut->melon->activeSelf(), false);
    EXPECT_EQ(cut->deladMelon->activeSelf(), melonLaid);
    EXPECT_EQ(cut->keyShow->activeSelf(), melonLaid);
    EXPECT_FALSE(cut->meloninPlace);
    EXPECT_GE(plays("thud1"), 1u);
    expectCalled();
    EXPECT_TRUE(morva->resetSafeTimer) << "four flags: her safety timer runs on";
    EXPECT_NE(world().find(kMarker), nullptr);
    EXPECT_EQ(lever->tag(), "Untagged");
    // The lever's tag is off from the blow on and comes back between 1.58 s and 1.62 s, that is
    // after 1.6 s.
    runFor(1.58);
    EXPECT_EQ(lever->tag(), "Untagged");
    runFor(0.04);
    EXPECT_EQ(lever->tag(), "giljotinspak");
  }
}

TEST_F(GuillotineTest, ItsNoiseReplacesTheMarkerBeforeItAndRemovesThatHalfASecondLater) {
  // An earlier noise far away at x 20. The new one comes at the trigger's x 4, so the position
  // tells which of the two now carries the marker's name.
  world().instantiate(*marker, Vec3(20, 0, 20), Quat(1, 0, 0, 0));
  bladeComesDown();
  ASSERT_NE(world().find(kOldMarker), nullptr);
  EXPECT_NEAR(world().find(kMarker)->transform().position().x, 4, 1e-4f);
  // 0.48 s and then 0.52 s, on either side of the half second the replaced marker is kept.
  runFor(0.48);
  EXPECT_NE(world().find(kOldMarker), nullptr);
  runFor(0.04);
  EXPECT_EQ(world().find(kOldMarker), nullptr);
}

TEST_F(GuillotineTest, NothingButTheBladeSetsItOff) {
  // Set so that a wrong touch would have something to cut; the flag still being up shows that
  // nothing was.
  cut->meloninPlace = true;
  touch(*cut, "Player");
  touch(*cut, "golv");
  EXPECT_TRUE(cut->meloninPlace);
  EXPECT_EQ(lever->tag(), "giljotinspak");
  EXPECT_FALSE(morva->morvaHearObject);
}

}  // namespace
}  // namespace morva::testing
