#pragma once
// The scene-file behaviours of the game's flow: splash, menus, scene changes, values kept
// between scenes and the player's side of a capture.

#include "engine/core/registry.h"

namespace morva::game {

void registerFlowBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
