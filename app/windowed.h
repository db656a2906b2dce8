#pragma once
// The windowed frame loop and offscreen screenshots: the real renderer and device input
// driving the same World a headless run drives.

#include <functional>
#include <string>

namespace morva {

class World;
class Input;
class Window;
struct WindowEvent;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Called with false when the window loses focus and true when it gets it back (the game
  // pauses its audio listener meanwhile).
  std::function<void(bool focused)> onFocus;
};

// Whether the window holds the mouse (relative mode, for mouse look that never stops at the
// window's edge): while the house is being played, never in a menu or a paused game, let go on
// Esc and when the window loses focus. A click in the window, entering the house or the game
// going on again (the in-game menu closed) takes it back.
//
// While the house is played the left button is no finger on the screen: SDL parks the hidden
// cursor at a clamped spot, where a click would tap an unseen control (the option button at an
// edge, the look pad). So it only looks; and the click that takes the mouse back is swallowed.
class MouseCapture {
 public:
  static constexpr const char* kPlayedScene = "Scene";
  // Takes a device event into account. Answers false for a mouse button or cursor move that
  // must not reach the game as the mouse finger (relative motion still looks).
  bool onEvent(const WindowEvent& event);
  // This frame's answer, from the scene being shown and the game's time scale.
  bool wanted(const std::string& scene, float timeScale);

 private:
  bool focused_ = true;
  bool letGo_ = false;
  bool wasPlaying_ = false;
  bool held_ = false;             // the last answer of wanted()
  bool mouseFingerDown_ = false;  // a click went to the game as a finger and is not lifted yet
};

// Opens the window and runs frames (input, world.frame with the real frame time clamped,
// render, swap) until the window closes, the world asks to quit or keepGoing answers false.
// F11 toggles fullscreen. Answers the process exit code; 1 when no window could be opened.
int runWindowed(World& world, const WindowOptions& options, const std::function<bool()>& keepGoing);

// What the loop does with one device event: `capture` (when given) takes it into account
// first, focus changes go to options.onFocus, F11 toggles `window`'s fullscreen (when there is
// a window), everything else is fed to `input`, the mouse button and cursor only as `capture`
// lets them. Answers false when the event asks the window to close.
bool applyWindowEvent(const WindowEvent& event, Input& input, const WindowOptions& options,
                      Window* window, MouseCapture* capture = nullptr);

// Runs the world for `seconds` of scaled time in frames of `dt` seconds, renders the last
// frame offscreen at width × height and writes it to `pngPath`. Answers the exit code; errors
// are printed with the path they concern.
int writeScreenshot(World& world, const std::string& pngPath, int width, int height, double seconds,
                    float dt);

}  // namespace morva
