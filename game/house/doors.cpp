#include "game/house/doors.h"

#include <cstring>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

namespace {

using Volume = DoorFamily::Volume;

// clang-format off
// open clip, close clip, locked clip, open tag, closed tag, move s, guard s,
// sounds (open, close, locked, unlock), moving flag, collider off, carves, practice,
// close ends guard, closes itself after, volume
const DoorFamily kInner{"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked",
    "innerdoorOpen", "innerdoorClosed", 1.0f, 1.0f,
    "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud",
    true, false, true, true, true, 0.0f, Volume::AnyCollider};
// Shuts itself 3 s after its open move and is locked again once shut; its rattle is longer.
// Its volume lets the player through as the inner doors do: it swings shut by itself, often
// right behind whoever followed Morva up.
const DoorFamily kAttic{"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked",
    "innerdoorOpen", "innerdoorLocked", 1.0f, 1.3f,
    "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud",
    true, false, true, true, true, 3.0f, Volume::AnyCollider};
const DoorFamily kSmall{"SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked",
    "smalldoorOpen", "smalldoorClosed", 1.0f, 1.0f,
    "doorOpen", "doorClose", "doorLockedLjud", nullptr,
    true, false, true, true, false, 0.0f, Volume::PlayerOnly};
const DoorFamily kWardrobe{"Garde1Open", "Garde1Close", nullptr,
    "garde1Open", "garde1Closed", 0.5f, 0.0f,
    "doorLjud", "doorLjud2", nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kKitchen1{"KitchenDoor1Open", "KitchenDoor1Close", nullptr,
    "kitchenDoor1Open", "kitchenDoor1Closed", 0.5f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kKitchen2{"KitchenDoor2Open", "KitchenDoor2Close", nullptr,
    "kitchenDoor2Open", "kitchenDoor2Closed", 0.5f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, false, false, false, 0.0f, Volume::None};
const DoorFamily kFridge{"KylOpen", "KylClose", nullptr,
    "kylOpen", "kylClosed", 0.5f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kGlassR{"VitrindoorHallOpen", "VitrindoorHallClose", nullptr,
    "vitrindoorRopen", "vitrindoorRclosed", 1.0f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kGlassL{"VitrindoorHallLOpen", "VitrindoorHallLClose", nullptr,
    "vitrindoorLopen", "vitrindoorLclosed", 1.0f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kGlassVRL{"VitrindoorVRLOpen", "VitrindoorVRLClose", nullptr,
    "vitrindoorVRLopen", "vitrindoorVRLclosed", 1.0f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kGlassVRR{"VitrindoorVRROpen", "VitrindoorVRRClose", nullptr,
    "vitrindoorVRRopen", "vitrindoorVRRclosed", 1.0f, 0.0f,
    "doorLjud", nullptr, nullptr, nullptr,
    false, true, true, false, false, 0.0f, Volume::None};
const DoorFamily kDrawer1{"Loda1Open", "Loda1Close", nullptr,
    "loda1Open", "loda1Closed", 0.5f, 0.0f,
    "LodaUt", "LodaIn", nullptr, nullptr,
    false, false, false, false, false, 0.0f, Volume::None};
const DoorFamily kDrawer2{"Loda2Open", "Loda2Close", nullptr,
    "loda2Open", "loda2Closed", 0.5f, 0.0f,
    "LodaUt", "LodaIn", nullptr, nullptr,
    false, false, false, false, false, 0.0f, Volume::None};
const DoorFamily kBootLid{"bakluckaOpen", "bakluckaClose", nullptr,
    "bakluckaOpen", "bakluckaClosed", 1.0f, 0.0f,
    "doorOpen", "doorClose", nullptr, nullptr,
    true, false, false, false, true, 0.0f, Volume::AnyCollider};
const DoorFamily kBonnet{"motorhuvOpen", "motorhuvClose", nullptr,
    "motorhuvOpen", "motorhuvClosed", 1.0f, 0.0f,
    "doorOpen", "doorClose", nullptr, nullptr,
    true, false, false, false, true, 0.0f, Volume::AnyCollider};
// clang-format on

struct NamedFamily {
  const char* typeName;
  const DoorFamily* family;
};
const NamedFamily kFamilies[] = {
    {"OpenCloseDoors", &kInner},
    {"OpenCloseDoorVind", &kAttic},
    {"OpenCloseSmallDoors", &kSmall},
    {"OpenCloseGarde1", &kWardrobe},
    {"OpenCloseKitchenDoor1", &kKitchen1},
    {"OpenCloseKitchenDoor2", &kKitchen2},
    {"OpenCloseKyl", &kFridge},
    {"openCloseVitrindoorR", &kGlassR},
    {"openCloseVitrindoorL", &kGlassL},
    {"openCloseVitrindoorVRL", &kGlassVRL},
    {"openCloseVitrindoorVRR", &kGlassVRR},
    {"OpenCloseLoda1", &kDrawer1},
    {"OpenCloseLoda2", &kDrawer2},
    {"openCloseBaklucka", &kBootLid},
    {"openCloseMotorhuv", &kBonnet},
};

bool sameName(const char* a, const char* b) {
  return a && b && std::strcmp(a, b) == 0;
}

}  // namespace

OpenCloseDoors::OpenCloseDoors() : DoorBehaviour(kInner) {}
OpenCloseDoorVind::OpenCloseDoorVind() : DoorBehaviour(kAttic) {}
OpenCloseSmallDoors::OpenCloseSmallDoors() : DoorBehaviour(kSmall) {}
OpenCloseGarde1::OpenCloseGarde1() : DoorBehaviour(kWardrobe) {}
OpenCloseKitchenDoor1::OpenCloseKitchenDoor1() : DoorBehaviour(kKitchen1) {}
OpenCloseKitchenDoor2::OpenCloseKitchenDoor2() : DoorBehaviour(kKitchen2) {}
OpenCloseKyl::OpenCloseKyl() : DoorBehaviour(kFridge) {}
openCloseVitrindoorR::openCloseVitrindoorR() : DoorBehaviour(kGlassR) {}
openCloseVitrindoorL::openCloseVitrindoorL() : DoorBehaviour(kGlassL) {}
openCloseVitrindoorVRL::openCloseVitrindoorVRL() : DoorBehaviour(kGlassVRL) {}
openCloseVitrindoorVRR::openCloseVitrindoorVRR() : DoorBehaviour(kGlassVRR) {}
OpenCloseLoda1::OpenCloseLoda1() : DoorBehaviour(kDrawer1) {}
OpenCloseLoda2::OpenCloseLoda2() : DoorBehaviour(kDrawer2) {}
openCloseBaklucka::openCloseBaklucka() : DoorBehaviour(kBootLid) {}
openCloseMotorhuv::openCloseMotorhuv() : DoorBehaviour(kBonnet) {}

const DoorFamily* doors::familyNamed(const std::string& typeName) {
  for (const NamedFamily& named : kFamilies)
    if (typeName == named.typeName) return named.family;
  return nullptr;
}

void registerDoorBehaviours(ComponentRegistry& registry) {
  registry.add<OpenCloseDoors>();
  registry.add<OpenCloseDoorVind>();
  registry.add<OpenCloseSmallDoors>();
  registry.add<OpenCloseGarde1>();
  registry.add<OpenCloseKitchenDoor1>();
  registry.add<OpenCloseKitchenDoor2>();
  registry.add<OpenCloseKyl>();
  registry.add<openCloseVitrindoorR>();
  registry.add<openCloseVitrindoorL>();
  registry.add<openCloseVitrindoorVRL>();
  registry.add<openCloseVitrindoorVRR>();
  registry.add<OpenCloseLoda1>();
  registry.add<OpenCloseLoda2>();
  registry.add<openCloseBaklucka>();
  registry.add<openCloseMotorhuv>();
}

// A family declares only what it has: the moving flag, the rattle guard, the obstacles and
// its sounds under their own names.
void DoorBehaviour::declare(Declaration& d) {
  d.field("DoorOpen", DoorOpen);
  if (family_.keepsMovingFlag) d.field("DoorMoving", DoorMoving);
  if (family_.lockedClip || family_.closeClearsLockedGuard) d.field("doorLocked", doorLocked);
  if (family_.carves) d.field("Innerdoor", Innerdoor);
  if (family_.practiceDropsObstacle) d.field("obs", obs);
  if (family_.openSoundField) d.field(family_.openSoundField, openSound);
  if (family_.closeSoundField && !sameName(family_.closeSoundField, family_.openSoundField))
    d.field(family_.closeSoundField, closeSound);
  if (family_.lockedSoundField) d.field(family_.lockedSoundField, lockedSound);
  if (family_.unlockSoundField) d.field(family_.unlockSoundField, unlockSound);
}

// On practice Morva is not in the house; the obstacle on the leaf is switched off so no door
// ever cuts the mesh there.
void DoorBehaviour::start() {
  if (!family_.practiceDropsObstacle) return;
  if (flow::readDifficulty(settings()) != flow::Difficulty::Practice) return;
  obs.reset(object().getComponent<NavMeshObstacle>());
  use(obs, [](NavMeshObstacle& o) { o.setEnabled(false); });
}

void DoorBehaviour::update() {
  if (!DoorOpen)
    watchWhileShut();
  else
    watchWhileOpen();
}

bool DoorBehaviour::playing(const char* clip) const {
  if (!clip) return false;
  auto* animation = object().getComponent<Animation>();
  return animation && animation->isPlaying(clip);
}

void DoorBehaviour::watchWhileShut() {
  if (playing(family_.openClip))
    startOpening();
  else if (playing(family_.lockedClip) && !doorLocked)
    rattle();
}

void DoorBehaviour::watchWhileOpen() {
  if (playing(family_.closeClip)) startClosing();
}

void DoorBehaviour::startOpening() {
  // Only a door still wearing its locked tag has just been unlocked as it opens.
  const bool unlocking = family_.unlockSoundField && object().tag() == "innerdoorLocked";
  playSound(unlocking ? unlockSound : openSound);
  DoorOpen = true;
  beginMove();
  setCarving(true);
  startSequence(timerDooropen());
}

void DoorBehaviour::startClosing() {
  const bool ownCloseSound =
      family_.closeSoundField && !sameName(family_.closeSoundField, family_.openSoundField);
  playSound(ownCloseSound ? closeSound : openSound);
  DoorOpen = false;
  beginMove();
  startSequence(timerDoorclosed());
}

void DoorBehaviour::rattle() {
  doorLocked = true;
  playSound(lockedSound);
  startSequence(timerDoorlocked());
}

void DoorBehaviour::beginMove() {
  DoorMoving = true;
  object().setTag("Untagged");
  if (family_.colliderOffWhileMoving) setOwnCollider(false);
}

void DoorBehaviour::endMove(const char* restingTag) {
  object().setTag(restingTag);
  DoorMoving = false;
  if (family_.colliderOffWhileMoving) setOwnCollider(true);
}

Sequence DoorBehaviour::timerDooropen() {
  co_await seconds(family_.moveSeconds);
  endMove(family_.openTag);
  if (family_.closesItselfAfter <= 0) co_return;
  co_await seconds(family_.closesItselfAfter);
  if (auto* animation = object().getComponent<Animation>()) animation->play(family_.closeClip);
}

Sequence DoorBehaviour::timerDoorclosed() {
  co_await seconds(family_.moveSeconds);
  setCarving(false);
  if (family_.closeClearsLockedGuard) doorLocked = false;
  endMove(family_.closedTag);
}

Sequence DoorBehaviour::timerDoorlocked() {
  co_await seconds(family_.lockedGuardSeconds);
  doorLocked = false;
}

void DoorBehaviour::setCarving(bool on) {
  if (!family_.carves) return;
  use(Innerdoor, [on](NavMeshObstacle& o) { o.setCarving(on); });
}

Collider* DoorBehaviour::ownCollider() const {
  for (const auto& c : object().components())
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger)
      return collider;
  return nullptr;
}

void DoorBehaviour::setOwnCollider(bool on) {
  if (Collider* collider = ownCollider()) collider->setEnabled(on);
}

void DoorBehaviour::playSound(const ClipAsset& clip) {
  if (clip.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

// --- the door's trigger volume

// A moving door swings through the player instead of shoving him; once it rests, whatever
// comes in again meets it. The player standing in the doorway when the door starts is let
// through too (he is already inside the volume, so no enter comes for him), which is why the
// rule also runs while he stays; a resting door never takes the pass back from someone still
// inside, so nobody is left stuck in a leaf.
void DoorBehaviour::onTriggerEnter(Component& other) {
  letThrough(other, false);
}

void DoorBehaviour::onTriggerStay(Component& other) {
  letThrough(other, true);
}

void DoorBehaviour::letThrough(Component& other, bool onlyWhileMoving) {
  if (family_.volume == Volume::None) return;
  const bool isPlayer = other.object().compareTag("Player");
  if (family_.volume == Volume::PlayerOnly && !isPlayer) return;
  if (onlyWhileMoving && !DoorMoving) return;
  auto* physics = world().service<PhysicsWorld>();
  Collider* door = ownCollider();
  if (!physics || !door || &other == door) return;
  if (DoorMoving) {
    if (isPlayer) physics->ignoreCollision(*door, other, true);
  } else {
    physics->ignoreCollision(*door, other, false);
  }
}

}  // namespace morva::game
