#pragma once
// The door ray's hub: what others set on the behaviour that opens the doors the player looks at.

#include "engine/core/world.h"

namespace morva::game {

class openDoors : public Behaviour {
 public:
  MORVA_COMPONENT(openDoors)
  void declare(Declaration& d) override {
    d.field("playerTaken", playerTaken);
    d.field("garageportLock", garageportLock);
  }
  bool playerTaken = false;     ///< no door opens while the player is being taken
  bool garageportLock = false;  ///< the garage door's padlock is off
};

}  // namespace morva::game
