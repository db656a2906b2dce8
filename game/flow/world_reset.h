#pragma once
// The smaller restorers of the house: the inner doors, drawers and cupboards shut at the end
// of a day, and the player put back when he falls out of the house.

#include "engine/core/world.h"

namespace morva::game {

// Shuts every animated door of the house by playing its close clip; each door's own behaviour
// sees the clip and updates its state (a door already shut stays as it is).
class resetDay : public Behaviour {
 public:
  MORVA_COMPONENT(resetDay)
  void declare(Declaration& d) override;
  void resetDays();

  Ref<Object> door1, door2, door3, door4, door5, door6, door7, door8, door9, door10;
  Ref<Object> loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12;
  Ref<Object> kylDoor;
  Ref<Object> kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5, kitchenDoor6;
  Ref<Object> vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4;

 private:
  struct DoorClip {
    const char* field;
    Ref<Object> resetDay::*door;
    const char* clip;
  };
  static const DoorClip kDoors[];
};

// On the player: a volume tagged "resetfloor" lies below the house; falling into it brings
// him back to a safe point indoors, with the yard ambience swapped for the house's.
class playerResetFloor : public Behaviour {
 public:
  MORVA_COMPONENT(playerResetFloor)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> player;
  Ref<Object> playerResetPos;
  Ref<Object> Sound1;
  Ref<Object> Sound2;
};

// A volume that lets the bats fly the first time the player walks into it, once per load.
class resetFloorTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(resetFloorTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> bats;
  Ref<Object> triggerHolder;
};

}  // namespace morva::game
