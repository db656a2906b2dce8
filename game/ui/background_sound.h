#pragma once
// An ambience loop of the house (inside, the yard, the cellar): the day start, the end of a
// day and the volumes at the doors fade it in and out by setting a flag. The inside one also
// gives the in-game menu its button click.

#include "engine/core/world.h"

namespace morva {
class AudioSource;
}

namespace morva::game {

class backgroundSound : public Behaviour {
 public:
  MORVA_COMPONENT(backgroundSound)
  void declare(Declaration& d) override;
  void update() override;
  // The in-game button click, on the own source.
  void buttonClick();

  bool fadeUp = false;    ///< fade in to the loudest; cleared once there
  bool fadeDown = false;  ///< fade out to silence; cleared once there
  ClipAsset knappLjud;    ///< the in-game button click

  static constexpr float kRate = 0.3f;     ///< volume per second: in or out in 1/3 s
  static constexpr float kLoudest = 0.1f;  ///< an ambience stays under everything else

 private:
  void fadeIn(AudioSource& source);
  void fadeOut(AudioSource& source);
};

}  // namespace morva::game
