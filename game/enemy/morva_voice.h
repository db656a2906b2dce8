#pragma once
// Morva's voice and her steps: a muttered line or a cackle at the end of a search, and a
// footfall on every step of her walk, on wood or on gravel.

#include "engine/core/world.h"

namespace morva::game {

// On "morvaSounds", the audio source at her mouth.
class MorvaSounds : public Behaviour {
 public:
  MORVA_COMPONENT(MorvaSounds)
  void declare(Declaration& d) override;

  // One of her lines, any of them equally likely, through her own source.
  void startMorvaSound();
  // Her cackle, heard from where she stands.
  void morvaSkrattar();

  std::vector<ClipAsset> Mlaugh;
  ClipAsset skratt;
};

// On her animated body: the walk clip calls step at each footfall.
class MorvaFootstep : public Behaviour {
 public:
  MORVA_COMPONENT(MorvaFootstep)
  void declare(Declaration& d) override;

  void step();

  std::vector<ClipAsset> footstepMorva, footstepGrusMorva;
  bool walkGrus = false;  ///< she walks on gravel (her ground ray says so)
};

}  // namespace morva::game
