/*
 * Turns one latched finger into position and keeps the footsteps in time with it. Each update()
 * latches a new finger, tracks it and applies the dead zone last. In stick mode the knob's
 * rectangle holds the deflection: follow() moves it and stickPosition() reads it back, so layOut()
 * must have set the offset and centre first. In pad mode position is measured from fingerDownPos
 * instead. Latching a finger here makes the other live pads drop it.
 */
#include "game/player/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "game/flow/settings_keys.h"
#include "game/player/footsteps.h"

namespace morva::game {

void Joystick::declare(Declaration& d) {
  d.field("touchPad", touchPad);
  d.field("deadZone", deadZone);
  d.field("normalize", normalize);
  d.field("position", position);
  d.field("tapCount", tapCount);
  d.field("lastFingerId", lastFingerId);
  d.field("tapTimeWindow", tapTimeWindow);
  d.field("havestopped", havestopped);
  d.field("gui", gui);
  d.field("joystickRing", joystickRing);
  d.operation("ResetJoystick", [this] { ResetJoystick(); });
  d.operation("Disable", [this] { Disable(); });
  d.looksUp("Main Camera");
}

void Joystick::start() {
  footstepScriptHolder.reset(world().find("Main Camera"));
  layOut();
}

// Rest rectangle: a square 0.13 of the screen width, its corner at (0.09 W, 0.13 H); a
// left-handed player has it as far in from the right edge.
void Joystick::layOut() {
  auto* input = world().service<Input>();
  Vec2 screen = input ? input->screenSize() : Vec2(1280, 720);
  float side = 0.13f * screen.x;
  float left = 0.09f * screen.x;
  // Mirrors the square: on a 1280-wide screen the side is 166.4 and left goes from 115.2 to 998.4.
  if (settings().getInt(keys::kStickOnRight) == 1) left = screen.x - left - side;
  defaultRect = {left, 0.13f * screen.y, side, side};
  use(gui, [this](ScreenTexture& t) { t.setRect(defaultRect); });
  use(joystickRing, [this](ScreenTexture& t) { t.setRect(defaultRect); });
  if (!touchPad) {
    guiTouchOffset = {defaultRect.width * 0.5f, defaultRect.height * 0.5f};
    guiCenter = defaultRect.min() + guiTouchOffset;
    // These bounds are for the knob's lower-left corner, not its centre, and lie half a side from
    // rest in each direction.
    guiBoundary.min = defaultRect.min() - guiTouchOffset;
    guiBoundary.max = defaultRect.min() + guiTouchOffset;
  } else if (gui && !gui->sprite.empty()) {
    touchZone = defaultRect;
  }
}

// The world keeps the list of its live pads, so no two worlds share one and pads that appear
// or are switched off need no bookkeeping here.
void Joystick::releaseFromOtherPads(int fingerId) {
  for (Joystick* pad : world().live<Joystick>())
    if (pad != this) pad->LatchedFinger(fingerId);
}

void Joystick::footsteps(bool walking) {
  useComponent<Footsteps>(footstepScriptHolder, [walking](Footsteps& f) {
    if (walking)
      f.walk();
    else
      f.stopwalk();
  });
}

void Joystick::update() {
  if (tapTimeWindow > 0) {
    tapTimeWindow -= time().deltaTime;
    footsteps(true);
    // Lets ResetJoystick() stop the footsteps once more when the finger lifts; after that the flag
    // keeps idle frames from repeating the stop.
    havestopped = false;
  } else {
    tapCount = 0;
  }
  auto* input = world().service<Input>();
  if (!input || input->touchCount() == 0) {
    ResetJoystick();
  } else {
    for (const Touch& touch : input->touches()) {
      // The finger already held is not latched again, which would move fingerDownPos and raise
      // tapCount every frame.
      if (qualifies(touch.position) && (lastFingerId == -1 || lastFingerId != touch.fingerId))
        latch(touch.fingerId, touch.position);
      if (lastFingerId != touch.fingerId) continue;
      tapCount = std::max(tapCount, touch.tapCount);
      if (touchPad) {
        Vec2 half{touchZone.width * 0.5f, touchZone.height * 0.5f};
        // Half the zone's size is full deflection: with a half width of 80, a 40-pixel move gives
        // 0.5. The tiny minimum prevents a division by zero in an empty zone.
        Vec2 p = (touch.position - fingerDownPos) / glm::max(half, Vec2(1e-6f));
        position = glm::clamp(p, Vec2(-1), Vec2(1));
      } else {
        footsteps(true);
        follow(touch.position);
      }
      // The reset puts the knob back at rest, so stickPosition() below reads zero in this same
      // frame.
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) ResetJoystick();
    }
  }
  if (!touchPad) position = stickPosition();
  applyDeadZone();
}

bool Joystick::qualifies(Vec2 touch) const {
  if (touchPad) return touchZone.contains(touch);
  return gui && gui->hitTest(touch);
}

void Joystick::latch(int fingerId, Vec2 touch) {
  if (touchPad) {
    use(gui, [](ScreenTexture& t) { t.setAlpha(0.15f); });
    fingerDownPos = touch;
    fingerDownTime = static_cast<float>(time().time);
  }
  lastFingerId = fingerId;
  // The first tap opens a 0.3-second window, and later taps inside it raise the count without
  // extending it.
  if (tapTimeWindow > 0) {
    ++tapCount;
  } else {
    tapCount = 1;
    tapTimeWindow = tapTimeDelta;
  }
  releaseFromOtherPads(fingerId);
}

// The knob's corner follows the finger within its boundary, stretched by kStretch on both x
// ends and on the upper y end only.
void Joystick::follow(Vec2 touch) {
  Vec2 corner = touch - guiTouchOffset;
  corner.x = std::clamp(corner.x, kStretch * guiBoundary.min.x, kStretch * guiBoundary.max.x);
  corner.y = std::clamp(corner.y, guiBoundary.min.y, kStretch * guiBoundary.max.y);
  use(gui, [&](ScreenTexture& t) {
    Rect r = t.rect();
    t.setRect({corner.x, corner.y, r.width, r.height});
  });
}

Vec2 Joystick::stickPosition() const {
  // Without a knob or a laid-out size there is nothing to divide by, so the stick reads as
  // centred.
  if (!gui || guiTouchOffset.x <= 0 || guiTouchOffset.y <= 0) return {0, 0};
  return (gui->rect().min() + guiTouchOffset - guiCenter) / guiTouchOffset;
}

void Joystick::applyDeadZone() {
  for (int axis = 0; axis < 2; ++axis) {
    float p = position[axis], dz = deadZone[axis];
    if (std::abs(p) < dz)
      position[axis] = 0;
    else if (normalize && dz < 1)
      position[axis] = std::copysign((std::abs(p) - dz) / (1 - dz), p);
  }
}

void Joystick::ResetJoystick() {
  if (!havestopped) {
    havestopped = true;
    footsteps(false);
  }
  use(gui, [this](ScreenTexture& t) { t.setRect(defaultRect); });
  lastFingerId = -1;
  position = {0, 0};
  fingerDownPos = {0, 0};
  if (touchPad) use(gui, [](ScreenTexture& t) { t.setAlpha(0.025f); });
}

void Joystick::LatchedFinger(int fingerId) {
  if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::Disable() {
  object().setActive(false);
}

}  // namespace morva::game
