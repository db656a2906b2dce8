/*
 * Copies the target's position each frame, and on request a rotation built from its forward
 * direction, onto the transform cached at start; without a target nothing moves.
 */
#include "game/player/follow_transform.h"

namespace morva::game {

void FollowTransform::declare(Declaration& d) {
  d.field("targetTransform", targetTransform);
  d.field("faceForward", faceForward);
}

void FollowTransform::start() {
  self_ = &transform();
}

void FollowTransform::update() {
  use(targetTransform, [this](Object& target) {
    const Transform& t = target.transform();
    self_->setPosition(t.position());
    if (faceForward) self_->setRotation(lookRotation(t.forward()));
  });
}

}  // namespace morva::game
