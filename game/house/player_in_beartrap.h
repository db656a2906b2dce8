#pragma once
// The bear trap's hold on the player, as the captures and the losses ask it: a blow while
// caught, or the player stuck where the fall or the blast left him.

#include "engine/core/world.h"

namespace morva::game {

class playerInBeartrap : public Behaviour {
 public:
  MORVA_COMPONENT(playerInBeartrap)
  void declare(Declaration& d) override {
    d.operation("playerHit", [this] { playerHit(); });
    d.operation("playerStuck", [this] { playerStuck(); });
  }
  // The player is struck (Morva's grab): whatever holds him lets go.
  void playerHit() { ++hits; }
  // The player can no longer free himself (a deadly fall or the blast).
  void playerStuck() { ++stucks; }

  int hits = 0;    ///< how many times playerHit was asked for
  int stucks = 0;  ///< how many times playerStuck was asked for
};

}  // namespace morva::game
