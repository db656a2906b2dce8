/*
 * Knocks Morva down through a flag the caller picks by member pointer, so different weapons can
 * share it.
 */
#include "game/house/weapon_hits.h"

#include "game/enemy/morva_flags.h"

namespace morva::game {

void knockDownMorva(const Ref<Object>& morva, bool EnemyAIMorva::*knockOut) {
  useComponent<EnemyAIMorva>(morva, [knockOut](EnemyAIMorva& m) {
    m.*knockOut = true;
    m.spiderIsDead = false;
    m.playerHaveTeddy = false;
  });
}

}  // namespace morva::game
