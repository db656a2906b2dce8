/*
 * Collects device events as they arrive and turns them into one consistent list of touches per
 * frame. Injected fingers only join a queue, while keys, buttons and axes update their held state
 * at once; with a recorder set, injected events are also written out as script lines. At the frame
 * hook, presses and mouse motion are latched first, then the binding driver runs, and last the
 * queue is applied to the touches. That order lets the driver see this frame's presses and lets
 * fingers it injects join this frame's touches.
 */
#include "engine/ui/input.h"

#include <cstdio>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/ui/binding_driver.h"

namespace morva {

namespace {
std::string lowered(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Lower-case name → index into its table.
using CodeTable = std::unordered_map<std::string, int>;

int lookUp(const CodeTable& table, std::string_view name) {
  // Only the query is lowered, so table entries must be written in lower case to be found.
  auto it = table.find(lowered(name));
  return it == table.end() ? Input::kNoCode : it->second;
}

CodeTable numbered(const std::vector<std::string>& names) {
  CodeTable t;
  // The code is the table size before the insertion. A repeated name keeps its first code and uses
  // up no number, so codes stay dense from 0.
  for (const auto& n : names) t.emplace(n, int(t.size()));
  return t;
}

// SDL's key names for every key a binding may name.
const CodeTable& keyTable() {
  // Codes follow the order of insertion: "a" to "z" get 0 to 25, "0" gets 26, "keypad 0" 27, "1"
  // 28. The 94 names fit in kMaxKeys; a code at or beyond that limit would be ignored by Buttons.
  static const CodeTable table = [] {
    std::vector<std::string> n;
    for (char c = 'a'; c <= 'z'; ++c) n.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) {
      n.emplace_back(1, c);
      n.push_back(std::string("keypad ") + c);
    }
    for (int i = 1; i <= 12; ++i) n.push_back("f" + std::to_string(i));
    for (const char* k : {"up",
                          "down",
                          "left",
                          "right",
                          "space",
                          "return",
                          "escape",
                          "tab",
                          "backspace",
                          "delete",
                          "insert",
                          "home",
                          "end",
                          "pageup",
                          "pagedown",
                          "left shift",
                          "right shift",
                          "left ctrl",
                          "right ctrl",
                          "left alt",
                          "right alt",
                          "capslock",
                          "keypad enter",
                          "keypad +",
                          "keypad -",
                          ",",
                          ".",
                          "-",
                          "=",
                          "/",
                          ";",
                          "'",
                          "[",
                          "]",
                          "\\",
                          "`"})
      n.push_back(k);
    return numbered(n);
  }();
  return table;
}

// SDL's game-controller button names.
const CodeTable& padButtonTable() {
  static const CodeTable table =
      numbered({"a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
                "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"});
  return table;
}

// The number of names must match kPadAxisCount, since gamepadAxis() indexes axes_ with any code
// found here.
const CodeTable& padAxisTable() {
  static const CodeTable table =
      numbered({"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"});
  return table;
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

int Input::keyCode(std::string_view name) {
  return lookUp(keyTable(), name);
}
int Input::gamepadButtonCode(std::string_view name) {
  return lookUp(padButtonTable(), name);
}
int Input::gamepadAxisCode(std::string_view name) {
  return lookUp(padAxisTable(), name);
}

Input::Input() = default;
Input::~Input() = default;

// The pointer leads into touches_, so it must not be kept past the next settleTouches(), which
// removes and adds elements.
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
  // Nine significant digits are enough to restore a float exactly when the line is read back.
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
std::string quoted(const std::string& name) {
  return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}
// Fingers the engine places itself (key bindings) come back from the keys on a replay.
bool isVirtual(int id) {
  // The mouse finger, 1000, lies below this limit, so its events are recorded like those of a
  // touch screen.
  return id >= Input::kFirstVirtualFingerId;
}
std::string fingerLine(const char* what, int id, Vec2 p) {
  return std::string("touch ") + what + " " + std::to_string(id) + " " + num(p.x) + " " + num(p.y);
}
}  // namespace

void Input::fingerDown(int fingerId, Vec2 position) {
  if (recorder_ && !isVirtual(fingerId)) record(fingerLine("down", fingerId, position));
  pending_.push_back({EventKind::Down, fingerId, position});
}
void Input::fingerMove(int fingerId, Vec2 position) {
  if (recorder_ && !isVirtual(fingerId)) record(fingerLine("move", fingerId, position));
  pending_.push_back({EventKind::Move, fingerId, position});
}
void Input::fingerUp(int fingerId, Vec2 position) {
  if (recorder_ && !isVirtual(fingerId)) record(fingerLine("up", fingerId, position));
  pending_.push_back({EventKind::Up, fingerId, position});
}
void Input::fingerCancel(int fingerId) {
  if (recorder_ && !isVirtual(fingerId))
    record("touch cancel " + std::to_string(fingerId) + " 0 0");
  // The position is a filler: applyOrDefer() leaves a cancelled touch where it was.
  pending_.push_back({EventKind::Cancel, fingerId, {0, 0}});
}
void Input::mouseMotion(Vec2 delta) {
  if (recorder_) record("mouse motion " + num(delta.x) + " " + num(delta.y));
  pendingMouseMotion_ += delta;
}

// Queued fingers are included because a down still waiting would otherwise begin a touch that
// nothing ends. Such a finger begins in the next frame and is cancelled in the one after. The set
// gives each finger a single cancel.
void Input::releaseAll() {
  std::set<int> fingers;
  for (const auto& t : touches_) fingers.insert(t.fingerId);
  for (const auto& e : pending_) fingers.insert(e.fingerId);
  for (int id : fingers) fingerCancel(id);
  keys_.clear();
  buttons_.clear();
  axes_.fill(0);
  pendingMouseMotion_ = {0, 0};
}

void Input::keyDown(const std::string& name) {
  if (recorder_) record("key down " + quoted(name));
  // An unknown name yields kNoCode, which Buttons ignores, though its line has been recorded by
  // then.
  keys_.down(keyCode(name));
}
void Input::keyUp(const std::string& name) {
  if (recorder_) record("key up " + quoted(name));
  keys_.up(keyCode(name));
}
bool Input::isKeyHeld(const std::string& name) const {
  return keys_.isHeld(keyCode(name));
}

void Input::gamepadAxis(const std::string& axis, float value) {
  if (recorder_) record("gamepad axis " + quoted(axis) + " " + num(value));
  int code = gamepadAxisCode(axis);
  if (code != kNoCode) axes_[size_t(code)] = std::clamp(value, -1.0f, 1.0f);
}
float Input::gamepadAxisValue(const std::string& axis) const {
  return gamepadAxisValue(gamepadAxisCode(axis));
}
float Input::gamepadAxisValue(int code) const {
  return code >= 0 && code < kPadAxisCount ? axes_[size_t(code)] : 0.0f;
}
void Input::gamepadButtonDown(const std::string& button) {
  if (recorder_) record("gamepad down " + quoted(button) + " 0");
  buttons_.down(gamepadButtonCode(button));
}
void Input::gamepadButtonUp(const std::string& button) {
  if (recorder_) record("gamepad up " + quoted(button) + " 0");
  buttons_.up(gamepadButtonCode(button));
}
bool Input::isGamepadButtonHeld(const std::string& button) const {
  return buttons_.isHeld(gamepadButtonCode(button));
}

void Input::setBindings(const InputBindings& bindings) {
  // Builds a new driver on each call, so state held by the previous one is gone.
  driver_ = std::make_unique<BindingDriver>(bindings);
}
const InputBindings* Input::bindings() const {
  return driver_ ? &driver_->bindings() : nullptr;
}

void Input::input(World& world) {
  latchDevices();
  if (driver_) driver_->drive(world, *this);
  // Real time keeps tap timing independent of the time scale.
  settleTouches(world.time().unscaledTime);
}

void Input::advance(double now) {
  latchDevices();
  settleTouches(now);
}

// Must run once per frame: a second call would overwrite the latched presses and motion with the
// emptied pending ones. Axes are not latched and read as last reported.
void Input::latchDevices() {
  mouseMotion_ = pendingMouseMotion_;
  pendingMouseMotion_ = {0, 0};
  keys_.latch();
  buttons_.latch();
}

// With the default limits, a touch 0.2 s after a single tap's end and 30 pixels from it counts 2;
// after 0.4 s it counts 1.
int Input::tapCountFor(Vec2 position, double now) const {
  if (!lastTap_) return 1;
  bool soon = now - lastTap_->endTime <= tapWindowSeconds;
  bool near = glm::length(position - lastTap_->position) <= tapSlopPixels;
  return soon && near ? lastTap_->count + 1 : 1;
}

void Input::began(const Touch& t, double now) {
  starts_[t.fingerId] = TouchStart{t.position, now};
}

void Input::moved(const Touch& t) {
  auto it = starts_.find(t.fingerId);
  if (it == starts_.end()) return;
  // Keeps the farthest distance, not the current one: a finger that strays 30 pixels and returns
  // has still travelled 30, too far for a tap by default.
  it->second.travel = std::max(it->second.travel, glm::length(t.position - it->second.position));
}

// A touch that lasted long or wandered ends without counting as a tap, and the next touch
// starts a new count.
void Input::rememberIfTap(const Touch& t, double now) {
  auto it = starts_.find(t.fingerId);
  bool tap = it != starts_.end() && now - it->second.time <= tapMaxSeconds &&
             it->second.travel <= tapMaxTravelPixels;
  // Erased only after the test above has read the entry.
  if (it != starts_.end()) starts_.erase(it);
  if (tap)
    lastTap_ = LastTap{t.position, now, t.tapCount};
  else
    lastTap_.reset();
}

// One frame shows at most one beginning and one end per finger: an event that would hide an
// earlier phase change of the same finger waits for the next frame, and so does everything
// after it for that finger, so order is kept and no tap is lost.
void Input::settleTouches(double now) {
  // Ended touches stay visible for one frame. They go before the queue is applied, so the same
  // finger id can begin a new touch now.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return isOver(t.phase); }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::vector<Event> events;
  // Emptying the queue first lets the deferred events become the whole of the next frame's queue,
  // in their original order.
  events.swap(pending_);
  std::set<int> deferredFingers;
  std::vector<Event> deferred;
  for (const auto& e : events) applyOrDefer(e, deferredFingers, deferred, now);
  pending_ = std::move(deferred);
}

// For a held finger that gets up, down, up in one frame, the first up ends the touch and the other
// two wait. The next frame shows Began and holds back the last up, which ends the touch in the
// third frame.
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
        // The start is timed by the frame that applies the down, so a deferred down counts from
        // that later frame.
        touches_.push_back(
            Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began, tapCountFor(e.position, now)});
        began(touches_.back(), now);
        return;
      }
      [[fallthrough]];  // a second down of a finger already down is a move
    case EventKind::Move:
      // Moves without a touch are dropped, such as those of a mouse whose button is up.
      if (!t) return;
      // Added before the position changes, so several moves in one frame sum up: x from 10 to 14
      // to 20 gives a delta of 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      moved(*t);
      // Began is kept even if the finger also moved, so the beginning is not hidden; the delta
      // still carries the motion.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return;
    case EventKind::Up:
    case EventKind::Cancel:
      if (!t) return;
      // A down and up arriving together show Began in this frame and the end in the next.
      if (t->phase == TouchPhase::Began) return defer();
      if (e.kind == EventKind::Up) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // The lift may itself add travel, so it is measured before rememberIfTap() compares the
        // travel with its limit.
        moved(*t);
        t->phase = TouchPhase::Ended;
        rememberIfTap(*t, now);
      } else {
        t->phase = TouchPhase::Canceled;
        // A cancel is no tap, yet it leaves lastTap_ alone; only the start record goes.
        starts_.erase(t->fingerId);
      }
      return;
  }
}

}  // namespace morva
