#pragma once
// The freeze overlay's switch: others ask it to fade in or out by setting a flag; the overlay
// itself acts on them on its next frame.

#include "engine/core/world.h"

namespace morva::game {

class PlayerFreeze : public Behaviour {
 public:
  MORVA_COMPONENT(PlayerFreeze)
  void declare(Declaration& d) override {
    d.field("freezeON", freezeON);
    d.field("freezeOFF", freezeOFF);
  }

  bool freezeON = false;   ///< the overlay fades in
  bool freezeOFF = false;  ///< the overlay fades out
};

}  // namespace morva::game
