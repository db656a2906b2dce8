// Morva's door ray: 3 m straight ahead from "doorRay". A closed door she stops at and opens;
// a locked one she rattles, stands at and at last opens or gives up on; a wardrobe she opens
// only when the player she hunts may be hiding in it. The door's own behaviour notices the clip
// she starts and does the rest.

#include <string_view>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "game/common/look_ray.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

namespace {

constexpr float kDoorRayLength = 3.0f;
constexpr float kOpenClosedAfter = 2.0f;  // a closed door opens after she stood at it this long
constexpr float kRattleUntil = 2.0f;      // she rattles a locked door this long
constexpr float kLockedOpenFrom = 4.0f;   // and opens it (or walks on) from then
constexpr float kGiveUpAfter = 10.0f;     // and at last gives up on it

enum class DoorKind { Closed, Locked, Wardrobe, Nothing };

struct DoorRow {
  const char* tag;
  DoorKind kind;
  const char* openClip;      // played on the door to open it; none: she cannot open it
  const char* rattleClip;    // played on a locked door while she rattles it
  bool ignoreAfterGivingUp;  // giving up, she overlooks locked doors until she sees none
};

// clang-format off
constexpr DoorRow kDoorRows[] = {
    {"innerdoorClosed", DoorKind::Closed,   "InnerdoorOpen", nullptr,           false},
    {"smalldoorClosed", DoorKind::Closed,   "SmallDoorOpen", nullptr,           false},
    {"innerdoorLocked", DoorKind::Locked,   "InnerdoorOpen", "InnerdoorLocked", true},
    {"steeldoorLocked", DoorKind::Locked,   nullptr,         "InnerdoorLocked", true},
    {"bastudoorLocked", DoorKind::Locked,   nullptr,         nullptr,           false},
    {"garde1Closed",    DoorKind::Wardrobe, "Garde1Open",    nullptr,           false},
    {"Untagged",        DoorKind::Nothing,  nullptr,         nullptr,           false},
};
// clang-format on

const DoorRow* rowFor(std::string_view tag) {
  for (const DoorRow& row : kDoorRows)
    if (tag == row.tag) return &row;
  return nullptr;
}

void playOn(Object& door, const char* clip) {
  if (!clip) return;
  if (auto* animation = door.getComponent<Animation>()) animation->play(clip);
}

}  // namespace

// Nothing to open ahead (or the door she opened is swinging): she is done with doors. The
// timer starts again too, so the next locked door is rattled before it is opened. A door that
// stopped her and is out of her way before she opened it (the player opened it, or she turned
// from it) sends her on, or she would stand there until her safety timer.
void EnemyAIMorva::clearDoorFlags() {
  bool heldByADoor = morvaSeeDoor || morvaSeeLockedDoor;
  morvaSeeDoor = morvaSeeLockedDoor = stopSeeLockedDoor = false;
  seeClosedDoorTimer = 0;
  doorTagAhead_.clear();
  bool heldByAnythingElse =
      startTimerSearch || droppingBeartrap || morvaLookUnderBed || playerGetCaught || hitByPepper;
  if (heldByADoor && !heldByAnythingElse) resumeAfterDoor();
  if (agentMoving(navComponent)) crossFadeTo(body(), kWalkClip);
}

// She walks on at the speed of what she was doing.
void EnemyAIMorva::resumeAfterDoor() {
  bool hunting = morvaIsFollow;
  setAgentSpeed(navComponent, hunting ? morvasVarSpeed : kPatrolSpeed);
  walkOrIdle(body(), navComponent);
  setClipSpeed(body(), kWalkClip, hunting ? morvasAnimSpeed : kPatrolClipSpeed);
}

void EnemyAIMorva::lookForDoors() {
  Object* door = lookAlong(doorRay, kDoorRayLength);
  if (knockedOut()) return;
  if (!door) {
    clearDoorFlags();
    return;
  }
  const DoorRow* row = rowFor(door->tag());
  if (!row) {
    // An open door or anything else she has no business with: a door she stood at has been
    // opened under her nose.
    if (morvaSeeDoor || morvaSeeLockedDoor) clearDoorFlags();
    return;
  }
  // Each door, and each new state of it (the barred sauna door that gives), is counted anew.
  if (door->tag() != doorTagAhead_) {
    doorTagAhead_ = door->tag();
    seeClosedDoorTimer = 0;
  }
  const float dt = stepTime();
  bool provoked = playerHaveTeddy || playerStartCar;
  bool standing = !agentMoving(navComponent);
  // Unless she sees him, she stops at the door; provoked or alerted she only stands idle.
  auto stopUnlessSeeing = [&] {
    if (seePlayer) return;
    if (provoked)
      crossFadeTo(body(), kIdleClip);
    else
      setAgentSpeed(navComponent, 0);
  };

  switch (row->kind) {
    case DoorKind::Nothing:
      clearDoorFlags();
      return;

    case DoorKind::Closed:
      morvaSeeDoor = true;
      stopUnlessSeeing();
      seeClosedDoorTimer += dt;
      if (standing) crossFadeTo(body(), kIdleClip);
      if (seeClosedDoorTimer >= kOpenClosedAfter) {
        playOn(*door, row->openClip);
        resumeAfterDoor();
        seeClosedDoorTimer = 0;
      }
      return;

    case DoorKind::Locked:
      if (stopSeeLockedDoor) return;
      morvaSeeLockedDoor = true;
      seeClosedDoorTimer += dt;
      if (row->rattleClip || row->openClip) {
        stopUnlessSeeing();
      } else if (!seePlayer) {  // the barred sauna door
        crossFadeTo(body(), kIdleClip);
        setAgentSpeed(navComponent, 0);
      }
      if (standing) {
        crossFadeTo(body(), kIdleClip);
        if (row->rattleClip || row->openClip) setAgentSpeed(navComponent, 0);
      }
      if (seeClosedDoorTimer <= kRattleUntil) playOn(*door, row->rattleClip);
      if (seeClosedDoorTimer >= kLockedOpenFrom) {
        playOn(*door, row->openClip);
        resumeAfterDoor();
      }
      if (seeClosedDoorTimer >= kGiveUpAfter) {
        morvaSeeLockedDoor = false;
        seeClosedDoorTimer = 0;
        if (row->ignoreAfterGivingUp) stopSeeLockedDoor = true;
        morvaHearObject = false;
        drawNumber();
        newNav();
      }
      return;

    case DoorKind::Wardrobe:
      morvaSeeDoor = true;
      if (!morvaIsFollow) return;
      if (seePlayer) {
        seePlayerTimer = false;
        timerSee = 0;
        safeTimer = 0;
        return;
      }
      if (playerHiding) {
        setAgentSpeed(navComponent, 0);
        seeClosedDoorTimer += dt;
        if (standing) crossFadeTo(body(), kIdleClip);
        if (seeClosedDoorTimer >= kOpenClosedAfter) {
          playOn(*door, row->openClip);
          resumeAfterDoor();
          seeClosedDoorTimer = 0;
        }
      }
      seePlayerTimer = true;
      return;
  }
}

}  // namespace morva::game
