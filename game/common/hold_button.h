#pragma once
// Base of the behaviours that answer a button held down (the well's crank, the fuel filler):
// the button is the behaviour's own object, and it hears the press and the lift from the
// moment it is first shown, so a thumb already on the spot presses it in the very next frame.

#include "engine/core/world.h"

namespace morva::game {

class HoldButtonBehaviour : public Behaviour {
 public:
  void awake() override;
  void onDestroy() override;
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;

 protected:
  // Declares the two operations; subclasses call it from declare().
  void declareHold(Declaration& d);

 private:
  int downListener_ = 0;
  int upListener_ = 0;
};

}  // namespace morva::game
