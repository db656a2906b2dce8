#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/bullet_world.h"

namespace morva {

namespace {

const btVector3 kUpBt(0, 1, 0);
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;
// Sweeps stop this much short of what they hit, so the next sweep starts outside it.
constexpr float kBackOff = 0.002f;

// Whether `o` is `carrier` or hangs below it.
bool carriedBy(const Object* o, const Object* carrier) {
  for (; o; o = o->parent())
    if (o == carrier) return true;
  return false;
}

bool mayBlock(const PhysicsWorld::Impl& impl, const Part& self, const btCollisionObject* co) {
  if (co == self.object.get()) return false;
  if (co->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
  const Part* other = partOf(co);
  if (!other || other->entry == self.entry) return false;
  // What the body carries (the head's camera with its small collider, a held lamp) moves
  // with it and never stands in its way.
  if (carriedBy(other->owner, self.entry->key)) return false;
  return !ignoredPair(impl, self, *other);
}

// The nearest surface the swept capsule runs into; surfaces it moves along or away from (the
// floor while walking, a wall it leaves) do not count.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
  Sweep(const PhysicsWorld::Impl& impl, const Part& self, const btVector3& from,
        const btVector3& to)
      : ClosestConvexResultCallback(from, to), impl(impl), self(self), dir((to - from)) {
    dir.normalize();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mayBlock(impl, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  const PhysicsWorld::Impl& impl;
  const Part& self;
  btVector3 dir;
};

struct Ray : btCollisionWorld::ClosestRayResultCallback {
  Ray(const PhysicsWorld::Impl& impl, const Part& self, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), impl(impl), self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mayBlock(impl, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  const PhysicsWorld::Impl& impl;
  const Part& self;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const PhysicsWorld::Impl& impl, const Part& self) : impl(impl), self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mayBlock(impl, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    btScalar depth = -cp.getDistance();
    if (depth <= 1e-3f) return 0;
    btVector3 out =
        a->getCollisionObject() == self.object.get() ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    if (depth > deepest) {
      deepest = depth;
      push = out * depth;
    }
    return 0;
  }
  const PhysicsWorld::Impl& impl;
  const Part& self;
  btScalar deepest = 0;
  btVector3 push{0, 0, 0};
};

// One move of one controller: the capsule swept through the world as the controller saw it
// when the move began.
class Mover {
 public:
  Mover(PhysicsWorld::Impl& impl, Part& self, const CharacterController& cc, float dt)
      : impl_(impl),
        self_(self),
        skin_(std::max(1e-3f, cc.skinWidth)),
        walkable_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f)))),
        dt_(dt),
        // The swept shape carries the skin, so the real capsule keeps that gap to surfaces.
        shape_(std::max(1e-3f, cc.radius) + skin_,
               std::max(0.0f, cc.height - 2 * std::max(1e-3f, cc.radius))) {}

  struct Hit {
    bool hit = false;
    btScalar travel = 0;  // how far the capsule may go, back-off applied
    btVector3 normal{0, 0, 0};
    const btCollisionObject* object = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 center{0, 0, 0};  // where the capsule's centre stops
  };

  Hit sweep(const btVector3& from, const btVector3& delta) {
    Hit h;
    btScalar length = delta.length();
    if (length < kTiny) return h;
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), from + delta);
    Sweep cb(impl_, self_, a.getOrigin(), b.getOrigin());
    impl_.world.convexSweepTest(&shape_, a, b, cb);
    h.travel = length;
    if (!cb.hasHit()) return h;
    h.hit = true;
    h.travel = std::max<btScalar>(0, cb.m_closestHitFraction * length - kBackOff);
    h.normal = cb.m_hitNormalWorld.normalized();
    h.object = cb.m_hitCollisionObject;
    h.point = cb.m_hitPointWorld;
    h.center = from + delta * (h.travel / length);
    return h;
  }

  bool walkable(const btVector3& n) const { return n.y() >= walkable_ - 1e-4f; }
  // Lowest point of the swept shape around `center`.
  btScalar bottom(const btVector3& center) const {
    return center.y() - shape_.getHalfHeight() - shape_.getRadius();
  }

  // Whether the capsule can stand on what a downward sweep hit. The rounded bottom meets the
  // edge of a step or a ledge with a tilted normal; the capsule stands on that edge when the
  // face beside it is walkable, as long as the edge is under the capsule.
  bool standsOn(const Hit& h) const {
    if (!h.hit) return false;
    if (walkable(h.normal)) return true;
    btVector3 across = h.center - h.point;
    across.setY(0);
    if (across.length2() < kTiny * kTiny) return false;
    across = across.normalized() * 0.02f;
    for (const btVector3& probe : {h.point + across, h.point - across}) {
      btVector3 from = probe + kUpBt * 0.05f, to = probe - kUpBt * 0.05f;
      Ray cb(impl_, self_, from, to);
      impl_.world.rayTest(from, to, cb);
      if (cb.hasHit() && walkable(cb.m_hitNormalWorld.normalized())) return true;
    }
    return false;
  }

  // Moves along `delta`, sliding along what it meets; on a horizontal leg, surfaces too steep
  // to walk act as upright walls so they cannot be climbed by sliding.
  btVector3 slide(btVector3 pos, btVector3 delta, bool horizontal, unsigned& flags) {
    btVector3 intended = delta;
    for (int i = 0; i < kSlideIterations && delta.length() > kTiny; ++i) {
      Hit h = sweep(pos, delta);
      btScalar length = delta.length();
      pos += delta * (h.travel / length);
      if (!h.hit) break;
      push(h, delta);
      btVector3 n = h.normal;
      if (n.y() < -0.3f) flags |= kCollidedAbove;
      if (horizontal) {
        if (walkable(n)) {
          flags |= kCollidedBelow;
        } else {
          flags |= kCollidedSides;
          n.setY(0);
          if (n.length2() < kTiny) break;
          n.normalize();
        }
      } else {
        flags |= walkable(n) ? kCollidedBelow : kCollidedSides;
      }
      btVector3 remaining = delta * (1 - h.travel / length);
      delta = remaining - n * remaining.dot(n);
      if (delta.dot(intended) <= 0) break;  // a corner: stop rather than jitter back
    }
    return pos;
  }

  // Pushes a dynamic body that blocks the capsule, with the speed the capsule wanted.
  void push(const Hit& h, const btVector3& delta) {
    const Part* other = partOf(h.object);
    if (!other || other->kind != PartKind::Body || dt_ <= 0) return;
    btRigidBody* rb = other->body();
    if (!rb || rb->isStaticOrKinematicObject() || rb->getInvMass() <= 0) return;
    btVector3 dir = -h.normal;
    btScalar wanted = delta.dot(dir) / dt_;
    btScalar has = rb->getLinearVelocity().dot(dir);
    if (wanted <= has) return;
    rb->activate(true);
    rb->applyImpulse(dir * ((wanted - has) / rb->getInvMass()),
                     h.point - rb->getWorldTransform().getOrigin());
  }

  btVector3 recoverFromPenetration(btVector3 pos) {
    for (int i = 0; i < 4; ++i) {
      self_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
      Overlaps cb(impl_, self_);
      impl_.world.contactTest(self_.object.get(), cb);
      if (cb.deepest <= 0) break;
      pos += cb.push;
    }
    return pos;
  }

 private:
  PhysicsWorld::Impl& impl_;
  Part& self_;
  float skin_;
  float walkable_;
  float dt_;
  btCapsuleShape shape_;
};

PhysicsWorld* physicsOf(const Component& c) {
  return c.world().service<PhysicsWorld>();
}

Part* capsuleOf(PhysicsWorld& physics, const CharacterController& cc) {
  physics.flush();
  Entry* e = physics.impl().entryFor(cc.object());
  return e && e->capsule && e->controller.get() == &cc ? e->capsule : nullptr;
}

void placeCapsule(PhysicsWorld& physics, Part& capsule, CharacterController& cc,
                  const btVector3& center) {
  Transform& t = cc.transform();
  t.setPosition(fromBt(center) - t.rotation() * cc.center);
  btTransform pose(btQuaternion::getIdentity(), center);
  capsule.object->setWorldTransform(pose);
  physics.impl().world.updateSingleAabb(capsule.object.get());
  // The rest of the object (a trigger on the player) follows the moved transform at the next
  // step, as any moved object does.
}

// The horizontal part of a move: along the ground first; when that runs into something, up by
// at most `stepOffset`, across and back down, kept only when it lands on walkable ground
// further on. Stepping only when blocked keeps the head out of door lintels.
btVector3 walk(Mover& mover, const btVector3& pos, const btVector3& horizontal, float stepOffset,
               unsigned& flags) {
  unsigned flat = kCollidedNone;
  btVector3 along = mover.slide(pos, horizontal, true, flat);
  flat &= ~kCollidedBelow;
  if (!(flat & kCollidedSides) || stepOffset <= 0) {
    flags |= flat;
    return along;
  }
  Mover::Hit rise = mover.sweep(pos, kUpBt * stepOffset);
  btVector3 raised = pos + kUpBt * rise.travel;
  unsigned stepped = kCollidedNone;
  btVector3 across = mover.slide(raised, horizontal, true, stepped);
  Mover::Hit land = mover.sweep(across, -kUpBt * (rise.travel + kBackOff));
  btVector3 dir = horizontal.normalized();
  bool further = (across - pos).dot(dir) > (along - pos).dot(dir) + 1e-3f;
  bool lowEnough = land.point.y() - mover.bottom(pos) <= stepOffset + 1e-3f;
  if (rise.travel > kTiny && mover.standsOn(land) && further && lowEnough) {
    flags |= stepped & ~kCollidedBelow;
    return across - kUpBt * land.travel;
  }
  flags |= flat;
  return along;
}

}  // namespace

void CharacterController::declare(Declaration& d) {
  d.field("height", height);
  d.field("radius", radius);
  d.field("center", center);
  d.field("stepOffset", stepOffset);
  d.field("slopeLimit", slopeLimit);
  d.field("skinWidth", skinWidth);
}

Vec3 CharacterController::worldCenter() const {
  return transform().position() + transform().rotation() * center;
}

unsigned CharacterController::move(const Vec3& motion) {
  float dt = world().time().deltaTime;
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
    world().log().warning("CharacterController on " + object().path() +
                          ": a move that is not a number was ignored");
    return kCollidedNone;
  }
  PhysicsWorld* physics = physicsOf(*this);
  Part* capsule = physics ? capsuleOf(*physics, *this) : nullptr;
  if (!physics) {
    transform().setPosition(transform().position() + motion);
    velocity_ = dt > 0 ? motion / dt : Vec3(0);
    lastFlags_ = kCollidedNone;
    return lastFlags_;
  }
  if (!capsule) return kCollidedNone;  // switched off or inactive: it does not move

  Mover mover(physics->impl(), *capsule, *this, dt);
  btVector3 start = toBt(worldCenter());
  btVector3 pos = mover.recoverFromPenetration(start);
  bool wasGrounded = isGrounded();
  unsigned flags = kCollidedNone;
  float up = std::max(0.0f, motion.y);
  float down = std::max(0.0f, -motion.y);

  if (up > 0) {
    Mover::Hit h = mover.sweep(pos, kUpBt * up);
    pos += kUpBt * h.travel;
    if (h.hit) flags |= kCollidedAbove;
  }
  btVector3 horizontal(motion.x, 0, motion.z);
  if (horizontal.length() > kTiny)
    pos = walk(mover, pos, horizontal, wasGrounded && up <= 0 ? stepOffset : 0, flags);

  // Down: the move's own drop, reaching a step's height further for the ground when it was
  // grounded, so walking down stairs and ramps stays on them.
  btScalar snap = wasGrounded && up <= 0 ? std::max(0.0f, stepOffset) : 0;
  if (down + snap > kTiny) {
    Mover::Hit h = mover.sweep(pos, -kUpBt * (down + snap));
    // Standing on an edge beside a walkable face is for a body already on the ground (walking
    // over a step's nose). One in the air lands only on what it could walk on: a jump that
    // grazes a block's edge with the side of its rounded bottom slides off rather than
    // standing there and stepping up onto the block next.
    bool lands = h.hit && (wasGrounded ? mover.standsOn(h) : mover.walkable(h.normal));
    if (!h.hit) {
      pos -= kUpBt * down;
    } else if (lands) {
      pos -= kUpBt * h.travel;
      flags |= kCollidedBelow;
    } else if (h.travel <= down) {
      // Too steep to stand on: slide down along it with what is left of the drop.
      pos -= kUpBt * h.travel;
      flags |= kCollidedSides;
      btVector3 rest = -kUpBt * (down - h.travel);
      unsigned slid = kCollidedNone;
      pos = mover.slide(pos, rest - h.normal * rest.dot(h.normal), false, slid);
      flags |= slid & ~kCollidedBelow;
    } else {
      pos -= kUpBt * down;
    }
  }

  placeCapsule(*physics, *capsule, *this, pos);
  velocity_ = dt > 0 ? fromBt(pos - start) / dt : Vec3(0);
  lastFlags_ = flags;
  return flags;
}

void CharacterController::setHeight(float h) {
  float grow = h - height;
  height = h;
  PhysicsWorld* physics = physicsOf(*this);
  Part* capsule = physics ? capsuleOf(*physics, *this) : nullptr;
  if (capsule && std::abs(grow) > kTiny) {
    btVector3 c = toBt(worldCenter());
    if (grow > 0) {
      c += kUpBt * (grow / 2);
    } else if (isGrounded()) {
      Mover mover(physics->impl(), *capsule, *this, 0);
      c -= kUpBt * mover.sweep(c, -kUpBt * (-grow / 2)).travel;
    }
    placeCapsule(*physics, *capsule, *this, c);
  }
  if (physics) physics->objectChanged(object());
}

void CharacterController::setRadius(float r) {
  radius = r;
  if (PhysicsWorld* physics = physicsOf(*this)) physics->objectChanged(object());
}

void CharacterController::setCenter(const Vec3& c) {
  center = c;
  if (PhysicsWorld* physics = physicsOf(*this)) physics->objectChanged(object());
}

void CharacterController::onEnable() {
  if (PhysicsWorld* physics = physicsOf(*this)) physics->objectChanged(object());
}

void CharacterController::onDisable() {
  if (PhysicsWorld* physics = physicsOf(*this)) physics->colliderDisabled(*this);
}

void CharacterController::onDestroy() {
  removed_ = true;
  if (PhysicsWorld* physics = physicsOf(*this)) physics->colliderDestroyed(*this);
}

}  // namespace morva
