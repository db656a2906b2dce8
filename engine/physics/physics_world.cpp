/*
 * Keeps one Entry per physical object, made of Bullet collision objects called parts, and moves
 * poses both ways between the object transforms and Bullet. Changes only mark entries or joints
 * dirty; flush() later rebuilds the marked entries, then the joints, because constraints point at
 * the bodies just built. A step flushes, pushes moved transforms into Bullet, simulates, writes
 * dynamic bodies back and then delivers triggers. The transform version stored in each entry is
 * what tells outside movement from the movement written back here. Entry serials give creation
 * order, so that runs repeat.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace morva {

namespace {

// Takes position and rotation only. Bullet transforms carry no scale, so scale goes into the
// shapes and offsets when they are built.
btTransform poseOf(const Object& o) {
  const Transform& t = o.transform();
  return btTransform(toBt(t.rotation()), toBt(t.position()));
}

// Declared early because the Impl destructor calls it before its definition further down.
void detachJoints(PhysicsWorld::Impl& impl);

// Broadphase pairs: the layer groups, never two parts of one object, never an ignored pair.
struct PairFilter : btOverlapFilterCallback {
  explicit PairFilter(const PhysicsWorld::Impl& impl) : impl(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    // Depends on the user pointer that addToWorld() sets before the object enters the world. An
    // object without a part passes on its layer groups alone.
    const Part* a = partOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Part* b = partOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    if (a->entry == b->entry) return false;
    return !ignoredPair(impl, *a, *b);
  }
  const PhysicsWorld::Impl& impl;
};

bool carries(const Part& p, const Component* c) {
  for (const auto& r : p.colliders)
    if (r.get() == c) return true;
  return false;
}

}  // namespace

// Tries every collider of one part against every collider of the other and stops at the first live
// match, so one ignored pair keeps the two parts from pairing at all. The empty check spares the
// nested loops in the broadphase callback while nothing is ignored.
bool ignoredPair(const PhysicsWorld::Impl& impl, const Part& a, const Part& b) {
  if (impl.ignores.empty()) return false;
  for (const auto& ra : a.colliders)
    for (const auto& rb : b.colliders) {
      auto it = impl.ignores.find(pairKey(ra.get(), rb.get()));
      if (it != impl.ignores.end() && it->second.live()) return true;
    }
  return false;
}

namespace {

bool usable(const Component* c) {
  return c && c->enabled() && c->object().activeInHierarchy() && !c->object().isDestroyed();
}

// Bullet's box margin lives inside the extents; a thin slab needs a thinner one.
void fitBoxMargin(btBoxShape& box, const btVector3& half) {
  // A slab with a half thickness of 0.01 gets a margin of 0.005; from a half thickness of 0.08
  // upwards the usual 0.04 applies.
  btScalar thinnest = std::min({half.x(), half.y(), half.z()});
  box.setMargin(std::min<btScalar>(0.04f, thinnest * 0.5f));
}

// Builds one collider's shape with the scale baked in, leaving the collider's centre to the
// caller. Primitives use the absolute scale, since a negative size has no meaning for them; meshes
// use the signed scale, so mirrored objects stay mirrored. Returns null when a mesh has no data,
// and callers must then skip the collider.
std::unique_ptr<btCollisionShape> buildShape(const Collider& collider, const Vec3& scale,
                                             bool mustBeConvex,
                                             std::vector<std::unique_ptr<btTriangleMesh>>& meshes,
                                             Log& log) {
  ColliderShape s = collider.shape();
  Vec3 absScale = glm::abs(scale);
  float widest = std::max({absScale.x, absScale.y, absScale.z});
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // The floor of 1 mm per half extent keeps a flat or zero-sized box from becoming degenerate.
      btVector3 half = toBt(glm::max(glm::abs(s.size) * absScale * 0.5f, Vec3(1e-3f)));
      auto box = std::make_unique<btBoxShape>(half);
      fitBoxMargin(*box, half);
      return box;
    }
    case ColliderShape::Kind::Sphere:
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2, 1)
      // becomes 1.0.
      return std::make_unique<btSphereShape>(std::max(1e-3f, std::abs(s.radius) * widest));
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      float along = absScale[axis];
      // Height scales along the capsule's axis and radius with the larger of the other two. With
      // direction 1, scale (1, 2, 3), radius 0.5 and height 4, r is 1.5 and the cylinder is 8 - 3
      // = 5.
      float across = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
      float r = std::max(1e-3f, std::abs(s.radius) * across);
      // Bullet wants the length between the cap centres, not the full height. A height below two
      // radii gives 0, which is a plain sphere.
      float cylinder = std::max(0.0f, std::abs(s.height) * along - 2 * r);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ColliderShape::Kind::Mesh: {
      const auto& mesh = static_cast<const MeshCollider&>(collider);
      const auto& vertices = mesh.meshVertices();
      const auto& triangles = mesh.meshTriangles();
      if (vertices.empty() || triangles.empty()) {
        log.error("MeshCollider on " + collider.object().path() + ": " + mesh.meshError() +
                  "; the collider is left out");
        return nullptr;
      }
      if (s.convex || mustBeConvex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update for each point; recalcLocalAabb() does it
        // once at the end, after the margin is set, so that the box includes it.
        for (const Vec3& v : vertices) hull->addPoint(toBt(v * scale), false);
        hull->setMargin(0.01f);  // a hull's margin grows it outwards; keep props on the floor
        hull->recalcLocalAabb();
        return hull;
      }
      auto triangleMesh = std::make_unique<btTriangleMesh>();
      // Goes by whole triples; one or two indices left over at the end are ignored.
      for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        triangleMesh->addTriangle(toBt(vertices[triangles[i]] * scale),
                                  toBt(vertices[triangles[i + 1]] * scale),
                                  toBt(vertices[triangles[i + 2]] * scale));
      auto shape = std::make_unique<btBvhTriangleMeshShape>(triangleMesh.get(), true);
      // The BVH shape only points at its triangle mesh, so the mesh is handed to the caller to be
      // kept as long as the shape.
      meshes.push_back(std::move(triangleMesh));
      return shape;
    }
  }
  return nullptr;
}

// The centre is in the object's local space, so it is scaled here but not rotated; placePart()
// applies the object's rotation when it multiplies by the pose.
btTransform offsetFor(const Vec3& center, const Vec3& scale) {
  return btTransform(btQuaternion::getIdentity(), toBt(center * scale));
}

// Damping per second in our units to Bullet's per-second loss factor.
btScalar toDamping(float perSecond) {
  // Bullet scales velocity by (1 - damping)^dt, which with this value equals exp(-perSecond * dt).
  // A drag of 1 gives about 0.632, leaving about 37% of the speed after one second. Negative drag
  // counts as zero.
  return std::clamp<btScalar>(1 - std::exp(-std::max(0.0f, perSecond)), 0, 1);
}

}  // namespace

Part* partOf(const btCollisionObject* object) {
  return object ? static_cast<Part*>(object->getUserPointer()) : nullptr;
}

// Maps a contact's child index back to a component. The index counts only for compounds, whose
// children are added in the same order as the colliders list; for other shapes, or an index out of
// range such as -1, the first collider answers. Null means the part has no collider, as with a
// body that has no solid ones.
Component* Part::collider(int childIndex) const {
  if (colliders.empty()) return nullptr;
  if (shape && shape->isCompound() && childIndex >= 0 &&
      childIndex < static_cast<int>(colliders.size()))
    return colliders[childIndex].get();
  return colliders.front().get();
}

PhysicsWorld::Impl::Impl() {
  filter = std::make_unique<PairFilter>(*this);
  // The pair cache keeps a raw pointer, so the filter is a member of Impl and lives on after this
  // constructor.
  world.getPairCache()->setOverlapFilterCallback(filter.get());
  // Bodies at rest and static colliders keep their boxes; we refresh a static one when it moves.
  world.setForceUpdateAllAabbs(false);
  world.setGravity(btVector3(0, -9.81f, 0));
}

PhysicsWorld::Impl::~Impl() {
  // Order matters: constraints leave first because they refer to bodies, then the collision
  // objects leave the world, and only then does clearing the entries free them.
  detachJoints(*this);
  joints.clear();
  for (auto& [key, entry] : entries)
    for (auto& part : entry->parts) world.removeCollisionObject(part->object.get());
  entries.clear();
}

Entry* PhysicsWorld::Impl::entryFor(const Object& o) const {
  auto it = entries.find(&o);
  // The map is keyed by address, and a new object may reuse that of a destroyed one. Comparing
  // with the tracked reference keeps a stale entry from answering for the newcomer.
  if (it == entries.end() || it->second->object.get() != &o) return nullptr;
  return it->second.get();
}

Part* PhysicsWorld::Impl::partCarrying(const Component& collider) const {
  Entry* e = entryFor(collider.object());
  if (!e) return nullptr;
  for (auto& p : e->parts)
    if (carries(*p, &collider)) return p.get();
  return nullptr;
}

namespace {

void addToWorld(PhysicsWorld::Impl& impl, Part& part) {
  btCollisionObject* co = part.object.get();
  // Must come before the add calls, since the broadphase may run the pair filter while the object
  // is being inserted, and the filter finds the part through this pointer.
  co->setUserPointer(&part);
  part.owner = part.entry->key;
  int group = part.hasBody() ? kGroupBody : kGroupStatic;
  // Parts without a body accept only the body group, so two of them never form a pair.
  int mask = part.hasBody() ? (kGroupBody | kGroupStatic) : kGroupBody;
  if (btRigidBody* rb = part.body())
    impl.world.addRigidBody(rb, group, mask);
  else
    impl.world.addCollisionObject(co, group, mask);
  // With forced box updates off, Bullet still refreshes the box of each active object in every
  // step. Putting static parts to sleep takes them out of that work; moveStatic() refreshes their
  // boxes when needed.
  if (part.kind == PartKind::Static) co->forceActivationState(ISLAND_SLEEPING);
}

// Wraps one collider or controller capsule in a collision object of its own. The flags are set as
// a whole, which also replaces the static flag that Bullet gives a controller's rigid body for its
// zero mass.
std::unique_ptr<Part> makeSinglePart(Entry& e, PartKind kind, Component& collider,
                                     std::unique_ptr<btCollisionShape> shape,
                                     const btTransform& offset, bool trigger) {
  auto part = std::make_unique<Part>();
  part->entry = &e;
  part->kind = kind;
  part->trigger = trigger;
  part->offset = offset;
  part->colliders.emplace_back(&collider);
  part->shape = std::move(shape);
  int flags = 0;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (kind == PartKind::Static) {
    part->object = std::make_unique<btCollisionObject>();
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  } else if (kind == PartKind::Controller) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, part->shape.get());
    part->object = std::make_unique<btRigidBody>(info);
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    part->object = std::make_unique<btCollisionObject>();
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  part->object->setCollisionShape(part->shape.get());
  part->object->setCollisionFlags(flags);
  // Kinematic parts are moved from outside, so they must not fall asleep, or their boxes would
  // stop being refreshed in the step.
  if (kind != PartKind::Static) part->object->setActivationState(DISABLE_DEACTIVATION);
  return part;
}

void configureBody(btRigidBody& rb, const Rigidbody& settings, const btVector3& gravity) {
  btVector3 inertia(0, 0, 0);
  if (settings.isKinematic) {
    rb.setMassProps(0, inertia);  // marks it static; the flags below say kinematic instead
    rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setActivationState(DISABLE_DEACTIVATION);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // The floor keeps a zero or negative mass from turning the body static, since Bullet reads
    // mass 0 that way.
    btScalar mass = std::max(1e-4f, settings.mass);
    rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    // Forced, because the plain setter leaves a DISABLE_DEACTIVATION state in place and the body
    // could then never sleep.
    rb.forceActivationState(ACTIVE_TAG);
  }
  int flags = rb.getFlags();
  // Without this flag Bullet would give the body the world's gravity when it is added, undoing the
  // zero set below for bodies that don't use gravity.
  rb.setFlags(settings.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                  : flags | BT_DISABLE_WORLD_GRAVITY);
  rb.setGravity(settings.useGravity ? gravity : btVector3(0, 0, 0));
  rb.setDamping(toDamping(settings.drag), toDamping(settings.angularDrag));
}

// Fast bodies (a bolt at 30 m/s) must not pass through a wall between two steps.
void enableSweptMotion(btRigidBody& rb) {
  btVector3 lo, hi;
  rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 size = hi - lo;
  btScalar thinnest = std::min({size.x(), size.y(), size.z()});
  // Shapes with no thickness, or with a huge box, get no sweep, as no sensible radius follows from
  // them.
  if (thinnest <= 0 || thinnest > 1e5f) return;
  // A 0.2 m cube is swept once it moves more than 0.1 m in a step, using a sphere of radius 0.08.
  // At 30 m/s and a step of 0.02 s it moves 0.6 m, so the sweep is on.
  rb.setCcdMotionThreshold(thinnest * 0.5f);
  rb.setCcdSweptSphereRadius(thinnest * 0.4f);
}

// Gathers all solid colliders of an object into one rigid body. A body without solids still gets
// an empty shape, so that it can move, carry triggers and hold joints.
std::unique_ptr<Part> makeBodyPart(PhysicsWorld::Impl& impl, Entry& e, Rigidbody& settings,
                                   const std::vector<Collider*>& solids, const Vec3& scale,
                                   Log& log) {
  auto part = std::make_unique<Part>();
  part->entry = &e;
  part->kind = PartKind::Body;
  // Only a body that moves under its own mass needs convex shapes; a kinematic door may keep
  // its triangle mesh.
  bool dynamic = !settings.isKinematic;
  // Bullet places a lone shape at the body's origin, so the shortcut works only for a centre of
  // exactly zero. Any other centre needs a compound to hold the offset.
  bool centred = solids.size() == 1 && glm::length(solids.front()->center) == 0.0f;
  std::unique_ptr<btCollisionShape> single =
      centred ? buildShape(*solids.front(), scale, dynamic, part->meshes, log) : nullptr;
  if (single) {
    // One collider at the origin needs no compound around it; contacts with it are cheaper.
    part->shape = std::move(single);
    part->colliders.emplace_back(solids.front());
  } else if (solids.empty()) {
    part->shape = std::make_unique<btEmptyShape>();
  } else {
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
    for (Collider* c : solids) {
      auto child = buildShape(*c, scale, dynamic, part->meshes, log);
      if (!child) continue;
      compound->addChildShape(offsetFor(c->center, scale), child.get());
      // A compound does not own its children, so the part keeps them. A collider is listed only if
      // its shape was built, which keeps list positions equal to child indices for
      // Part::collider().
      part->ownedShapes.push_back(std::move(child));
      part->colliders.emplace_back(c);
    }
    part->shape = std::move(compound);
  }
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, part->shape.get());
  auto rb = std::make_unique<btRigidBody>(info);
  configureBody(*rb, settings, impl.world.getGravity());
  if (!settings.isKinematic) enableSweptMotion(*rb);
  part->object = std::move(rb);
  return part;
}

// Hands over what was stored on the component while no body could take it. The velocity is set
// first and the impulse adds to it: velocity 3 with an impulse of 2 on a mass of 2 gives 4. For a
// kinematic body the stored values are dropped.
void applyPending(btRigidBody& rb, Rigidbody& settings) {
  auto& p = settings.pending();
  if (!settings.isKinematic) {
    if (p.hasVelocity) rb.setLinearVelocity(toBt(p.velocity));
    if (p.hasAngularVelocity) rb.setAngularVelocity(toBt(p.angularVelocity));
    rb.applyCentralForce(toBt(p.force));
    rb.applyTorque(toBt(p.torque));
    rb.applyCentralImpulse(toBt(p.impulse));
  }
  p = Rigidbody::Pending{};
}

void placePart(Part& part, const btTransform& pose) {
  btTransform t = pose * part.offset;
  // The capsule's centre turns with the object, but the capsule itself stays upright.
  if (part.kind == PartKind::Controller) t.setRotation(btQuaternion::getIdentity());
  part.object->setWorldTransform(t);
  // Bullet works out a kinematic object's velocity from the gap between these two transforms.
  // Setting both makes this a jump that carries no speed.
  part.object->setInterpolationWorldTransform(t);
}

}  // namespace

// --- PhysicsWorld

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Withdraws the service only if it still points here, so another physics world registered since
  // then stays in place.
  if (world_.service<PhysicsWorld>() == this) world_.provide<PhysicsWorld>(nullptr);
  world_.removeSystem(this);
}

Vec3 PhysicsWorld::gravity() const {
  return fromBt(impl_->world.getGravity());
}
void PhysicsWorld::setGravity(const Vec3& g) {
  impl_->world.setGravity(toBt(g));
}

// Only records the change; flush() does the work. The dirty flag keeps an entry from being queued
// twice, however many components report a change before the next flush.
void PhysicsWorld::objectChanged(Object& object) {
  if (object.isTemplate()) return;
  auto& slot = impl_->entries[&object];
  if (!slot) {
    slot = std::make_unique<Entry>();
    slot->key = &object;
    slot->serial = impl_->nextSerial++;
  }
  // A new object may sit where a destroyed one was; its entry is rebuilt whatever it held.
  slot->object.reset(&object);
  if (!slot->dirty) {
    slot->dirty = true;
    impl_->dirtyEntries.push_back(slot.get());
  }
}

void PhysicsWorld::jointChanged(HingeJoint& joint) {
  auto& joints = impl_->joints;
  auto it = std::find_if(joints.begin(), joints.end(),
                         [&](const Impl::Joint& j) { return j.joint.get() == &joint; });
  if (it == joints.end()) {
    Impl::Joint j;
    j.joint.reset(&joint);
    j.key = &joint;
    joints.push_back(std::move(j));
  } else {
    it->dirty = true;
  }
  impl_->jointsDirty = true;
}

namespace {

// Takes an entry's parts out of the world and frees them. A moving body's velocities are first
// saved on its Rigidbody, where applyPending() finds them after a rebuild, so changing a collider
// in flight does not stop the body. Velocities already waiting there win over the old ones. Joints
// on the body must have been detached before.
void tearDown(PhysicsWorld::Impl& impl, Entry& e) {
  if (e.body && e.rigidbody) {
    if (btRigidBody* rb = e.body->body(); rb && !e.rigidbody->isKinematic) {
      auto& p = e.rigidbody->pending();
      if (!p.hasVelocity) {
        p.hasVelocity = true;
        p.velocity = fromBt(rb->getLinearVelocity());
      }
      if (!p.hasAngularVelocity) {
        p.hasAngularVelocity = true;
        p.angularVelocity = fromBt(rb->getAngularVelocity());
      }
    }
  }
  if (e.body) impl.jointsDirty = true;
  for (auto& part : e.parts) impl.world.removeCollisionObject(part->object.get());
  e.parts.clear();
  e.body = nullptr;
  e.capsule = nullptr;
}

// The height includes both caps: radius 0.4 and height 1.8 leave a cylinder of 1.0 between them.
std::unique_ptr<btCollisionShape> controllerShape(const CharacterController& cc) {
  float r = std::max(1e-3f, cc.radius);
  return std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc.height - 2 * r));
}

void build(PhysicsWorld::Impl& impl, Entry& e, Log& log) {
  tearDown(impl, e);
  Object* o = e.object.get();
  // Leaves the entry without parts, which rebuildDirty() takes as the sign to drop it.
  if (!o || o->isDestroyed() || !o->activeInHierarchy()) return;
  Vec3 scale = o->transform().lossyScale();
  Rigidbody* rb = o->getComponent<Rigidbody>();
  if (rb && rb->removed()) rb = nullptr;
  e.rigidbody.reset(rb);
  CharacterController* cc = o->getComponent<CharacterController>();
  if (cc && (cc->removed() || !cc->enabled())) cc = nullptr;
  e.controller.reset(cc);

  std::vector<Collider*> solids, triggers;
  for (const auto& c : o->components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (!collider || collider->removed() || !collider->enabled()) continue;
    (collider->isTrigger ? triggers : solids).push_back(collider);
  }
  if (rb) {
    e.parts.push_back(makeBodyPart(impl, e, *rb, solids, scale, log));
    e.body = e.parts.back().get();
    impl.jointsDirty = true;  // a hinge may have been waiting for this body
    // The body now holds these shapes; without this the loop below would add each of them again as
    // a static part.
    solids.clear();
  }
  auto addSingle = [&](Collider& c, PartKind kind) {
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    auto shape = buildShape(c, scale, false, meshes, log);
    if (!shape) return;
    auto part =
        makeSinglePart(e, kind, c, std::move(shape), offsetFor(c.center, scale), c.isTrigger);
    part->meshes = std::move(meshes);
    e.parts.push_back(std::move(part));
  };
  for (Collider* c : solids) addSingle(*c, PartKind::Static);
  // Triggers stay separate from the body because the no-contact flag applies to a whole collision
  // object. Those on an object with a Rigidbody are moved along with it.
  for (Collider* c : triggers) addSingle(*c, rb ? PartKind::BodyTrigger : PartKind::Static);
  if (cc) {
    // The controller's centre and capsule ignore the object's scale, unlike the colliders.
    e.parts.push_back(makeSinglePart(e, PartKind::Controller, *cc, controllerShape(*cc),
                                     offsetFor(cc->center, Vec3(1)), false));
    e.capsule = e.parts.back().get();
  }
  btTransform pose = poseOf(*o);
  for (auto& part : e.parts) {
    // Placed before being added, so that the first broadphase box is already in the right spot.
    placePart(*part, pose);
    addToWorld(impl, *part);
  }
  if (e.body && rb) applyPending(*e.body->body(), *rb);
  // Marks the current pose as known; otherwise follow() would take it for a move and place
  // everything again.
  e.version = o->transform().version();
}

Rigidbody* bodyComponent(const Ref<Rigidbody>& r) {
  Rigidbody* rb = r.get();
  return rb && !rb->removed() ? rb : nullptr;
}

void detachJoint(PhysicsWorld::Impl& impl, PhysicsWorld::Impl::Joint& j) {
  if (!j.constraint) return;
  impl.world.removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.a = j.b = nullptr;
}

// Constraints hold raw pointers to their bodies: they leave the world before any body does.
void detachJoints(PhysicsWorld::Impl& impl) {
  for (auto& j : impl.joints) detachJoint(impl, j);
}

// Before a rebuild: the joints on bodies about to be replaced let go of them.
void detachJointsOfBodies(PhysicsWorld::Impl& impl, const std::vector<Entry*>& rebuilt) {
  if (impl.joints.empty()) return;
  std::vector<const btRigidBody*> going;
  for (Entry* e : rebuilt)
    if (e->body) going.push_back(e->body->body());
  auto isGoing = [&](const btRigidBody* b) {
    return b && std::find(going.begin(), going.end(), b) != going.end();
  };
  for (auto& j : impl.joints)
    if (j.constraint && (isGoing(j.a) || isGoing(j.b))) {
      detachJoint(impl, j);
      impl.jointsDirty = true;
    }
}

// Hinges the object's own body to the connected one, or to a fixed point in the world when no
// connected body is found. Anchor and axis go through world space into each body's frame, so the
// pose at this moment becomes the joint's rest pose.
void attachJoint(PhysicsWorld::Impl& impl, PhysicsWorld::Impl::Joint& j, World& world) {
  HingeJoint* hinge = j.joint.get();
  Entry* own = impl.entryFor(hinge->object());
  if (!own || !own->body) {
    // Warns once per joint, since each rebuild of the joints comes back here while the body is
    // lacking.
    if (!j.warned)
      world.log().warning("HingeJoint on " + hinge->object().path() +
                          " needs a Rigidbody on the same object; the joint does nothing");
    j.warned = true;
    return;
  }
  btRigidBody* a = own->body->body();
  const Transform& ta = hinge->object().transform();
  Vec3 pivotWorld = ta.transformPoint(hinge->anchor);
  // An axis of nearly zero length cannot be normalized, so the X axis stands in for it.
  Vec3 axis = glm::length(hinge->axis) > 1e-6f ? hinge->axis : Vec3(1, 0, 0);
  Vec3 axisWorld = glm::normalize(ta.transformDirection(axis));
  btTransform frameA = a->getWorldTransform();
  btVector3 pivotInA = frameA.invXform(toBt(pivotWorld));
  // A rotation's transpose is its inverse, so this turns the world axis into the body's frame.
  btVector3 axisInA = frameA.getBasis().transpose() * toBt(axisWorld);
  Rigidbody* other = bodyComponent(hinge->connectedBody);
  Entry* otherEntry = other ? impl.entryFor(other->object()) : nullptr;
  if (otherEntry && otherEntry->body) {
    btRigidBody* b = otherEntry->body->body();
    btTransform frameB = b->getWorldTransform();
    btVector3 pivotInB = frameB.invXform(toBt(pivotWorld));
    btVector3 axisInB = frameB.getBasis().transpose() * toBt(axisWorld);
    j.constraint =
        std::make_unique<btHingeConstraint>(*a, *b, pivotInA, pivotInB, axisInA, axisInB);
    j.b = b;
  } else {
    j.constraint = std::make_unique<btHingeConstraint>(*a, pivotInA, axisInA);
  }
  j.a = a;
  // Passing true turns off collisions between the two linked bodies, whose shapes often overlap at
  // the hinge.
  impl.world.addConstraint(j.constraint.get(), true);
  a->activate(true);
}

// Joints that were switched off, destroyed or changed let go; the others that hold nothing
// take hold of their bodies as they are now.
void rebuildJoints(PhysicsWorld::Impl& impl, World& world) {
  // This pass must precede the erase: dropping a joint with a live constraint would free it while
  // the world still points at it. A hinge that is merely disabled stays in the list without a
  // constraint and can attach again later.
  for (auto& j : impl.joints) {
    HingeJoint* hinge = j.joint.get();
    if (j.constraint && (j.dirty || !hinge || hinge->removed() || !usable(hinge)))
      detachJoint(impl, j);
  }
  impl.joints.erase(std::remove_if(impl.joints.begin(), impl.joints.end(),
                                   [](const auto& j) { return !j.joint || j.joint->removed(); }),
                    impl.joints.end());
  for (auto& j : impl.joints) {
    j.dirty = false;
    if (!j.constraint && usable(j.joint.get())) attachJoint(impl, j, world);
  }
  impl.jointsDirty = false;
}

}  // namespace

namespace {

bool bySerial(const Entry* x, const Entry* y) {
  return x->serial < y->serial;
}

// Keeps the list of bodies that move under their own mass in step with one entry.
void sortIntoDynamic(PhysicsWorld::Impl& impl, Entry& e, bool dynamic) {
  auto& list = impl.dynamic;
  // The list is sorted by serial, which makes a binary search possible: with serials 2, 5 and 9
  // listed, entry 7 goes in before 9. The order also fixes the sequence in which bodies are
  // written back.
  auto it = std::lower_bound(list.begin(), list.end(), &e, bySerial);
  bool listed = it != list.end() && *it == &e;
  if (dynamic && !listed) list.insert(it, &e);
  if (!dynamic && listed) list.erase(it);
}

// Rebuilds the entries marked dirty, and only those.
void rebuildDirty(PhysicsWorld::Impl& impl, Log& log) {
  std::vector<Entry*> rebuilt;
  // Swapping leaves an empty queue behind, so a change reported during the rebuild waits for the
  // next flush instead of altering the list being walked.
  rebuilt.swap(impl.dirtyEntries);
  for (Entry* e : rebuilt) e->dirty = false;
  detachJointsOfBodies(impl, rebuilt);
  std::vector<Entry*> going;
  for (Entry* e : rebuilt) {
    build(impl, *e, log);
    bool gone = !e->object || e->parts.empty();
    // An entry that is gone counts as not dynamic and so leaves the list before it is erased;
    // writeBackBodies() reads the body of each listed entry without a check.
    sortIntoDynamic(impl, *e, !gone && e->body && !e->body->body()->isKinematicObject());
    if (gone) going.push_back(e);
  }
  // Objects that went away (destroyed, or with nothing physical left), in creation order so
  // that Bullet's own lists end up the same in every run.
  std::sort(going.begin(), going.end(), bySerial);
  for (Entry* e : going) {
    tearDown(impl, *e);
    impl.entries.erase(e->key);
  }
}

}  // namespace

void PhysicsWorld::flush() {
  Impl& impl = *impl_;
  // The first flush picks up objects that existed before anything was reported; later changes
  // arrive through objectChanged() and jointChanged().
  if (!impl.scanned) {
    impl.scanned = true;
    for (Object* o : world_.allObjects()) {
      if (o->isTemplate()) continue;
      bool physical = false;
      for (const auto& c : o->components()) {
        if (auto* hinge = dynamic_cast<HingeJoint*>(c.get())) jointChanged(*hinge);
        physical |= dynamic_cast<Collider*>(c.get()) || dynamic_cast<Rigidbody*>(c.get()) ||
                    dynamic_cast<CharacterController*>(c.get());
      }
      if (physical) objectChanged(*o);
    }
  }
  // Entries come first: rebuilding a body sets jointsDirty, and the joints then attach to the new
  // bodies in the same flush.
  if (!impl.dirtyEntries.empty()) rebuildDirty(impl, world_.log());
  if (impl.jointsDirty) rebuildJoints(impl, world_);
}

void PhysicsWorld::sceneLoaded(World&) {
  flush();
}

namespace {

// Objects moved by behaviours, animation or a parent since the last step.
// Bodies asleep where a static collider was or now is must notice it moved: a table pulled
// away from under a vase, a trigger carried onto a resting crate.
struct WakeBodies : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* co = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (btRigidBody* rb = btRigidBody::upcast(co); rb && !rb->isStaticOrKinematicObject())
      rb->activate(true);
    // True tells the broadphase to go on, so every body in the box is visited.
    return true;
  }
};

void moveStatic(PhysicsWorld::Impl& impl, Part& part, const btTransform& pose) {
  btBroadphaseProxy* proxy = part.object->getBroadphaseHandle();
  // The old box is copied now because updateSingleAabb() overwrites it in the proxy. The test
  // covers the union of old and new: a table moved from x 0..1 to 3..4 wakes bodies across 0..4,
  // including the space between.
  btVector3 lo = proxy ? proxy->m_aabbMin : btVector3(0, 0, 0);
  btVector3 hi = proxy ? proxy->m_aabbMax : btVector3(0, 0, 0);
  placePart(part, pose);
  impl.world.updateSingleAabb(part.object.get());
  if (!proxy) return;
  lo.setMin(proxy->m_aabbMin);
  hi.setMax(proxy->m_aabbMax);
  WakeBodies wake;
  impl.broadphase.aabbTest(lo, hi, wake);
}

// Brings one clean entry's parts to where its object now stands.
void follow(PhysicsWorld::Impl& impl, Entry& e) {
  const Object* o = e.key;
  unsigned long long v = o->transform().version();
  if (v == e.version) return;  // what moved it was us: a body written back, a capsule moved
  e.version = v;
  btTransform pose = poseOf(*o);
  for (auto& part : e.parts) {
    if (part->kind == PartKind::Body && !part->body()->isKinematicObject()) {
      // Collider centres already sit in the compound's child offsets, so the pose is used as it
      // is. The velocity is untouched: a falling body moved elsewhere goes on falling.
      part->object->setWorldTransform(pose);
      part->object->setInterpolationWorldTransform(pose);
      part->object->activate(true);
      impl.world.updateSingleAabb(part->object.get());
      continue;
    }
    if (part->kind == PartKind::Body) {
      // The interpolation transform keeps the old pose on purpose. A door moved 0.1 m before a
      // step of 0.02 s gets 5 m/s and can push what it meets; setting both would make it jump
      // without speed.
      part->object->setWorldTransform(pose);  // Bullet derives the kinematic velocity
      continue;
    }
    if (part->kind == PartKind::Static)
      moveStatic(impl, *part, pose);
    else
      placePart(*part, pose);
  }
}

// Runs right after a flush, so every entry is clean and its object alive. Only what was moved
// since the last step is visited, with everything below it.
void followTransforms(PhysicsWorld::Impl& impl, World& world) {
  // An object can be reached twice, once by itself and once below a moved parent. The second visit
  // ends at the version check in follow().
  std::vector<Object*> moved = world.takeMoved();
  if (impl.entries.empty()) return;
  std::vector<const Object*> below;
  for (const Object* m : moved) {
    below.push_back(m);
    while (!below.empty()) {
      const Object* o = below.back();
      below.pop_back();
      below.insert(below.end(), o->children().begin(), o->children().end());
      if (Entry* e = impl.entryFor(*o); e && !e->parts.empty()) follow(impl, *e);
    }
  }
}

// Copies simulated poses to the objects. Sleeping bodies are skipped, as they have not moved.
// Storing the new version afterwards is what stops the next followTransforms() from treating this
// write as an outside move and waking the body.
void writeBackBodies(PhysicsWorld::Impl& impl) {
  for (Entry* entry : impl.dynamic) {
    Entry& e = *entry;
    btRigidBody* rb = e.body->body();
    if (!rb->isActive()) continue;
    Object* o = e.object.get();
    if (!o) continue;
    const btTransform& t = rb->getWorldTransform();
    o->transform().setPositionAndRotation(fromBt(t.getOrigin()), fromBt(t.getRotation()));
    e.version = o->transform().version();
    // The solver does not move these triggers, so they are carried to the body's new pose here.
    for (auto& part : e.parts)
      if (part->kind == PartKind::BodyTrigger) placePart(*part, t);
  }
}

}  // namespace

void PhysicsWorld::physicsStep(World&, float dt) {
  // The order is fixed: following needs clean entries, the step needs the moved poses, and
  // triggers are delivered once the objects stand where the step left them.
  flush();
  followTransforms(*impl_, world_);
  // With zero substeps Bullet takes a single step of exactly dt instead of saving up time for
  // fixed steps of its own.
  impl_->world.stepSimulation(dt, 0, dt);
  writeBackBodies(*impl_);
  deliverTriggers();
}

std::vector<PhysicsWorld::DebugVolume> PhysicsWorld::debugVolumes() {
  flush();
  std::vector<Entry*> all;
  for (const auto& [key, e] : impl_->entries) all.push_back(e.get());
  // The map's order says nothing about creation, so sorting keeps the result the same from call to
  // call.
  std::sort(all.begin(), all.end(), bySerial);
  std::vector<DebugVolume> out;
  for (Entry* e : all)
    for (const auto& part : e->parts) {
      btVector3 lo, hi;
      part->object->getCollisionShape()->getAabb(part->object->getWorldTransform(), lo, hi);
      DebugVolume v;
      // A compound body gives one box around all its shapes, labelled with its first collider.
      // Parts without a collider are left out below.
      v.collider = part->collider(-1);
      v.min = fromBt(lo);
      v.max = fromBt(hi);
      v.trigger = part->trigger;
      v.body = part->hasBody();
      if (v.collider) out.push_back(v);
    }
  return out;
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  for (const auto& [key, e] : impl_->entries)
    for (const auto& part : e->parts) {
      // A trigger counts here whether static or carried by a body. A controller's capsule adds to
      // none of the three part counts, and a joint counts only while it holds a constraint.
      if (part->trigger) ++s.triggers;
      if (part->kind == PartKind::Static && !part->trigger) ++s.staticObjects;
      if (part->kind == PartKind::Body) ++s.bodies;
    }
  for (const auto& j : impl_->joints) s.joints += j.constraint ? 1 : 0;
  s.triggerPairs = impl_->inside.size();
  return s;
}

}  // namespace morva
