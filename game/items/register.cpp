#include "game/items/register.h"

#include "game/items/inventory.h"
#include "game/items/pick_up.h"

namespace morva::game {

void registerItemBehaviours(ComponentRegistry& registry) {
  registry.add<PickUp>();
  registry.add<InventoryController>();
  registry.add<dropObjects>();
  registry.add<placePlankaHole>();
}

}  // namespace morva::game
