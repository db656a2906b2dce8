#pragma once
// The main menu's buttons drawn as screen textures: the option button and its close button,
// the difficulty menu's back button and the help page's buttons. Each polls the frame's touches
// against its own object's rect on screen.

#include "engine/core/world.h"
#include "engine/ui/input.h"

namespace morva::game {

// Acts once in a frame in which a touch in `actsOn()` lies inside its own object's rect; it
// lives on the panel it belongs to, so it is dead while that panel is hidden.
class ScreenButton : public Behaviour {
 public:
  void update() override;

 protected:
  virtual TouchPhase actsOn() const { return TouchPhase::Ended; }
  virtual void pressed() = 0;
};

// Opens the option menu when the finger is lifted over it; sliding off first cancels.
class ClickOptionButton : public Behaviour {
 public:
  MORVA_COMPONENT(ClickOptionButton)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Ref<Object> ljudHolder, OptionsMenu, MenuButtons;
  bool buttonPressed = false;
  bool buttonsounds = false;  ///< the click of this press has sounded

  static constexpr Vec3 kPressedPosition{-0.25f, -0.04f, 2};
  static constexpr Vec3 kRestPosition{-0.28f, -0.04f, 2};

 private:
  void held();
  void released();
  void open();
  // The texture follows the button's x as a share of the screen width, so a held button is
  // seen pushed aside.
  void moveTo(const Vec3& position);
  float restAnchorX_ = 0;
};

class ClickCloseButton : public ScreenButton {
 public:
  MORVA_COMPONENT(ClickCloseButton)
  void declare(Declaration& d) override;

  Ref<Object> OptionsMenu, MenuButtons, ljudHolder;

 protected:
  TouchPhase actsOn() const override { return TouchPhase::Began; }
  void pressed() override;
};

// Leaves the difficulty menu for the main menu.
class ClickBackButton : public ScreenButton {
 public:
  MORVA_COMPONENT(ClickBackButton)
  void declare(Declaration& d) override;

  Ref<Object> Menu, difficultyMenu, ljudHolder;

 protected:
  void pressed() override;
};

// The help page's way in and its two ways out.
class HelpPageButton : public ScreenButton {
 public:
  void declare(Declaration& d) override;

  Ref<Object> HelpMenu, playButton, quitButton, helpButton, ljudHolder;

 protected:
  bool menuClick();
};

class pressHelpButton : public HelpPageButton {
 public:
  MORVA_COMPONENT(pressHelpButton)

 protected:
  void pressed() override;
};

class pressBackButtonHelpmenu : public HelpPageButton {
 public:
  MORVA_COMPONENT(pressBackButtonHelpmenu)

 protected:
  void pressed() override;
};

// Closes the help page and lets the play button fade in again, which brings the other buttons.
class PressCloseButton : public HelpPageButton {
 public:
  MORVA_COMPONENT(PressCloseButton)
  void declare(Declaration& d) override;

  Ref<Object> moreGamesButton;

 protected:
  void pressed() override;
};

}  // namespace morva::game
