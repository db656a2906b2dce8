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

 private:
  // A player held by a trap keeps the crouch button hidden until the trap lets go of him.
  bool playerHeldByTrap() const;
};

// The screen-texture pair of the in-game menu: open stops the house and hides the play
// controls, close brings them back. Neither sounds.
class PressOptionButton : public Behaviour {
 public:
  MORVA_COMPONENT(PressOptionButton)
  void declare(Declaration& d) override;
  void update() override;

  Ref<Object> optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar,
      pianoCollider;

 protected:
  virtual void pressed();
  bool showPlayControls(bool on);
};

class CloseOptionButton : public PressOptionButton {
 public:
  MORVA_COMPONENT(CloseOptionButton)

 protected:
  void pressed() override;
};

}  // namespace morva::game
