/*
 * Sorts the physics trigger callbacks into entering, staying and leaving, and lets each kind of
 * volume answer with Morva's hiding flags or with buttons and eyes switched on or off. An exit by
 * an active body goes straight to leave(). An exit by a switched-off body is parked in putAway_,
 * and fixedUpdate() settles later whether he really left. leave() reports playerLeft() only when
 * no other active volume of the same type still holds him.
 */
#include "game/player/hiding_volumes.h"

#include <cstring>

#include "game/common/player_tag.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

namespace {

void setHidingFlags(const Ref<Object>& morva, bool hidden) {
  useComponent<EnemyAIMorva>(morva, [hidden](EnemyAIMorva& m) {
    m.playerHiding = hidden;
    m.playerInHole = hidden;
  });
}

// A body switched back on is given this many physics steps to be found inside again.
constexpr int kStepsToComeBack = 2;

}  // namespace

// --- what every volume shares

void PlayerVolume::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  if (putAway_) cameBack_ = true;
  inside_ = true;
  playerEntered();
  playerStays();
}

void PlayerVolume::onTriggerStay(Component& other) {
  if (isPlayer(other)) playerStays();
}

void PlayerVolume::onTriggerExit(Component& other) {
  if (!isPlayer(other)) return;
  // Switching the body off raises an exit too. inside_ stays true here, so neighbouring volumes of
  // this kind still count him as held.
  if (!other.isActiveAndEnabled()) {
    putAway_.reset(&other.object());
    cameBack_ = false;
    stepsSinceBack_ = 0;
    return;
  }
  leave();
}

// Back on, the body is either found inside again (an enter comes) or it is somewhere else.
void PlayerVolume::fixedUpdate() {
  if (!putAway_) return;
  if (cameBack_) {
    putAway_.reset();
    return;
  }
  if (!putAway_->activeInHierarchy()) {
    stepsSinceBack_ = 0;
    return;
  }
  // With two steps allowed, the counts 1 and 2 still wait for an enter, and the third step without
  // one counts as leaving.
  if (++stepsSinceBack_ <= kStepsToComeBack) return;
  putAway_.reset();
  leave();
}

void PlayerVolume::leave() {
  // Cleared before the search, so when he leaves overlapping volumes one by one, only the last
  // exit finds no holder and reports playerLeft().
  inside_ = false;
  if (!anotherVolumeOfThisKindHoldsHim()) playerLeft();
}

bool PlayerVolume::anotherVolumeOfThisKindHoldsHim() const {
  bool held = false;
  world().eachObject([&](Object& o) {
    if (held || !o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
      // The exact type must match: a wall hole does not keep the duct occupied, though both are
      // crawl spaces.
      if (c.get() == this || std::strcmp(c->typeName(), typeName()) != 0) continue;
      if (auto* volume = dynamic_cast<const PlayerVolume*>(c.get()))
        held = held || volume->holdsThePlayer();
    }
  });
  return held;
}

// --- bedTrigger

void bedTrigger::declare(Declaration& d) {
  d.field("button", button);
}
void bedTrigger::playerEntered() {
  setActive(button, true);
}
void bedTrigger::playerLeft() {
  setActive(button, false);
}

// --- hideCrouchButton

void hideCrouchButton::declare(Declaration& d) {
  d.field("crouchButton", crouchButton);
}
void hideCrouchButton::playerEntered() {
  setActive(crouchButton, false);
}
void hideCrouchButton::playerLeft() {
  setActive(crouchButton, true);
}

// --- hideTrigger

void hideTrigger::declare(Declaration& d) {
  d.field("morva", morva);
}
void hideTrigger::playerStays() {
  setHidingFlags(morva, true);
}
void hideTrigger::playerLeft() {
  setHidingFlags(morva, false);
}

// --- the crawl spaces

void CrawlSpace::declare(Declaration& d) {
  d.field("morva", morva);
  d.field("morvaEyes", morvaEyes);
  d.field("crouchButton", crouchButton);
}

void CrawlSpace::hideThePlayer() {
  setHidingFlags(morva, true);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.seePlayer = false; });
  setActive(crouchButton, false);
}

void CrawlSpace::playerLeft() {
  setHidingFlags(morva, false);
  setActive(crouchButton, true);
}

void crawlVentilTrumma::playerEntered() {
  hideThePlayer();
  setActive(morvaEyes, false);
}

void crawlVentilTrumma::playerLeft() {
  CrawlSpace::playerLeft();
  setActive(morvaEyes, true);
}

}  // namespace morva::game
