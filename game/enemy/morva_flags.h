#pragma once
// Morva. For now only the flags other parts already write; her patrol, hunt and capture come
// with the enemy work.

#include "engine/core/world.h"

namespace morva::game {

class EnemyAIMorva : public Behaviour {
 public:
  MORVA_COMPONENT(EnemyAIMorva)
  void declare(Declaration& d) override {
    d.field("playerGetCaught", playerGetCaught);
    d.field("playerFallDeath", playerFallDeath);
  }

  bool playerGetCaught = false;  ///< a capture (or a deadly fall) is under way
  bool playerFallDeath = false;  ///< the capture is a deadly fall
};

}  // namespace morva::game
