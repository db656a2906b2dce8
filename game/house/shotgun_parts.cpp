/*
 * Carries gun parts from the player's hand to the table, using rows of member pointers so that one
 * path serves all three. While the player stands in the volume, each step looks for a part flagged
 * as held in InventoryController; layDown swaps its models and flags, and once all three lie there
 * assemble replaces them with the gun.
 */
#include "game/house/shotgun_parts.h"

#include "engine/audio/audio_source.h"
#include "game/items/inventory.h"

namespace morva::game {

const std::array<DeliverShotgunParts::Part, 3>& DeliverShotgunParts::parts() {
  using D = DeliverShotgunParts;
  using I = InventoryController;
  // Rows name members, not objects, so one static table serves every instance. All four columns of
  // a row must belong to the same part.
  static const std::array<Part, 3> table = {{
      {&I::havegunDel1, &D::shotgunPart1, &D::shotgunPart1Table, &D::shotgunPart1Hand},
      {&I::havegunDel2, &D::shotgunPart2, &D::shotgunPart2Table, &D::shotgunPart2Hand},
      {&I::havegunDel3, &D::shotgunPart3, &D::shotgunPart3Table, &D::shotgunPart3Hand},
  }};
  return table;
}

void DeliverShotgunParts::declare(Declaration& d) {
  d.field("gameController", gameController);
  d.field("shotgunPart1", shotgunPart1);
  d.field("shotgunPart2", shotgunPart2);
  d.field("shotgunPart3", shotgunPart3);
  d.field("shotgunPart1Table", shotgunPart1Table);
  d.field("shotgunPart2Table", shotgunPart2Table);
  d.field("shotgunPart3Table", shotgunPart3Table);
  d.field("shotgunPart1Hand", shotgunPart1Hand);
  d.field("shotgunPart2Hand", shotgunPart2Hand);
  d.field("shotgunPart3Hand", shotgunPart3Hand);
  d.field("dropObjectButton", dropObjectButton);
  d.field("Shotgun", Shotgun);
  d.field("moreAmmo", moreAmmo);
  d.field("placeObjectSound", placeObjectSound);
}

// Only one item is ever held, so at most one part is laid per step.
void DeliverShotgunParts::onTriggerStay(Component& other) {
  if (!other.object().compareTag("Player")) return;
  auto* inv = gameController ? gameController->getComponent<InventoryController>() : nullptr;
  if (!inv) return;
  for (const Part& part : parts()) {
    if (!(inv->*part.inHand)) continue;
    layDown(part, *inv);
    // Tested only in the step that laid a part: with parts 1 and 3 down, laying 2 completes the
    // gun, and standing there afterwards does not assemble it again.
    if (allOnTable()) assemble();
    return;
  }
}

void DeliverShotgunParts::layDown(const Part& part, InventoryController& inv) {
  setActive(this->*part.tableModel, true);
  setActive(this->*part.handModel, false);
  setActive(dropObjectButton, false);
  // This step repeats while the player stays, so the part must leave the hand here or it would be
  // laid again.
  inv.*part.inHand = false;
  this->*part.onTable = true;
  if (placeObjectSound.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(placeObjectSound);
}

bool DeliverShotgunParts::allOnTable() const {
  return shotgunPart1 && shotgunPart2 && shotgunPart3;
}

void DeliverShotgunParts::assemble() {
  setActive(Shotgun, true);
  setActive(moreAmmo, true);
  // Only the models go; the three onTable flags stay set.
  for (const Part& part : parts()) setActive(this->*part.tableModel, false);
}

}  // namespace morva::game
