#include "game/player/fps_controller.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/input.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/player_caught.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"
#include "game/ui/background_sound.h"

namespace morva::game {
namespace {
constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
}

void FPSControllerNEW::declare(Declaration& d) {
  d.field("moveTouchPad", moveTouchPad);
  d.field("rotateTouchPad", rotateTouchPad);
  d.field("cameraPivot", cameraPivot);
  d.field("forwardSpeed", forwardSpeed);
  d.field("backwardSpeed", backwardSpeed);
  d.field("sidestepSpeed", sidestepSpeed);
  d.field("jumpSpeed", jumpSpeed);
  d.field("inAirMultiplier", inAirMultiplier);
  d.field("rotationSpeed", rotationSpeed);
  d.field("tiltPositiveYAxis", tiltPositiveYAxis);
  d.field("tiltNegativeYAxis", tiltNegativeYAxis);
  d.field("tiltXAxisMinimum", tiltXAxisMinimum);
  d.field("velocity", velocity);
  d.field("canJump", canJump);
  d.field("footstepScriptHolder", footstepScriptHolder);
  d.field("headBobAnimHolder", headBobAnimHolder);
  d.field("day2", day2);
  d.field("day3", day3);
  d.field("playerCrouch", playerCrouch);
  d.field("PlayerIsGrounded", PlayerIsGrounded);
  d.field("fallTimerStarted", fallTimerStarted);
  d.field("timeInAir", timeInAir);
  d.field("soundHolder", soundHolder);
  d.field("FallsoundHolder", FallsoundHolder);
  d.field("morva", morva);
  d.field("Player", Player);
  d.field("checkGround", checkGround);
  d.operation("OnEndGame", [this] { OnEndGame(); });
}

void FPSControllerNEW::start() {
  character = object().getComponent<CharacterController>();
  timeInAir = 0;
  if (Object* spawn = world().find("PlayerSpawn"))
    transform().setPosition(spawn->transform().position());
}

void FPSControllerNEW::OnEndGame() {
  use(moveTouchPad, [](Joystick& j) { j.Disable(); });
  use(rotateTouchPad, [](Joystick& j) { j.Disable(); });
  setEnabled(false);
}

void FPSControllerNEW::fixedUpdate() {
  if (!character) return;
  float dt = time().deltaTime;
  Vec2 stick = moveTouchPad ? moveTouchPad->position : Vec2(0);
  Vec3 m = applySpeedBand(moveDirection(stick), stick);
  applyGravityAndJump(m, character->isGrounded(), dt);
  unsigned flags = character->move(m);
  afterMove(flags, dt);
  if (character->isGrounded()) turn(dt);
  reportSurface();
}

// The stick in the body's frame, levelled so that only the yaw of the body counts.
Vec3 FPSControllerNEW::moveDirection(Vec2 stick) {
  Vec3 m = transform().transformDirection({stick.x, 0, stick.y});
  // Level the body: no pitch, then no roll. A body turned about the vertical only is level
  // already, which is how it stands nearly every frame.
  Quat q = transform().rotation();
  if (q.x != 0 || q.z != 0) {
    Vec3 e = transform().eulerAngles();
    transform().setEulerAngles({0, e.y, e.z});
    e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, 0});
  }
  m.y = 0;
  float len = glm::length(m);
  return len > 1e-6f ? m / len : Vec3(0);
}

// The bands of the stick: how fast, and how fast the head bobs.
Vec3 FPSControllerNEW::applySpeedBand(Vec3 m, Vec2 stick) {
  float a = std::abs(stick.x), b = std::abs(stick.y), y = stick.y;
  float crouchedOr = playerCrouch ? 0.6f : -1;
  auto bob = [&](float walking) { setHeadBobSpeed(crouchedOr > 0 ? crouchedOr : walking); };
  if (b > a) {
    if (y > -0.3f && y < 0.4f) {
      setHeadBobSpeed(0.6f);
      return m * (forwardSpeed * b);
    }
    if (y >= 0.4f && y < 0.8f) {
      bob(0.7f);
      return m * (forwardSpeed * b);
    }
    if (y >= 0.8f && y < 1.5f) {
      bob(1.0f);
      return m * (forwardSpeed * b);
    }
    if (y > -1.5f && y < -0.3f) {
      setHeadBobSpeed(0.6f);
      return m * (backwardSpeed * b);
    }
    return m;  // the band edges: a unit step, head bob unchanged
  }
  if (a > b) {
    bob(0.7f);
    return m * (sidestepSpeed * a);
  }
  return m;
}

const char* FPSControllerNEW::headBobClip() const {
  if (day2) return "HeadBobAnimation2";
  if (day3) return "HeadBobAnimation3";
  return "HeadBobAnimation";
}

void FPSControllerNEW::setHeadBobSpeed(float speed) {
  useComponent<Animation>(headBobAnimHolder,
                          [&](Animation& a) { a.setSpeed(headBobClip(), speed); });
}

void FPSControllerNEW::applyGravityAndJump(Vec3& m, bool grounded, float dt) {
  auto* physics = world().service<PhysicsWorld>();
  Vec3 gravity = physics ? physics->gravity() : kDefaultGravity;
  if (!grounded) {
    velocity.y += gravity.y * dt;
    m.x *= inAirMultiplier;
    m.z *= inAirMultiplier;
  } else {
    // Without a turn pad a double tap on the movement stick jumps.
    Joystick* jumpPad = rotateTouchPad ? rotateTouchPad.get() : moveTouchPad.get();
    if (jumpPad) {
      if (!jumpPad->IsFingerDown()) canJump = true;
      if (canJump && jumpPad->tapCount >= 2) {
        canJump = false;
        velocity = character->velocity();
        velocity.y = jumpSpeed;
        jumping = true;
        jumpTakeoffHeight = transform().position().y;
      }
    }
  }
  // The steady pull of gravity keeps the body on floors, stairs and slopes; while a jump still
  // carries it upward the pull is left out, or a jump slower than 9.81 would never leave the
  // ground. Drops and the way down from a jump fall exactly as before.
  bool rising = velocity.y > 0;
  m = (m + velocity + (rising ? Vec3(0) : gravity)) * dt;
}

void FPSControllerNEW::afterMove(unsigned flags, float dt) {
  // The head met a ceiling or a lintel: the rise ends there, the body falls back at once.
  if ((flags & kCollidedAbove) && velocity.y > 0) velocity.y = 0;
  if (!character->isGrounded()) {
    PlayerIsGrounded = false;
    if (fallTimerStarted && countsAsFalling()) {
      timeInAir += dt;
      useComponent<playerFallingSound>(FallsoundHolder,
                                       [](playerFallingSound& s) { s.playerFalling(); });
    }
    return;
  }
  PlayerIsGrounded = true;
  velocity = Vec3(0);
  jumping = false;
  useComponent<playerFallingSound>(FallsoundHolder,
                                   [](playerFallingSound& s) { s.playerFallingNot(); });
  // Short drops leave the count as it is: they add up until one landing kills.
  if (timeInAir > kDeadlyAirTime) deadlyLanding();
}

// Air time counts while the body drops, and during a jump only once it is below where it took
// off: a jump over a drop still falls, a jump on the spot does not.
bool FPSControllerNEW::countsAsFalling() const {
  return !jumping || transform().position().y < jumpTakeoffHeight - kJumpFallSlack;
}

void FPSControllerNEW::deadlyLanding() {
  timeInAir = 0;
  fallTimerStarted = false;
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.playerLandSound(); });
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& e) {
    e.playerGetCaught = true;
    e.playerFallDeath = true;
  });
  useComponent<playerCaught>(Player, [](playerCaught& c) { c.startFallingDead(); });
  forwardSpeed = backwardSpeed = sidestepSpeed = 0;
}

// Turning by the optional pad, or by tilting the device, while grounded.
void FPSControllerNEW::turn(float dt) {
  Vec2 r{0, 0};
  if (rotateTouchPad) {
    r = rotateTouchPad->position;
  } else {
    auto* input = world().service<Input>();
    Vec3 acc = input ? input->acceleration() : Vec3(0);
    if (acc.z < 0 && acc.x < 0) {
      float t = std::abs(acc.x);
      if (t >= tiltPositiveYAxis)
        r.y = (t - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
      else if (t <= tiltNegativeYAxis)
        r.y = -(tiltNegativeYAxis - t) / tiltNegativeYAxis;
    }
    if (std::abs(acc.y) >= tiltXAxisMinimum)
      r.x = -(acc.y - tiltXAxisMinimum) / (1 - tiltXAxisMinimum);
  }
  r.x *= rotationSpeed.x;
  r.y *= rotationSpeed.y;
  r *= dt;
  if (r.x != 0) transform().rotate({0, r.x, 0}, true);
  if (r.y != 0) use(cameraPivot, [&](Object& p) { p.transform().rotate({-r.y, 0, 0}); });
}

void FPSControllerNEW::reportSurface() {
  Vec3 v = character->velocity();
  v.y = 0;
  auto* footsteps =
      footstepScriptHolder ? footstepScriptHolder->getComponent<Footsteps>() : nullptr;
  if (footsteps) footsteps->isWalking = glm::length(v) > 0;
  auto* physics = world().service<PhysicsWorld>();
  if (!footsteps || !physics || !checkGround) return;
  RaycastHit hit;
  if (!physics->raycast(checkGround->transform().position(), {0, -1, 0}, 5, hit) || !hit.object)
    return;
  const std::string& tag = hit.object->tag();
  if (tag == "grus") {
    footsteps->walkGrus = true;
    footsteps->walkWater = false;
  } else if (tag == "golv") {
    footsteps->walkGrus = footsteps->walkWater = false;
  } else if (tag == "water") {
    footsteps->walkWater = true;
    footsteps->walkGrus = false;
  }
}

void stratFallTimer::declare(Declaration& d) {
  d.field("player", player);
  d.field("Sound1", Sound1);
  d.field("Sound2", Sound2);
}

void stratFallTimer::onTriggerEnter(Component& other) {
  if (other.object().tag() != "Player") return;
  useComponent<FPSControllerNEW>(player, [](FPSControllerNEW& f) { f.fallTimerStarted = true; });
  useComponent<backgroundSound>(Sound1, [](backgroundSound& b) { b.fadeDown = true; });
  useComponent<backgroundSound>(Sound2, [](backgroundSound& b) { b.fadeUp = true; });
}

}  // namespace morva::game
