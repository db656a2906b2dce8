#pragma once
// The prison door's hub: the item use that pulls its hinge pins out marks them gone here; the
// door's own opening, shutting and falling free come with the doors.

#include "engine/core/world.h"

namespace morva::game {

class prisonDoorOpenClose : public Behaviour {
 public:
  MORVA_COMPONENT(prisonDoorOpenClose)
  void declare(Declaration& d) override {
    d.field("sprint1Bort", sprint1Bort);
    d.field("sprint2Bort", sprint2Bort);
  }
  bool sprint1Bort = false;  ///< the upper hinge pin is out
  bool sprint2Bort = false;  ///< the lower hinge pin is out
};

}  // namespace morva::game
