#pragma once
// The main menu's buttons: play opens the option panel, continue starts the house, quit asks
// the host. Play and continue act once per scene load.

#include "game/common/button_behaviour.h"

namespace morva::game {

class StartTheApp : public Behaviour {
 public:
  MORVA_COMPONENT(StartTheApp)
  void declare(Declaration& d) override { d.field("menuButtons", menuButtons); }
  void start() override { setActive(menuButtons, true); }

  Ref<Object> menuButtons;
};

class ClickPlayButton : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(ClickPlayButton)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> allButtons, ljudHolder, OptionButtons, Menubackground, optionbackground;
  bool buttonPressed = false;
};

class ClickContinueButton : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(ClickContinueButton)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> LoadingScreen, ljudHolder, button;
  bool buttonPressed = false;
};

// A continue button that only shows the loading screen; something else loads the house.
class ClickContinueButton2 : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(ClickContinueButton2)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> LoadingScreen, allButtons, optionBackground, ljudHolder;
  bool buttonPressed = false;
};

// A quit control polled every frame: any touch that ends on its object's screen rect (a screen
// texture, or a picture on the canvas) quits. It lives with the menu it belongs to, so it is
// dead while that menu is hidden.
class QuitApp : public Behaviour {
 public:
  MORVA_COMPONENT(QuitApp)
  void declare(Declaration& d) override { d.field("ljudHolder", ljudHolder); }
  void update() override;

  Ref<Object> ljudHolder;
};

class clickQuitButton : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(clickQuitButton)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> ljudHolder;
};

}  // namespace morva::game
