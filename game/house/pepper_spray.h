#pragma once
// The pepper spray button's hub: whether a spray is running. Taking the spray up, hiding and
// leaving the car stop it; the spraying itself comes with the weapons.

#include "engine/core/world.h"

namespace morva::game {

class sprayPepper : public Behaviour {
 public:
  MORVA_COMPONENT(sprayPepper)
  void declare(Declaration& d) override { d.field("sprayTime", sprayTime); }
  bool sprayTime = false;  ///< a spray is running
};

}  // namespace morva::game
