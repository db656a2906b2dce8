#pragma once
// The physics tests stand in the test house the game loads (tests/support/test_house.h): its
// solid boxes become static colliders in a world the fixture owns. Places and sizes come from
// tests/support/house_sizes.h, which the house generator writes with the scene.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_house.h"

namespace morva::test {

using house::kPlayerHeight;
using house::kPlayerLayer;
using house::kPlayerRadius;
using house::kSlopeLimit;
using house::kStepOffset;
using house::kStorey;
inline constexpr float kSkin = 0.08f;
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

  // Every solid box of the house as a static collider, placed and tagged as the scene has it.
  void buildHouseBlock() {
    for (const house::Box& b : house::block().boxes) {
      if (!b.solid) continue;
      Object* o = world.create(b.name);
      o->setTag(b.tag);
      o->setLayer(b.layer);
      o->transform().setPosition(b.centre);
      o->transform().setEulerAngles(b.euler);
      o->addComponent<BoxCollider>()->setSize(b.size);
    }
  }

  // A closed door leaf standing in the gap whose floor-level centre is `gap`, for a wall
  // along z.
  BoxCollider* doorLeaf(Vec3 gap) {
    Vec3 half(0.05f, house::kDoorHeight / 2, house::kDoorWidth / 2);
    Vec3 centre = gap + Vec3(0, house::kDoorHeight / 2, 0);
    return box("Door", centre - half, centre + half, "door");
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
  Walker* walker = nullptr;
};

}  // namespace morva::test
