#pragma once
// Footsteps and the head bob, driven by the movement stick and the movement step, and the wind
// that rises while the player falls. Footsteps are sound only: Morva does not hear them.

#include <vector>

#include "engine/core/world.h"

namespace morva::game {

class Footsteps : public Behaviour {
 public:
  MORVA_COMPONENT(Footsteps)
  void declare(Declaration& d) override;

  // Plays the head bob while walking and stops it when not; the hurt clip wins over both.
  void walk();
  void stopwalk();
  // Called by the head-bob clips at each footfall.
  void step();
  // The head-bob clip for the day.
  const char* headBobClip() const;

  std::vector<ClipAsset> footstepConcrete, footstepConcreteSticky, footstepGrus, footstepWater;
  bool isWalking = true;
  bool walkGrus = false;
  bool walkWater = false;
  Ref<Object> headBob;
  bool day2 = false;
  bool day3 = false;
};

class playerFallingSound : public Behaviour {
 public:
  MORVA_COMPONENT(playerFallingSound)
  void declare(Declaration& d) override;
  void update() override;
  void playerFalling();
  void playerFallingNot() { soundPlaying = false; }

  ClipAsset fallWindSound;
  bool soundPlaying = false;
  bool fadingSound = false;
};

}  // namespace morva::game
