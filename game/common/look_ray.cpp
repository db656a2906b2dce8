/*
 * Casts one physics ray from an object's position along its forward axis and returns the object
 * hit, or null.
 */
#include "game/common/look_ray.h"

namespace morva::game {

Object* lookAlong(const Ref<Object>& eye, float reach, unsigned layerMask) {
  Object* from = eye.get();
  auto* physics = from ? from->world().service<PhysicsWorld>() : nullptr;
  if (!physics) return nullptr;
  RaycastHit hit;
  if (!physics->raycast(from->transform().position(), from->transform().forward(), reach, layerMask,
                        hit))
    return nullptr;
  return hit.object;
}

}  // namespace morva::game
