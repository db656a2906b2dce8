#pragma once
// Morva's eye: how far she sees. Her sight itself comes with the enemy's senses; the morning
// gives her back her full range here.

#include "engine/core/world.h"

namespace morva::game {

class EnemyEye : public Behaviour {
 public:
  MORVA_COMPONENT(EnemyEye)
  void declare(Declaration& d) override { d.field("seeRange", seeRange); }

  float seeRange = 200;  ///< metres
};

}  // namespace morva::game
