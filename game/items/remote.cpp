/*
 * A press is decided by what another component holds: the volume round the lock keeps a flag of
 * the player's presence, and the press reads it to choose between unlocking and the hint. The hint
 * is shown here but hidden by remoteTextScript, whose timer the press starts. Once doorUnlocked is
 * set, a press only clicks.
 */
#include "game/items/remote.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/sound_effects.h"

namespace morva::game {

namespace {
const Color kGreen{0, 1, 0, 1};
}  // namespace

// --- UseRemote

void UseRemote::declare(Declaration& d) {
  declareButton(d);
  d.field("doorLock", doorLock);
  d.field("lamp", lamp);
  d.field("doorLockCollider", doorLockCollider);
  d.field("lockSound", lockSound);
  d.field("door", door);
  d.field("doorLockOpen", doorLockOpen);
  d.field("doorLockClosed", doorLockClosed);
  d.field("soundHolder", soundHolder);
  d.field("needToGetCloserText", needToGetCloserText);
  d.field("remoteTextHolder", remoteTextHolder);
  d.field("doorUnlocked", doorUnlocked);
}

void UseRemote::TaskOnClick() {
  if (!doorUnlocked) {
    if (playerNearLock())
      unlock();
    else
      askToComeCloser();
  }
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.clickRemote(); });
}

bool UseRemote::playerNearLock() const {
  // Stays false if the lock's component is not reached, so the press then asks the player to come
  // closer.
  bool near = false;
  useComponent<remoteLocktrigger>(doorLock,
                                  [&](remoteLocktrigger& lock) { near = lock.playerNearDoorLock; });
  return near;
}

void UseRemote::askToComeCloser() {
  setActive(needToGetCloserText, true);
  useComponent<remoteTextScript>(remoteTextHolder, [](remoteTextScript& text) {
    // Back to zero on each such press, so a second one two seconds into the hint keeps it up for
    // three more.
    text.textTimer = 0;
    text.textTimerOnOff = true;
  });
}

// The door becomes an ordinary small door; the lock shows open and its lamp turns green.
void UseRemote::unlock() {
  doorUnlocked = true;
  use(door, [](Object& d) { d.setTag(kOpenDoorTag); });
  setActive(doorLockOpen, true);
  setActive(doorLockClosed, false);
  use(doorLockCollider, [](Collider& c) { c.setEnabled(false); });
  setActive(lockSound, true);
  use(lamp, [](MeshRenderer& r) {
    if (Material* m = r.material(0)) m->setColor("_Color", kGreen);
  });
}

// --- remoteLocktrigger

void remoteLocktrigger::declare(Declaration& d) {
  d.field("playerNearDoorLock", playerNearDoorLock);
}

void remoteLocktrigger::onTriggerEnter(Component& other) {
  // Holds from enter to exit, so a press at any moment can read it; other tags leave it alone.
  if (other.object().compareTag("Player")) playerNearDoorLock = true;
}

void remoteLocktrigger::onTriggerExit(Component& other) {
  if (other.object().compareTag("Player")) playerNearDoorLock = false;
}

// --- remoteTextScript

void remoteTextScript::declare(Declaration& d) {
  d.field("needToGetCloserText", needToGetCloserText);
  d.field("textTimerOnOff", textTimerOnOff);
  d.field("textTimer", textTimer);
}

void remoteTextScript::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  // At exactly three seconds the hint still shows; the first frame past that hides it and readies
  // the timer.
  if (textTimer <= kTextSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  setActive(needToGetCloserText, false);
}

}  // namespace morva::game
