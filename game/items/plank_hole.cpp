/*
 * Offers the place button and the highlighted plank while the player stands in the hole's volume
 * with a plank, asking the inventory afresh on entry and on each stay callback. The highlight
 * object and the inventory's plankaHighlighted flag are switched together, so the two agree. A
 * separate trigger on the plank sets, collider by collider, whether physics lets it through.
 */
#include "game/items/plank_hole.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "game/common/player_tag.h"
#include "game/items/inventory.h"

namespace morva::game {

namespace {

void setHighlighted(const Ref<Object>& controller, bool on) {
  useComponent<InventoryController>(controller,
                                    [on](InventoryController& i) { i.plankaHighlighted = on; });
}

}  // namespace

// --- placePlanka

void placePlanka::declare(Declaration& d) {
  d.field("gameController", gameController);
  d.field("highlightPlanka", highlightPlanka);
  d.field("holeOpen", holeOpen);
  d.field("startText", startText);
  d.field("PlaceButton", PlaceButton);
  d.field("text", text);
}

void placePlanka::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  if (playerHoldsPlank()) {
    offerPlank();
    return;
  }
  withdrawHighlight();
  hintOnce();
}

void placePlanka::onTriggerStay(Component& other) {
  if (!isPlayer(other)) return;
  if (playerHoldsPlank())
    offerPlank();
  else
    withdrawHighlight();
}

void placePlanka::onTriggerExit(Component& other) {
  if (!isPlayer(other)) return;
  withdrawHighlight();
  setActive(PlaceButton, false);
}

bool placePlanka::playerHoldsPlank() const {
  // Stays false if the callback does not run, so no inventory counts as no plank.
  bool held = false;
  useComponent<InventoryController>(gameController,
                                    [&](InventoryController& i) { held = i.haveplanka; });
  return held;
}

void placePlanka::offerPlank() {
  setActive(highlightPlanka, true);
  setHighlighted(gameController, true);
  setActive(PlaceButton, true);
}

void placePlanka::withdrawHighlight() {
  setActive(highlightPlanka, false);
  setHighlighted(gameController, false);
}

// Only worth saying once the hole is open and while a loose plank is still to be found.
void placePlanka::hintOnce() {
  // The flag is set only when the hint is given: a visit before the hole opens, or with no loose
  // plank about, leaves it for a later one.
  if (startText || !holeOpen || !world().findWithTag(kLoosePlankTag)) return;
  startText = true;
  useComponent<InventoryController>(gameController,
                                    [](InventoryController& i) { i.PlanktextTimer(); });
}

// --- plankaHitSpot

void plankaHitSpot::onTriggerEnter(Component& other) {
  auto* physics = world().service<PhysicsWorld>();
  Component* plank = solidPlank();
  if (!physics || !plank || plank == &other) return;
  // True for the player, which switches the pair's collision off; false for anything else, which
  // keeps it on.
  physics->ignoreCollision(*plank, other, isPlayer(other));
}

// The volume marks the plank it lies on: the solid collider of its own object, or else of the
// object it hangs under.
Component* plankaHitSpot::solidPlank() const {
  // At most two objects are searched, this one and then its direct parent. Trigger colliders are
  // passed over, since they block nothing.
  for (Object* o = &object(); o; o = o->parent()) {
    for (const auto& c : o->components())
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger)
        return collider;
    if (o != &object()) break;
  }
  return nullptr;
}

}  // namespace morva::game
