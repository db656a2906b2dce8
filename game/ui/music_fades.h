#pragma once
// The hunt music and the teddy music: loops that others fade out by setting playerCaught.

#include "engine/core/world.h"

namespace morva::game {

class fadeUpDownMorvaHunt : public Behaviour {
 public:
  MORVA_COMPONENT(fadeUpDownMorvaHunt)
  void declare(Declaration& d) override {
    d.field("playerCaught", playerCaught);
    d.field("morvaDead", morvaDead);
  }
  bool playerCaught = false;  ///< the music fades out
  bool morvaDead = false;     ///< she is left behind for good (the car ending): fades out
};

class fadeUpDownTeddyMusic : public Behaviour {
 public:
  MORVA_COMPONENT(fadeUpDownTeddyMusic)
  void declare(Declaration& d) override { d.field("playerCaught", playerCaught); }
  bool playerCaught = false;  ///< the music fades out
};

}  // namespace morva::game
