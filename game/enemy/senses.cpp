/*
 * Turns what happens around the enemy into flags on EnemyAIMorva. FoV polls with a sphere cast on
 * each update, while the other three react to trigger callbacks and ignore a collider that
 * isPlayer() or isMorvasBody() turns down. The behaviours do not call one another; what they have
 * in common is the AI component they write to.
 */
#include "game/enemy/senses.h"

#include <limits>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "game/common/player_tag.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

// --- FoV

void FoV::declare(Declaration& d) {
  d.field("radius", radius);
  d.field("playerInRange", playerInRange);
}

void FoV::start() {
  morvaController = object().getComponent<EnemyAIMorva>();
}

void FoV::update() {
  auto* physics = world().service<PhysicsWorld>();
  if (!physics) return;
  const Transform& her = transform();
  RaycastHit hit;
  // No length limit: the cast reaches as far as the physics world casts at all.
  if (!physics->sphereCast(her.position(), radius, her.forward(),
                           std::numeric_limits<float>::infinity(), hit))
    return;
  // Kept because only the change from true to false withdraws the alert. Player hit, then wall
  // hit: wasInRange is true, playerInRange false, and playerStartCar is cleared once. On the next
  // wall hit both are false and the flag is left alone.
  const bool wasInRange = playerInRange;
  playerInRange = hit.object && hit.object->compareTag("Player");
  log().debug(playerInRange ? "player in Range" : "player not in Range");
  if (!morvaController) return;
  // The alert is shared with the car's engine: the cast takes back only the alert it gave,
  // so a wall ahead of her does not silence the engine she has just heard.
  if (playerInRange)
    morvaController->playerStartCar = true;
  else if (wasInRange)
    morvaController->playerStartCar = false;
}

// --- morvaSeePlayerTrigger

void morvaSeePlayerTrigger::declare(Declaration& d) {
  d.field("morva", morva);
}

void morvaSeePlayerTrigger::onTriggerStay(Component& other) {
  seeHimWhenNear(other);
}

void morvaSeePlayerTrigger::onTriggerExit(Component& other) {
  seeHimWhenNear(other);
}

// Stay and exit both end here, so leaving the volume counts as a sighting too; this class never
// sets seePlayer back to false.
void morvaSeePlayerTrigger::seeHimWhenNear(Component& other) {
  if (!isPlayer(other)) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    if (m.playerNearMorva) m.seePlayer = true;
  });
}

// --- MorvaCloseSensor

void MorvaCloseSensor::declare(Declaration& d) {
  d.field("morva", morva);
  d.field("morvaEye", morvaEye);
}

void MorvaCloseSensor::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  // Her trigger colliders are passed over and keep their state; only the solid ones are switched
  // on.
  if (morva)
    for (const auto& c : morva->components())
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger)
        collider->setEnabled(true);
  useComponent<EnemyEye>(morvaEye, [](EnemyEye& eye) { eye.setEnabled(true); });
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.hitByPepper = false; });
  // Comes last and makes the sensor one-shot: its object has to be activated again before it can
  // react once more.
  object().setActive(false);
}

// --- morvaStandCarTrigger

void morvaStandCarTrigger::declare(Declaration& d) {
  d.field("morva", morva);
}

void morvaStandCarTrigger::onTriggerStay(Component& other) {
  if (!isMorvasBody(other)) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.morvaStandBesideCar = true; });
}

void morvaStandCarTrigger::onTriggerExit(Component& other) {
  if (!isMorvasBody(other)) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.morvaStandBesideCar = false; });
}

}  // namespace morva::game
