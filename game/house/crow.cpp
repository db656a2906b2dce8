/*
 * Plays the crow's three reactions: feeding, pecking and being startled by a bolt. Other code asks
 * for one by raising a flag on CrowControl, as crowArrowShot does with shootInBur; update() polls
 * the flags and starts the matching sequence. A second flag for each reaction keeps it from
 * starting again on the next frame, and the sequence clears both when it is done.
 */
#include "game/house/crow.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace morva::game {

// --- CrowControl

void CrowControl::declare(Declaration& d) {
  d.field("CrowBur", CrowBur);
  d.field("CrowFlyAnim", CrowFlyAnim);
  d.field("CrowFlyEat", CrowFlyEat);
  d.field("CrowFlyBack", CrowFlyBack);
  d.field("CrowEat", CrowEat);
  d.field("BurDoor", BurDoor);
  d.field("Seed", Seed);
  d.field("seedPlate", seedPlate);
  d.field("crowGone", crowGone);
  d.field("burdoorIsOpen", burdoorIsOpen);
  d.field("CrowAnimHolder", CrowAnimHolder);
  d.field("CrowStartEat", CrowStartEat);
  d.field("isFlying", isFlying);
  d.field("isAttacking", isAttacking);
  d.field("playerSteal", playerSteal);
  d.field("shootInBur", shootInBur);
  d.field("crowGetShoot", crowGetShoot);
  d.field("crowNotShotAgain", crowNotShotAgain);
  d.field("MorvaHear", MorvaHear);
  d.field("MorvaHearSP", MorvaHearSP);
  d.field("crowShootLjud", crowShootLjud);
}

// isFlying holds back the other two reactions but does not drop them: a request raised during the
// feeding flight stays set and is served once the crow is home. Feeding is tested first, so it
// wins when seed and a theft come in the same frame.
void CrowControl::update() {
  if (CrowStartEat && !isFlying) {
    isFlying = true;
    startSequence(crowStartFly());
  }
  if (playerSteal && !isAttacking && !isFlying) {
    isAttacking = true;
    startSequence(crowProtectItem());
  }
  if (shootInBur && !crowGetShoot && !isFlying) {
    crowGetShoot = true;
    startSequence(crowStartFlyShoot());
  }
}

// The whole trip takes 1.1 + 3 + 2 + 1.1 = 7.2 seconds, and the seed disappears 4.1 seconds in.
Sequence CrowControl::crowStartFly() {
  openDoor();
  setActive(Seed, true);
  setActive(CrowBur, false);
  setActive(CrowFlyEat, true);
  setActive(crowGone, false);
  crossFade("FlyEat");
  co_await seconds(kFlyOut);
  setActive(CrowEat, true);
  setActive(CrowFlyEat, false);
  co_await seconds(kEating);
  setActive(Seed, false);
  co_await seconds(kAfterSeed);
  setActive(CrowEat, false);
  setActive(CrowFlyBack, true);
  crossFade("CrowFlyBack");
  co_await seconds(kFlyOut);
  setActive(CrowFlyBack, false);
  setActive(CrowBur, true);
  setActive(crowGone, true);
  playCrow("CrowIdle");
  // Request and guard fall together with no wait between them; were isFlying cleared while
  // CrowStartEat still stood, update() would send the crow out again.
  CrowStartEat = false;
  isFlying = false;
  use(seedPlate, [](Object& plate) { plate.setTag("birdseedplate"); });  // it can be filled again
}

// The peck always ends with a noise: Morva comes to see what upset the crow.
Sequence CrowControl::crowProtectItem() {
  playCrow("Attack");
  co_await seconds(kAttack);
  playCrow("CrowIdle");
  // A second reach during the peck only sets playerSteal again and is wiped here, so it brings no
  // second peck.
  isAttacking = false;
  playerSteal = false;
  use(MorvaHear, [this](Object& noise) {
    use(MorvaHearSP, [&](Object& spot) {
      world().instantiate(noise, spot.transform().position(), spot.transform().rotation());
    });
  });
}

Sequence CrowControl::crowStartFlyShoot() {
  // Both flags must be cleared on this short path too, or the next bolt would go unnoticed.
  if (crowNotShotAgain) {
    cry();
    shootInBur = false;
    crowGetShoot = false;
    co_return;
  }
  crowNotShotAgain = true;
  openDoor();
  setActive(CrowBur, false);
  setActive(CrowFlyEat, true);
  cry();
  crossFade("crowShootOut");
  co_await seconds(kStartled);
  crossFade("crowShootIn");
  setActive(CrowFlyEat, false);
  setActive(CrowFlyBack, true);
  co_await seconds(kStartled);
  setActive(CrowFlyBack, false);
  setActive(CrowBur, true);
  playCrow("CrowIdle");
  shootInBur = false;
  crowGetShoot = false;
}

// Shared by the feeding and the startled flight; whichever comes first opens the door. Losing its
// tag keeps the door from being picked out by tag afterwards.
void CrowControl::openDoor() {
  if (burdoorIsOpen) return;
  burdoorIsOpen = true;
  use(BurDoor, [](Object& door) {
    if (auto* a = door.getComponent<Animation>()) a->play("BurDoorOpen");
    door.setTag("Untagged");
  });
}

void CrowControl::crossFade(const char* clip) {
  useComponent<Animation>(CrowFlyAnim, [clip](Animation& a) { a.crossFade(clip); });
}

void CrowControl::playCrow(const char* state) {
  use(CrowAnimHolder, [state](Animator& a) { a.play(state); });
}

void CrowControl::cry() {
  if (crowShootLjud.empty()) return;
  if (auto* source = object().getComponent<AudioSource>())
    source->playOneShot(crowShootLjud, kShootVolume);
}

// --- crowArrowShot

void crowArrowShot::declare(Declaration& d) {
  d.field("crow", crow);
}

// Only leaves a request. A bolt that arrives while the crow is out feeding takes effect after its
// return.
void crowArrowShot::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("arrow")) return;
  useComponent<CrowControl>(crow, [](CrowControl& c) { c.shootInBur = true; });
}

}  // namespace morva::game
