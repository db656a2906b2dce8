#include "game/enemy/register.h"

#include "game/enemy/morva_flags.h"

namespace morva::game {

void registerEnemyBehaviours(ComponentRegistry& registry) {
  registry.add<EnemyAIMorva>();
}

}  // namespace morva::game
