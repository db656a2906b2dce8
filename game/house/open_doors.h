#pragma once
// The door ray's hub: what others set on the behaviour that opens the doors the player looks at.

#include "engine/core/world.h"

namespace morva::game {

class openDoors : public Behaviour {
 public:
  MORVA_COMPONENT(openDoors)
  void declare(Declaration& d) override { d.field("playerTaken", playerTaken); }
  bool playerTaken = false;  ///< no door opens while the player is being taken
};

}  // namespace morva::game
