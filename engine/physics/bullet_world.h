#pragma once
// Inside the physics part only: how our objects map onto Bullet's. Never included outside
// engine/physics.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

namespace morva {

class Rigidbody;
class CharacterController;
class HingeJoint;
struct Entry;

inline btVector3 toBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

// Static parts only meet bodies; bodies meet everything.
inline constexpr int kGroupStatic = 1 << 0;
inline constexpr int kGroupBody = 1 << 1;

enum class PartKind {
  Static,       // a collider on an object without a body (triggers included)
  Body,         // the rigid body with the solid colliders of its object
  BodyTrigger,  // a trigger collider on an object with a body: carried along, kinematic
  Controller,   // the character controller's capsule: kinematic
};

// One collision object in the Bullet world and the components it stands for.
struct Part {
  Entry* entry = nullptr;
  const Object* owner = nullptr;  // the entry's object, one step closer for the casts
  PartKind kind = PartKind::Static;
  bool trigger = false;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Body and Controller
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> ownedShapes;  // children of a compound
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  // Child index of a compound → the collider; a single-shape part has one.
  std::vector<Ref<Component>> colliders;
  btTransform offset = btTransform::getIdentity();  // object pose → collision object

  Component* collider(int childIndex) const;
  btRigidBody* body() const { return btRigidBody::upcast(object.get()); }
  bool hasBody() const { return kind != PartKind::Static; }
};

// Everything the physics knows about one scene object.
struct Entry {
  const Object* key = nullptr;
  Ref<Object> object;
  Ref<Rigidbody> rigidbody;
  Ref<CharacterController> controller;
  std::vector<std::unique_ptr<Part>> parts;
  Part* body = nullptr;                // the Body part, when the object has an enabled Rigidbody
  Part* capsule = nullptr;             // the Controller part
  unsigned long long version = ~0ull;  // transform version last seen or written
  bool dirty = false;                  // waiting in the rebuild list
  unsigned long long serial = 0;       // creation order: Bullet sees objects in this order
};

Part* partOf(const btCollisionObject* object);
// Two colliders as one key, whichever way round they are given.
inline std::pair<const Component*, const Component*> pairKey(const Component* a,
                                                             const Component* b) {
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}
// True when the two parts carry a pair of colliders told to ignore each other.
bool ignoredPair(const PhysicsWorld::Impl& impl, const Part& a, const Part& b);

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::unordered_map<const Object*, std::unique_ptr<Entry>> entries;
  // Those whose body moves under its own mass, in creation order; kept as entries are built
  // and dropped, so a change costs the entries that changed.
  std::vector<Entry*> dynamic;
  unsigned long long nextSerial = 0;
  // Waiting for a rebuild; an entry is listed once while its `dirty` is set.
  std::vector<Entry*> dirtyEntries;
  bool scanned = false;

  struct Joint {
    Ref<HingeJoint> joint;
    const HingeJoint* key = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    const btRigidBody* a = nullptr;  // the bodies it holds, to tell when they are rebuilt
    const btRigidBody* b = nullptr;
    bool dirty = true;
    bool warned = false;
  };
  std::vector<Joint> joints;
  bool jointsDirty = false;

  // Colliders told not to touch, keyed by their addresses in address order (pairKey). An entry
  // counts only while both colliders live: one freed without telling physics must not pass its
  // address on to the next collider made in the same place.
  struct Ignored {
    Ref<Component> a, b;
    bool live() const { return a && b; }
  };
  struct KeyHash {
    size_t operator()(const std::pair<const Component*, const Component*>& k) const {
      return std::hash<const void*>()(k.first) * 31 ^ std::hash<const void*>()(k.second);
    }
  };
  std::unordered_map<std::pair<const Component*, const Component*>, Ignored, KeyHash> ignores;

  // Colliders overlapping a trigger, keyed by the pair's addresses in address order.
  struct Pair {
    Ref<Component> a, b;
    size_t order = 0;  // place among the step's contacts, so callbacks come in a fixed order
  };
  using PairKey = std::pair<const Component*, const Component*>;
  std::map<PairKey, Pair> inside;
  std::vector<Pair> pendingExits;

  Entry* entryFor(const Object& o) const;
  Part* partCarrying(const Component& collider) const;
};

}  // namespace morva
