/*
 * Fits a carried picture piece into the frame when the player stands in the trigger. Enter and
 * stay events both lead to placeHeldPiece(), which looks for a raised piece flag in the inventory
 * and hands its row to fit(). That moves the state from the inventory's flag to the matching flag
 * in startNewDay and swaps the hand copy for the one in the frame.
 */
#include "game/items/painting.h"

#include "game/common/sound_effects.h"
#include "game/flow/day_start.h"
#include "game/items/inventory.h"

namespace morva::game {

const std::array<tavelbitTrigger::Piece, 4>& tavelbitTrigger::pieces() {
  static const std::array<Piece, 4> table{{
      {&InventoryController::havetb1, &startNewDay::tavelbit1, &tavelbitTrigger::tb1Ram,
       &tavelbitTrigger::tb1Hand},
      {&InventoryController::havetb2, &startNewDay::tavelbit2, &tavelbitTrigger::tb2Ram,
       &tavelbitTrigger::tb2Hand},
      {&InventoryController::havetb3, &startNewDay::tavelbit3, &tavelbitTrigger::tb3Ram,
       &tavelbitTrigger::tb3Hand},
      {&InventoryController::havetb4, &startNewDay::tavelbit4, &tavelbitTrigger::tb4Ram,
       &tavelbitTrigger::tb4Hand},
  }};
  return table;
}

void tavelbitTrigger::declare(Declaration& d) {
  d.field("gameController", gameController);
  d.field("tb1Ram", tb1Ram);
  d.field("tb2Ram", tb2Ram);
  d.field("tb3Ram", tb3Ram);
  d.field("tb4Ram", tb4Ram);
  d.field("tb1Hand", tb1Hand);
  d.field("tb2Hand", tb2Hand);
  d.field("tb3Hand", tb3Hand);
  d.field("tb4Hand", tb4Hand);
  d.field("dropObjectButton", dropObjectButton);
  d.field("mittenRing", mittenRing);
  d.field("soundHolder", soundHolder);
}

// The first held piece in order goes in, one per physics step; the hand holds one at most.
void tavelbitTrigger::placeHeldPiece(Component& other) {
  if (!other.object().compareTag("Player")) return;
  useComponent<InventoryController>(gameController, [this](InventoryController& inventory) {
    for (const Piece& piece : pieces()) {
      // The stay event repeats this check while the player remains inside, so a piece already
      // fitted must be passed over; its held flag is down by then.
      if (!(inventory.*piece.held)) continue;
      fit(piece, inventory);
      return;
    }
  });
}

void tavelbitTrigger::fit(const Piece& piece, InventoryController& inventory) {
  // Cleared directly instead of through CheckInventory(), which would drop a copy of the piece on
  // the floor.
  inventory.*piece.held = false;
  useComponent<startNewDay>(gameController, [&](startNewDay& days) { days.*piece.placed = true; });
  setActive(this->*piece.inFrame, true);
  setActive(this->*piece.inHand, false);
  setActive(dropObjectButton, false);
  setActive(mittenRing, false);
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.tavelbitPlace(); });
}

}  // namespace morva::game
