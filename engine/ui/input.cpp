#include "engine/ui/input.h"

#include <cstdio>

#include <algorithm>
#include <cctype>

#include "engine/ui/binding_driver.h"

namespace morva {

namespace {
std::string lowered(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
bool isOver(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

const char* touchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

Input::Input() = default;
Input::~Input() = default;

const Touch* Input::touchById(int fingerId) const {
  for (const auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

Touch* Input::find(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

namespace {
std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
std::string quoted(const std::string& name) {
  return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}
// Fingers the engine places itself (key bindings) come back from the keys on a replay.
bool isVirtual(int id) {
  return id >= Input::kFirstVirtualFingerId;
}
std::string fingerLine(const char* what, int id, Vec2 p) {
  return std::string("touch ") + what + " " + std::to_string(id) + " " + num(p.x) + " " + num(p.y);
}
}  // namespace

void Input::fingerDown(int fingerId, Vec2 position) {
  if (!isVirtual(fingerId)) record(fingerLine("down", fingerId, position));
  pending_.push_back({EventKind::Down, fingerId, position});
}
void Input::fingerMove(int fingerId, Vec2 position) {
  if (!isVirtual(fingerId)) record(fingerLine("move", fingerId, position));
  pending_.push_back({EventKind::Move, fingerId, position});
}
void Input::fingerUp(int fingerId, Vec2 position) {
  if (!isVirtual(fingerId)) record(fingerLine("up", fingerId, position));
  pending_.push_back({EventKind::Up, fingerId, position});
}
void Input::fingerCancel(int fingerId) {
  if (!isVirtual(fingerId)) record("touch cancel " + std::to_string(fingerId) + " 0 0");
  pending_.push_back({EventKind::Cancel, fingerId, {0, 0}});
}
void Input::mouseMotion(Vec2 delta) {
  record("mouse motion " + num(delta.x) + " " + num(delta.y));
  pendingMouseMotion_ += delta;
}

void Input::releaseAll() {
  std::set<int> fingers;
  for (const auto& t : touches_) fingers.insert(t.fingerId);
  for (const auto& e : pending_) fingers.insert(e.fingerId);
  for (int id : fingers) fingerCancel(id);
  keys_.clear();
  buttons_.clear();
  axes_.clear();
  pendingMouseMotion_ = {0, 0};
}

void Input::keyDown(const std::string& name) {
  record("key down " + quoted(name));
  keys_.insert(lowered(name));
}
void Input::keyUp(const std::string& name) {
  record("key up " + quoted(name));
  keys_.erase(lowered(name));
}
bool Input::isKeyHeld(const std::string& name) const {
  return keys_.count(lowered(name)) != 0;
}

void Input::gamepadAxis(const std::string& axis, float value) {
  record("gamepad axis " + quoted(axis) + " " + num(value));
  axes_[lowered(axis)] = std::clamp(value, -1.0f, 1.0f);
}
float Input::gamepadAxisValue(const std::string& axis) const {
  auto it = axes_.find(lowered(axis));
  return it == axes_.end() ? 0.0f : it->second;
}
void Input::gamepadButtonDown(const std::string& button) {
  record("gamepad down " + quoted(button) + " 0");
  buttons_.insert(lowered(button));
}
void Input::gamepadButtonUp(const std::string& button) {
  record("gamepad up " + quoted(button) + " 0");
  buttons_.erase(lowered(button));
}
bool Input::isGamepadButtonHeld(const std::string& button) const {
  return buttons_.count(lowered(button)) != 0;
}

void Input::setBindings(const InputBindings& bindings) {
  driver_ = std::make_unique<BindingDriver>(bindings);
}
const InputBindings* Input::bindings() const {
  return driver_ ? &driver_->bindings() : nullptr;
}

void Input::input(World& world) {
  latchDevices();
  if (driver_) driver_->drive(world, *this);
  settleTouches(world.time().unscaledTime);
}

void Input::advance(double now) {
  latchDevices();
  settleTouches(now);
}

void Input::latchDevices() {
  mouseMotion_ = pendingMouseMotion_;
  pendingMouseMotion_ = {0, 0};
}

int Input::tapCountFor(Vec2 position, double now) const {
  if (!lastTap_) return 1;
  bool soon = now - lastTap_->endTime <= tapWindowSeconds;
  bool near = glm::length(position - lastTap_->position) <= tapSlopPixels;
  return soon && near ? lastTap_->count + 1 : 1;
}

void Input::rememberTap(const Touch& t, double now) {
  lastTap_ = LastTap{t.position, now, t.tapCount};
}

// One frame shows at most one beginning and one end per finger: an event that would hide an
// earlier phase change of the same finger waits for the next frame, and so does everything
// after it for that finger, so order is kept and no tap is lost.
void Input::settleTouches(double now) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return isOver(t.phase); }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::vector<Event> events;
  events.swap(pending_);
  std::set<int> deferredFingers;
  std::vector<Event> deferred;
  for (const auto& e : events) applyOrDefer(e, deferredFingers, deferred, now);
  pending_ = std::move(deferred);
}

void Input::applyOrDefer(const Event& e, std::set<int>& deferredFingers,
                         std::vector<Event>& deferred, double now) {
  auto defer = [&] {
    deferredFingers.insert(e.fingerId);
    deferred.push_back(e);
  };
  if (deferredFingers.count(e.fingerId)) return defer();
  Touch* t = find(e.fingerId);
  if (t && isOver(t->phase)) {
    // The finger already ended this frame: only a new touch-down is worth keeping.
    if (e.kind == EventKind::Down) defer();
    return;
  }
  switch (e.kind) {
    case EventKind::Down:
      if (!t) {
        touches_.push_back(
            Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began, tapCountFor(e.position, now)});
        return;
      }
      [[fallthrough]];  // a second down of a finger already down is a move
    case EventKind::Move:
      if (!t) return;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return;
    case EventKind::Up:
    case EventKind::Cancel:
      if (!t) return;
      if (t->phase == TouchPhase::Began) return defer();
      if (e.kind == EventKind::Up) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
        rememberTap(*t, now);
      } else {
        t->phase = TouchPhase::Canceled;
      }
      return;
  }
}

}  // namespace morva
