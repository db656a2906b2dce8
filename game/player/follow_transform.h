#pragma once
// Keeps an object where another one is, and optionally facing its way.

#include "engine/core/world.h"

namespace morva::game {

class FollowTransform : public Behaviour {
 public:
  MORVA_COMPONENT(FollowTransform)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Ref<Object> targetTransform;  ///< the object followed
  bool faceForward = false;     ///< also look along its forward direction

 private:
  Transform* self_ = nullptr;
};

}  // namespace morva::game
