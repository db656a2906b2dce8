// The stick, the movement step and the look, on a small block at the house's scale: a floor,
// a 4.3 m ledge, the 2.76 m player capsule.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/ui/drag_pad.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/player_caught.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/joystick.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// A head-bob clip that does nothing visible; enough to see play, stop and speed.
AnimationClip bobClip(const std::string& name) {
  return AnimationClip(name, 1, WrapMode::Loop);
}

class PlayerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    input()->setScreenSize({1280, 720});
    floor = box("Golv", {0, -0.5f, 0}, {40, 1, 40}, "golv");
    camera = world().create("Main Camera");
    footsteps = camera->addComponent<Footsteps>();
    headBob = camera->addComponent<Animation>();
    for (const char* clip : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"})
      headBob->addClip(std::make_shared<const AnimationClip>(bobClip(clip)));
    footsteps->headBob.reset(camera);
    stickObject = world().create("MoveJoystick");
    stickObject->addComponent<ScreenTexture>();
    stick = stickObject->addComponent<Joystick>();
    stick->gui.reset(stickObject->getComponent<ScreenTexture>());
  }

  Object* box(const std::string& name, Vec3 center, Vec3 size, const std::string& tag) {
    Object* o = world().create(name);
    o->setTag(tag);
    o->transform().setPosition(center);
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
  }

  // The player body standing at `feet`, with the controller the stick drives.
  FPSControllerNEW& spawnPlayer(Vec3 feet, bool driveStickByHand = true) {
    player = world().create("Player");
    player->setTag("Player");
    player->setLayer(10);
    auto* cc = player->addComponent<CharacterController>();
    cc->height = 2.76f;
    cc->radius = 0.5f;
    cc->center = {0, 1.38f, 0};
    cc->stepOffset = 0.45f;
    cc->slopeLimit = 40;
    player->transform().setPosition(feet + Vec3(0, 0.05f, 0));
    Object* feetMarker = world().create("checkGround", player);
    feetMarker->transform().setLocalPosition({0, 0.1f, 0});
    enemy = world().create("MorvaParent");
    enemy->addComponent<EnemyAIMorva>();
    player->addComponent<playerCaught>();
    auto* fps = player->addComponent<FPSControllerNEW>();
    fps->forwardSpeed = 5;
    fps->backwardSpeed = 4;
    fps->sidestepSpeed = 5;
    fps->moveTouchPad.reset(stick);
    fps->footstepScriptHolder.reset(camera);
    fps->headBobAnimHolder.reset(camera);
    fps->checkGround.reset(feetMarker);
    fps->morva.reset(enemy);
    fps->Player.reset(player);
    // Tests that set the stick's output themselves keep its own update from overwriting it.
    if (driveStickByHand) stick->setEnabled(false);
    frames(5);  // settle on the floor
    return *fps;
  }

  Input* input() { return world().service<Input>(); }

  // Drops the player from `height` with the fall count armed and waits for the landing.
  float dropFrom(FPSControllerNEW& fps, float height) {
    player->transform().setPosition({0, height, 0});
    fps.fallTimerStarted = true;
    do frames(1);
    while (!fps.PlayerIsGrounded);
    frames(1);
    return fps.timeInAir;
  }
  Vec3 feet() const { return player->transform().position(); }
  struct Flight {
    float top = 0;      // highest the feet rose above `ground`
    float seconds = 0;  // until the body stood again
  };
  // Follows the body through the air until it stands again.
  Flight followToLanding(FPSControllerNEW& fps, float ground) {
    Flight f;
    for (int i = 0; i < 300 && !fps.PlayerIsGrounded; ++i) {
      frames(1);
      f.top = std::max(f.top, feet().y - ground);
      f.seconds += 0.02f;
    }
    EXPECT_TRUE(fps.PlayerIsGrounded) << "still in the air";
    return f;
  }
  float horizontalSpeedOver(float seconds) {
    Vec3 before = feet();
    runFor(seconds);
    Vec3 d = feet() - before;
    d.y = 0;
    return glm::length(d) / seconds;
  }

  Object* floor = nullptr;
  Object* camera = nullptr;
  Object* stickObject = nullptr;
  Object* player = nullptr;
  Object* enemy = nullptr;
  Footsteps* footsteps = nullptr;
  Animation* headBob = nullptr;
  Joystick* stick = nullptr;
};

// --- the stick

TEST_F(PlayerTest, StickRestsNearTheLowerLeftCorner) {
  frames(1);
  Rect rest = stickObject->getComponent<ScreenTexture>()->rect();
  EXPECT_FLOAT_EQ(rest.x, 0.09f * 1280);
  EXPECT_FLOAT_EQ(rest.y, 0.13f * 720);
  EXPECT_FLOAT_EQ(rest.width, 0.13f * 1280);
  EXPECT_FLOAT_EQ(rest.height, 0.13f * 1280);
}

TEST_F(PlayerTest, ALeftHandedPlayerHasTheStickAsFarInFromTheRightEdge) {
  settings().setInt(keys::kStickOnRight, 1);
  stick->start();  // the layout is read when the game starts
  Rect rest = stickObject->getComponent<ScreenTexture>()->rect();
  EXPECT_FLOAT_EQ(rest.x + rest.width, 1280 - 0.09f * 1280);
  EXPECT_FLOAT_EQ(rest.y, 0.13f * 720);
}

TEST_F(PlayerTest, WithoutHeadBobTheClipStillBeatsTheStepsButMovesNothing) {
  struct Case {
    int stored;
    float weight;
  } cases[] = {{0, 1}, {1, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.stored);
    settings().setInt(keys::kHeadBobOff, c.stored);
    footsteps->walk();
    EXPECT_TRUE(headBob->isPlaying("HeadBobAnimation"));
    EXPECT_FLOAT_EQ(headBob->state("HeadBobAnimation")->weight(), c.weight);
    footsteps->stopwalk();
  }
}

TEST_F(PlayerTest, StickDeflectionReachesPastOneForwardAndExactlyOneBackward) {
  frames(1);
  Vec2 centre = stickObject->getComponent<ScreenTexture>()->rect().center();
  struct Case {
    Vec2 drag;
    float x, y;
  } cases[] = {
      {{0, 2000}, 0, 1.09f + 0.18f * 720 / 1280},
      {{0, -2000}, 0, -1},
      {{2000, 0}, 1.21f, 0},
      {{-2000, 0}, -0.97f, 0},
  };
  int finger = 1;
  for (auto c : cases) {
    input()->fingerDown(finger, centre);
    frames(1);
    input()->fingerMove(finger, centre + c.drag);
    frames(1);
    EXPECT_NEAR(stick->position.x, c.x, 0.01f) << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(stick->position.y, c.y, 0.01f) << c.drag.x << "," << c.drag.y;
    input()->fingerUp(finger, centre + c.drag);
    frames(1);
    ++finger;
  }
}

TEST_F(PlayerTest, LiftingTheFingerSnapsTheKnobBackAndStopsWalkingOnce) {
  frames(1);
  auto* knob = stickObject->getComponent<ScreenTexture>();
  Rect rest = knob->rect();
  input()->fingerDown(1, rest.center());
  frames(1);
  input()->fingerMove(1, rest.center() + Vec2(0, 60));
  frames(1);
  EXPECT_TRUE(headBob->isPlaying("HeadBobAnimation"));
  EXPECT_GT(stick->position.y, 0.5f);
  input()->fingerUp(1, rest.center() + Vec2(0, 60));
  frames(1);
  EXPECT_EQ(knob->rect(), rest);
  EXPECT_EQ(stick->position, Vec2(0, 0));
  EXPECT_EQ(stick->lastFingerId, -1);
  EXPECT_FALSE(headBob->isPlaying("HeadBobAnimation"));
  // Once: later frames without a finger do not stop the head bob again.
  runFor(0.5);
  headBob->play("HeadBobAnimation");
  frames(3);
  EXPECT_TRUE(headBob->isPlaying("HeadBobAnimation"));
}

TEST_F(PlayerTest, AFingerLatchedByOnePadIsReleasedByTheOthers) {
  Object* otherObject = world().create("TurnJoystick");
  auto* otherKnob = otherObject->addComponent<ScreenTexture>();
  auto* other = otherObject->addComponent<Joystick>();
  other->gui.reset(otherKnob);
  frames(1);
  // Both pads lay out on the same rest rect; move the second one to the right.
  otherKnob->setRect({900, 100, 160, 160});
  other->defaultRect = otherKnob->rect();
  input()->fingerDown(7, {980, 180});
  frames(1);
  ASSERT_EQ(other->lastFingerId, 7);
  input()->fingerMove(7, stickObject->getComponent<ScreenTexture>()->rect().center());
  frames(1);
  EXPECT_EQ(stick->lastFingerId, 7);
  EXPECT_EQ(other->lastFingerId, -1);
}

// The system takes the thumb off the stick (a call, a gesture) while another finger looks: the
// knob lets go, and putting the thumb back at once is no double tap.
TEST_F(PlayerTest, ACancelledTouchOnTheStickWhileAnotherFingerIsDownLetsGo) {
  frames(1);
  Vec2 centre = stickObject->getComponent<ScreenTexture>()->rect().center();
  input()->fingerDown(1, centre);
  input()->fingerDown(2, {1000, 360});
  frames(1);
  input()->fingerMove(1, centre + Vec2(0, 60));
  frames(1);
  ASSERT_EQ(stick->lastFingerId, 1);
  ASSERT_GT(stick->position.y, 0.5f);
  input()->fingerCancel(1);
  frames(1);
  EXPECT_EQ(stick->lastFingerId, -1);
  EXPECT_EQ(stick->position, Vec2(0, 0));
  runFor(0.4);  // past the stick's own tap window
  input()->fingerDown(1, centre);
  frames(1);
  EXPECT_EQ(stick->lastFingerId, 1);
  EXPECT_EQ(stick->tapCount, 1);
  EXPECT_EQ(input()->touchCount(), 2);
}

TEST_F(PlayerTest, DeadZoneAndNormalize) {
  stick->setEnabled(false);
  struct Case {
    bool normalize;
    float in, out;
  } cases[] = {{false, 0.1f, 0}, {false, 0.5f, 0.5f}, {true, 0.6f, 0.5f}, {true, -0.6f, -0.5f}};
  for (auto c : cases) {
    stick->normalize = c.normalize;
    stick->deadZone = {0.2f, 0.2f};
    // The dead zone applies to whatever the pad measured this frame (pad mode measures
    // displacement; a finger 0.6 of the half-zone up reads 0.6).
    stick->touchPad = true;
    stick->touchZone = {0, 0, 200, 200};
    stick->setEnabled(true);
    input()->fingerDown(3, {100, 100});
    frames(1);
    input()->fingerMove(3, {100, 100 + 100 * c.in});
    frames(1);
    EXPECT_NEAR(stick->position.y, c.out, 1e-4f) << c.in;
    input()->fingerUp(3, {100, 100 + 100 * c.in});
    frames(1);
  }
}

// A pad of one world and the input it reads, with no game around it.
struct PadWorld {
  PadWorld() {
    world.addSystem(&input);
    world.provide<Input>(&input);
    Object* o = world.create("MoveJoystick");
    auto* knob = o->addComponent<ScreenTexture>();
    pad = o->addComponent<Joystick>();
    pad->gui.reset(knob);
    world.frame(0.02f);
  }
  Vec2 knobCentre() { return pad->gui->rect().center(); }
  World world;
  Input input;
  Joystick* pad = nullptr;
};

// A finger latched in one world is no business of another world's pads.
TEST(JoystickWorldsTest, TwoWorldsInOneProcessShareNoPads) {
  PadWorld a, b;
  auto press = [](PadWorld& w, int finger) {
    w.input.fingerDown(finger, w.knobCentre());
    w.world.frame(0.02f);
  };
  auto lift = [](PadWorld& w, int finger) {
    w.input.fingerUp(finger, w.knobCentre());
    w.world.frame(0.02f);
  };
  press(a, 1);
  press(b, 1);
  ASSERT_EQ(a.pad->lastFingerId, 1);
  ASSERT_EQ(b.pad->lastFingerId, 1);
  // Finger 1 lands on each knob again, one world after the other: each pad keeps its own.
  for (PadWorld* w : {&a, &b}) {
    lift(*w, 1);
    press(*w, 1);
    EXPECT_EQ(a.pad->lastFingerId, 1);
    EXPECT_EQ(b.pad->lastFingerId, 1);
  }
}

// --- the movement step

TEST_F(PlayerTest, SpeedBandsOfTheStick) {
  auto& fps = spawnPlayer({0, 0, 0});
  struct Case {
    Vec2 stick;
    float speed;
  } cases[] = {
      {{0, 1.19f}, 1.19f * 5},  // full forward on 16:9
      {{0, -1}, 4},             // full backward: exactly backwardSpeed
      {{0, -0.3f}, 1},          // the band edge: a unit step
      {{0.9f, 0.1f}, 0.9f * 5},
      {{0, 0.5f}, 2.5f},
  };
  for (auto c : cases) {
    player->transform().setPosition({0, 0.05f, 0});
    stick->position = c.stick;
    EXPECT_NEAR(horizontalSpeedOver(0.5f), c.speed, 0.1f) << c.stick.x << "," << c.stick.y;
  }
  EXPECT_TRUE(fps.PlayerIsGrounded);
}

TEST_F(PlayerTest, CentredStickDoesNotMoveNorChangeTheHeadBobSpeed) {
  spawnPlayer({0, 0, 0});
  stick->position = {0, 0.5f};
  frames(2);
  EXPECT_FLOAT_EQ(headBob->state("HeadBobAnimation")->speed(), 0.7f);
  stick->position = {0, 0};
  frames(5);
  EXPECT_NEAR(horizontalSpeedOver(0.5f), 0, 1e-3f);
  EXPECT_FLOAT_EQ(headBob->state("HeadBobAnimation")->speed(), 0.7f);
  EXPECT_FALSE(footsteps->isWalking);
}

TEST_F(PlayerTest, DoubleTapOnTheStickJumpsAboutAMetre) {
  auto& fps = spawnPlayer({0, 0, 0});
  float ground = feet().y;
  stick->tapCount = 2;
  frames(1);
  EXPECT_FALSE(fps.canJump);
  EXPECT_FLOAT_EQ(fps.velocity.y, fps.jumpSpeed);
  EXPECT_NEAR(feet().y - ground, fps.jumpSpeed * 0.02f, 0.01f);
  EXPECT_FALSE(fps.PlayerIsGrounded);
  stick->tapCount = 0;
  Flight f = followToLanding(fps, ground);
  // High enough to feel, low enough that the 2.76 m body stays under a 4 m ceiling.
  EXPECT_GT(f.top, 0.9f);
  EXPECT_LT(f.top, 1.15f);
  EXPECT_LT(f.top + 2.76f, 4.0f);
  EXPECT_NEAR(feet().y, ground, 0.05f);
}

// Under a door lintel the head meets it long before the rise is spent; the body must drop
// back at once rather than hang there until the upward speed has run out.
TEST_F(PlayerTest, AHeadHitEndsTheRise) {
  auto& fps = spawnPlayer({0, 0, 0});
  box("Lintel", {0, 3.2f + 0.5f, 0}, {6, 1, 6}, "golv");  // underside 3.2 m up
  float ground = feet().y;
  stick->tapCount = 2;
  frames(1);
  stick->tapCount = 0;
  auto* cc = player->getComponent<CharacterController>();
  int steps = 0;
  while (!(cc->collisionFlags() & kCollidedAbove) && steps < 50) {
    frames(1);
    ++steps;
  }
  ASSERT_TRUE(cc->collisionFlags() & kCollidedAbove) << "the head never met the lintel";
  EXPECT_LE(fps.velocity.y, 0) << "the upward speed is cleared by the hit";
  float atTheTop = feet().y;
  frames(1);
  EXPECT_LT(feet().y, atTheTop) << "and the body starts down on the next step";
  Flight f = followToLanding(fps, ground);
  EXPECT_LT(f.seconds, 0.15f);
}

// With the fall count armed (the player passed over a deadly drop once), jumping on a flat
// floor lands where it took off and is never a fall.
TEST_F(PlayerTest, JumpsOnTheSpotNeverCountAsFalling) {
  auto& fps = spawnPlayer({0, 0, 0});
  auto* caught = world().find("MorvaParent")->getComponent<EnemyAIMorva>();
  fps.fallTimerStarted = true;
  float ground = feet().y;
  for (int jump = 0; jump < 4; ++jump) {
    stick->tapCount = 2;
    frames(1);
    stick->tapCount = 0;
    followToLanding(fps, ground);
    frames(2);
    EXPECT_FLOAT_EQ(fps.timeInAir, 0) << "jump " << jump;
  }
  EXPECT_FALSE(caught->playerGetCaught);
  EXPECT_FLOAT_EQ(fps.forwardSpeed, 5);
}

// A jump off a ledge still falls: the time below the take-off height counts.
TEST_F(PlayerTest, AJumpOffALedgeCountsTheDropBelowIt) {
  box("Ledge", {0, 1.5f, 0}, {4, 3, 4}, "golv");  // top 3 m up, edge at z = 2
  auto& fps = spawnPlayer({0, 3, 1.4f});
  fps.fallTimerStarted = true;
  stick->position = {0, 1};
  runFor(0.04);
  stick->tapCount = 2;
  frames(1);
  stick->tapCount = 0;
  ASSERT_FALSE(fps.PlayerIsGrounded);
  followToLanding(fps, 0);
  frames(1);
  EXPECT_LT(feet().y, 0.1f) << "down on the floor below";
  EXPECT_GT(fps.timeInAir, 0.15f);
  EXPECT_LT(fps.timeInAir, FPSControllerNEW::kDeadlyAirTime);
}

// In the air the stick steers at a quarter of its speed, along both of the body's axes; the
// walk carried into the jump is kept, and after landing the stick walks at full speed again.
TEST_F(PlayerTest, InTheAirTheStickSteersAtAQuarterOnBothAxes) {
  auto& fps = spawnPlayer({0, 0, 0});
  struct Case {
    Vec2 stick;
    Vec3 axis;
  } cases[] = {{{0, 1}, {0, 0, 1}}, {{1, 0}, {1, 0, 0}}};
  for (auto c : cases) {
    player->transform().setPosition({0, 0.05f, 0});
    frames(3);
    stick->position = {0, 0};
    stick->tapCount = 2;
    frames(1);
    stick->tapCount = 0;
    stick->position = c.stick;
    Vec3 before = feet();
    frames(10);
    ASSERT_FALSE(fps.PlayerIsGrounded);
    Vec3 d = feet() - before;
    EXPECT_NEAR(glm::dot(d, c.axis) / 0.2f, 0.25f * 5, 0.05f) << c.stick.x << "," << c.stick.y;
    d.y = 0;
    EXPECT_NEAR(glm::length(d - c.axis * glm::dot(d, c.axis)), 0, 1e-3f);
    followToLanding(fps, 0);
    frames(2);
    EXPECT_NEAR(horizontalSpeedOver(0.2f), 5, 0.1f) << "full speed again after landing";
    stick->position = {0, 0};
  }
}

TEST_F(PlayerTest, AWalkCarriedIntoAJumpIsKeptUntilLanding) {
  auto& fps = spawnPlayer({0, 0, 0});
  stick->position = {0, 1};
  runFor(0.2);
  stick->tapCount = 2;
  frames(1);
  stick->tapCount = 0;
  Vec3 before = feet();
  frames(10);
  ASSERT_FALSE(fps.PlayerIsGrounded);
  EXPECT_NEAR((feet().z - before.z) / 0.2f, 5 + 0.25f * 5, 0.1f);
}

// The device tilt turns the body only while it stands on something.
TEST_F(PlayerTest, TiltDoesNotTurnTheBodyInTheAir) {
  auto& fps = spawnPlayer({0, 0, 0});
  stick->tapCount = 2;
  frames(1);
  stick->tapCount = 0;
  input()->setAcceleration({-0.5f, 0.5f, -0.5f});
  float yaw = player->transform().eulerAngles().y;
  frames(10);
  ASSERT_FALSE(fps.PlayerIsGrounded);
  EXPECT_NEAR(player->transform().eulerAngles().y, yaw, 1e-3f);
  followToLanding(fps, 0);
  frames(5);
  EXPECT_GT(std::abs(player->transform().eulerAngles().y - yaw), 1.0f);
}

// The capsule climbs steps only from the ground: a jump pressed against a block whose top is
// within a step of the highest the feet reach must not end on the block.
TEST_F(PlayerTest, AJumpAgainstALowBlockDoesNotClimbIt) {
  box("Chest", {0, 0.65f, 2.2f}, {4, 1.3f, 1}, "golv");  // top 1.3 m up
  auto& fps = spawnPlayer({0, 0, 0});
  stick->position = {0, 1};
  runFor(0.5);  // walk up against it
  ASSERT_LT(feet().z, 1.7f - 0.5f + 0.1f);
  for (int jump = 0; jump < 3; ++jump) {
    stick->tapCount = 2;
    frames(1);
    stick->tapCount = 0;
    Flight f = followToLanding(fps, 0);
    EXPECT_GT(f.top, 0.9f);
    frames(3);
    EXPECT_LT(feet().y, 0.1f) << "jump " << jump << " landed on the block";
  }
}

// A ramp exactly as steep as the slope limit is walked up; a degree steeper is a wall.
TEST_F(PlayerTest, ARampAtTheSlopeLimitIsWalkableAndOneDegreeMoreIsNot) {
  struct Case {
    float degrees;
    bool climbs;
  } cases[] = {{40, true}, {41, false}};
  for (auto c : cases) {
    Object* ramp = world().create("Ramp");
    float a = glm::radians(c.degrees);
    float length = 6;
    // A thin plank from the floor at z = 2 rising along +z.
    ramp->transform().setPosition({0, std::sin(a) * length / 2, 2 + std::cos(a) * length / 2});
    ramp->transform().setRotation(glm::angleAxis(-a, Vec3(1, 0, 0)));
    ramp->addComponent<BoxCollider>()->setSize({4, 0.05f, length});
    auto& fps = spawnPlayer({0, 0, 0});
    stick->position = {0, 1};
    runFor(1.0);  // onto the plank and part of the way up; the top is 3.9 m up
    EXPECT_EQ(feet().y > 0.8f, c.climbs) << c.degrees << " degrees: feet at " << feet().y;
    world().destroy(ramp);
    world().destroy(player);
    world().destroy(enemy);
    frames(1);
    (void)fps;
  }
}
TEST_F(PlayerTest, OneTapDoesNotJump) {
  auto& fps = spawnPlayer({0, 0, 0});
  stick->tapCount = 1;
  frames(5);
  EXPECT_TRUE(fps.PlayerIsGrounded);
  EXPECT_TRUE(fps.canJump);
}

TEST_F(PlayerTest, SurfaceUnderTheFeetPicksTheFootsteps) {
  spawnPlayer({0, 0, 0});
  floor->setTag("grus");
  frames(1);
  EXPECT_TRUE(footsteps->walkGrus);
  floor->setTag("water");
  frames(1);
  EXPECT_TRUE(footsteps->walkWater);
  EXPECT_FALSE(footsteps->walkGrus);
  floor->setTag("Untagged");
  frames(1);
  EXPECT_TRUE(footsteps->walkWater);  // other tags leave the flags alone
  floor->setTag("golv");
  frames(1);
  EXPECT_FALSE(footsteps->walkWater || footsteps->walkGrus);
}

TEST_F(PlayerTest, ALongFallKillsAndShortOnesAddUp) {
  auto& fps = spawnPlayer({0, 0, 0});
  auto* caught = world().find("MorvaParent")->getComponent<EnemyAIMorva>();
  // With gravity both in the carried velocity and in every step, 3.3 m takes about 0.3 s.
  float first = dropFrom(fps, 3.3f);
  EXPECT_NEAR(first, 0.3f, 0.05f);
  EXPECT_FALSE(caught->playerGetCaught);
  EXPECT_FLOAT_EQ(fps.forwardSpeed, 5);
  dropFrom(fps, 3.3f);
  EXPECT_TRUE(caught->playerGetCaught);
  EXPECT_TRUE(caught->playerFallDeath);
  EXPECT_FLOAT_EQ(fps.timeInAir, 0);
  EXPECT_FALSE(fps.fallTimerStarted);
  EXPECT_FLOAT_EQ(fps.forwardSpeed + fps.backwardSpeed + fps.sidestepSpeed, 0);
}

TEST_F(PlayerTest, ASixTenthsOfASecondFallKillsAtOnce) {
  auto& fps = spawnPlayer({0, 0, 0});
  auto* caught = world().find("MorvaParent")->getComponent<EnemyAIMorva>();
  fps.timeInAir = 0;
  player->transform().setPosition({0, 7.7f, 0});
  fps.fallTimerStarted = true;
  float counted = 0;
  while (!fps.PlayerIsGrounded || counted == 0) {
    frames(1);
    counted = std::max(counted, fps.timeInAir);
  }
  EXPECT_NEAR(counted, 0.6f, 0.05f);
  EXPECT_TRUE(caught->playerFallDeath);
  EXPECT_TRUE(player->getComponent<playerCaught>()->fallingDeadRunning);
}

TEST_F(PlayerTest, AirTimeIsOnlyCountedOnceArmed) {
  auto& fps = spawnPlayer({0, 0, 0});
  player->transform().setPosition({0, 8, 0});
  do frames(1);
  while (!fps.PlayerIsGrounded);
  EXPECT_FLOAT_EQ(fps.timeInAir, 0);
}

TEST_F(PlayerTest, TiltingTheDeviceTurnsTheBodyAndPitchesThePivotWhileGrounded) {
  auto& fps = spawnPlayer({0, 0, 0});
  Object* pivot = world().create("CameraShakeAnim", player);
  fps.cameraPivot.reset(pivot);
  // Held in landscape, tipped: |ax| 0.8 past the 0.6 threshold pitches, ay 0.5 turns.
  input()->setAcceleration({-0.8f, 0.5f, -0.5f});
  runFor(1.0);
  float turn = -(0.5f - 0.1f) / (1 - 0.1f) * 50;  // degrees per second
  float pitch = (0.8f - 0.6f) / (1 - 0.6f) * 25;
  EXPECT_NEAR(player->transform().eulerAngles().y, 360 + turn, 0.5f);
  EXPECT_NEAR(pivot->transform().localEulerAngles().x, 360 - pitch, 0.5f);
  // Between the thresholds and below the minimum nothing turns.
  input()->setAcceleration({-0.5f, 0.05f, -0.5f});
  float yaw = player->transform().eulerAngles().y;
  runFor(0.5);
  EXPECT_NEAR(player->transform().eulerAngles().y, yaw, 1e-3f);
}

// The step picks among all clips of its list, the first and the last too, and nothing past
// the end.
TEST_F(PlayerTest, StepsDrawEveryClipOfTheirListTheLastOneToo) {
  camera->addComponent<AudioSource>();
  footsteps->footstepConcrete = {ClipAsset{{"stepWood1"}}, ClipAsset{{"stepWood2"}},
                                 ClipAsset{{"stepWood3"}}};
  settings().setInt(keys::kNightmare, 0);
  footsteps->isWalking = true;
  footsteps->walkGrus = footsteps->walkWater = false;
  size_t before = audio().plays().size();
  for (int i = 0; i < 60; ++i) footsteps->step();
  EXPECT_EQ(audio().plays().size(), before + 60);
  for (const char* clip : {"stepWood1", "stepWood2", "stepWood3"})
    EXPECT_GT(audio().playCount(clip), 5u) << clip;
}

TEST_F(PlayerTest, EachStepSoundsOfTheSurfaceUnderTheFeet) {
  camera->addComponent<AudioSource>();
  footsteps->footstepConcrete = {ClipAsset{{"stepWood1"}}};
  footsteps->footstepConcreteSticky = {ClipAsset{{"stepWoodSticky1"}}};
  footsteps->footstepGrus = {ClipAsset{{"stepGravel1"}}};
  footsteps->footstepWater = {ClipAsset{{"stepWater1"}}};
  struct Case {
    bool grus, water, nightmare;
    const char* clip;
  } cases[] = {
      {false, false, false, "stepWood1"}, {false, false, true, "stepWoodSticky1"},
      {true, false, true, "stepGravel1"}, {false, true, true, "stepWater1"},
      {true, true, false, "stepGravel1"},
  };
  for (auto c : cases) {
    settings().setInt(keys::kNightmare, c.nightmare ? 1 : 0);
    footsteps->walkGrus = c.grus;
    footsteps->walkWater = c.water;
    size_t before = audio().playCount(c.clip);
    footsteps->step();
    EXPECT_EQ(audio().playCount(c.clip), before + 1) << c.clip;
  }
  footsteps->isWalking = false;
  size_t plays = audio().plays().size();
  footsteps->step();
  EXPECT_EQ(audio().plays().size(), plays);  // standing still makes no step
}

TEST_F(PlayerTest, TheFallWindRisesWhileFallingAndDiesAwayAfter) {
  Object* holder = world().create("FallsoundHolder");
  auto* source = holder->addComponent<AudioSource>();
  source->setVolume(0);
  auto* wind = holder->addComponent<playerFallingSound>();
  wind->fallWindSound.name = "playerFall";
  frames(1);
  wind->playerFalling();
  wind->playerFalling();  // once is enough: it starts the clip once
  EXPECT_EQ(audio().playCount("playerFall"), 1u);
  runFor(0.2);
  EXPECT_NEAR(source->volume(), 0.2f * 2.2f, 0.05f);
  runFor(0.4);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  EXPECT_FALSE(wind->fadingSound);
  wind->playerFallingNot();
  runFor(0.25);
  EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
  runFor(0.5);
  EXPECT_FLOAT_EQ(source->volume(), 0);
}

// --- the look

class LookTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    spawnPlayer({0, 0, 0});
    head = world().create("CameraShakeAnim", player);
    head->transform().setLocalPosition({0, 0.786f, 0});
    Object* canvas = world().create("UI");
    canvas->addComponent<Canvas>();
    Object* padObject = world().create("LookPad", canvas);
    auto* rect = padObject->addComponent<RectTransform>();
    rect->anchorMin = {0.5f, 0, 0};
    rect->anchorMax = {1, 1, 0};
    rect->sizeDelta = {0, 0, 0};
    padObject->addComponent<Image>()->color = {1, 1, 1, 0};
    pad = padObject->addComponent<DragPad>();
    saved = world().create("SavedValue");
    sens = saved->addComponent<saveSensitivityData>();
    look = camera->addComponent<CameraFollowExample>();
    look->RotateJoystick.reset(pad);
    look->player.reset(player);
    look->playerHead.reset(head);
    look->playerActive.reset(player);
    look->senseHolder.reset(saved);
    frames(2);
  }

  // Drags the look pad by `pixels` over `steps` frames.
  void drag(Vec2 pixels, int steps = 10) {
    Vec2 at{1000, 360};
    input()->fingerDown(5, at);
    frames(1);
    for (int i = 0; i < steps; ++i) {
      at += pixels / static_cast<float>(steps);
      input()->fingerMove(5, at);
      frames(1);
    }
    input()->fingerUp(5, at);
    frames(1);
  }
  float yaw() const { return player->transform().eulerAngles().y; }

  Object* head = nullptr;
  Object* saved = nullptr;
  DragPad* pad = nullptr;
  saveSensitivityData* sens = nullptr;
  CameraFollowExample* look = nullptr;
};

TEST_F(LookTest, DraggingYawsTheBodyBySensitivity) {
  EXPECT_FLOAT_EQ(sens->sliderValue, 150);
  float before = yaw();
  drag({72, 0});  // 1 unit of a 10-unit-high screen of 720 px
  // 750 degrees per unit and second, at 0.02 s a frame.
  EXPECT_NEAR(std::fmod(yaw() - before + 360, 360), 750 * 1.0f * 0.02f, 0.5f);
}

TEST_F(LookTest, PitchStopsAtEightyDegrees) {
  drag({0, 2000}, 40);
  EXPECT_FLOAT_EQ(look->rotationx, 80);
  drag({0, -6000}, 80);
  EXPECT_FLOAT_EQ(look->rotationx, -80);
  EXPECT_NEAR(head->transform().localEulerAngles().x, 80, 1e-3f);  // -(-80): looking up
}

TEST_F(LookTest, InvertedLookPitchesTheOtherWayAndLeavesTheYawAlone) {
  float start = yaw();
  drag({40, 300});
  float pitch = look->rotationx, turn = yaw() - start;
  ASSERT_GT(pitch, 1);
  ASSERT_GT(turn, 1);
  settings().setInt(keys::kInvertLook, 1);
  // A drag down now pitches as the drag up did; the yaw turns the same way as before.
  drag({40, -300});
  EXPECT_NEAR(look->rotationx, 2 * pitch, 1e-3f);
  EXPECT_NEAR(yaw() - start, 2 * turn, 0.5f);
}

TEST_F(LookTest, ZeroSensitivityFreezesTheLook) {
  sens->sliderValue = 0;
  frames(2);
  float before = yaw();
  drag({300, 300});
  EXPECT_FLOAT_EQ(yaw(), before);
  EXPECT_FLOAT_EQ(look->rotationx, 0);
}

TEST_F(LookTest, WithoutAnActivePlayerOnlyTheYawFollows) {
  Object* marker = world().create("PlayerActive");
  look->playerActive.reset(marker);
  marker->setActive(false);
  float before = yaw();
  drag({100, 100});
  EXPECT_NE(yaw(), before);
  EXPECT_FLOAT_EQ(look->rotationx, 0);
}

}  // namespace
}  // namespace morva::testing
