#pragma once
// The player's side of a capture. For now the deadly fall's opening: the camera's death clip.
// The rest of the capture sequences and the end of the day come with the day-cycle work.

#include "engine/core/world.h"

namespace morva::game {

class playerCaught : public Behaviour {
 public:
  MORVA_COMPONENT(playerCaught)
  void declare(Declaration& d) override;
  Sequence fallingDead();
  // Starts fallingDead on this behaviour (the player controller calls it when a fall kills).
  void startFallingDead() { startSequence(fallingDead()); }

  float speed = 6;  ///< radians per second the view turns toward the attacker
  Ref<Object> MainCam;
  bool fallingDeadRunning = false;
};

}  // namespace morva::game
