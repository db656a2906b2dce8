#pragma once
// Registration of every component type the render part offers to scene files.

#include "engine/core/registry.h"

namespace morva {

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace morva
