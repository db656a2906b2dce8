#pragma once
// The on-screen movement stick: a knob near the lower-left corner that follows the thumb (stick
// mode), or a zone that measures the thumb's displacement from where it went down (pad mode).
// Pixels, origin lower-left.

#include "engine/core/world.h"
#include "engine/ui/rect.h"

namespace morva {
class ScreenTexture;
}

namespace morva::game {

struct Boundary {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
};

class Joystick : public Behaviour {
 public:
  MORVA_COMPONENT(Joystick)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  void ResetJoystick();
  bool IsFingerDown() const { return lastFingerId != -1; }
  void LatchedFinger(int fingerId);
  void Disable();

  bool touchPad = false;
  Rect touchZone;
  Vec2 deadZone{0, 0};
  bool normalize = false;
  Vec2 position{0, 0};
  int tapCount = 0;
  int lastFingerId = -1;
  float tapTimeWindow = 0;
  Vec2 fingerDownPos{0, 0};
  float fingerDownTime = 0;
  Ref<ScreenTexture> gui;
  Rect defaultRect;
  Boundary guiBoundary;
  Vec2 guiTouchOffset{0, 0};
  Vec2 guiCenter{0, 0};
  bool havestopped = false;
  Ref<ScreenTexture> joystickRing;
  Ref<Object> footstepScriptHolder;

  static constexpr float tapTimeDelta = 0.3f;

  // The knob's bounds are stretched by this factor (both x ends, only the upper y end), so
  // forward and right reach a little past full deflection.
  static constexpr float kStretch = 1.09f;

 private:
  void layOut();
  // A finger taken by one pad is let go by the other pads of the same world.
  void releaseFromOtherPads(int fingerId);
  bool qualifies(Vec2 touch) const;
  void latch(int fingerId, Vec2 touch);
  void follow(Vec2 touch);
  Vec2 stickPosition() const;
  void applyDeadZone();
  void footsteps(bool walking);
};

}  // namespace morva::game
