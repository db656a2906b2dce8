#pragma once
// The touch-control kit's drag pad: reports how far the finger that went down on it moved
// since the previous frame, on the axes "Horizontal" and "Vertical", while that finger stays
// down; 0 otherwise. The unit is the touch layer's: the screen is `screenHeightInUnits` high.

#include <string>

#include "engine/ui/controls.h"

namespace morva {

class DragPad : public UiControl {
 public:
  const char* typeName() const override { return "DragPad"; }
  void declare(Declaration& d) override;

  float screenHeightInUnits = 10;  ///< [Limit: > 0]
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";

  // The movement of this frame on the named axis; 0 for an unknown name.
  float axis(const std::string& name) const;
  Vec2 movement() const;
  bool fingerDown() const { return isPressed(); }

  void pointerDown(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e, bool inside) override;
  void pointerCancel() override;
  // Called by the event system every frame with the held finger's movement in pixels.
  void frameMovement(Vec2 pixels, float screenHeight);

 private:
  Vec2 movement_{0, 0};
  unsigned long long movementFrame_ = ~0ull;
};

}  // namespace morva
