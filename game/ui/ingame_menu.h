#pragma once
// The in-game option menu: opening it stops the game (time scale 0) and hides the play
// controls; closing it stores the look sensitivity and brings them back.

#include "game/common/button_behaviour.h"

namespace morva::game {

class clickOptionButtonIG : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(clickOptionButtonIG)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> optionMenu, optionButton, joystick, crouchButton, bedButtons, carControls,
      diffButtons, soundHolder;

 protected:
  void declareControls(Declaration& d);
};

class closeOptionMenuIG : public clickOptionButtonIG {
 public:
  MORVA_COMPONENT(closeOptionMenuIG)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> gameController, savedValue;
};

}  // namespace morva::game
