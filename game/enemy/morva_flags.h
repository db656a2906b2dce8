#pragma once
// Morva's hub: the flags the rest of the house sets and reads on her. Any behaviour may include
// this and set them; only her own behaviour acts on them, on its next physics step. Her patrol,
// hunt and capture come with the enemy work and keep their working state in the enemy folder's
// sources, so this header stays the short list of what others may touch.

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
