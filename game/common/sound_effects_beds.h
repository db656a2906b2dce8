#pragma once
// The sound of being found under a bed, played at that bed when Morva looks under it.

#include "engine/core/world.h"

namespace morva::game {

class soundEffectsBeds : public Behaviour {
 public:
  MORVA_COMPONENT(soundEffectsBeds)
  void declare(Declaration& d) override;
  // Plays the caught sound once at the holder's position, fully positional.
  void playerCaught();

  ClipAsset PCaught;
};

}  // namespace morva::game
