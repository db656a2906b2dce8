#pragma once
// Menu click sounds shared by every menu.

#include "engine/core/world.h"

namespace morva::game {

// Plays its clips once at the holder's position on a temporary emitter.
class ButtonClicks : public Behaviour {
 public:
  MORVA_COMPONENT(ButtonClicks)
  void declare(Declaration& d) override;
  void clickButton();
  void beartrap();

  ClipAsset buttonclick;
  ClipAsset bearTrap;

 private:
  void playAtHolder(const ClipAsset& clip);
};

// The main menu's click, on its own sound player; also restores normal time and sound when
// the menu starts.
class soundEffectsMenu : public Behaviour {
 public:
  MORVA_COMPONENT(soundEffectsMenu)
  void declare(Declaration& d) override;
  void start() override;
  void buttonClick();

  ClipAsset knappLjud;
};

}  // namespace morva::game
