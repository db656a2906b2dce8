#pragma once
// The scene-file behaviours of the menus' option controls, the in-game menu and the ambience.

#include "engine/core/registry.h"

namespace morva::game {

void registerUiBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
