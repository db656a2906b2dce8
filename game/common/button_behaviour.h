#pragma once
// Base of the behaviours that answer a button: each registers its own TaskOnClick on `btn1`
// when it starts.

#include "engine/core/world.h"

namespace morva {
class Button;
}

namespace morva::game {

class ButtonBehaviour : public Behaviour {
 public:
  void start() override;
  void onDestroy() override;
  virtual void TaskOnClick() = 0;

  Ref<Button> btn1;

 protected:
  // Declares `btn1` and the TaskOnClick operation; subclasses call it from declare().
  void declareButton(Declaration& d);
  // The once-per-scene-load latch of the menu buttons: true the first time only.
  static bool firstPress(bool& buttonPressed);

 private:
  int listener_ = 0;
};

}  // namespace morva::game
