/*
 * Puts parts of the house and the player back in place, and sets the bats loose. The doors are
 * driven by one table, which serves both to declare the scene fields and to play the closing
 * clips. The two trigger behaviours each check the tag of what they touch first and ignore
 * everything else.
 */
#include "game/flow/world_reset.h"

#include "engine/anim/animation.h"
#include "game/ui/background_sound.h"

namespace morva::game {

// --- the doors shut at the end of a day, in this order

const resetDay::DoorClip resetDay::kDoors[] = {
    {"door1", &resetDay::door1, "InnerdoorClose"},
    {"door2", &resetDay::door2, "InnerdoorClose"},
    {"door3", &resetDay::door3, "InnerdoorClose"},
    {"door4", &resetDay::door4, "InnerdoorClose"},
    {"door5", &resetDay::door5, "SmallDoorClose"},
    {"door6", &resetDay::door6, "SmallDoorClose"},
    {"door10", &resetDay::door10, "SmallDoorClose"},
    {"door7", &resetDay::door7, "Garde1Close"},
    {"door8", &resetDay::door8, "Garde1Close"},
    {"door9", &resetDay::door9, "Garde1Close"},
    {"loda1", &resetDay::loda1, "Loda1Close"},
    {"loda2", &resetDay::loda2, "Loda1Close"},
    {"loda11", &resetDay::loda11, "Loda1Close"},
    {"loda12", &resetDay::loda12, "Loda1Close"},
    {"loda3", &resetDay::loda3, "Loda2Close"},
    {"loda4", &resetDay::loda4, "Loda2Close"},
    {"loda5", &resetDay::loda5, "Loda2Close"},
    {"loda6", &resetDay::loda6, "Loda2Close"},
    {"loda7", &resetDay::loda7, "Loda2Close"},
    {"loda8", &resetDay::loda8, "Loda2Close"},
    {"loda9", &resetDay::loda9, "Loda2Close"},
    {"loda10", &resetDay::loda10, "Loda2Close"},
    {"kylDoor", &resetDay::kylDoor, "KylClose"},
    {"kitchenDoor1", &resetDay::kitchenDoor1, "KitchenDoor1Close"},
    {"kitchenDoor2", &resetDay::kitchenDoor2, "KitchenDoor1Close"},
    {"kitchenDoor3", &resetDay::kitchenDoor3, "KitchenDoor1Close"},
    {"kitchenDoor4", &resetDay::kitchenDoor4, "KitchenDoor1Close"},
    {"kitchenDoor5", &resetDay::kitchenDoor5, "KitchenDoor2Close"},
    {"kitchenDoor6", &resetDay::kitchenDoor6, "KitchenDoor2Close"},
    {"vitrinDoor1", &resetDay::vitrinDoor1, "VitrindoorVRLClose"},
    {"vitrinDoor2", &resetDay::vitrinDoor2, "VitrindoorVRRClose"},
    {"vitrinDoor3", &resetDay::vitrinDoor3, "VitrindoorHallLClose"},
    {"vitrinDoor4", &resetDay::vitrinDoor4, "VitrindoorHallClose"},
};

void resetDay::declare(Declaration& d) {
  // Field names and closing clips come from the same rows, so a door added to the table is both
  // filled in from the scene and shut. A door added only to the class gets neither.
  for (const DoorClip& door : kDoors) d.field(door.field, this->*door.door);
  d.operation("resetDays", [this] { resetDays(); });
}

void resetDay::resetDays() {
  // The member pointer in the row picks this object's own reference: the door7 row plays
  // "Garde1Close" on whatever the scene put in door7. The clips are all started in the same call,
  // with no waiting between them.
  for (const DoorClip& door : kDoors)
    useComponent<Animation>(this->*door.door, [&door](Animation& a) { a.play(door.clip); });
}

// --- the floor under the house

void playerResetFloor::declare(Declaration& d) {
  d.field("player", player);
  d.field("playerResetPos", playerResetPos);
  d.field("Sound1", Sound1);
  d.field("Sound2", Sound2);
}

void playerResetFloor::onTriggerEnter(Component& other) {
  // The tag is that of the volume touched, not of the player who carries this behaviour.
  if (other.tag() != "resetfloor") return;
  // The move needs both the player and the target point, hence the nesting. The sound change below
  // does not depend on it. Only the position is set, so he keeps the way he was facing.
  use(player, [&](Object& p) {
    use(playerResetPos, [&](Object& to) { p.transform().setPosition(to.transform().position()); });
  });
  // Only flags are raised here, one to fade Sound1 down and one to fade Sound2 up; no volume is
  // set directly.
  useComponent<backgroundSound>(Sound1, [](backgroundSound& s) { s.fadeDown = true; });
  useComponent<backgroundSound>(Sound2, [](backgroundSound& s) { s.fadeUp = true; });
}

// --- the bats' one-shot volume

void resetFloorTrigger::declare(Declaration& d) {
  d.field("bats", bats);
  d.field("triggerHolder", triggerHolder);
}

void resetFloorTrigger::onTriggerEnter(Component& other) {
  if (other.tag() != "Player") return;
  setActive(bats, true);
  // Destroying the holder is what makes this happen once. It goes at the end of the frame, so
  // another entry before then would only repeat these two steps.
  use(triggerHolder, [this](Object& t) { world().destroy(&t); });
}

}  // namespace morva::game
