/*
 * Opens two door-like devices by playing clips on linked parts and then removing what set them
 * off. The lock plate can be reached by a flag polled in update or by a bolt entering its volume,
 * and both ways meet in knockOpen; the secret door opens directly on the player's entry.
 */
#include "game/house/small_devices.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"

namespace morva::game {

void SkjutplattaDoor::declare(Declaration& d) {
  d.field("doorUnlocked", doorUnlocked);
  d.field("doorUnlockedArrow", doorUnlockedArrow);
  d.field("steelDoor", steelDoor);
  d.field("lockDel1", lockDel1);
  d.field("lockDel2", lockDel2);
  d.field("unlockLjud", unlockLjud);
}

void SkjutplattaDoor::update() {
  if (!doorUnlocked) return;
  doorUnlocked = false;
  knockOpen();
}

void SkjutplattaDoor::onTriggerEnter(Component& other) {
  // The object lives on for a second after opening, so the flag keeps another bolt from knocking
  // it open again.
  if (!other.object().compareTag("arrow") || doorUnlockedArrow) return;
  doorUnlockedArrow = true;
  knockOpen();
}

void SkjutplattaDoor::knockOpen() {
  // The door changes its tag at once, while the lock parts are still moving.
  use(steelDoor, [](Object& door) { door.setTag("innerdoorClosed"); });
  useComponent<Animation>(lockDel1, [](Animation& a) { a.play("skjutPlatta"); });
  useComponent<Animation>(lockDel2, [](Animation& a) { a.play("skjutPlattaDel1"); });
  if (!unlockLjud.empty())
    if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(unlockLjud);
  // Started with or without a sound, so a lock with no clip is removed after the same delay.
  startSequence(ljudlength());
}

// The object's own sound has to finish before it goes; the clips play on the parts around it.
Sequence SkjutplattaDoor::ljudlength() {
  co_await seconds(kGoneAfter);
  world().destroy(&object());
}

void openSecretDoorTrigger::declare(Declaration& d) {
  d.field("door", door);
  d.field("doorljud", doorljud);
  d.field("doorTrigger", doorTrigger);
}

void openSecretDoorTrigger::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Player")) return;
  useComponent<Animation>(door, [](Animation& a) { a.play("SecretDoorOpen"); });
  setActive(doorljud, true);
  // Keeps the door from being opened again, provided doorTrigger links the object that carries
  // this volume.
  use(doorTrigger, [this](Object& trigger) { world().destroy(&trigger); });
}

}  // namespace morva::game
