#pragma once
// A hinge pin of the prison door. Once its pulling clip has started, the pin drops out of the
// hinge a second later, its sparkle goes out, and a few seconds after that it is gone.

#include "engine/core/world.h"

namespace morva::game {

class sprintScript : public Behaviour {
 public:
  MORVA_COMPONENT(sprintScript)
  void declare(Declaration& d) override;
  void update() override;

  bool sprintGone = false;  ///< the pin is on its way out
  Ref<Object> sparcle1;     ///< the glint that marks the pin

  static constexpr float kDropAfter = 1.0f;    ///< seconds from the pull to the drop
  static constexpr float kRemoveAfter = 5.0f;  ///< seconds the dropped pin lies about

 private:
  Sequence pinFallsOut();
};

}  // namespace morva::game
