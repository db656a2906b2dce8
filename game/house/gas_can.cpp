#include "game/house/gas_can.h"

#include "game/enemy/morva_flags.h"
#include "game/flow/player_caught.h"
#include "game/house/weapon_hits.h"

namespace morva::game {

void explode::declare(Declaration& d) {
  d.field("explosion", explosion);
  d.field("parent", parent);
  d.operation("explodeNow", [this] { explodeNow(); });
}

// The blast is often a child of the can it replaces: it leaves the can where it stands, so
// hiding the can does not put the fire out with it.
void explode::explodeNow() {
  Object* blast = explosion.get();
  Object* can = parent.get();
  if (blast && can && blast->isDescendantOf(can)) blast->setParent(can->parent(), true);
  setActive(explosion, true);
  setActive(parent, false);
}

void explodeTrigger::declare(Declaration& d) {
  d.field("Morva", Morva);
  d.field("gameController", gameController);
  d.field("morvaHit", morvaHit);
  d.looksUp("MorvaParent");
  d.looksUp("GameController");
}

void explodeTrigger::start() {
  Morva.reset(world().find("MorvaParent"));
  gameController.reset(world().find("GameController"));
  startSequence(closeAfterBlast());
}

void explodeTrigger::onTriggerEnter(Component& other) {
  if (morvaHit) return;
  Object& reached = other.object();
  if (reached.compareTag("morva")) {
    knockDownMorva(Morva, &EnemyAIMorva::hitByGun);
    morvaHit = true;
  } else if (reached.compareTag("Player")) {
    if (auto* caught = reached.getComponent<playerCaught>()) caught->explodingPlayer = true;
    morvaHit = true;
  }
}

Sequence explodeTrigger::closeAfterBlast() {
  co_await seconds(kBlastSeconds);
  morvaHit = true;
}

}  // namespace morva::game
