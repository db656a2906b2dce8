/*
 * Stores the held finger's movement together with the frame it belongs to, and answers axis() and
 * movement() from it only while that frame is current.
 */
#include "engine/ui/drag_pad.h"

#include "engine/core/world.h"

namespace morva {

void DragPad::declare(Declaration& d) {
  declareControl(d);
  d.field("screenHeightInUnits", screenHeightInUnits);
  d.field("horizontalAxisName", horizontalAxisName);
  d.field("verticalAxisName", verticalAxisName);
}

float DragPad::axis(const std::string& name) const {
  // A stale movement from a frame that has passed reads as no movement.
  if (movementFrame_ != world().time().frameCount) return 0;
  if (name == horizontalAxisName) return movement_.x;
  if (name == verticalAxisName) return movement_.y;
  return 0;
}

Vec2 DragPad::movement() const {
  return movementFrame_ == world().time().frameCount ? movement_ : Vec2{0, 0};
}

void DragPad::pointerDown(const PointerEvent&) {
  frameMovement({0, 0}, 1);
}
// Left empty so that the movement already stored for this frame can still be read; a cancel zeroes
// it.
void DragPad::pointerUp(const PointerEvent&, bool) {}
void DragPad::pointerCancel() {
  frameMovement({0, 0}, 1);
}

void DragPad::frameMovement(Vec2 pixels, float screenHeight) {
  // 50 pixels on a 1000-pixel-high screen of 10 units give 0.5 units, on both axes alike.
  float unitsPerPixel = screenHeight > 0 ? screenHeightInUnits / screenHeight : 0;
  movement_ = pixels * unitsPerPixel;
  movementFrame_ = world().time().frameCount;
}

}  // namespace morva
