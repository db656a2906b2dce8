#pragma once
// Two props of the house's creatures: the spider's plate, where it stops to eat the meat laid
// there, and the crow's seed plate, where a dart flying in makes it cry out.

#include "engine/core/world.h"

namespace morva::game {

// At the attic plate: the spider reaching it starts eating.
class spiderFoodTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(spiderFoodTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> Spider;  ///< carries spiderControll
};

// At the seed plate: a dart arriving there plays the crow's cry on this object's own source.
class crowArrowShotEat : public Behaviour {
 public:
  MORVA_COMPONENT(crowArrowShotEat)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  static constexpr float kVolume = 0.7f;

  ClipAsset crowShootLjud;

 private:
  Ref<Object> lastArrow;  ///< the dart it last cried at
};

}  // namespace morva::game
