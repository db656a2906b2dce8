#pragma once
// A music loop whose volume its caller steps: the scene's controls or animations call fadeUp
// or fadeDown once a frame for as long as the fade should last.

#include "engine/core/world.h"

namespace morva::game {

class PlayMusic : public Behaviour {
 public:
  MORVA_COMPONENT(PlayMusic)
  void declare(Declaration& d) override;
  void start() override;

  void fadeUp() { step(kRate); }
  void fadeDown() { step(-kRate); }
  void stopAudio();

  ClipAsset screenSound;
  float volume = 0;     ///< kept for the scene files; the source's volume is what counts
  bool fading = false;  ///< kept for the scene files; nothing reads it

  static constexpr float kRate = 0.2f;  ///< volume per second of calls

 private:
  void step(float perSecond);
};

}  // namespace morva::game
