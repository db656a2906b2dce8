#pragma once
// The scene-file behaviours of the house mechanisms.

#include "engine/core/registry.h"

namespace morva::game {

void registerHouseBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
