/*
 * Reacts to bodies entering a trigger volume. The player's first entry runs one sequence that sets
 * flags on Morva and the player's hand, shuts the door, clears the planks and then switches on the
 * noise makers over 45 seconds. Morva's entry only clears her own prison flag. The three bools
 * remember what has been done, so the lamp and the door are not started twice.
 */
#include "game/enemy/camera_see.h"

#include "engine/anim/animation.h"
#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"
#include "game/house/prison_door.h"
#include "game/items/pick_up.h"

namespace morva::game {

namespace {

// The planks across the attic stairs, by the name each carries while it is still nailed up.
constexpr const char* kPlankNames[] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};

}  // namespace

void cameraSeeTrigger::declare(Declaration& d) {
  d.field("noiceObject1", noiceObject1);
  d.field("noiceObject2", noiceObject2);
  d.field("noiceObject3", noiceObject3);
  d.field("noiceObject4", noiceObject4);
  d.field("camSee", camSee);
  d.field("camActivated", camActivated);
  d.field("doorClosed", doorClosed);
  d.field("Morva", Morva);
  d.field("player", player);
  d.field("doorTrigger", doorTrigger);
  d.field("planka1", planka1);
  d.field("planka2", planka2);
  d.field("planka3", planka3);
  d.field("cameraAlarm", cameraAlarm);
  d.field("galler", galler);
  d.field("gallerColliders", gallerColliders);
  d.field("prisonDoor", prisonDoor);
  for (const char* name : kPlankNames) d.looksUp(name);
}

void cameraSeeTrigger::onTriggerEnter(Component& other) {
  if (other.object().compareTag("Player") && !camSee) startSequence(lockThePlayerIn());
  // The flag on the player's PickUp is left as it is; only her copy is cleared.
  if (isMorvasBody(other))
    useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) { m.playerInPrison = false; });
}

Sequence cameraSeeTrigger::lockThePlayerIn() {
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) {
    m.playerInPrison = true;
    // While this is set her trigger volume ignores him and turnToNearPlayer() does not turn her.
    m.playerHiding = true;
  });
  useComponent<PickUp>(player, [](PickUp& hand) { hand.playerInPrison = true; });
  setActive(doorTrigger, true);
  if (!camActivated) {
    camActivated = true;
    useComponent<camLampBlink>(cameraAlarm, [](camLampBlink& lamp) { lamp.startBlink = true; });
  }
  if (!doorClosed) {
    doorClosed = true;
    useComponent<Animation>(prisonDoor, [](Animation& a) { a.play("prisondoorClose"); });
    useComponent<prisonDoorOpenClose>(prisonDoor,
                                      [](prisonDoorOpenClose& door) { door.doorLocked = true; });
  }
  // Morva must be able to come down from the attic: the planks still nailed across its
  // stairs come off.
  const Ref<Object>* planks[] = {&planka1, &planka2, &planka3};
  // The name lookup decides, the reference acts: a plank no longer found under its nailed-up name
  // is left alone.
  for (int i = 0; i < 3; ++i)
    if (world().find(kPlankNames[i])) setActive(*planks[i], false);
  setActive(noiceObject1, true);
  // Set before the first wait, so that walking out and in again during the calls cannot start a
  // second sequence.
  camSee = true;

  co_await seconds(kCallEvery);
  setActive(noiceObject2, true);
  co_await seconds(kCallEvery);
  setActive(noiceObject3, true);
  co_await seconds(kCallEvery);
  setActive(noiceObject4, true);
  // The calls come at 0, 15, 30 and 45 s, and the lamp is silenced together with the last.
  useComponent<camLampBlink>(cameraAlarm, [](camLampBlink& lamp) { lamp.soundOff = true; });
}

}  // namespace morva::game
