#pragma once
// The game's window and its OpenGL 3.3 core context, and the device events that arrive at it,
// translated into our own terms so nothing outside this part sees SDL.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace morva {

struct WindowEvent {
  enum class Kind {
    Quit,
    FocusGained,
    FocusLost,
    KeyDown,  // name: SDL key name ("W", "Up", "Escape", "F11")
    KeyUp,
    MouseDown,  // position
    MouseUp,
    MouseMove,   // position (absolute) and delta (relative motion, y up)
    FingerDown,  // id (small, reused once a finger lifts), position
    FingerMove,
    FingerUp,
    PadAxis,        // name ("leftx", ...), value -1..1
    PadButtonDown,  // name ("a", "start", ...)
    PadButtonUp,
  };
  Kind kind = Kind::Quit;
  std::string name;
  int id = 0;
  Vec2 position{0, 0};  ///< pixels, origin lower-left
  Vec2 delta{0, 0};
  float value = 0;
};

struct WindowConfig {
  std::string title = "Morva";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Hidden and on the offscreen video driver unless SDL_VIDEODRIVER says otherwise: real
  // OpenGL with no display, for screenshots, tests and benchmarks.
  bool offscreen = false;
  // An OpenGL ES 3.0 context instead of desktop 3.3 core: what a phone gets, and how the
  // tests prove the renderer needs nothing more.
  bool openGlEs = false;
};

class Window {
 public:
  // Null, with the reason in `error`, when no window or no OpenGL 3.3 context can be had.
  static std::unique_ptr<Window> open(const WindowConfig& config, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Everything that happened since the last call, in order.
  void pollEvents(std::vector<WindowEvent>& out);
  void swap();
  // Makes this window's GL context the current one (needed only when several windows exist).
  void makeCurrent();
  // Drawable size in pixels.
  int width() const;
  int height() const;
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  void setVsync(bool on);
  // Captured, the cursor is hidden and held in the window, and motion keeps coming however
  // far the mouse goes (for mouse look); released, it is the desktop's again.
  void setMouseCaptured(bool on);
  // What was last asked; a video driver without relative mouse mode quietly stays free.
  bool mouseCaptured() const { return mouseCaptured_; }
  // Monotonic real seconds.
  double seconds() const;

 private:
  struct Sdl;
  explicit Window(std::unique_ptr<Sdl> sdl);
  std::unique_ptr<Sdl> sdl_;
  bool fullscreen_ = false;
  bool mouseCaptured_ = false;
};

}  // namespace morva
