#pragma once
// The ways back to the main menu, and the resets of time and sound that go with them: time
// scale and the listener are global and outlive scenes, so every way into a menu restores them.

#include "game/common/button_behaviour.h"

namespace morva::game {

// On the game controller: the house's one door back to the menu.
class FetchAds : public Behaviour {
 public:
  MORVA_COMPONENT(FetchAds)
  void declare(Declaration& d) override;
  void toMainMenu();
  void readyToMainMenu();

  Ref<Object> blackScreen, optionMenu, morva;
};

// The main-menu button of the in-game option menu.
class BackToMenu : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(BackToMenu)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> savedValue, soundHolder, gameController;
};

// Placed in scenes that must start at normal speed and full volume.
class backToMenu : public Behaviour {
 public:
  MORVA_COMPONENT(backToMenu)
  void start() override;
};

class StopAllSound : public Behaviour {
 public:
  MORVA_COMPONENT(StopAllSound)
  void declare(Declaration& d) override;
  void stopSounds();
  void startSounds();
};

}  // namespace morva::game
