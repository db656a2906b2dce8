#pragma once
// The scene-file component types of the animation part.

#include "engine/core/registry.h"

namespace morva {

// Adds "Animation" and "Animator".
void registerAnimComponents(ComponentRegistry& registry);

}  // namespace morva
