#pragma once
// What an eye looks at: the player's look-ray, his door ray, the crank's and the filler's looks
// all cast the same short ray straight ahead from an object of the rig.

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace morva::game {

// The first collider along `eye`'s forward axis within `reach` metres, through the layers
// `layerMask` allows; nothing without an eye, a physics world or a hit.
Object* lookAlong(const Ref<Object>& eye, float reach, unsigned layerMask = kAllLayers);

}  // namespace morva::game
