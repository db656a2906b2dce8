#pragma once
// The pick-up button: a tap leaves a press with the look-ray, which the next row that answers
// presses takes.

#include "game/common/button_behaviour.h"

namespace morva::game {

class SeeObjects : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(SeeObjects)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> handHolder;  ///< carries the PickUp
};

}  // namespace morva::game
