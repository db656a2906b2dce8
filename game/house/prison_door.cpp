/*
 * Runs the cell door from its animation clips: whoever plays the open or close clip, update
 * notices it, plays the sound and starts a timed sequence that sets the tags, pins and triggers
 * once the swing is over. Trigger events let Morva start the open clip and let the player pass
 * through the door while it swings. When both pin flags are set, the clips are no longer watched
 * and a last sequence drops the door and destroys it. A second, small behaviour tells Morva when
 * the player is inside a hiding volume.
 */
#include "game/house/prison_door.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

namespace {

// Scene names of the pins. The code finds the pins by these names, not through the sprint1 and
// sprint2 references.
constexpr const char* kPin1 = "Sprint1";
constexpr const char* kPin2 = "Sprint2";

Collider* solidColliderOf(const Object& o) {
  // Trigger colliders are passed over because they block nothing; the first solid one found is the
  // door's body. Null when there is none, and letThrough then does nothing.
  for (const auto& c : o.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger)
      return collider;
  return nullptr;
}

}  // namespace

void prisonDoorOpenClose::declare(Declaration& d) {
  // Names differ by case alone here: DoorOpen is the state, doorOpen below is the sound clip.
  d.field("DoorOpen", DoorOpen);
  d.field("DoorMoving", DoorMoving);
  d.field("doorLocked", doorLocked);
  d.field("sprint1Bort", sprint1Bort);
  d.field("sprint2Bort", sprint2Bort);
  d.field("doorFree", doorFree);
  d.field("doorOpenAgain", doorOpenAgain);
  d.field("doorOpen", doorOpen);
  d.field("doorClose", doorClose);
  d.field("doorLockedLjud", doorLockedLjud);
  d.field("sprint1", sprint1);
  d.field("sprint2", sprint2);
  d.field("sparcle1", sparcle1);
  d.field("sparcle2", sparcle2);
  d.field("galler", galler);
  d.field("gallerColliders", gallerColliders);
  d.field("doorTrigger", doorTrigger);
  d.field("camSeeTrigger", camSeeTrigger);
  d.field("camSound", camSound);
  d.field("bottomCollider", bottomCollider);
  d.field("morva", morva);
  d.looksUp(kPin1);
  d.looksUp(kPin2);
}

void prisonDoorOpenClose::update() {
  if (!(sprint1Bort && sprint2Bort)) watchClips();
  // doorFree is set before the sequence starts and is not cleared here, so the door falls once
  // however many frames both pins are out.
  if (sprint1Bort && sprint2Bort && !doorFree) {
    doorFree = true;
    startSequence(doorLoose());
  }
}

bool prisonDoorOpenClose::playing(const char* clip) const {
  // Without an Animation every clip counts as not playing.
  auto* animation = object().getComponent<Animation>();
  return animation && animation->isPlaying(clip);
}

void prisonDoorOpenClose::watchClips() {
  // The state flips on the first frame the clip is seen, so the sound and the sequence start once
  // per swing although the clip plays on for many frames.
  if (!DoorOpen && playing("prisondoorOpen")) {
    playSound(doorOpen);
    DoorOpen = true;
    DoorMoving = true;
    // While it swings the door loses its tag; timerDoorclosed gives it back only after a shutting.
    object().setTag("Untagged");
    startSequence(timerDooropen());
  } else if (DoorOpen && playing("prisondoorClose")) {
    playSound(doorClose);
    DoorOpen = false;
    DoorMoving = true;
    object().setTag("Untagged");
    startSequence(timerDoorclosed());
  } else if (!playing("prisondoorOpen") && !playing("prisondoorClose")) {
    DoorMoving = false;
  }
}

void prisonDoorOpenClose::playSound(const ClipAsset& clip) {
  if (clip.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

// A pin that has been worked out and taken is gone from the scene.
Object* prisonDoorOpenClose::pinStillThere(const char* name) const {
  return world().find(name);
}

void prisonDoorOpenClose::showSparklesOfPinsLeft(bool on) {
  if (pinStillThere(kPin1)) setActive(sparcle1, on);
  if (pinStillThere(kPin2)) setActive(sparcle2, on);
}

// Open, the pins face the corridor: they cannot be worked and do not glint.
Sequence prisonDoorOpenClose::timerDooropen() {
  co_await seconds(kMoveSeconds);
  DoorMoving = false;
  // The pins are looked up after the wait, so one taken during the swing is skipped.
  for (const char* name : {kPin1, kPin2})
    if (Object* pin = pinStillThere(name)) pin->setTag("Untagged");
  showSparklesOfPinsLeft(false);
}

// Shut, the pins can be worked from inside; after a while they glint to show it.
Sequence prisonDoorOpenClose::timerDoorclosed() {
  co_await seconds(kMoveSeconds);
  object().setTag("prisondoorlocked");
  setActive(doorTrigger, true);
  if (Object* pin = pinStillThere(kPin1)) pin->setTag("sprint1");
  if (Object* pin = pinStillThere(kPin2)) pin->setTag("sprint2");
  doorLocked = false;
  DoorMoving = false;
  // Each shutting lets Morva open the door once more.
  doorOpenAgain = false;
  co_await seconds(kSparklesAgainAfter);
  // 31 s after the shutting began the door may have been opened or freed. Both replace this tag
  // with "Untagged", so the glint is left out then.
  if (object().compareTag("prisondoorlocked")) showSparklesOfPinsLeft(true);
}

// The bars become one wall again, the door drops out of its hinges and is gone a while later.
Sequence prisonDoorOpenClose::doorLoose() {
  useComponent<Collider>(galler, [](Collider& c) { c.setEnabled(true); });
  setActive(gallerColliders, false);
  setActive(camSeeTrigger, false);
  co_await seconds(kFallFreeAfter);
  setActive(doorTrigger, false);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.playerInPrison = false; });
  // The shape is made convex before the body is released, so it is already convex when physics
  // begins to move the door.
  if (auto* mesh = object().getComponent<MeshCollider>()) mesh->setConvex(true);
  if (auto* body = object().getComponent<Rigidbody>()) body->setKinematic(false);
  object().setTag("Untagged");
  if (world().find("Kameralampa"))
    useComponent<camLampBlink>(camSound, [](camLampBlink& lamp) { lamp.soundOff = true; });
  co_await seconds(kGoneAfter);
  // The door goes 2 + 15 = 17 s after the second pin. Nothing may follow this line that still
  // needs the object.
  world().destroy(&object());
}

// --- the door's trigger volume

void prisonDoorOpenClose::onTriggerEnter(Component& other) {
  letMorvaIn(other);
  letThrough(other, false);
}

void prisonDoorOpenClose::onTriggerStay(Component& other) {
  letThrough(other, true);
}

// She opens the cell when she is after the player, once a shutting.
void prisonDoorOpenClose::letMorvaIn(Component& other) {
  if (!other.object().compareTag("morva")) return;
  // doorOpenAgain is set below and cleared by timerDoorclosed 1 s after a shutting begins, which
  // gives her one opening each time.
  if (doorFree || doorOpenAgain) return;
  bool comingForHim = false;
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) {
    comingForHim = m.seePlayer || m.morvaIsFollow || m.morvaHearObject;
  });
  if (!comingForHim) return;
  doorOpenAgain = true;
  // Only the clip is started here; watchClips sees it and does the sound, the state and the timer.
  if (auto* animation = object().getComponent<Animation>()) animation->play("prisondoorOpen");
  // Off until timerDoorclosed switches it on again.
  setActive(doorTrigger, false);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.playerInPrison = false; });
  setActive(camSeeTrigger, false);
}

// As the inner doors: a moving door swings through the player, a resting one stops what
// comes in again.
void prisonDoorOpenClose::letThrough(Component& other, bool onlyWhileMoving) {
  // A stay event only matters for a player already in the volume when the door starts to swing.
  // Once it rests, his pair stays ignored until he enters anew, so the door does not turn solid
  // around him.
  if (onlyWhileMoving && !DoorMoving) return;
  auto* physics = world().service<PhysicsWorld>();
  Collider* door = solidColliderOf(object());
  if (!physics || !door || &other == door) return;
  if (DoorMoving) {
    if (other.object().compareTag("Player")) physics->ignoreCollision(*door, other, true);
  } else {
    physics->ignoreCollision(*door, other, false);
  }
}

// --- the hiding volume

void closePrisonDoorSimple::declare(Declaration& d) {
  d.field("morva", morva);
}

void closePrisonDoorSimple::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Player")) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.playerHiding = true; });
}

void closePrisonDoorSimple::onTriggerExit(Component& other) {
  if (!other.object().compareTag("Player")) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.playerHiding = false; });
}

}  // namespace morva::game
