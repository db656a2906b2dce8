#pragma once
// The button over the spider's hatch in the attic, worked by a shot or a bolt. With the spider
// in its nest the hatch falls and shuts it in for good; with the spider out, the noise sends
// it hunting the player, and its nest and start points move to the far side of the hatch.

#include "engine/core/world.h"

namespace morva::game {

class shootSpiderButton : public Behaviour {
 public:
  MORVA_COMPONENT(shootSpiderButton)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void closeSpiderlucka();

  // Where the nest and start points go when the spider is out (local to their parent).
  static constexpr Vec3 kNestWhileOut{20.28f, 91.04f, -17.06f};
  static constexpr Vec3 kStartWhileOut{22.68f, 90.5774f, -9.64f};

  bool buttonShot = false;  ///< the button has been worked
  Ref<Object> luckaAnim;    ///< the hatch: its clip and its own audio source
  Ref<Object> spider;       ///< carries spiderControll
  Ref<Object> spiderTrigger1, spiderTrigger2, leaveTrigger, shootbutton, foodPos;
  Ref<Object> spiderNestpos, spiderStartpos;
  ClipAsset luckaFaller;  ///< the hatch falling

 private:
  void dropHatch();
  void shutSpiderIn();
  void sendSpiderHunting();
};

}  // namespace morva::game
