#pragma once
// The touch model and the raw devices behind it.
//
// Everything the game reads is a touch: a finger id, a position in pixels with the origin at the
// lower-left corner of the screen, the movement since the last frame, a phase and a tap count.
// Backends (the SDL event pump, a scripted player in tests) inject fingers, keys, mouse motion
// and gamepad state at any time; the input() hook at the start of each frame turns what arrived
// since the last frame into this frame's touches. Keys and gamepads never reach the game
// directly: an InputBindings table turns them into virtual touches on named on-screen controls.

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace morva {

struct InputBindings;
class BindingDriver;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       ///< pixels, origin lower-left
  Vec2 deltaPosition{0, 0};  ///< pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  ///< 2 for the second quick tap at about the same place, and so on
};

const char* touchPhaseName(TouchPhase phase);

class Input : public System {
 public:
  // Finger ids the engine gives out itself, clear of the small ids touch screens use.
  static constexpr int kMouseFingerId = 1000;
  static constexpr int kFirstVirtualFingerId = 2000;

  Input();
  ~Input() override;

  // --- what the game reads (stable for the whole frame)
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touchById(int fingerId) const;
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  // Device acceleration in g; a phone lying flat on its back reads (0, 0, -1).
  Vec3 acceleration() const { return acceleration_; }
  void setAcceleration(Vec3 a) { acceleration_ = a; }

  // Window systems count pixels from the top-left corner; touches count from the lower-left.
  Vec2 fromTopLeftPixels(Vec2 p) const { return {p.x, screenSize_.y - p.y}; }
  // Touch screens report 0..1 across the window from the top-left corner.
  Vec2 fromNormalizedTopLeft(Vec2 n) const {
    return {n.x * screenSize_.x, (1 - n.y) * screenSize_.y};
  }

  // --- injection: backends and scripts, any time between frames
  void fingerDown(int fingerId, Vec2 position);
  void fingerMove(int fingerId, Vec2 position);
  void fingerUp(int fingerId, Vec2 position);
  // The system took the finger away (a call, a gesture of the OS).
  void fingerCancel(int fingerId);

  // The window lost focus: every finger is cancelled, every key, pad button and stick let go,
  // so nothing stays held down while the player is elsewhere.
  void releaseAll();

  // Keys by name, case-insensitive ("W", "Up", "Escape", "E", "Space"). Only the keys of
  // keyCode's table are tracked; others are recorded and otherwise ignored.
  void keyDown(const std::string& name);
  void keyUp(const std::string& name);
  bool isKeyHeld(const std::string& name) const;

  // On desktop the left mouse button is a finger (kMouseFingerId).
  void mouseButtonDown(Vec2 position) { fingerDown(kMouseFingerId, position); }
  void mouseButtonUp(Vec2 position) { fingerUp(kMouseFingerId, position); }
  void mouseMoveTo(Vec2 position) { fingerMove(kMouseFingerId, position); }
  // Relative motion in pixels (y up), summed until the next frame; feeds the look binding.
  void mouseMotion(Vec2 delta);
  // Motion summed over the frames up to this one (read by the bindings, tests).
  Vec2 mouseMotionThisFrame() const { return mouseMotion_; }

  // Gamepad axes by SDL game-controller name ("leftx", "lefty", "rightx", "righty",
  // "lefttrigger", "righttrigger"), -1..1, y positive downwards as the pads report it.
  void gamepadAxis(const std::string& axis, float value);
  float gamepadAxisValue(const std::string& axis) const;
  // Buttons by SDL game-controller name ("a", "b", "x", "y", "start", "back", ...).
  void gamepadButtonDown(const std::string& button);
  void gamepadButtonUp(const std::string& button);
  bool isGamepadButtonHeld(const std::string& button) const;

  // --- keys, pad buttons and axes by code: names are resolved once (bindings at load), so a
  // frame compares small numbers. kNoCode for a name the tables do not know.
  static constexpr int kNoCode = -1;
  static constexpr int kMaxKeys = 128;
  static constexpr int kMaxPadButtons = 32;
  static constexpr int kPadAxisCount = 6;
  static int keyCode(std::string_view name);
  static int gamepadButtonCode(std::string_view name);
  static int gamepadAxisCode(std::string_view name);
  // Held now, or pressed at some moment since the previous frame: a key that goes down and up
  // between two frames still counts as pressed for the frame that follows.
  bool keyActive(int code) const { return keys_.active(code); }
  bool gamepadButtonActive(int code) const { return buttons_.active(code); }
  // How many times the key or pad button went down between the previous frame and this one.
  int keyPresses(int code) const { return keys_.presses(code); }
  int gamepadButtonPresses(int code) const { return buttons_.presses(code); }
  float gamepadAxisValue(int code) const;

  // --- recording: every injected event, as a line of the scenario-script language
  // ("touch down 1000 320 200", "key down W", "mouse motion 4 -2", "gamepad axis leftx 0.5").
  using Recorder = std::function<void(const std::string& line)>;
  void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  // --- tap counting
  float tapWindowSeconds = 0.3f;  ///< real seconds from one tap's end to the next's start
  float tapSlopPixels = 40.0f;    ///< how far apart two taps of one multi-tap may be
  // Only a short touch that barely moves is a tap; a thumb resting on the stick and lifted is
  // not, so putting it back soon after does not make a double tap.
  float tapMaxSeconds = 0.25f;       ///< real seconds from touch-down to lift
  float tapMaxTravelPixels = 20.0f;  ///< farthest the finger may stray from where it went down

  // --- bindings: keys and gamepad onto on-screen controls
  void setBindings(const InputBindings& bindings);
  const InputBindings* bindings() const;

  // System hook: runs the bindings, then turns what arrived into this frame's touches.
  void input(World& world) override;
  // The same without a world (no bindings run); `now` is real seconds.
  void advance(double now);

 private:
  enum class EventKind { Down, Move, Up, Cancel };
  struct Event {
    EventKind kind;
    int fingerId;
    Vec2 position;
  };
  struct LastTap {
    Vec2 position;
    double endTime;
    int count;
  };
  // Where and when a finger went down, and how far it has strayed since.
  struct TouchStart {
    Vec2 position;
    double time;
    float travel = 0;
  };
  // Held state of one kind of device button, with the presses counted since the last frame:
  // a key let go and pressed again between two frames is two presses, not one long hold.
  template <size_t N>
  struct Buttons {
    std::bitset<N> held;
    std::array<int, N> pendingPresses{}, pressesThisFrame{};
    static bool known(int code) { return code >= 0 && code < int(N); }
    void down(int code) {
      // A second down of a key already down (a lost up) is no new press.
      if (!known(code) || held.test(size_t(code))) return;
      held.set(size_t(code));
      ++pendingPresses[size_t(code)];
    }
    void up(int code) {
      if (known(code)) held.reset(size_t(code));
    }
    void latch() {
      pressesThisFrame = pendingPresses;
      pendingPresses.fill(0);
    }
    void clear() {
      held.reset();
      pendingPresses.fill(0);
      pressesThisFrame.fill(0);
    }
    bool isHeld(int code) const { return known(code) && held.test(size_t(code)); }
    int presses(int code) const { return known(code) ? pressesThisFrame[size_t(code)] : 0; }
    bool active(int code) const { return isHeld(code) || presses(code) > 0; }
  };
  void latchDevices();
  void settleTouches(double now);
  void applyOrDefer(const Event& e, std::set<int>& deferredFingers, std::vector<Event>& deferred,
                    double now);
  Touch* find(int fingerId);
  int tapCountFor(Vec2 position, double now) const;
  void began(const Touch& t, double now);
  void moved(const Touch& t);
  void rememberIfTap(const Touch& t, double now);

  std::vector<Touch> touches_;
  std::vector<Event> pending_;
  std::optional<LastTap> lastTap_;
  std::map<int, TouchStart> starts_;
  Vec2 screenSize_{1280, 720};
  Vec3 acceleration_{0, 0, -1};
  Buttons<kMaxKeys> keys_;
  Buttons<kMaxPadButtons> buttons_;
  std::array<float, kPadAxisCount> axes_{};
  // Callers check recorder_ first, so no line is built when nothing records.
  void record(const std::string& line) const { recorder_(line); }
  Recorder recorder_;
  Vec2 pendingMouseMotion_{0, 0};
  Vec2 mouseMotion_{0, 0};
  std::unique_ptr<BindingDriver> driver_;
};

}  // namespace morva
