#pragma once
// The physical world: colliders, rigid bodies, triggers, joints and casts, stepped once per
// fixed step after every FixedUpdate. Bullet lives behind this header; nothing of it leaks out.
//
// Wiring (the world must outlive the physics world):
//   PhysicsWorld physics(world);
//   world.addSystem(&physics);
//   world.provide<PhysicsWorld>(&physics);
//
// Rules the game relies on:
// - Casts ignore trigger volumes, and a cast that starts inside a collider does not report it.
// - Layer masks are bit masks over the 32 object layers; the default hits every layer.
// - Trigger callbacks go to every component of both objects, disabled ones included (the game
//   was tuned on an engine that did so), but never to an inactive object. A pair is reported
//   only when one side has a body (rigid body, kinematic or not, or a character controller).
// - When a collider inside a trigger is disabled, deactivated or destroyed, its pair gets one
//   exit: at the next step's trigger phase, or at once when it is being destroyed.
// - Collider, body and joint changes are collected and applied before the next step or cast,
//   so a callback may switch anything on or off without disturbing the step it runs in.

#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace morva {

class Collider;
class Rigidbody;
class CharacterController;
class HingeJoint;

inline constexpr unsigned kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
  Component* collider = nullptr;  ///< a Collider or a CharacterController
  Object* object = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;  ///< metres from the cast's origin (for sphere casts, the centre's travel)
};

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  World& world() const { return world_; }

  Vec3 gravity() const;
  void setGravity(const Vec3& g);

  // --- casts; `direction` need not be unit length. Answer true on a hit and fill `hit`.
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, unsigned layerMask,
               RaycastHit& hit);
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    return raycast(origin, direction, maxDistance, kAllLayers, hit);
  }
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     unsigned layerMask = kAllLayers);
  // The first collider between two points.
  bool linecast(const Vec3& from, const Vec3& to, unsigned layerMask, RaycastHit& hit);
  bool linecast(const Vec3& from, const Vec3& to, RaycastHit& hit) {
    return linecast(from, to, kAllLayers, hit);
  }
  // A sphere swept from `origin`; colliders it already touches at the start are not reported.
  bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                  unsigned layerMask, RaycastHit& hit);
  bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                  RaycastHit& hit) {
    return sphereCast(origin, radius, direction, maxDistance, kAllLayers, hit);
  }

  // Stops (or restores) contacts between two colliders; either may be a CharacterController.
  // Lasts until restored or until one of them is destroyed; survives switching them off and on.
  void ignoreCollision(Component& a, Component& b, bool ignore = true);
  bool collisionIgnored(const Component& a, const Component& b) const;

  // --- engine hooks
  void physicsStep(World& world, float dt) override;
  void sceneLoaded(World& world) override;

  // --- used by the physics components
  // Marks an object's colliders and body for a rebuild before the next step or cast.
  void objectChanged(Object& object);
  // A collider (or controller) is switched off: its pairs get their exits at the next step.
  void colliderDisabled(Component& collider);
  // A collider (or controller) goes away for good: its pairs get their exits now.
  void colliderDestroyed(Component& collider);
  void jointChanged(HingeJoint& joint);
  // Applies every pending change now.
  void flush();

  // --- debugging
  // Writes every trigger enter and exit to the debug log ("physics: enter Volume / Player").
  bool logTriggers = false;
  // World-space boxes of everything in the physical world, for an overlay.
  struct DebugVolume {
    Component* collider = nullptr;
    Vec3 min{0, 0, 0}, max{0, 0, 0};
    bool trigger = false;
    bool body = false;  ///< moves (rigid body, carried trigger or controller)
  };
  std::vector<DebugVolume> debugVolumes();

  // Counts for debug views and tests of the bookkeeping.
  struct Stats {
    size_t staticObjects = 0;
    size_t bodies = 0;
    size_t triggers = 0;
    size_t joints = 0;
    size_t triggerPairs = 0;
  };
  Stats stats() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  void deliverTriggers();

  World& world_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morva
