#pragma once
// The security camera over the cellar cell. The first time it sees the player walk into the
// cell it shuts and locks the cell door on him, starts its lamp blinking and calls Morva: four
// noise makers in the cellar are switched on one after the other, 15 s apart, each dropping to
// the floor where she hears it. Morva walking into the cell ends her "player in the cell".

#include "engine/core/world.h"

namespace morva::game {

class cameraSeeTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(cameraSeeTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Sequence lockThePlayerIn();

  static constexpr float kCallEvery = 15.0f;  ///< seconds between the noise makers

  Ref<Object> noiceObject1, noiceObject2, noiceObject3, noiceObject4;
  bool camSee = false;                    ///< the cell has been locked on the player once
  bool camActivated = false;              ///< the lamp has been started
  bool doorClosed = false;                ///< the cell door has been shut
  Ref<Object> Morva;                      ///< carries EnemyAIMorva
  Ref<Object> player;                     ///< carries the player's PickUp
  Ref<Object> doorTrigger;                ///< Morva's volume in front of the cell door
  Ref<Object> planka1, planka2, planka3;  ///< the attic stairs' planks
  Ref<Object> cameraAlarm;                ///< carries camLampBlink
  Ref<Object> galler, gallerColliders;
  Ref<Object> prisonDoor;  ///< carries prisonDoorOpenClose and the door's clips
};

}  // namespace morva::game
