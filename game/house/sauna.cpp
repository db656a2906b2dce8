/*
 * Translates bodies crossing the sauna volumes into flags and timers on the EnemyAIMorva carried
 * by `morva`, and into the steam object being shown or hidden. Neither class changes state of its
 * own; the tag of the body decides what is written.
 */
#include "game/house/sauna.h"

#include "game/enemy/morva_flags.h"

namespace morva::game {

// --- BastuTrigger

void BastuTrigger::declare(Declaration& d) {
  d.field("morva", morva);
}

void BastuTrigger::onTriggerEnter(Component& other) {
  const Object& who = other.object();
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) {
    if (who.compareTag("Player")) m.playerHiding = true;
    if (who.compareTag("morva")) m.morvaInBastu = true;
  });
}

void BastuTrigger::onTriggerExit(Component& other) {
  const Object& who = other.object();
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) {
    if (who.compareTag("Player")) m.playerHiding = false;
    // Only her exit goes on to restart the two countdowns; the player's leaves them as they are.
    if (!who.compareTag("morva")) return;
    if (!m.bastuBomNere) m.morvaInBastu = false;  // barred in, she is still in there
    m.bastuTimer = kHeatSeconds;
    m.bastuDoorTimer = kDoorSeconds;
  });
}

// --- TriggerBastuOn, TriggerBastuOff

void SaunaSteamTrigger::declare(Declaration& d) {
  d.field("bastuSteam", bastuSteam);
}

void SaunaSteamTrigger::onTriggerEnter(Component& other) {
  if (other.object().compareTag("Player")) setActive(bastuSteam, steamOn_);
}

}  // namespace morva::game
