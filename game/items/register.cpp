/*
 * Adds the item and inventory behaviours to the registry it is handed, one type per call.
 */
#include "game/items/register.h"

#include "game/items/creature_props.h"
#include "game/items/inventory.h"
#include "game/items/painting.h"
#include "game/items/pick_up.h"
#include "game/items/plank_hole.h"
#include "game/items/prison_pins.h"
#include "game/items/remote.h"
#include "game/items/see_dooropener.h"
#include "game/items/see_objects.h"
#include "game/items/teddy_cradle.h"
#include "game/items/well_crank.h"

namespace morva::game {

// A behaviour added to this folder needs its own line here and its header included above, since
// the type is the template argument. One header can supply several: remote.h gives three types and
// plank_hole.h two.
void registerItemBehaviours(ComponentRegistry& registry) {
  registry.add<PickUp>();
  registry.add<SeeObjects>();
  registry.add<SeeDooropener>();
  registry.add<sprintScript>();
  registry.add<InventoryController>();
  registry.add<dropObjects>();
  registry.add<placePlankaHole>();
  registry.add<tavelbitTrigger>();
  registry.add<teddyInVagga>();
  registry.add<UseRemote>();
  registry.add<remoteLocktrigger>();
  registry.add<remoteTextScript>();
  registry.add<playerVevar>();
  registry.add<vevaBrunnsVev>();
  registry.add<vevarBrunnLjud>();
  registry.add<stopRopeTrigger>();
  registry.add<placePlanka>();
  registry.add<plankaHitSpot>();
  registry.add<spiderFoodTrigger>();
  registry.add<crowArrowShotEat>();
}

}  // namespace morva::game
