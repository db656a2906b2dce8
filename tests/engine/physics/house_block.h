#pragma once
// A block of the house at its real scale, built in code: a ground floor with three rooms
// joined by 3.2 m doors, an upper floor 4.3 m up reached by a stair ramp, and the upper
// floor's open edge as a ledge to fall from. Physics is wired into the world the block owns.
//
//   x:  0 ........ 10 ........ 20 ........ 30       ground floor y = 0, walls 4 m high
//       |  room A  D1  room B  D2  room C  |        doors D1, D2 at z 5.2 .. 6.8, 3.2 m high
//       stair ramp in room B: x 12 .. 14.5, from z 1 (y 0) up to z 8 (y 4.3), 31.6 degrees
//       upper floor: x 0 .. 15, z 8 .. 12, top y 4.3; its edge at z 8 is the ledge
//       low step (0.3 m) and high block (0.6 m) in room C at z 2 .. 3

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace morva::test {

inline constexpr float kStorey = 4.3f;
inline constexpr float kPlayerHeight = 2.76f;
inline constexpr float kPlayerRadius = 0.5f;
inline constexpr float kStepOffset = 0.45f;
inline constexpr float kSlopeLimit = 40;
inline constexpr float kSkin = 0.08f;
inline constexpr int kPlayerLayer = 10;
inline constexpr float kStep = 0.02f;

// Walks its controller like the player's movement step: the wanted velocity plus gravity,
// every physics step.
class Walker : public Component {
 public:
  Vec3 speed{0, 0, 0};
  unsigned lastFlags = 0;
  int moves = 0;
  const char* typeName() const override { return "TestWalker"; }
  void fixedUpdate() override {
    auto* cc = object().getComponent<CharacterController>();
    auto* physics = world().service<PhysicsWorld>();
    if (!cc || !physics) return;
    float dt = world().time().deltaTime;
    lastFlags = cc->move((speed + physics->gravity()) * dt);
    ++moves;
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() : physics(world) {
    registerPhysicsComponents(world.registry());
    world.addSystem(&physics);
    world.provide<PhysicsWorld>(&physics);
  }

  // A static box by its lower and upper corners.
  BoxCollider* box(const std::string& name, const Vec3& lo, const Vec3& hi,
                   const std::string& tag = "Untagged") {
    Object* o = world.create(name);
    o->setTag(tag);
    o->transform().setPosition((lo + hi) * 0.5f);
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(hi - lo);
    return c;
  }

  // A box of `size` centred at `at`, with a body.
  Rigidbody* crate(const std::string& name, const Vec3& at, const Vec3& size, bool kinematic,
                   float mass = 10) {
    Object* o = world.create(name);
    o->transform().setPosition(at);
    o->addComponent<BoxCollider>()->setSize(size);
    auto* rb = o->addComponent<Rigidbody>();
    rb->mass = mass;
    rb->setKinematic(kinematic);
    return rb;
  }

  BoxCollider* trigger(const std::string& name, const Vec3& lo, const Vec3& hi) {
    BoxCollider* t = box(name, lo, hi);
    t->setTrigger(true);
    return t;
  }

  void buildHouseBlock() {
    box("Golv", {0, -0.3f, 0}, {30, 0, 12}, "golv");
    box("WallSouth", {0, 0, -0.2f}, {30, 4, 0});
    box("WallNorth", {0, 0, 12}, {30, 4, 12.2f});
    box("WallWest", {-0.2f, 0, 0}, {0, 4, 12});
    box("WallEast", {30, 0, 0}, {30.2f, 4, 12});
    for (float x : {10.0f, 20.0f}) {
      std::string n = "Wall" + std::to_string(int(x));
      box(n + "a", {x - 0.1f, 0, 0}, {x + 0.1f, 4, 5.2f});
      box(n + "b", {x - 0.1f, 0, 6.8f}, {x + 0.1f, 4, 12});
      box(n + "lintel", {x - 0.1f, 3.2f, 5.2f}, {x + 0.1f, 4, 6.8f});
    }
    door = box("Door", {9.95f, 0, 5.2f}, {10.05f, 3.2f, 6.8f}, "door");
    box("UpperGolv", {0, kStorey - 0.3f, 8}, {15, kStorey, 12}, "golv");
    stairRamp();
    box("LowStep", {22, 0, 2}, {24, 0.3f, 3});
    box("HighBlock", {26, 0, 2}, {28, 0.6f, 3});
  }

  // The ramp's top face runs from (z 1, y 0) to (z 8, y 4.3).
  void stairRamp() {
    float run = 7, rise = kStorey, thick = 0.3f;
    float length = std::sqrt(run * run + rise * rise);
    float angle = std::atan2(rise, run);
    Vec3 normal(0, run / length, -rise / length);
    Object* o = world.create("StairColliderC");
    o->setTag("golv");
    o->transform().setPosition(Vec3(13.25f, rise / 2, 1 + run / 2) - normal * (thick / 2));
    o->transform().setRotation(glm::angleAxis(-angle, Vec3(1, 0, 0)));
    o->addComponent<BoxCollider>()->setSize({2.5f, thick, length});
  }

  // The player's capsule standing with its feet on the floor at `feet`.
  CharacterController* player(const Vec3& feet) {
    Object* o = world.create("Player");
    o->setTag("Player");
    o->setLayer(kPlayerLayer);
    o->transform().setPosition(feet + Vec3(0, kPlayerHeight / 2 + kSkin, 0));
    auto* cc = o->addComponent<CharacterController>();
    cc->height = kPlayerHeight;
    cc->radius = kPlayerRadius;
    cc->stepOffset = kStepOffset;
    cc->slopeLimit = kSlopeLimit;
    cc->skinWidth = kSkin;
    cc->setCenter({0, 0, 0});
    walker = o->addComponent<Walker>();
    return cc;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(kStep);
  }

  // Steps until `done` holds or `limit` steps have run; answers whether it held.
  template <class F>
  bool stepUntil(int limit, F done) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      world.frame(kStep);
    }
    return done();
  }

  static float feetOf(const CharacterController& cc) { return cc.worldCenter().y - cc.height / 2; }

  World world;
  PhysicsWorld physics;
  BoxCollider* door = nullptr;
  Walker* walker = nullptr;
};

}  // namespace morva::test
