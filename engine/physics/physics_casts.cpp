// Ray, line and sphere casts. Triggers are never hit; neither is a collider the cast starts in.

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_world.h"

namespace morva {

namespace {

// Bullet cannot cast to infinity; nothing in a house is farther than this.
constexpr float kLongestCast = 1.0e5f;
// A surface exactly at a cast's length counts as hit; float rounding must not decide that.
constexpr float kReach = 1.0e-4f;
// A hit this close to the start means the cast began inside (or on) the collider.
constexpr btScalar kStartedInside = 1.0e-6f;

bool castMayHit(const btCollisionObject* co, unsigned layerMask) {
  if (co->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
  const Part* part = partOf(co);
  // Masking with 31 keeps the shift within the 32 bits of the mask. Layer 3 tests bit value 8, so
  // a mask of 8 hits it and a mask of 4 does not.
  if (!part) return false;
  // Casts flush first, so every entry still in the world belongs to a live object.
  return layerMask & (1u << (part->owner->layer() & 31));
}

// Translates a Bullet hit into engine terms. When no collider can be found for the child index it
// returns false and leaves `hit` untouched.
bool fillHit(const btCollisionObject* co, int child, const btVector3& point,
             const btVector3& normal, float distance, RaycastHit& hit) {
  const Part* part = partOf(co);
  Component* collider = part ? part->collider(child) : nullptr;
  if (!collider) return false;
  hit.collider = collider;
  hit.object = &collider->object();
  hit.point = fromBt(point);
  hit.normal = glm::normalize(fromBt(normal));
  hit.distance = distance;
  return true;
}

// For a compound shape Bullet reports the index of the child that was hit in m_triangleIndex.
// Without shape info the answer is -1, which Part::collider receives as it is.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Every cast's one filter: the layer mask, no triggers, only our own parts.
template <class Callback>
struct Masked : Callback {
  template <class... Args>
  explicit Masked(unsigned mask, Args&&... args)
      : Callback(std::forward<Args>(args)...), mask(mask) {}
  // Replaces Bullet's own group and mask test, so collision filter groups play no part in casts.
  // Rejecting here also spares the exact shape test.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return castMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
  }
  unsigned mask;
};

struct ClosestRay : Masked<btCollisionWorld::ClosestRayResultCallback> {
  ClosestRay(const btVector3& from, const btVector3& to, unsigned mask) : Masked(mask, from, to) {
    // Triangles facing away from the ray are ignored, so a ray that starts within a closed mesh
    // passes out through its walls.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Returning the unchanged closest fraction discards this hit without shortening the ray, so
    // surfaces farther on can still be found.
    if (r.m_hitFraction < kStartedInside) return m_closestHitFraction;
    // Bullet passes on results no farther than the closest so far, so the last child stored
    // belongs to the hit the base class keeps.
    child = childIndex(r.m_localShapeInfo);
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  int child = -1;
};

struct AllRay : Masked<btCollisionWorld::RayResultCallback> {
  AllRay(const btVector3& from, const btVector3& to, unsigned mask)
      : Masked(mask), from(from), to(to) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    if (r.m_hitFraction < kStartedInside) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    // Bullet may give the normal in the object's local frame; rotating it by the object's basis
    // brings it to world space, as the closest-hit callbacks of Bullet do themselves.
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({r.m_collisionObject, childIndex(r.m_localShapeInfo), r.m_hitFraction, normal});
    // The fraction is never lowered, so the ray keeps its full length and surfaces behind this one
    // are collected too.
    return m_closestHitFraction;
  }
  struct Raw {
    const btCollisionObject* object;
    int child;
    btScalar fraction;
    btVector3 normal;
  };
  btVector3 from, to;
  std::vector<Raw> hits;
};

struct ClosestSweep : Masked<btCollisionWorld::ClosestConvexResultCallback> {
  ClosestSweep(const btVector3& from, const btVector3& to, unsigned mask)
      : Masked(mask, from, to) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    if (r.m_hitFraction < kStartedInside) return m_closestHitFraction;
    child = childIndex(r.m_localShapeInfo);
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  int child = -1;
};

// Normalises the direction and settles the cast's length in place. Direction (0, 3, 4) with
// maxDistance 10 gives unit (0, 0.6, 0.8) and a length of 10.0001; an infinite distance is cut to
// kLongestCast.
bool prepareRay(const Vec3& direction, float& maxDistance, Vec3& unit) {
  float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which a plain `<=` test would let through.
  if (!(length > 1e-9f) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
  unit = direction / length;
  maxDistance = std::min(maxDistance, kLongestCast) + kReach;
  return true;
}

}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           unsigned layerMask, RaycastHit& hit) {
  Vec3 unit;
  if (!prepareRay(direction, maxDistance, unit)) return false;
  // Pending changes are applied before the query, so the cast sees current shapes and castMayHit
  // does not meet parts of objects already gone.
  flush();
  btVector3 from = toBt(origin), to = toBt(origin + unit * maxDistance);
  ClosestRay cb(from, to, layerMask);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  // maxDistance now holds the length prepareRay settled on, the same one `to` was built from, so
  // fraction times length gives true metres. A wall 4 m away on a 10.0001 m ray comes out as 4.
  return fillHit(cb.m_collisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                 cb.m_closestHitFraction * maxDistance, hit);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, unsigned layerMask) {
  std::vector<RaycastHit> out;
  Vec3 unit;
  if (!prepareRay(direction, maxDistance, unit)) return out;
  flush();
  btVector3 from = toBt(origin), to = toBt(origin + unit * maxDistance);
  AllRay cb(from, to, layerMask);
  impl_->world.rayTest(from, to, cb);
  // Bullet reports hits in the order it visits objects, so they are sorted here from nearest to
  // farthest.
  std::sort(cb.hits.begin(), cb.hits.end(),
            [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  for (const auto& raw : cb.hits) {
    RaycastHit hit;
    if (fillHit(raw.object, raw.child, from.lerp(to, raw.fraction), raw.normal,
                raw.fraction * maxDistance, hit))
      out.push_back(hit);
  }
  return out;
}

// The unnormalised difference serves as direction, since raycast normalises it. Equal end points
// give a zero direction, and the answer is false.
bool PhysicsWorld::linecast(const Vec3& from, const Vec3& to, unsigned layerMask, RaycastHit& hit) {
  return raycast(from, to - from, glm::length(to - from), layerMask, hit);
}

// Sweeps a sphere from `origin` along the direction. The distance in `hit` is how far the centre
// travelled, not how far the touched point lies from the start: a sphere of radius 0.5 facing a
// wall 3 m away reports about 2.5.
bool PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                              float maxDistance, unsigned layerMask, RaycastHit& hit) {
  Vec3 unit;
  if (!prepareRay(direction, maxDistance, unit) || !(radius > 0)) return false;
  flush();
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), toBt(origin));
  btTransform to(btQuaternion::getIdentity(), toBt(origin + unit * maxDistance));
  ClosestSweep cb(from.getOrigin(), to.getOrigin(), layerMask);
  impl_->world.convexSweepTest(&sphere, from, to, cb);
  if (!cb.hasHit()) return false;
  return fillHit(cb.m_hitCollisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                 cb.m_closestHitFraction * maxDistance, hit);
}

}  // namespace morva
