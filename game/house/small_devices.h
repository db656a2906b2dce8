#pragma once
// Two small door-like devices.
//
// SkjutplattaDoor: the sliding lock plate on the corridor side of the steel door. A shotgun
// hit (which sets `doorUnlocked`) or a crossbow bolt in its volume knocks it open: the steel
// door becomes an ordinary closed door and the lock goes.
//
// openSecretDoorTrigger: the study's secret door, left ajar by its button, swings fully open
// when the player walks up to it.

#include "engine/core/world.h"

namespace morva::game {

class SkjutplattaDoor : public Behaviour {
 public:
  MORVA_COMPONENT(SkjutplattaDoor)
  void declare(Declaration& d) override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  Sequence ljudlength();
  static constexpr float kGoneAfter = 1.0f;  ///< the lock goes once its sound has played

  bool doorUnlocked = false;       ///< set by a shotgun hit
  bool doorUnlockedArrow = false;  ///< a bolt has knocked it open
  Ref<Object> steelDoor, lockDel1, lockDel2;
  ClipAsset unlockLjud;

 private:
  void knockOpen();
};

class openSecretDoorTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(openSecretDoorTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> door, doorljud, doorTrigger;
};

}  // namespace morva::game
