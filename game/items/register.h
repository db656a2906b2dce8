#pragma once
// The scene-file behaviours of the items and the inventory.

#include "engine/core/registry.h"

namespace morva::game {

void registerItemBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
