/*
 * Lets game code read and drive a body's motion whether or not Bullet has built that body yet.
 * Each call looks the live body up through the world's PhysicsWorld; without one, velocities,
 * forces and impulses collect in `pending_`, which the physics side reaches through pending(). The
 * setters for settings and the lifecycle hooks do not touch Bullet here: they tell PhysicsWorld
 * that the object changed.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/bullet_world.h"

namespace morva {

namespace {

PhysicsWorld* physicsOf(const Component& c) {
  return c.world().service<PhysicsWorld>();
}

// The body Bullet simulates for this component, when it has been built.
btRigidBody* bulletBody(const Rigidbody& rb) {
  PhysicsWorld* physics = physicsOf(rb);
  if (!physics) return nullptr;
  Entry* e = physics->impl().entryFor(rb.object());
  // The entry's body may belong to another Rigidbody, and the pointer check keeps this component
  // from driving it. Null sends the callers to their pending path.
  if (!e || !e->body || e->rigidbody.get() != &rb) return nullptr;
  return e->body->body();
}

// A velocity or force that is not a number would poison the whole simulation island.
bool finite(const Rigidbody& rb, const Vec3& v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  rb.world().log().warning(std::string("Rigidbody on ") + rb.object().path() + ": " + what +
                           " that is not a number was ignored");
  return false;
}

void changed(Rigidbody& rb) {
  if (PhysicsWorld* physics = physicsOf(rb)) physics->objectChanged(rb.object());
}

}  // namespace

void Rigidbody::declare(Declaration& d) {
  d.field("mass", mass);
  d.field("useGravity", useGravity);
  d.field("isKinematic", isKinematic);
  d.field("drag", drag);
  d.field("angularDrag", angularDrag);
}

void Rigidbody::setKinematic(bool on) {
  if (isKinematic == on) return;
  isKinematic = on;
  // Motion stored before the switch is dropped; otherwise it would still be waiting when the body
  // turns dynamic again.
  if (on) pending_ = Pending{};
  changed(*this);
}

void Rigidbody::setUseGravity(bool on) {
  if (useGravity == on) return;
  useGravity = on;
  changed(*this);
}

void Rigidbody::setMass(float kg) {
  mass = kg;
  changed(*this);
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = bulletBody(*this)) return fromBt(b->getLinearVelocity());
  // A velocity set before the body exists reads back at once; pending forces and impulses are not
  // counted in.
  return pending_.hasVelocity ? pending_.velocity : Vec3(0);
}

void Rigidbody::setVelocity(const Vec3& v) {
  // Kinematic is tested first, so a call refused for that reason logs nothing.
  if (isKinematic || !finite(*this, v, "a velocity")) return;
  if (btRigidBody* b = bulletBody(*this)) {
    b->setLinearVelocity(toBt(v));
    // Bullet does not move a sleeping body, so it is woken for the new velocity to show.
    b->activate(true);
  }
  pending_.hasVelocity = true;
  pending_.velocity = v;
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = bulletBody(*this)) return fromBt(b->getAngularVelocity());
  return pending_.hasAngularVelocity ? pending_.angularVelocity : Vec3(0);
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (isKinematic || !finite(*this, w, "an angular velocity")) return;
  if (btRigidBody* b = bulletBody(*this)) {
    b->setAngularVelocity(toBt(w));
    b->activate(true);
  }
  pending_.hasAngularVelocity = true;
  pending_.angularVelocity = w;
}

void Rigidbody::addForce(const Vec3& force) {
  if (isKinematic || !finite(*this, force, "a force")) return;
  if (btRigidBody* b = bulletBody(*this)) {
    b->applyCentralForce(toBt(force));
    b->activate(true);
    return;
  }
  // Summed, not replaced, as Bullet sums the forces on a live body.
  pending_.force += force;
}

void Rigidbody::addImpulse(const Vec3& impulse) {
  if (isKinematic || !finite(*this, impulse, "an impulse")) return;
  if (btRigidBody* b = bulletBody(*this)) {
    b->applyCentralImpulse(toBt(impulse));
    b->activate(true);
    return;
  }
  pending_.impulse += impulse;
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
  if (isKinematic || !finite(*this, force, "a force") || !finite(*this, worldPoint, "a point"))
    return;
  // Bullet wants an offset in world axes here, not a world point.
  Vec3 arm = worldPoint - transform().position();
  if (btRigidBody* b = bulletBody(*this)) {
    b->applyForce(toBt(force), toBt(arm));
    b->activate(true);
    return;
  }
  pending_.force += force;
  // An arm of (0, 1, 0) with a force of (0, 0, 5) adds a torque of (5, 0, 0).
  pending_.torque += glm::cross(arm, force);
}

bool Rigidbody::isSleeping() const {
  btRigidBody* b = bulletBody(*this);
  // A body that is not built yet counts as awake, and so does a kinematic one.
  return b && !b->isKinematicObject() && !b->isActive();
}

void Rigidbody::wakeUp() {
  if (btRigidBody* b = bulletBody(*this)) b->activate(true);
}

void Rigidbody::onEnable() {
  changed(*this);
}
void Rigidbody::onDisable() {
  changed(*this);
}

void Rigidbody::onDestroy() {
  // Set before the notice goes out, so whoever handles it already sees removed() as true.
  removed_ = true;
  changed(*this);
}

}  // namespace morva
