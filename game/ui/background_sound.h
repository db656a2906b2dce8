#pragma once
// The house ambience: a loop whose volume others fade by setting a flag.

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

}  // namespace morva::game
