#pragma once
// A music track with the player's on/off switch (the menu music). It follows the stored switch
// from its first frame, so a player who turned the music off never hears it start, whether or
// not the option panel (whose switch would also stop it) is ever opened.

#include "engine/core/world.h"

namespace morva::game {

class stopMusik : public Behaviour {
 public:
  MORVA_COMPONENT(stopMusik)
  void declare(Declaration& d) override;
  void start() override;
  void turnOn();
  void turnOff();

  bool musicOnOff = false;  ///< set while the music is switched on
};

}  // namespace morva::game
