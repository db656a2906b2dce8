#pragma once
// The fire buttons of the shotgun and the crossbow: a press only marks a shot as pending on
// the weapon, which fires it on its own next frame (the crossbow waits until its aim meets
// something).

#include "game/common/button_behaviour.h"

namespace morva::game {

template <class Weapon>
class FireButton : public ButtonBehaviour {
 public:
  void declare(Declaration& d) override {
    declareButton(d);
    d.field("shootHolder", shootHolder);
  }
  void TaskOnClick() override {
    useComponent<Weapon>(shootHolder, [](Weapon& weapon) { weapon.shooting = true; });
  }

  Ref<Object> shootHolder;  ///< carries the weapon
};

}  // namespace morva::game
