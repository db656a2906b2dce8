#pragma once
// The doors, drawers, cupboards, cabinets and car lids the player and Morva work by hand.
//
// Nobody moves a door directly: the door ray, Morva's own ray and item use only start one of
// its named clips, and the door's behaviour notices the clip playing. It then plays the sound,
// tags itself "Untagged" while it moves (so every ray takes a moving door for a wall), lets its
// navigation obstacle cut Morva's mesh while it stands open, and writes its new state tag when
// a short timer ends. A door's tag is its state and the only record of it.
//
// Every family works the same way and differs only in its row of `DoorFamily`: which clips it
// answers to, which tags it rests at, how long a move takes, whether its collider steps aside
// while it moves, whether it carves, and how its trigger volume treats the player. Each family
// is a thin named class over `DoorBehaviour` that gives its row and the names its scene fields
// carry.

#include "engine/core/world.h"

namespace morva {
class NavMeshObstacle;
class Collider;
}  // namespace morva

namespace morva::game {

// One family of doors.
struct DoorFamily {
  // The clips the family answers to; no locked clip: the family cannot be locked.
  const char* openClip;
  const char* closeClip;
  const char* lockedClip;
  // The tags it rests at once a move has ended.
  const char* openTag;
  const char* closedTag;
  float moveSeconds;         ///< from the clip's start to the new tag
  float lockedGuardSeconds;  ///< the rattle's sound does not repeat sooner
  // The scene's names of the four sounds (none: the family has no such sound); a close sound
  // without a name of its own is the open sound.
  const char* openSoundField;
  const char* closeSoundField;
  const char* lockedSoundField;
  const char* unlockSoundField;  ///< played instead of the open sound when a locked door opens
  bool keepsMovingFlag;          ///< the scene sees `DoorMoving`
  bool colliderOffWhileMoving;   ///< the leaf's own collider is off until the move ends
  bool carves;                   ///< `Innerdoor` cuts her mesh while the door stands open
  bool practiceDropsObstacle;    ///< on practice the leaf's obstacle is switched off for good
  bool closeClearsLockedGuard;   ///< the close timer ends the rattle guard too
  float closesItselfAfter;       ///< seconds after the open move; 0: stays open
  enum class Volume { None, AnyCollider, PlayerOnly } volume;
};

class DoorBehaviour : public Behaviour {
 public:
  explicit DoorBehaviour(const DoorFamily& family) : family_(family) {}
  void declare(Declaration& d) override;
  void start() override;
  void update() override;
  void onTriggerEnter(Component& other) override;
  void onTriggerStay(Component& other) override;

  const DoorFamily& family() const { return family_; }

  bool DoorOpen = false;
  bool DoorMoving = false;
  bool doorLocked = false;         ///< the rattle's sound is guarded
  Ref<NavMeshObstacle> Innerdoor;  ///< carves while the door stands open
  Ref<NavMeshObstacle> obs;        ///< the leaf's own obstacle, switched off on practice
  ClipAsset openSound, closeSound, lockedSound, unlockSound;

 private:
  bool playing(const char* clip) const;
  void watchWhileShut();
  void watchWhileOpen();
  void startOpening();
  void startClosing();
  void rattle();
  void beginMove();
  void endMove(const char* restingTag);
  void setCarving(bool on);
  void setOwnCollider(bool on);
  Collider* ownCollider() const;
  void playSound(const ClipAsset& clip);
  void letThrough(Component& other, bool onlyWhileMoving);

  Sequence timerDooropen();
  Sequence timerDoorclosed();
  Sequence timerDoorlocked();

  const DoorFamily& family_;
};

// Inner doors, the sauna, steel, back and playhouse doors and the outhouse.
class OpenCloseDoors : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseDoors)
  OpenCloseDoors();
};
// The attic door: only Morva opens it; it swings shut and locks itself behind her.
class OpenCloseDoorVind : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseDoorVind)
  OpenCloseDoorVind();
};
// Doors one passes only crouched.
class OpenCloseSmallDoors : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseSmallDoors)
  OpenCloseSmallDoors();
};
class OpenCloseGarde1 : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseGarde1)
  OpenCloseGarde1();
};
class OpenCloseKitchenDoor1 : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseKitchenDoor1)
  OpenCloseKitchenDoor1();
};
class OpenCloseKitchenDoor2 : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseKitchenDoor2)
  OpenCloseKitchenDoor2();
};
class OpenCloseKyl : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseKyl)
  OpenCloseKyl();
};
class openCloseVitrindoorR : public DoorBehaviour {
 public:
  MORVA_COMPONENT(openCloseVitrindoorR)
  openCloseVitrindoorR();
};
class openCloseVitrindoorL : public DoorBehaviour {
 public:
  MORVA_COMPONENT(openCloseVitrindoorL)
  openCloseVitrindoorL();
};
class openCloseVitrindoorVRL : public DoorBehaviour {
 public:
  MORVA_COMPONENT(openCloseVitrindoorVRL)
  openCloseVitrindoorVRL();
};
class openCloseVitrindoorVRR : public DoorBehaviour {
 public:
  MORVA_COMPONENT(openCloseVitrindoorVRR)
  openCloseVitrindoorVRR();
};
class OpenCloseLoda1 : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseLoda1)
  OpenCloseLoda1();
};
class OpenCloseLoda2 : public DoorBehaviour {
 public:
  MORVA_COMPONENT(OpenCloseLoda2)
  OpenCloseLoda2();
};
class openCloseBaklucka : public DoorBehaviour {
 public:
  MORVA_COMPONENT(openCloseBaklucka)
  openCloseBaklucka();
};
class openCloseMotorhuv : public DoorBehaviour {
 public:
  MORVA_COMPONENT(openCloseMotorhuv)
  openCloseMotorhuv();
};

namespace doors {
// The families' rows, by the behaviour's scene name (tests and tools).
const DoorFamily* familyNamed(const std::string& typeName);
}  // namespace doors

void registerDoorBehaviours(ComponentRegistry& registry);

}  // namespace morva::game
