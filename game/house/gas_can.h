#pragma once
// The petrol can in the cellar corridor that a shotgun shell sets off. The blast lasts a
// second: the first of Morva or the player that it reaches in that time takes it, and then it
// is over.

#include "engine/core/world.h"

namespace morva::game {

// On the can.
class explode : public Behaviour {
 public:
  MORVA_COMPONENT(explode)
  void declare(Declaration& d) override;
  void explodeNow();

  Ref<Object> explosion;  ///< the blast, with its explodeTrigger
  Ref<Object> parent;     ///< the can as it is seen
};

// On the blast's volume, switched on by the shot.
class explodeTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(explodeTrigger)
  void declare(Declaration& d) override;
  void start() override;
  void onTriggerEnter(Component& other) override;

  static constexpr float kBlastSeconds = 1.0f;

  Ref<Object> Morva;           ///< "MorvaParent", looked up at start
  Ref<Object> gameController;  ///< "GameController", looked up at start
  bool morvaHit = false;       ///< the blast is over

 private:
  Sequence closeAfterBlast();
};

}  // namespace morva::game
