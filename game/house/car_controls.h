#pragma once
// The car's hide button: PlayerHiding is set while the player sits hidden in the car.

#include "engine/core/world.h"

namespace morva::game {

class insideCarButton : public Behaviour {
 public:
  MORVA_COMPONENT(insideCarButton)
  void declare(Declaration& d) override { d.field("PlayerHiding", PlayerHiding); }
  bool PlayerHiding = false;
};

}  // namespace morva::game
