#pragma once
// The guillotine in the cellar. Its lever (the door ray's "giljotinspak") drops the blade; when
// the blade comes down into the cutting area with the melon laid under it, the melon falls in
// two halves and frees the key it held. Either way the blow calls Morva, and the lever can be
// pulled again 1.6 s later.
//
// On the cutting area's trigger volume, with an audio source for the blow.

#include "engine/core/world.h"

namespace morva::game {

class giljotinTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(giljotinTrigger)
  void declare(Declaration& d) override;
  void start() override;
  void onTriggerEnter(Component& other) override;

  Sequence leverBack();

  static constexpr float kLeverBackAfter = 1.6f;  ///< seconds until the lever works again

  Ref<Object> melon;        ///< the whole melon under the blade
  Ref<Object> deladMelon;   ///< the cut melon
  Ref<Object> Morva;        ///< carries EnemyAIMorva; "MorvaParent" when the scene leaves it empty
  Ref<Object> spawnObject;  ///< the noise marker template
  Ref<Object> ParentObject;
  ClipAsset ObjectLjud;  ///< the blow
  bool touchGround = false;
  bool meloninPlace = false;  ///< the melon lies under the blade (set when the player lays it)
  Ref<Object> spak;           ///< the lever
  Ref<Object> keyShow;        ///< the key the melon held

 private:
  void cutTheMelon();
};

}  // namespace morva::game
