#pragma once
// Morva's other senses: a sphere cast straight ahead of her (FoV), and the trigger volumes
// around her and in the garage that set her flags.
//
// FoV: a player standing in her path, however far, alerts her as the car's engine does; when
//   he leaves it the cast takes back its own alert, never the engine's.
// morvaSeePlayerTrigger: within her reach a player in the volume around her is seen.
// MorvaCloseSensor: the player walking into her while she is blinded by pepper wakes her up.
// morvaStandCarTrigger: she stands beside the car's driver door.

#include "engine/core/world.h"

namespace morva::game {

class EnemyAIMorva;

class FoV : public Behaviour {
 public:
  MORVA_COMPONENT(FoV)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  float radius = 5;                         ///< metres
  EnemyAIMorva* morvaController = nullptr;  ///< looked up on its own object at start
  bool playerInRange = false;
};

class morvaSeePlayerTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(morvaSeePlayerTrigger)
  void declare(Declaration& d) override;
  void onTriggerStay(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> morva;  ///< carries EnemyAIMorva

 private:
  void seeHimWhenNear(Component& other);
};

class MorvaCloseSensor : public Behaviour {
 public:
  MORVA_COMPONENT(MorvaCloseSensor)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> morva;     ///< carries EnemyAIMorva and her solid collider
  Ref<Object> morvaEye;  ///< carries EnemyEye
};

class morvaStandCarTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(morvaStandCarTrigger)
  void declare(Declaration& d) override;
  void onTriggerStay(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> morva;  ///< carries EnemyAIMorva
};

}  // namespace morva::game
