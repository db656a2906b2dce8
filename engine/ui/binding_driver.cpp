#include "engine/ui/binding_driver.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace morva {

namespace {
constexpr int kStickFinger = Input::kFirstVirtualFingerId;
constexpr int kLookFinger = Input::kFirstVirtualFingerId + 1;
constexpr int kFirstButtonFinger = Input::kFirstVirtualFingerId + 2;
// A mouse at rest lets go of the look pad after this long, so that a still mouse leaves no
// phantom finger for the on-screen buttons to see.
constexpr double kLookIdleSeconds = 0.1;

// Where a finger on this control lands: its centre, unless another control covers that spot
// (a button lying on the look pad), in which case the first uncovered point of a 5 x 5 grid
// over it. Nothing when the control is hidden, missing or covered everywhere.
std::optional<Vec2> landingSpot(World& world, const std::string& name, Vec2 screen, Rect& rectOut) {
  Object* o = world.find(name);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  auto rect = screenRectOf(*o, screen);
  if (!rect) return std::nullopt;
  rectOut = *rect;
  const UiSystem* ui = world.service<UiSystem>();
  if (!ui || !o->getComponent<UiControl>()) return rect->center();
  auto reaches = [&](Vec2 p) {
    UiHit hit = ui->raycast(world, p, screen);
    return hit.control && &hit.control->object() == o;
  };
  if (reaches(rect->center())) return rect->center();
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      Vec2 p{rect->x + rect->width * (0.1f + 0.2f * static_cast<float>(col)),
             rect->y + rect->height * (0.1f + 0.2f * static_cast<float>(row))};
      if (reaches(p)) return p;
    }
  return std::nullopt;
}
}  // namespace

void BindingDriver::drive(World& world, Input& input) {
  forgetLost(input);
  driveStick(world, input);
  driveLook(world, input);
  driveButtons(world, input);
}

// A finger taken away by the system (focus lost) is down no more; the next press starts over.
void BindingDriver::forgetLost(const Input& input) {
  auto check = [&](int id, Finger& f) {
    const Touch* t = input.touchById(id);
    if (f.down && (!t || t->phase == TouchPhase::Canceled)) f.down = false;
  };
  check(kStickFinger, stick_);
  check(kLookFinger, look_);
  int id = kFirstButtonFinger;
  for (const auto& entry : bindings_.buttons) check(id++, buttons_[entry.first]);
}

bool BindingDriver::anyHeld(const Input& input, const std::vector<std::string>& names) const {
  for (const auto& n : names) {
    bool pad = n.size() > 8 && (n.rfind("gamepad.", 0) == 0 || n.rfind("Gamepad.", 0) == 0);
    if (pad ? input.isGamepadButtonHeld(n.substr(8)) : input.isKeyHeld(n)) return true;
  }
  return false;
}

Vec2 BindingDriver::gamepadStick(const Input& input, const std::string& which) const {
  if (which != "left" && which != "right") return {0, 0};
  // Pads report y downwards; the screen's y goes up.
  Vec2 v{input.gamepadAxisValue(which + "x"), -input.gamepadAxisValue(which + "y")};
  float len = glm::length(v);
  if (len <= bindings_.gamepadDeadZone) return {0, 0};
  // The live range outside the dead zone is stretched back to 0..1.
  float scaled =
      std::min(1.0f, (len - bindings_.gamepadDeadZone) / (1 - bindings_.gamepadDeadZone));
  return v / len * scaled;
}

Vec2 BindingDriver::stickDeflection(const Input& input) const {
  Vec2 keys{0, 0};
  if (anyHeld(input, bindings_.stickUp)) keys.y += 1;
  if (anyHeld(input, bindings_.stickDown)) keys.y -= 1;
  if (anyHeld(input, bindings_.stickRight)) keys.x += 1;
  if (anyHeld(input, bindings_.stickLeft)) keys.x -= 1;
  // A key pushes the knob past its edge, as a thumb pressed all the way would; the stick
  // clamps it to its own range.
  if (keys != Vec2{0, 0}) return keys * 2.0f;
  return gamepadStick(input, bindings_.stickGamepad);
}

Vec2 BindingDriver::lookMotion(const Input& input, float dt) const {
  Vec2 m{0, 0};
  if (bindings_.lookMouse) m += input.mouseMotionThisFrame() * bindings_.lookMouseScale;
  m += gamepadStick(input, bindings_.lookGamepad) * bindings_.lookGamepadSpeed * dt;
  return m;
}

bool BindingDriver::press(World& world, Input& input, const std::vector<std::string>& objects,
                          int id, Finger& f) {
  Rect rect;
  std::optional<Vec2> spot;
  for (const auto& name : objects)
    if ((spot = landingSpot(world, name, input.screenSize(), rect))) break;
  if (!spot) return false;
  f = Finger{};
  f.down = true;
  f.anchor = f.position = *spot;
  f.halfSize = Vec2{rect.width, rect.height} * 0.5f;
  f.zone = rect;
  input.fingerDown(id, f.position);
  return true;
}

void BindingDriver::release(Input& input, int id, Finger& f) {
  input.fingerUp(id, f.position);
  f.down = false;
}

// The knob is touched at its centre first and dragged from the next frame on, as a thumb does:
// the stick only takes a finger that lands on the knob.
void BindingDriver::driveStick(World& world, Input& input) {
  Vec2 d = stickDeflection(input);
  if (d == Vec2{0, 0}) {
    if (stick_.down) release(input, kStickFinger, stick_);
    return;
  }
  if (!stick_.down) {
    press(world, input, bindings_.stickObjects, kStickFinger, stick_);
    return;
  }
  Vec2 target = stick_.anchor + d * stick_.halfSize;
  if (target != stick_.position) {
    stick_.position = target;
    input.fingerMove(kStickFinger, target);
  }
}

// The virtual finger starts at the pad's centre and follows the motion; when it would leave
// the pad it lets go and lands at the centre again, so it never strays onto other controls.
void BindingDriver::driveLook(World& world, Input& input) {
  double now = world.time().unscaledTime;
  Vec2 m = lookMotion(input, world.time().unscaledDeltaTime);
  if (m == Vec2{0, 0}) {
    if (look_.down && now - look_.lastMotion > kLookIdleSeconds) release(input, kLookFinger, look_);
    return;
  }
  if (!look_.down) {
    if (press(world, input, bindings_.lookObjects, kLookFinger, look_)) look_.lastMotion = now;
    return;
  }
  look_.lastMotion = now;
  Vec2 next = look_.position + m;
  if (!look_.zone.contains(next)) {
    look_.position = next;
    release(input, kLookFinger, look_);
    return;
  }
  look_.position = next;
  input.fingerMove(kLookFinger, next);
}

void BindingDriver::driveButtons(World& world, Input& input) {
  int id = kFirstButtonFinger;
  for (const auto& [object, names] : bindings_.buttons) {
    Finger& f = buttons_[object];
    bool held = anyHeld(input, names);
    // Only the moment of pressing taps: a button that appears while the key is still held
    // (the one that replaced the button just tapped) is left alone.
    if (held && !f.keyHeld) press(world, input, {object}, id, f);
    if (!held && f.down) release(input, id, f);
    f.keyHeld = held;
    ++id;
  }
}

}  // namespace morva
