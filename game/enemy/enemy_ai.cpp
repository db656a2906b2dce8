#include "game/enemy/morva_flags.h"

#include "engine/anim/animation.h"

namespace morva::game {

// Her mind is written by the enemy work that is under way; until it lands she stands still.
void EnemyAIMorva::start() {}
void EnemyAIMorva::fixedUpdate() {}
void EnemyAIMorva::onTriggerStay(Component&) {}
void EnemyAIMorva::onTriggerExit(Component&) {}
void EnemyAIMorva::newNav() {}
void EnemyAIMorva::followPlayer() {}
void EnemyAIMorva::MorvaDecisions() {}
void EnemyAIMorva::facePlayer() {}
void EnemyAIMorva::facePlayerBed() {}
Sequence EnemyAIMorva::cleaning() {
  co_return;
}
Sequence EnemyAIMorva::dropBearTrap() {
  co_return;
}
Animation* EnemyAIMorva::body() const {
  return nullptr;
}

}  // namespace morva::game
