// What holds the player back, on a floor at the house's scale (the 2.76 m capsule, crouched
// 1.8 m): the crouch button, the freeze trap's ten seconds and its frost, the head bob while
// hurt, the landing thud, the head that looks about, and an object that follows another.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/anim/animation.h"
#include "engine/anim/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "game/common/sound_effects.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/player/follow_transform.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/ice_break_sound.h"
#include "game/player/joystick.h"
#include "game/player/land_sound.h"
#include "game/player/mov_head.h"
#include "game/player/player_crawl.h"
#include "game/player/player_freeze.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// The tests build a small world by hand, drive it with button clicks, direct calls, a pushed stick
// and stepped time, then read back public fields, sprite names and sound play counts. The freeze
// and head bob fixtures build on the first one, so its player, floor and crouch button must be set
// up before theirs. The capsule height is the state that ties the parts together: the crouch
// button changes it, and the freeze reads it on release to choose the speeds. Timed checks run
// just short of a limit and then just past it.
constexpr float kStanding = 2.76f, kCrouched = 1.8f;

// Sets a clip field the way a scene file does.
void setClip(Component& c, const char* field, const std::string& clip) {
  // The component lists its fields into the declaration with pointers to them, so the write
  // through ptr below lands in the live component and not in a copy.
  Declaration d;
  c.declare(d);
  const Field* f = d.find(field);
  // A failed ASSERT here returns from this helper only; the calling test carries on with the clip
  // unset.
  ASSERT_NE(f, nullptr) << field;
  // The field must be an asset slot, since std::get throws for any other kind.
  std::get<AssetSlot>(f->ptr).id->name = clip;
}

// Only the name is filled in, because the tests tell pictures apart by name alone.
SpriteAsset sprite(const char* name) {
  SpriteAsset s;
  s.name = name;
  return s;
}

// The order matters, because the tests write these as bare triples: {5, 4, 5} is walking and {1,
// 1, 1} is crouched.
struct Speeds {
  float forward, backward, sideways;
};

// The player as the house has him: the capsule centred on the body's origin, the head on it,
// the crouch button with its picture, the house's one-shot sounds.
class RestraintTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    floor = world().create("Golv");
    floor->setTag("golv");
    // The box is 1 m thick and centred at -0.5, which puts its top at y = 0.
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->setSize({40, 1, 40});

    body = world().create("Player");
    body->setTag("Player");
    body->setLayer(EnemyEye::kPlayerBodyLayer);
    cc = body->addComponent<CharacterController>();
    cc->height = kStanding;
    cc->radius = 0.5f;
    cc->stepOffset = 0.45f;
    // The centre starts at 1.38 + 0.05 = 1.43, so the feet begin 5 cm clear of the floor and the
    // capsule does not start inside it.
    body->transform().setPosition({0, kStanding / 2 + 0.05f, 0});
    head = world().create("CameraShakeAnim", body);
    head->transform().setLocalPosition({0, 0.786f, 0});
    stickObject = world().create("joystickTexture");
    stickObject->addComponent<ScreenTexture>();
    stick = stickObject->addComponent<Joystick>();
    stick->setEnabled(false);  // the tests push it by hand
    fps = body->addComponent<FPSControllerNEW>();
    // Writes through fps, so it has to come after the controller is added.
    setSpeeds({5, 4, 5});
    fps->moveTouchPad.reset(stick);

    sounds = world().create("SoundEffects");
    auto* effects = sounds->addComponent<soundEffects>();
    // These clip names are the keys that the tests later pass to playCount.
    setClip(*effects, "hukarSig", "crouchDown");
    setClip(*effects, "standUp", "standUp");
    setClip(*effects, "playerLandBRSound", "landThud");

    Object* buttonObject = world().create("PlayerHukarSigButton");
    picture = buttonObject->addComponent<Image>();
    clickable = buttonObject->addComponent<Button>();
    crawl = buttonObject->addComponent<playerCrawl>();
    crawl->player.reset(body);
    crawl->playerHead.reset(head);
    crawl->soundHolder.reset(sounds);
    crawl->standTexture = sprite("standButton");
    crawl->crouchTexture = sprite("crouchButton");
    crawl->button.reset(picture);
    crawl->btn1.reset(clickable);
    frames(10);  // settle on the floor
  }

  void setSpeeds(Speeds s) {
    fps->forwardSpeed = s.forward;
    fps->backwardSpeed = s.backward;
    fps->sidestepSpeed = s.sideways;
  }
  void expectSpeeds(Speeds s) {
    EXPECT_FLOAT_EQ(fps->forwardSpeed, s.forward);
    EXPECT_FLOAT_EQ(fps->backwardSpeed, s.backward);
    EXPECT_FLOAT_EQ(fps->sidestepSpeed, s.sideways);
  }
  // Measured from the capsule's centre and current height, not from the body's origin, so it stays
  // right when a crouch changes the height.
  float feetHeight() const { return cc->worldCenter().y - cc->height / 2; }
  float headTop() const { return cc->worldCenter().y + cc->height / 2; }

  // The raw pointers are filled in by SetUp and never deleted by the tests.
  Object *floor, *body, *head, *stickObject, *sounds;
  CharacterController* cc;
  Joystick* stick;
  FPSControllerNEW* fps;
  Image* picture;
  Button* clickable;
  playerCrawl* crawl;
};

// --- the crouch button

TEST_F(RestraintTest, ACrouchLowersTheBodyOntoItsFeetAndSlowsIt) {
  // Taken while standing, so the crouched feet can be compared with where they were before the
  // capsule shrank.
  float feet = feetHeight();
  clickable->click();
  frames(5);
  EXPECT_FLOAT_EQ(cc->height, kCrouched);
  // Resting anywhere within its skin of the floor is standing on it.
  EXPECT_NEAR(feetHeight(), feet, cc->skinWidth) << "the capsule shrinks down to the floor";
  expectSpeeds({1, 1, 1});
  EXPECT_TRUE(fps->playerCrouch);
  EXPECT_TRUE(crawl->PlayerHukarSig);
  EXPECT_EQ(head->transform().localPosition(), Vec3(0, 0.016f, 0));
  // Crouched, the head sits 0.9 + 0.016 = 0.916 m above the feet; standing it is 1.38 + 0.786 =
  // 2.166 m. Checking the world position proves that body and head moved together.
  EXPECT_NEAR(head->transform().position().y - feetHeight(), kCrouched / 2 + 0.016f, 1e-4f);
  EXPECT_EQ(picture->sprite.name, "crouchButton");
  EXPECT_EQ(audio().playCount("crouchDown"), 1u);
  EXPECT_EQ(audio().playCount("standUp"), 0u);
}

// Whatever held the player back before he crouched, the second press lets him walk.
TEST_F(RestraintTest, CrouchingTwiceStandsAtWalkingSpeedsWhateverTheSpeedsWere) {
  // The first click crouches and the second stands, so each pass ends standing and the next row
  // starts from the same stance. Only the speeds differ between rows.
  for (Speeds before : {Speeds{0, 0, 0}, Speeds{1, 1, 1}, Speeds{5, 4, 5}, Speeds{2, 7, 3}}) {
    SCOPED_TRACE(before.forward);
    setSpeeds(before);
    clickable->click();
    clickable->click();
    frames(2);
    expectSpeeds({5, 4, 5});
    EXPECT_FLOAT_EQ(cc->height, kStanding);
    EXPECT_FALSE(fps->playerCrouch);
    EXPECT_FALSE(crawl->PlayerHukarSig);
    EXPECT_EQ(head->transform().localPosition(), Vec3(0, 0.786f, 0));
    EXPECT_EQ(picture->sprite.name, "standButton");
  }
  // One standing sound for each of the four rows.
  EXPECT_EQ(audio().playCount("standUp"), 4u);
}

// The captures and the falls stand the player up from wherever he is, crouched or not.
TEST_F(RestraintTest, StandUpPutsHimOnHisFeetFromACrouchAndFromStanding) {
  crawl->crouch();
  // Zeroed so that the walking speeds checked next can only have come from standUp.
  setSpeeds({0, 0, 0});
  crawl->standUp();
  expectSpeeds({5, 4, 5});
  EXPECT_FLOAT_EQ(cc->height, kStanding);
  EXPECT_FALSE(crawl->PlayerHukarSig);
  // Standing up again is not a toggle: the stance stays as it was, though the sound plays a second
  // time.
  crawl->standUp();
  EXPECT_FLOAT_EQ(cc->height, kStanding);
  EXPECT_FALSE(crawl->PlayerHukarSig);
  EXPECT_EQ(audio().playCount("standUp"), 2u);
  clickable->click();
  EXPECT_TRUE(crawl->PlayerHukarSig) << "the next press crouches";
}

// Standing up under a ceiling lower than the body: the capsule still grows to its full
// height, its head in the ceiling, and he walks out from under it on the floor.
TEST_F(RestraintTest, StandingUpUnderALowCeilingGrowsTheCapsuleAndTheBodyWalksOn) {
  clickable->click();
  frames(5);
  Object* ceiling = world().create("CrawlHoleRoof");
  // The underside is at 2.45 - 0.25 = 2.2 m, above the crouched 1.8 m and below the standing 2.76
  // m. Standing up therefore pushes the capsule's top 0.56 m into the box.
  ceiling->transform().setPosition({0, 2.2f + 0.25f, 0});
  ceiling->addComponent<BoxCollider>()->setSize({4, 0.5f, 4});
  frames(2);
  // Read after the crouch has settled, as the level the feet must keep while he walks out.
  float feet = feetHeight();
  crawl->standUp();
  EXPECT_FLOAT_EQ(cc->height, kStanding);
  stick->position = {0, 1};
  runFor(1.5);
  // The ceiling ends at z = 2 and the capsule's radius is 0.5, so beyond 2.5 no part of him is
  // under it. At 5 m/s the 1.5 s leave ample room for that.
  EXPECT_GT(body->transform().position().z, 2.5f) << "he walked out from under it";
  EXPECT_NEAR(feetHeight(), feet, 0.1f);
  EXPECT_FLOAT_EQ(cc->height, kStanding);
}

// --- the freeze trap

class FreezeTest : public RestraintTest {
 protected:
  void SetUp() override {
    RestraintTest::SetUp();
    morvaObject = world().create("MorvaParent");
    morva = morvaObject->addComponent<EnemyAIMorva>();
    morva->setEnabled(false);  // only her flags are wanted here
    eyeObject = world().create("MorvaEye", morvaObject);
    eye = eyeObject->addComponent<EnemyEye>();  // without a camera it leaves seeRange alone

    // Footsteps, their sound and the bob animation share this one object, because the freeze is
    // handed a single footstepScriptHolder for silencing them.
    camera = world().create("Main Camera", head);
    footsteps = camera->addComponent<Footsteps>();
    footstepSound = camera->addComponent<AudioSource>();
    bob = camera->addComponent<Animation>();
    bob->addClip(std::make_shared<const AnimationClip>("HeadBobAnimation", 1, WrapMode::Loop));
    footsteps->headBob.reset(camera);

    Object* ui = world().create("UI");
    frost = world().create("FreezeScreen", ui)->addComponent<Image>();
    // Opaque to begin with. The frost has two separate levels, this colour's alpha and the cross
    // fade, and the fade test follows both.
    frost->color = {1, 1, 1, 1};
    iceHolder = world().create("iceBreakSoundHolder");
    iceHolder->addComponent<AudioSource>();
    ice = iceHolder->addComponent<deactivateIceBreakSound>();
    ice->iceBreak.name = "iceBreak";

    freeze = ui->addComponent<PlayerFreeze>();
    freeze->FreezeScreen.reset(frost);
    freeze->FreezeScreenTexture.reset(&frost->object());
    freeze->Morva.reset(morvaObject);
    freeze->MorvaEye.reset(eyeObject);
    freeze->footstepScriptHolder.reset(camera);
    freeze->player.reset(body);
    freeze->playerHead.reset(head);
    freeze->iceBreakSoundHolder.reset(iceHolder);
    // Points the freeze's own references at fresh objects, so freeze must already be assigned
    // here.
    for (auto [ref, name] : controls()) ref->reset(world().create(name));
    // One frame lets the new components start before a test freezes the player.
    frames(1);
  }

  // Returns addresses of the freeze's fields, not copies, so SetUp can wire them and tests can
  // read them through the same list. The first three are the controls a capture keeps away; the
  // last two are the rays, which come back regardless.
  std::vector<std::pair<Ref<Object>*, const char*>> controls() {
    return {{&freeze->joystick, "joystick"},
            {&freeze->crawlButtonParent, "CrouchButtonParent"},
            {&freeze->allBedButtons, "allBedButtons"},
            {&freeze->doorRay, "DoorRay"},
            {&freeze->pickUpRay, "SeeRay"}};
  }
  // Reads the object's own active flag, whatever its parents are; the reference must be set.
  bool shown(const Ref<Object>& control) const { return control->activeSelf(); }
  bool legControlsShown() const {
    return shown(freeze->joystick) && shown(freeze->crawlButtonParent) &&
           shown(freeze->allBedButtons);
  }
  bool raysShown() const { return shown(freeze->doorRay) && shown(freeze->pickUpRay); }

  Object *morvaObject, *eyeObject, *camera, *iceHolder;
  EnemyAIMorva* morva;
  EnemyEye* eye;
  Footsteps* footsteps;
  AudioSource* footstepSound;
  Animation* bob;
  Image* frost;
  deactivateIceBreakSound* ice;
  PlayerFreeze* freeze;
};

TEST_F(FreezeTest, AFreezeRootsThePlayerTakesHisControlsAndCallsMorva) {
  // The bob, the step sound and the search are all running beforehand, so the checks after the
  // freeze see them being stopped and not merely idle.
  bob->play("HeadBobAnimation");
  footstepSound->playOneShot(ClipAsset{{"stepWood1"}});
  morva->timerSearch = 5;
  morva->startTimerSearch = morva->MorvaSearching = true;
  freeze->playerFreezeStuck();
  EXPECT_TRUE(freeze->playerStuckTimer);
  EXPECT_TRUE(freeze->freezeON);
  expectSpeeds({0, 0, 0});
  EXPECT_FALSE(bob->isPlaying("HeadBobAnimation"));
  EXPECT_FALSE(footstepSound->isPlaying());
  EXPECT_FLOAT_EQ(morva->timerSearch, 0);
  EXPECT_TRUE(morva->morvaHearObject);
  EXPECT_FALSE(morva->startTimerSearch || morva->MorvaSearching);
  for (auto [ref, name] : controls()) EXPECT_FALSE(shown(*ref)) << name;
  stick->position = {0, 1};
  float z = body->transform().position().z;
  // With speeds of 5 this second would carry him about 5 m, so the stick's push is a real test of
  // the zeroed speeds.
  runFor(1);
  EXPECT_NEAR(body->transform().position().z, z, 1e-3f) << "the stick moves him nowhere";
}

// Her eye reaches far for a frozen player, unless she lies knocked out, stands frozen herself
// or has her eye shut; pepper in her eyes does not count.
TEST_F(FreezeTest, AnAwakeMorvaWithHerEyeOpenSeesTheFrozenPlayerFromFar) {
  // The flag is a pointer to member, null where no flag is raised, so one loop can set whichever
  // flag a row names.
  struct Case {
    const char* name;
    bool EnemyAIMorva::*flag;
    bool eyeActive;
    float seeRange;
  } cases[] = {
      {"awake", nullptr, true, 200},
      {"eye shut", nullptr, false, 50},
      {"hitByArrow", &EnemyAIMorva::hitByArrow, true, 50},
      {"hitByGun", &EnemyAIMorva::hitByGun, true, 50},
      {"hitByCar", &EnemyAIMorva::hitByCar, true, 50},
      {"bastuKilled", &EnemyAIMorva::bastuKilled, true, 50},
      {"freeze", &EnemyAIMorva::freeze, true, 50},
      {"hitByPepperStart", &EnemyAIMorva::hitByPepperStart, true, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets each flag to whether it is the row's own, which also clears what the previous row
    // raised. A null flag matches none, so the first two rows run with all of them down.
    for (auto flag :
         {&EnemyAIMorva::hitByArrow, &EnemyAIMorva::hitByGun, &EnemyAIMorva::hitByCar,
          &EnemyAIMorva::bastuKilled, &EnemyAIMorva::freeze, &EnemyAIMorva::hitByPepperStart})
      morva->*flag = flag == c.flag;
    eyeObject->setActive(c.eyeActive);
    // Put back for each row, or a 200 left by an earlier row would hide a freeze that did not
    // raise it.
    eye->seeRange = 50;
    freeze->playerFreezeStuck();
    EXPECT_FLOAT_EQ(eye->seeRange, c.seeRange);
  }
}

// The second freeze comes at 5 s, yet release falls between 9.9 s and 10.1 s after the first. Had
// the countdown restarted, he would still be held until 15 s.
TEST_F(FreezeTest, ASecondFreezeRenewsTheHoldButNotTheTenSecondsAndTheReleaseComesOnce) {
  freeze->playerFreezeStuck();
  runFor(5);
  // Speeds, joystick and Morva's flag are disturbed on purpose, so the second call has to set them
  // again for the checks to hold.
  setSpeeds({3, 3, 3});
  freeze->joystick->setActive(true);
  morva->morvaHearObject = false;
  freeze->playerFreezeStuck();
  expectSpeeds({0, 0, 0});
  EXPECT_FALSE(shown(freeze->joystick));
  EXPECT_TRUE(morva->morvaHearObject);
  runFor(4.9);
  EXPECT_TRUE(freeze->playerStuckTimer) << "still held 9.9 s after the first freeze";
  expectSpeeds({0, 0, 0});
  runFor(0.2);
  EXPECT_FALSE(freeze->playerStuckTimer);
  EXPECT_TRUE(freeze->freezeOFF);
  // The countdown is wound back to its full ten seconds, ready for the next freeze.
  EXPECT_FLOAT_EQ(freeze->timerCount, 10);
  expectSpeeds({5, 4, 5});
  EXPECT_TRUE(legControlsShown());
  EXPECT_TRUE(raysShown());
  EXPECT_EQ(audio().playCount("iceBreak"), 1u);
  // Longer than a whole hold, so a countdown still running after the release would sound the ice
  // again.
  runFor(12);
  EXPECT_EQ(audio().playCount("iceBreak"), 1u) << "released once";
}

// The body's height tells the stance he was frozen in; only the exact standing height walks.
TEST_F(FreezeTest, TheReleaseGivesBackTheSpeedsOfTheStanceByTheCapsulesHeight) {
  struct Case {
    float height;
    Speeds speeds;
  } cases[] = {{kStanding, {5, 4, 5}},
               {kCrouched, {1, 1, 1}},
               {kStanding - 0.01f, {1, 1, 1}},
               {kStanding + 0.01f, {1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // The height is set directly, without the crouch button, so the stance flags stay untouched
    // and only the height can decide the speeds. One centimetre either way already counts as
    // crouched.
    cc->setHeight(c.height);
    freeze->playerFreezeStuck();
    runFor(10.1);
    EXPECT_FALSE(freeze->playerStuckTimer);
    expectSpeeds(c.speeds);
  }
}

TEST_F(FreezeTest, ACapturedPlayerKeepsHisControlsAwayButTheRaysComeBack) {
  freeze->playerFreezeStuck();
  runFor(3);
  // Raised in the middle of the hold: the capture is judged at release, not when the freeze began.
  morva->playerGetCaught = true;
  runFor(7.1);
  EXPECT_FALSE(freeze->playerStuckTimer);
  // The capture leaves him rooted with no ice sound, so whatever ends the capture has to give back
  // speeds and leg controls, as standUp does for the speeds.
  expectSpeeds({0, 0, 0});
  EXPECT_FALSE(shown(freeze->joystick) || shown(freeze->crawlButtonParent) ||
               shown(freeze->allBedButtons));
  EXPECT_TRUE(raysShown());
  EXPECT_EQ(audio().playCount("iceBreak"), 0u);
}

// The frost covers the screen over four seconds and thaws over two; its last trace goes at
// once, and the next freeze brings it back.
TEST_F(FreezeTest, TheFrostFadesInOverFourSecondsAndThawsOverTwo) {
  EXPECT_FLOAT_EQ(frost->crossFadeValue(), 0);
  freeze->playerFreezeStuck();
  // At 3.5 s the fade stands at 3.5 / 4 = 0.875, just under the 0.9 where freezeON drops.
  runFor(3.5);
  EXPECT_TRUE(freeze->freezeON);
  EXPECT_NEAR(frost->crossFadeValue(), 3.5f / 4, 0.02f);
  // Now 3.7 / 4 = 0.925, past the limit that is crossed at 3.6 s.
  runFor(0.2);
  EXPECT_FALSE(freeze->freezeON) << "past 0.9";
  runFor(6.4);  // released at 10 s
  ASSERT_FALSE(freeze->playerStuckTimer);
  EXPECT_TRUE(freeze->freezeOFF);
  // About 1.7 s into the thaw the fade is near 1 - 1.7 / 2 = 0.15, still above 0.1, and the
  // colour's alpha has not been touched.
  runFor(1.6);
  EXPECT_TRUE(freeze->freezeOFF);
  EXPECT_FLOAT_EQ(frost->color.a, 1);
  // At about 2 s the fade has passed below 0.1. That ends the thaw and drops the colour's alpha to
  // 0 in one step.
  runFor(0.3);
  EXPECT_FALSE(freeze->freezeOFF) << "below 0.1";
  EXPECT_FLOAT_EQ(frost->color.a, 0);

  freeze->playerFreezeStuck();
  runFor(2);
  // The freeze must restore this alpha, or the new fade would run unseen. Halfway through four
  // seconds the drawn alpha is 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(frost->color.a, 1);
  EXPECT_NEAR(frost->drawnAlpha(), 0.5f, 0.05f);
}

// The end of a day thaws the frost by its flags alone.
TEST_F(FreezeTest, AThawAskedForFromOutsideFadesTheFrostOut) {
  freeze->playerFreezeStuck();
  // Past the four seconds of fading in, so the thaw starts from full frost.
  runFor(4.5);
  freeze->freezeON = false;
  freeze->freezeOFF = true;
  // The fade is near 0.15 here and near 0.05 after the next 0.2 s, either side of the 0.1 limit.
  // The player is still held at this point, so the thaw does not depend on his release.
  runFor(1.7);
  EXPECT_TRUE(freeze->freezeOFF);
  runFor(0.2);
  EXPECT_FALSE(freeze->freezeOFF);
  EXPECT_FLOAT_EQ(frost->drawnAlpha(), 0);
}

// --- the head bob while hurt

class HeadBobTest : public RestraintTest {
 protected:
  void SetUp() override {
    RestraintTest::SetUp();
    camera = world().create("Main Camera", head);
    footsteps = camera->addComponent<Footsteps>();
    bob = camera->addComponent<Animation>();
    for (const char* clip : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"})
      bob->addClip(std::make_shared<const AnimationClip>(clip, 1, WrapMode::Loop));
    bob->addClip(std::make_shared<const AnimationClip>("playerHurt", 2, WrapMode::Once));
    footsteps->headBob.reset(camera);
  }
  Object* camera;
  Footsteps* footsteps;
  Animation* bob;
};

// When both day flags are set, day2 wins. walk() is called directly and no frames pass, so the
// clip starts and stops within the call itself.
TEST_F(HeadBobTest, WalkingBobsTheHeadWithTheDaysClipAndStandingStopsIt) {
  struct Case {
    bool day2, day3;
    const char* clip;
  } cases[] = {{false, false, "HeadBobAnimation"},
               {true, false, "HeadBobAnimation2"},
               {false, true, "HeadBobAnimation3"},
               {true, true, "HeadBobAnimation2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    footsteps->day2 = c.day2;
    footsteps->day3 = c.day3;
    footsteps->isWalking = true;
    footsteps->walk();
    EXPECT_TRUE(bob->isPlaying(c.clip));
    footsteps->isWalking = false;
    footsteps->walk();
    EXPECT_FALSE(bob->isPlaying(c.clip));
  }
}

TEST_F(HeadBobTest, WhileHurtWalkingNeitherStartsNorStopsTheHeadBob) {
  bob->play("playerHurt");
  footsteps->isWalking = true;
  footsteps->walk();
  EXPECT_FALSE(bob->isPlaying("HeadBobAnimation"));

  bob->play("HeadBobAnimation");
  // The ten second fade keeps the bob playing beside the hurt clip, which gives the next walk()
  // something it could stop.
  bob->crossFade("playerHurt", 10);  // both sound while the hurt clip fades in
  ASSERT_TRUE(bob->isPlaying("HeadBobAnimation"));
  footsteps->isWalking = false;
  footsteps->walk();
  EXPECT_TRUE(bob->isPlaying("HeadBobAnimation"));

  // With the hurt clip gone, the same call with the same isWalking now stops the bob, so it was
  // the hurt clip that had held it back.
  bob->stop("playerHurt");
  footsteps->walk();
  EXPECT_FALSE(bob->isPlaying("HeadBobAnimation"));
}

// --- the landing thud

TEST_F(RestraintTest, TheLandingThudSoundsOnceForThePlayerOnly) {
  Object* volume = world().create("playerLandBR");
  // The volume reaches from the floor to y = 1 and from z = 5 to 7, clear of the player, who
  // starts at z = 0.
  volume->transform().setPosition({0, 0.5f, 6});
  auto* box = volume->addComponent<BoxCollider>();
  box->setTrigger(true);
  box->setSize({2, 1, 2});
  volume->addComponent<playerLandBR>()->soundHolder.reset(sounds);

  Object* crate = world().create("Crate");
  // The crate spans y 0.25 to 0.55, wholly inside the volume, but does not carry the Player tag.
  crate->transform().setPosition({0, 0.4f, 6});
  crate->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
  frames(5);
  EXPECT_EQ(audio().playCount("landThud"), 0u) << "only the player sets it off";
  EXPECT_TRUE(volume->activeSelf());

  // His feet start at 4 - 1.38 = 2.62, above the volume's top, so he enters it by falling.
  body->transform().setPosition({0, 4, 6});
  runFor(1);
  EXPECT_EQ(audio().playCount("landThud"), 1u);
  EXPECT_FALSE(volume->activeSelf());
  volume->setActive(true);  // nothing brings it back in the house; even so it sounds once more
  // He is taken out of the volume first, so that the next fall is a fresh entry.
  body->transform().setPosition({0, 4, -6});
  runFor(1);
  body->transform().setPosition({0, 4, 6});
  runFor(1);
  EXPECT_EQ(audio().playCount("landThud"), 2u);
}

// --- the head that looks about

TEST_F(RestraintTest, TheLittleHeadLooksRightAndLeftTenSecondsEachWay) {
  auto* image = world().create("headImage")->addComponent<Image>();
  auto* looking = image->object().addComponent<movHead>();
  looking->headR = sprite("headRight");
  looking->headL = sprite("headLeft");
  looking->head.reset(image);
  frames(1);
  EXPECT_EQ(image->sprite.name, "headRight");
  const char* expected[] = {"headRight", "headLeft"};
  for (int turn = 0; turn < 6; ++turn) {
    SCOPED_TRACE(turn);
    // Each turn is checked 0.2 s before its end and again at its end. Over six turns, a minute in
    // all, a drift in the timing would add up and miss that window.
    runFor(9.8);
    EXPECT_EQ(image->sprite.name, expected[turn % 2]);
    runFor(0.2);
    EXPECT_EQ(image->sprite.name, expected[(turn + 1) % 2]);
  }
}

// --- following another object

TEST_F(RestraintTest, AFollowerKeepsToItsTargetAndFacesItsWayOnlyWhenAsked) {
  Object* target = world().create("Target");
  target->transform().setPosition({3, 1, 2});
  // Target and follower start with different headings, 90 and 45 degrees, so a rotation copied
  // without being asked for would show.
  target->transform().setEulerAngles({0, 90, 0});
  Object* follower = world().create("Follower");
  follower->transform().setEulerAngles({0, 45, 0});
  auto* follow = follower->addComponent<FollowTransform>();
  follow->targetTransform.reset(target);
  frames(1);
  EXPECT_NEAR(glm::length(follower->transform().position() - Vec3(3, 1, 2)), 0, 1e-4f);
  EXPECT_NEAR(follower->transform().eulerAngles().y, 45, 1e-3f);
  follow->faceForward = true;
  target->transform().setPosition({-1, 0, 0});
  frames(1);
  EXPECT_NEAR(glm::length(follower->transform().position() - Vec3(-1, 0, 0)), 0, 1e-4f);
  // Compares the forward vectors, since one facing can be written as several sets of Euler angles.
  EXPECT_NEAR(glm::length(follower->transform().forward() - target->transform().forward()), 0,
              1e-4f);
}

}  // namespace
}  // namespace morva::testing
