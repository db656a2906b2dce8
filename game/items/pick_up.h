#pragma once
// The look-ray pickup's hub: what others set on the behaviour that picks items up.

#include "engine/core/world.h"

namespace morva::game {

class PickUp : public Behaviour {
 public:
  MORVA_COMPONENT(PickUp)
  void declare(Declaration& d) override { d.field("playerTaken", playerTaken); }
  bool playerTaken = false;  ///< nothing is picked up while the player is being taken
};

}  // namespace morva::game
