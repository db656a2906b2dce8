#pragma once
// The crack of the ice as the freeze lets the player go.

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace morva::game {

class deactivateIceBreakSound : public Behaviour {
 public:
  MORVA_COMPONENT(deactivateIceBreakSound)
  void declare(Declaration& d) override;
  // Once, on the holder's own audio source, at full volume.
  void playIceBreak();

  ClipAsset iceBreak;
};

}  // namespace morva::game
