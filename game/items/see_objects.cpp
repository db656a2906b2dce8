/*
 * Turns a tap into PickUp's pending flag; being a bool, it counts repeated taps as one.
 */
#include "game/items/see_objects.h"

#include "game/items/pick_up.h"

namespace morva::game {

void SeeObjects::declare(Declaration& d) {
  declareButton(d);
  d.field("handHolder", handHolder);
}

void SeeObjects::TaskOnClick() {
  useComponent<PickUp>(handHolder, [](PickUp& p) { p.pickUp = true; });
}

}  // namespace morva::game
