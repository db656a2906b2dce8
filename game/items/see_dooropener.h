#pragma once
// A second short look from the door ray's eye: a door opener looked at brings up its button,
// which stays until the eye meets a plain surface or nothing.

#include "engine/core/world.h"

namespace morva::game {

class SeeDooropener : public Behaviour {
 public:
  MORVA_COMPONENT(SeeDooropener)
  void declare(Declaration& d) override;
  void update() override;

  Ref<Object> yellowRay1;     ///< the eye: the look goes along its forward
  Ref<Object> hitDoorButton;  ///< shown while a door opener is looked at

  static constexpr float kReach = 4.0f;  ///< metres the look reaches
};

}  // namespace morva::game
