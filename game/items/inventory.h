#pragma once
// The inventory's hub: the single record of what the player holds. Others ask it to look at
// the held item again, which a capture does to drop it.

#include "engine/core/world.h"

namespace morva::game {

class InventoryController : public Behaviour {
 public:
  MORVA_COMPONENT(InventoryController)
  void declare(Declaration& d) override {
    d.operation("CheckInventory", [this] { CheckInventory(); });
  }
  // Drops the held item where the player stands.
  void CheckInventory() { ++inventoryChecks; }

  int inventoryChecks = 0;  ///< how many times the held item was looked at again
};

}  // namespace morva::game
