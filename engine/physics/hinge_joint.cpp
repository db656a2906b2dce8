/*
 * Declares the hinge's fields and reports enabling, disabling and destruction alike through
 * jointChanged, so the physics has to read the joint's state to tell them apart.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace morva {

namespace {

void changed(HingeJoint& joint) {
  if (PhysicsWorld* physics = joint.world().service<PhysicsWorld>()) physics->jointChanged(joint);
}

}  // namespace

void HingeJoint::declare(Declaration& d) {
  d.field("connectedBody", connectedBody);
  d.field("anchor", anchor);
  d.field("axis", axis);
}

void HingeJoint::onEnable() {
  changed(*this);
}
void HingeJoint::onDisable() {
  changed(*this);
}

void HingeJoint::onDestroy() {
  // Set first, so that jointChanged already sees removed() as true.
  removed_ = true;
  changed(*this);
}

}  // namespace morva
