#pragma once
// The sound a morning's title comes up with, played on the bed's sound holder.

#include "engine/core/world.h"

namespace morva::game {

class SoundEffectsPlayerInBed : public Behaviour {
 public:
  MORVA_COMPONENT(SoundEffectsPlayerInBed)
  void declare(Declaration& d) override;
  // Puts the title sound on the holder's source and plays it from the start.
  void startTextSound();

  ClipAsset startText;
};

}  // namespace morva::game
