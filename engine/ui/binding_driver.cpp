#include "engine/ui/binding_driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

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
// The jump key's touches on the knob, one edge a frame: let go of the walking finger, then
// down, up, down, up.
enum JumpStep {
  kJumpIdle,
  kJumpLetGo,
  kJumpFirstDown,
  kJumpFirstUp,
  kJumpSecondDown,
  kJumpSecondUp
};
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
// "gamepad.<button>", the prefix in any case as the table's reader accepts it.
bool isGamepadName(const std::string& name) {
  static const std::string prefix = "gamepad.";
  if (name.size() <= prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

BindingDriver::BindingDriver(InputBindings bindings)
    : bindings_(std::move(bindings)),
      up_(resolve(bindings_.stickUp)),
      down_(resolve(bindings_.stickDown)),
      left_(resolve(bindings_.stickLeft)),
      right_(resolve(bindings_.stickRight)),
      jump_(resolve(bindings_.stickJump)),
      stickPad_(resolveStick(bindings_.stickGamepad)),
      lookPad_(resolveStick(bindings_.lookGamepad)) {
  int id = kFirstButtonFinger;
  for (const auto& [object, names] : bindings_.buttons)
    buttons_.push_back(ButtonBinding{{object}, resolve(names), id++, {}});
}

BindingDriver::Codes BindingDriver::resolve(const std::vector<std::string>& names) {
  Codes codes;
  for (const auto& n : names) {
    bool pad = isGamepadName(n);
    int code = pad ? Input::gamepadButtonCode(n.substr(8)) : Input::keyCode(n);
    if (code != Input::kNoCode) (pad ? codes.padButtons : codes.keys).push_back(code);
  }
  return codes;
}

BindingDriver::PadStick BindingDriver::resolveStick(const std::string& which) {
  if (which != "left" && which != "right") return {};
  return {Input::gamepadAxisCode(which + "x"), Input::gamepadAxisCode(which + "y")};
}

void BindingDriver::drive(World& world, Input& input) {
  forgetLost(input);
  // The frame a jump's last tap lifts is still the jump's; walking takes the knob after it.
  bool jumping = jumpStep_ != kJumpIdle;
  driveJump(world, input);
  if (!jumping && jumpStep_ == kJumpIdle) driveStick(world, input);
  driveLook(world, input);
  driveButtons(world, input);
}

// A finger taken away by the system (focus lost) is down no more; the next press starts over.
void BindingDriver::forgetLost(const Input& input) {
  auto lost = [&](int id, Finger& f) {
    const Touch* t = input.touchById(id);
    if (!f.down || (t && t->phase != TouchPhase::Canceled)) return false;
    f.down = false;
    return true;
  };
  lost(kStickFinger, stick_);
  if (lost(kLookFinger, look_)) lookCarried_ = {0, 0};
  for (auto& b : buttons_) lost(b.fingerId, b.finger);
}

bool BindingDriver::anyActive(const Input& input, const Codes& codes) {
  for (int k : codes.keys)
    if (input.keyActive(k)) return true;
  for (int b : codes.padButtons)
    if (input.gamepadButtonActive(b)) return true;
  return false;
}

// Presses are counted, not read off the held level, so that a key let go and pressed again
// between two frames, or after the window lost focus, is a press all the same.
int BindingDriver::presses(const Input& input, const Codes& codes) {
  int n = 0;
  for (int k : codes.keys) n += input.keyPresses(k);
  for (int b : codes.padButtons) n += input.gamepadButtonPresses(b);
  return n;
}

Vec2 BindingDriver::gamepadStick(const Input& input, PadStick stick) const {
  if (stick.x == Input::kNoCode) return {0, 0};
  // Pads report y downwards; the screen's y goes up.
  Vec2 v{input.gamepadAxisValue(stick.x), -input.gamepadAxisValue(stick.y)};
  float len = glm::length(v);
  if (len <= bindings_.gamepadDeadZone) return {0, 0};
  // The live range outside the dead zone is stretched back to 0..1.
  float scaled =
      std::min(1.0f, (len - bindings_.gamepadDeadZone) / (1 - bindings_.gamepadDeadZone));
  return v / len * scaled;
}

Vec2 BindingDriver::stickDeflection(const Input& input) const {
  Vec2 keys{0, 0};
  if (anyActive(input, up_)) keys.y += 1;
  if (anyActive(input, down_)) keys.y -= 1;
  if (anyActive(input, right_)) keys.x += 1;
  if (anyActive(input, left_)) keys.x -= 1;
  // A key pushes the knob past its edge, as a thumb pressed all the way would; the stick
  // clamps it to its own range.
  if (keys != Vec2{0, 0}) return keys * 2.0f;
  return gamepadStick(input, stickPad_);
}

Vec2 BindingDriver::lookMotion(const Input& input, float dt) const {
  Vec2 m{0, 0};
  if (bindings_.lookMouse) m += input.mouseMotionThisFrame() * bindings_.lookMouseScale;
  m += gamepadStick(input, lookPad_) * bindings_.lookGamepadSpeed * dt;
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

// A jump key taps the knob twice, as a thumb jumps; a walking finger lets go first and lands
// again afterwards when the walking keys are still held. The taps land on the knob at rest.
void BindingDriver::driveJump(World& world, Input& input) {
  // A press while a jump is under way is not kept for later.
  bool pressed = presses(input, jump_) > 0;
  switch (jumpStep_) {
    case kJumpIdle:
      if (!pressed) return;
      jumpStep_ = kJumpLetGo;
      [[fallthrough]];
    case kJumpLetGo:
      if (stick_.down) {
        release(input, kStickFinger, stick_);
        jumpStep_ = kJumpFirstDown;
        return;
      }
      [[fallthrough]];
    case kJumpFirstDown:
    case kJumpSecondDown:
      // No knob shown: nothing to tap, the jump is dropped.
      if (!press(world, input, bindings_.stickObjects, kStickFinger, stick_)) {
        jumpStep_ = kJumpIdle;
        return;
      }
      jumpStep_ = jumpStep_ == kJumpSecondDown ? kJumpSecondUp : kJumpFirstUp;
      return;
    case kJumpFirstUp:
    case kJumpSecondUp:
      if (stick_.down) release(input, kStickFinger, stick_);
      jumpStep_ = jumpStep_ == kJumpFirstUp ? kJumpSecondDown : kJumpIdle;
      return;
  }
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
// the pad it lets go at the pad's edge and lands at the centre again, so it never strays onto
// other controls. What did not fit, and what arrives while it lands (a landing moves nothing),
// is carried to the next frame, so no motion is lost however large.
void BindingDriver::driveLook(World& world, Input& input) {
  double now = world.time().unscaledTime;
  Vec2 m = lookMotion(input, world.time().unscaledDeltaTime) + lookCarried_;
  lookCarried_ = {0, 0};
  if (m == Vec2{0, 0}) {
    if (look_.down && now - look_.lastMotion > kLookIdleSeconds) release(input, kLookFinger, look_);
    return;
  }
  if (!look_.down) {
    if (press(world, input, bindings_.lookObjects, kLookFinger, look_)) {
      look_.lastMotion = now;
      lookCarried_ = m;
    }
    return;
  }
  look_.lastMotion = now;
  Vec2 next = look_.position + m;
  if (!look_.zone.contains(next)) {
    Vec2 inside = glm::clamp(next, look_.zone.min(), look_.zone.max());
    lookCarried_ = next - inside;
    look_.position = inside;
    input.fingerMove(kLookFinger, inside);
    release(input, kLookFinger, look_);
    return;
  }
  look_.position = next;
  input.fingerMove(kLookFinger, next);
}

// Every press taps once, as a finger would: a press that comes while the last tap is still down
// lifts it first, and the tap it owes lands on the next frame, one touch edge a frame.
void BindingDriver::driveButtons(World& world, Input& input) {
  for (auto& b : buttons_) {
    Finger& f = b.finger;
    b.owedTaps += presses(input, b.codes);
    if (f.down) {
      if (b.owedTaps > 0 || !anyActive(input, b.codes)) release(input, b.fingerId, f);
    } else if (b.owedTaps > 0) {
      // A press finding its control hidden is dropped: the button that appears while the key
      // is still held (the one that replaced the button just tapped) is left alone.
      if (press(world, input, b.objects, b.fingerId, f))
        --b.owedTaps;
      else
        b.owedTaps = 0;
    }
  }
}

}  // namespace morva
