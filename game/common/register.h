#pragma once
// The scene-file behaviours every scene shares: button clicks and one-shot sounds.

#include "engine/core/registry.h"

namespace morva::game {

void registerCommonBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
