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
    d.field("morvaSmackPlayer", morvaSmackPlayer);
    d.field("startFade", startFade);
  }
  bool playerCaught = false;      ///< the music fades out
  bool morvaDead = false;         ///< she is left behind for good (the car ending): fades out
  bool morvaSmackPlayer = false;  ///< she strikes the player (nightmare): the blow's sting
  bool startFade = false;         ///< she hunts (nightmare): the hunt music fades up
};

class fadeUpDownTeddyMusic : public Behaviour {
 public:
  MORVA_COMPONENT(fadeUpDownTeddyMusic)
  void declare(Declaration& d) override {
    d.field("playerCaught", playerCaught);
    d.field("startFade", startFade);
  }
  bool playerCaught = false;  ///< the music fades out
  bool startFade = false;     ///< she is provoked (her eyes glow): the teddy music fades up
};

}  // namespace morva::game
