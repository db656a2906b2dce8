#pragma once
// The scene-file behaviours of the player: body, look, movement stick, steps and falls.

#include "engine/core/registry.h"

namespace morva::game {

void registerPlayerBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
