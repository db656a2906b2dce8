#pragma once
// The real house, loaded once per test suite into a headless game: the tests read it, and the
// few that move things put them back. Walkers are test capsules of the player's size that
// walk like the player's movement step, so the house is tried by the body that plays in it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {

// The player's capsule sizes (the house is built at this scale).
inline constexpr float kStandingHeight = 2.76f;
inline constexpr float kCrouchedHeight = 1.8f;
inline constexpr float kCapsuleRadius = 0.5f;
inline constexpr int kPlayerBodyLayer = 10;

// Walks its controller with a wanted velocity plus gravity, every physics step.
class HouseWalker : public Component {
 public:
  Vec3 speed{0, 0, 0};
  const char* typeName() const override { return "HouseWalker"; }
  void fixedUpdate() override {
    auto* cc = object().getComponent<CharacterController>();
    auto* physics = world().service<PhysicsWorld>();
    if (!cc || !physics) return;
    float dt = world().time().deltaTime;
    cc->move((speed + physics->gravity()) * dt);
  }
};

inline std::vector<Object*> objectsNamed(World& world, const std::string& name) {
  std::vector<Object*> out;
  world.eachObject([&](Object& o) {
    if (o.name() == name) out.push_back(&o);
  });
  return out;
}

// The world-aligned box around a box collider.
struct WorldBox {
  Vec3 lo, hi;
  bool overlaps(const WorldBox& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y && lo.z < o.hi.z &&
           o.lo.z < hi.z;
  }
};

inline WorldBox worldBox(const BoxCollider& box) {
  const Transform& t = box.transform();
  Vec3 half = box.size * 0.5f;
  Vec3 lo(1e9f), hi(-1e9f);
  for (int i = 0; i < 8; ++i) {
    Vec3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    Vec3 p = t.transformPoint(box.center + corner);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

class HouseTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(2);
  }

  // The floor under a spot, looked for from 1.2 m above it: a stair's ramp rises over the
  // floor level a spot is given at, and a duct's roof is 2.1 m over its floor.
  Vec3 ground(const Vec3& spot) {
    RaycastHit hit;
    auto* physics = world().service<PhysicsWorld>();
    Vec3 from = spot + Vec3(0, 1.2f, 0);
    if (physics && physics->raycast(from, {0, -1, 0}, 4.0f, hit)) return hit.point;
    return spot;
  }

  Object* walker(const Vec3& spot, float height) {
    Vec3 feet = ground(spot);
    Object* o = world().create("TestWalker");
    o->setLayer(kPlayerBodyLayer);
    auto* cc = o->addComponent<CharacterController>();
    cc->height = height;
    cc->radius = kCapsuleRadius;
    cc->stepOffset = 0.45f;
    cc->slopeLimit = 40;
    o->addComponent<HouseWalker>();
    o->transform().setPosition(feet + Vec3(0, height / 2 + cc->skinWidth + 0.02f, 0));
    return o;
  }

  // Walks a capsule from `from` toward `to` (floor points) at 2 m/s, for the time the way
  // takes and a second more; answers where its feet ended.
  Vec3 walk(const Vec3& from, const Vec3& to, float height, float extraSeconds = 1.0f) {
    Object* o = walker(from, height);
    Vec3 flat(to.x - from.x, 0, to.z - from.z);
    float distance = glm::length(flat);
    o->getComponent<HouseWalker>()->speed = distance > 0 ? flat / distance * 2.0f : Vec3(0);
    runFor(distance / 2.0f + extraSeconds);
    auto* cc = o->getComponent<CharacterController>();
    Vec3 feet = cc->worldCenter() - Vec3(0, cc->height / 2, 0);
    world().destroy(o);
    frames(1);
    return feet;
  }
};

}  // namespace morva::testing
