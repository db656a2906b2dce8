#pragma once
// The scene-file behaviours of the enemy.

#include "engine/core/registry.h"

namespace morva::game {

void registerEnemyBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
