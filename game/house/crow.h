#pragma once
// The crow's hub: bird seed on its plate calls it out of the cage; its flight comes with the
// creatures.

#include "engine/core/world.h"

namespace morva::game {

class CrowControl : public Behaviour {
 public:
  MORVA_COMPONENT(CrowControl)
  void declare(Declaration& d) override {
    d.field("CrowStartEat", CrowStartEat);
    d.field("playerSteal", playerSteal);
    d.field("burdoorIsOpen", burdoorIsOpen);
  }
  bool CrowStartEat = false;   ///< seed lies on the plate: the crow flies out to eat
  bool playerSteal = false;    ///< the player reached into the crow's nest: it attacks
  bool burdoorIsOpen = false;  ///< the cage door has been opened
};

}  // namespace morva::game
