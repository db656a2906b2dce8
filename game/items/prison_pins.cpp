/*
 * Watches for the pin's clip to play, then hands over to a timed sequence that frees the body and
 * removes the pin.
 */
#include "game/items/prison_pins.h"

#include "engine/anim/animation.h"
#include "engine/physics/rigidbody.h"

namespace morva::game {

void sprintScript::declare(Declaration& d) {
  d.field("sprintGone", sprintGone);
  d.field("sparcle1", sparcle1);
}

void sprintScript::update() {
  if (sprintGone) return;
  auto* clip = object().getComponent<Animation>();
  if (!clip || !clip->isPlaying("sprintAnim")) return;
  // Set before the sequence starts, so later frames return early and cannot start a second one.
  sprintGone = true;
  startSequence(pinFallsOut());
}

Sequence sprintScript::pinFallsOut() {
  co_await seconds(kDropAfter);
  if (auto* body = object().getComponent<Rigidbody>()) body->setKinematic(false);
  setActive(sparcle1, false);
  co_await seconds(kRemoveAfter);
  world().destroy(&object());
}

}  // namespace morva::game
