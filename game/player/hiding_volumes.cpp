#include "game/player/hiding_volumes.h"

#include "game/enemy/morva_flags.h"

namespace morva::game {

namespace {

bool isPlayer(const Component& other) {
  return other.object().compareTag("Player");
}

void setHidingFlags(const Ref<Object>& morva, bool hidden) {
  useComponent<EnemyAIMorva>(morva, [hidden](EnemyAIMorva& m) {
    m.playerHiding = hidden;
    m.playerInHole = hidden;
  });
}

}  // namespace

// --- bedTrigger

void bedTrigger::declare(Declaration& d) {
  d.field("button", button);
}
void bedTrigger::onTriggerEnter(Component& other) {
  if (isPlayer(other)) setActive(button, true);
}
void bedTrigger::onTriggerExit(Component& other) {
  if (isPlayer(other)) setActive(button, false);
}

// --- hideCrouchButton

void hideCrouchButton::declare(Declaration& d) {
  d.field("crouchButton", crouchButton);
}
void hideCrouchButton::onTriggerEnter(Component& other) {
  if (isPlayer(other)) setActive(crouchButton, false);
}
void hideCrouchButton::onTriggerExit(Component& other) {
  if (isPlayer(other)) setActive(crouchButton, true);
}

// --- hideTrigger

void hideTrigger::declare(Declaration& d) {
  d.field("morva", morva);
}
void hideTrigger::onTriggerStay(Component& other) {
  if (isPlayer(other)) setHidingFlags(morva, true);
}
void hideTrigger::onTriggerExit(Component& other) {
  if (isPlayer(other)) setHidingFlags(morva, false);
}

// --- the crawl spaces

void CrawlSpace::declare(Declaration& d) {
  d.field("morva", morva);
  d.field("morvaEyes", morvaEyes);
  d.field("crouchButton", crouchButton);
}

void CrawlSpace::onTriggerExit(Component& other) {
  if (isPlayer(other)) letThePlayerOut();
}

void CrawlSpace::hideThePlayer() {
  setHidingFlags(morva, true);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.seePlayer = false; });
  setActive(crouchButton, false);
}

void CrawlSpace::letThePlayerOut() {
  setHidingFlags(morva, false);
  setActive(crouchButton, true);
}

void crawlHoleTrigger::onTriggerStay(Component& other) {
  if (isPlayer(other)) hideThePlayer();
}

void crawlVentilTrumma::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  hideThePlayer();
  setActive(morvaEyes, false);
}

void crawlVentilTrumma::letThePlayerOut() {
  CrawlSpace::letThePlayerOut();
  setActive(morvaEyes, true);
}

}  // namespace morva::game
