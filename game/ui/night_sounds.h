#pragma once
// The sounds of the night outside: the night ambience, which rises when the player steps out
// into the yard and drops (never to silence) when he goes back in, and the crickets that join
// in a little after the game starts.

#include "engine/core/world.h"

namespace morva {
class AudioSource;
}

namespace morva::game {

class FadeNightSound : public Behaviour {
 public:
  MORVA_COMPONENT(FadeNightSound)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  void fadeUp() { soundHigh = true; }
  void fadeDown() { soundLow = true; }
  void stopAudio();

  ClipAsset nightSound;
  float volume = 0;        ///< kept for the scene files; the source's volume is what counts
  bool fading = false;     ///< kept for the scene files; nothing reads it
  bool soundLow = false;   ///< the player went inside: down to the indoor level
  bool soundHigh = false;  ///< the player went out: up to the outdoor level
  bool gameStart = false;  ///< the slow first rise from silence, set at start

  static constexpr float kOutdoor = 0.4f;         ///< the volume out in the yard
  static constexpr float kIndoor = 0.15f;         ///< heard through the walls, never silent
  static constexpr float kStepRate = 0.4f;        ///< volume per second through a door
  static constexpr float kGameStartRate = 0.05f;  ///< volume per second: 8 s from silence

 private:
  void rise(AudioSource& source, float dt);
  void drop(AudioSource& source, float dt);
  void riseAtGameStart(AudioSource& source, float dt);
};

class fadecrickers : public Behaviour {
 public:
  MORVA_COMPONENT(fadecrickers)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  float volume = 0;        ///< kept for the scene files; the source's volume is what counts
  bool startFade = false;  ///< the crickets are rising

  static constexpr float kSilentSeconds = 7;  ///< of scaled time before they start
  static constexpr float kRate = 0.2f;        ///< volume per second, up to full

 private:
  Sequence startAfterSilence();
};

}  // namespace morva::game
