#pragma once
// The guillotine's hub: the melon laid under the blade is marked here; the cut itself comes
// with the traps.

#include "engine/core/world.h"

namespace morva::game {

class giljotinTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(giljotinTrigger)
  void declare(Declaration& d) override { d.field("meloninPlace", meloninPlace); }
  bool meloninPlace = false;  ///< the melon lies under the blade
};

}  // namespace morva::game
