/*
 * Casts one look each frame and switches the button by the tag it meets; without an eye or a
 * physics service it leaves the button alone.
 */
#include "game/items/see_dooropener.h"

#include "engine/physics/physics_world.h"
#include "game/common/look_ray.h"

namespace morva::game {

void SeeDooropener::declare(Declaration& d) {
  d.field("yellowRay1", yellowRay1);
  d.field("hitDoorButton", hitDoorButton);
}

// Any other tag leaves the button as it was.
void SeeDooropener::update() {
  if (!yellowRay1 || !world().service<PhysicsWorld>()) return;
  Object* seen = lookAlong(yellowRay1, kReach);
  if (!seen || seen->compareTag("Untagged"))
    setActive(hitDoorButton, false);
  else if (seen->compareTag("dooropener"))
    setActive(hitDoorButton, true);
}

}  // namespace morva::game
