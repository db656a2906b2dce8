#pragma once
// The player's body: turns the stick into walking every physics step, with gravity, the
// double-tap jump, the head-bob speed, the surface under the feet and the deadly-fall rule.

#include "engine/core/world.h"

namespace morva {
class CharacterController;
}

namespace morva::game {

class Joystick;

class FPSControllerNEW : public Behaviour {
 public:
  MORVA_COMPONENT(FPSControllerNEW)
  void declare(Declaration& d) override;
  void start() override;
  void fixedUpdate() override;
  void OnEndGame();

  Ref<Joystick> moveTouchPad;
  Ref<Joystick> rotateTouchPad;
  Ref<Object> cameraPivot;
  float forwardSpeed = 4;
  float backwardSpeed = 1;
  float sidestepSpeed = 1;
  float jumpSpeed = 4.4f;  ///< about 1 m high: clear of the 4 m ceilings under a 2.76 m body
  float inAirMultiplier = 0.25f;
  Vec2 rotationSpeed{50, 25};
  float tiltPositiveYAxis = 0.6f;
  float tiltNegativeYAxis = 0.4f;
  float tiltXAxisMinimum = 0.1f;
  Vec3 velocity{0, 0, 0};
  bool canJump = true;
  Ref<Object> footstepScriptHolder;
  Ref<Object> headBobAnimHolder;
  bool day2 = false;
  bool day3 = false;
  bool playerCrouch = false;
  bool PlayerIsGrounded = true;
  bool fallTimerStarted = false;
  float timeInAir = 0;
  // Feet height where the current jump left the ground; a jump's air time above it is not a
  // fall, so landing where one took off never kills.
  bool jumping = false;
  float jumpTakeoffHeight = 0;
  Ref<Object> soundHolder;
  Ref<Object> FallsoundHolder;
  Ref<Object> morva;
  Ref<Object> Player;
  Ref<Object> checkGround;

  // The walking speeds every return to walking writes.
  static constexpr float kWalkForward = 5, kWalkBackward = 4, kWalkSideways = 5;
  static constexpr float kDeadlyAirTime = 0.5f;  ///< seconds of counted air before a landing kills
  // Landing this much below the take-off (a step, the snap to the floor) is still no fall.
  static constexpr float kJumpFallSlack = 0.05f;

 private:
  Vec3 moveDirection(Vec2 stick);
  Vec3 applySpeedBand(Vec3 m, Vec2 stick);
  const char* headBobClip() const;
  void setHeadBobSpeed(float speed);
  void applyGravityAndJump(Vec3& m, bool grounded, float dt);
  void afterMove(unsigned flags, float dt);
  bool countsAsFalling() const;
  void deadlyLanding();
  void turn(float dt);
  void reportSurface();

  CharacterController* character = nullptr;
};

// A trigger over a deadly drop: arms the air-time count and turns the music.
class stratFallTimer : public Behaviour {
 public:
  MORVA_COMPONENT(stratFallTimer)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> player, Sound1, Sound2;
};

}  // namespace morva::game
