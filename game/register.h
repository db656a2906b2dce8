#pragma once
// Every behaviour type of the game, by the name scene files use.

namespace morva {
class ComponentRegistry;
}

namespace morva::game {
void registerGameBehaviours(ComponentRegistry& registry);
}
