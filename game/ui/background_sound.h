#pragma once
// The house ambience, a loop whose volume others fade by setting a flag; and the menu music
// with its on/off switch.

#include "engine/core/world.h"

namespace morva::game {

class backgroundSound : public Behaviour {
 public:
  MORVA_COMPONENT(backgroundSound)
  void declare(Declaration& d) override;
  void update() override;
  // The in-game button click, on the own source.
  void buttonClick();

  bool fadeUp = false;
  bool fadeDown = false;
  ClipAsset knappLjud;

  static constexpr float kRate = 0.3f;     // volume per second
  static constexpr float kLoudest = 0.1f;  // the ambience never plays louder
};

// The menu music on its own source. It follows the stored switch from the menu's first frame,
// so a player who turned the music off never hears it start, whether or not the option panel
// (whose switch would also stop it) is ever opened.
class stopMusik : public Behaviour {
 public:
  MORVA_COMPONENT(stopMusik)
  void declare(Declaration& d) override;
  void start() override;
  void turnOn();
  void turnOff();

  bool musicOnOff = false;  ///< set while the music is switched on
};

}  // namespace morva::game
