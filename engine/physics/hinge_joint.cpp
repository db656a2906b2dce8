#include "engine/physics/hinge_joint.h"

#include "engine/core/world.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/rigidbody.h"

namespace morva {

namespace {

void changed(HingeJoint& joint) {
  PhysicsWorld* physics = joint.world().service<PhysicsWorld>();
  if (!physics) return;
  auto& joints = physics->impl().joints;
  bool known = false;
  for (auto& j : joints) known |= j.key == &joint && j.joint.get() == &joint;
  if (!known) joints.push_back({Ref<HingeJoint>(&joint), &joint, nullptr, true});
  physics->jointChanged(joint);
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
  removed_ = true;
  changed(*this);
}

}  // namespace morva
