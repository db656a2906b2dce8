#pragma once
// The scene-file names of every physics component.

#include "engine/core/registry.h"

namespace morva {

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace morva
