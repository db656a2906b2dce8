#include "game/items/see_dooropener.h"

#include "engine/physics/physics_world.h"

namespace morva::game {

void SeeDooropener::declare(Declaration& d) {
  d.field("yellowRay1", yellowRay1);
  d.field("hitDoorButton", hitDoorButton);
}

// Any other tag leaves the button as it was.
void SeeDooropener::update() {
  Object* eye = yellowRay1.get();
  auto* physics = world().service<PhysicsWorld>();
  if (!eye || !physics) return;
  RaycastHit hit;
  const bool seen =
      physics->raycast(eye->transform().position(), eye->transform().forward(), kReach, hit);
  if (!seen || hit.object->compareTag("Untagged"))
    setActive(hitDoorButton, false);
  else if (hit.object->compareTag("dooropener"))
    setActive(hitDoorButton, true);
}

}  // namespace morva::game
