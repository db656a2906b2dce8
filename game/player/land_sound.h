#pragma once
// A thud where the player first lands from a drop; the volume switches itself off after it,
// so it sounds once.

#include "engine/core/world.h"

namespace morva::game {

class playerLandBR : public Behaviour {
 public:
  MORVA_COMPONENT(playerLandBR)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> soundHolder;  ///< carries soundEffects
};

}  // namespace morva::game
