/*
 * Registers the four collider types, the rigidbody, the hinge joint and the character controller
 * with a component registry, one add call for each type.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace morva {

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<MeshCollider>();
  registry.add<Rigidbody>();
  registry.add<HingeJoint>();
  registry.add<CharacterController>();
}

}  // namespace morva
