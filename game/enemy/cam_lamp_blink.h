#pragma once
// The security camera's lamp, as others see it: the prison door falling out of the cell
// silences its beeping. The blinking itself comes with the camera.

#include "engine/core/world.h"

namespace morva::game {

class camLampBlink : public Behaviour {
 public:
  MORVA_COMPONENT(camLampBlink)
  void declare(Declaration& d) override { d.field("soundOff", soundOff); }
  bool soundOff = false;  ///< the lamp beeps no more
};

}  // namespace morva::game
