#pragma once
// The look-ray pickup's hub: what others set on the behaviour that picks items up.

#include "engine/core/world.h"

namespace morva::game {

class PickUp : public Behaviour {
 public:
  MORVA_COMPONENT(PickUp)
  void declare(Declaration& d) override {
    d.field("playerTaken", playerTaken);
    d.field("textTimerOnOff", textTimerOnOff);
    d.field("textTimer", textTimer);
  }
  bool playerTaken = false;  ///< nothing is picked up while the player is being taken
  // A hint text is showing; the ray hides it when its timer has run.
  bool textTimerOnOff = false;
  float textTimer = 0;  ///< seconds the hint has been showing
};

}  // namespace morva::game
