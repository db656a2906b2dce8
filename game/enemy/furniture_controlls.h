#pragma once
// Morva's tidying of the house: the day's end starts its clean-up.

#include "engine/core/world.h"

namespace morva::game {

class furnitureControlls : public Behaviour {
 public:
  MORVA_COMPONENT(furnitureControlls)
  void declare(Declaration&) override {}
  // The timed clean-up; the caller starts it as its own sequence.
  Sequence cleanUp() {
    ++cleanUps;
    co_return;
  }

  int cleanUps = 0;  ///< how many clean-ups were started
};

}  // namespace morva::game
