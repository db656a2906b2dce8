#pragma once
// The cellar's rats. Each wanders on the navmesh: now and then it picks a spot near it, waits
// a moment and runs there, and once it stands it picks the next spot at once (and still waits
// before it runs). While it runs its box collider is off, so it never trips the player; while
// it stands the box is there. Rats that run at the same time keep out of each other's way.
//
// ratBite: the volume at a rat's snout. The player walking into it is bitten (a hurt jolt, the
// blood, a noise for Morva); a bolt or Morva herself only startles the rat. Either way the
// rat's pause ends at once.

#include "engine/core/world.h"

namespace morva {
class Animator;
class BoxCollider;
class NavMeshAgent;
}  // namespace morva

namespace morva::game {

class ratController : public Behaviour {
 public:
  MORVA_COMPONENT(ratController)
  void declare(Declaration& d) override;
  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;

  void ratRunning();
  void ratStopped();
  // A shot: the rat squeaks.
  void getShoot();

  static constexpr float kRunSpeed = 4.5f;       ///< m/s
  static constexpr int kFirstWander = 10;        ///< seconds between goals, at least
  static constexpr int kLastWander = 29;         ///< and at most
  static constexpr float kStoppedTimer = 50.0f;  ///< past any wander time: a goal at once

  float wanderRadius = 6;   ///< m around the rat where its next goal lies
  float wanderTimer = 10;   ///< seconds until the next goal
  float waitingTimer = 1;   ///< seconds it pauses before it runs to a new goal
  Ref<Animator> ratAnim;    ///< "Idle", "Run"
  Ref<NavMeshAgent> agent;  ///< its own agent when the scene names none
  float timer = 0, Waittimer = 0;
  bool wait = false;
  bool ratS = false, ratR = false;  ///< the standing / running clip is on
  ClipAsset ratNoise;
  Ref<BoxCollider> boxCol;

 private:
  void pause(float dt);
  void pickGoal();
  Vec3 randomPointNear(const Vec3& centre);
  void setSpeed(float speed);
  void play(const char* state);
  bool moving() const;
};

class ratBite : public Behaviour {
 public:
  MORVA_COMPONENT(ratBite)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  static constexpr float kPauseOver = 100.0f;  ///< past any pause: the rat runs at once

  Ref<Object> playerAnim;  ///< carries the "playerHurt" clip
  Ref<Object> noiseobject, noiseDropPoint, gameController;
  Ref<Object> ratController;  ///< the rat
  ClipAsset ratNoise, ratNoise2;

 private:
  void bitePlayer();
  void endThePause();
  void squeak(const ClipAsset& clip);
};

}  // namespace morva::game
