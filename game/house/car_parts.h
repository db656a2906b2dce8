#pragma once
// The car's loose parts: what falls off an old car driven into walls. The bonnet comes off on
// the first run past its volume, the front bumper drops when the player bumps into it, and the
// broken passenger door, once the door ray has pulled it off, lies a while and then goes.

#include "engine/core/world.h"

namespace morva::game {

// A volume on the car's path: the car passing through it loses its bonnet, once.
class motorhuvLoss : public Behaviour {
 public:
  MORVA_COMPONENT(motorhuvLoss)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  bool MotorhuvLoss = false;  ///< the bonnet has fallen
  Ref<Object> motorhuv;

  static constexpr float kPartLies = 8.0f;  ///< seconds the fallen bonnet lies before it goes
};

// On the front bumper: a touch of the player knocks it off.
class carbumberTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(carbumberTrigger)
  void onTriggerEnter(Component& other) override;

  static constexpr float kPartLies = 30.0f;
};

class destroyCarDoor : public Behaviour {
 public:
  MORVA_COMPONENT(destroyCarDoor)
  void declare(Declaration& d) override;
  void update() override;

  float brokenCardoorTimer = 20.0f;   ///< seconds the pulled-off door lies before it goes
  bool destroyBrokenCardorr = false;  ///< the door has been pulled off
};

}  // namespace morva::game
