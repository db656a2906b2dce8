#include "game/enemy/morva_flags.h"

namespace morva::game {

// Knock-outs, blindness and her side of a capture are written by the enemy work under way.
Sequence EnemyAIMorva::Playercaught() {
  co_return;
}
Sequence EnemyAIMorva::morvaHitByArrow() {
  co_return;
}
Sequence EnemyAIMorva::morvaFreeze() {
  co_return;
}
void EnemyAIMorva::morvaHitByCar() {}
void EnemyAIMorva::morvaHitByGun() {}
void EnemyAIMorva::morvaHitByPepper() {}
void EnemyAIMorva::pepperAnimDone() {}
void EnemyAIMorva::dispatchKnockOut() {}
void EnemyAIMorva::pepperBlindness() {}

}  // namespace morva::game
