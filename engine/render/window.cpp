/*
 * Opens an SDL window with an OpenGL or OpenGL ES context and turns SDL's event queue into the
 * game's own events. The static open function builds the SDL state step by step and hands back a
 * window only once the GL version is known to suffice. Each frame's input comes from pollEvents,
 * which scales positions to drawable pixels with y growing upwards, the same units width and
 * height report. The SDL handles and the table of finger ids live in one struct owned by the
 * window, so destroying the window releases them.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>

namespace morva {

struct Window::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::map<SDL_FingerID, int> fingers;  // SDL's ids → small ids reused after a lift
  std::vector<SDL_GameController*> pads;

  // Also runs when open gives up halfway, hence the null checks. The context goes before its
  // window, and the subsystems are shut down last because the other calls still need them.
  ~Sdl() {
    for (auto* p : pads) SDL_GameControllerClose(p);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  // Hands out the smallest id not in use. With ids 0, 1 and 2 down, lifting 0 makes the next new
  // finger 0 again, while 1 and 2 keep theirs.
  int fingerId(SDL_FingerID sdlId) {
    auto it = fingers.find(sdlId);
    if (it != fingers.end()) return it->second;
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [id](auto& f) { return f.second == id; }))
      ++id;
    fingers[sdlId] = id;
    return id;
  }
};

namespace {

// SDL reads these attributes when the window and context are created, so this has to run before
// both.
void requestContext(bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the 3D view has its own depth buffer
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
  // Every press would otherwise arrive twice: once as a touch and once as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // env var still wins
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("SDL video could not start: ") + SDL_GetError();
    return nullptr;
  }
  // Created only after SDL has started, so the destructor's shutdown matches a successful start.
  // From here on, an early return cleans up through it.
  auto sdl = std::make_unique<Sdl>();
  requestContext(config.openGlEs);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.offscreen)
    flags |= SDL_WINDOW_HIDDEN;
  else
    flags |= SDL_WINDOW_RESIZABLE;
  if (config.fullscreen && !config.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int w = std::max(1, config.width), h = std::max(1, config.height);
  sdl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!sdl->window) {
    error = std::string("the window could not be created: ") + SDL_GetError();
    return nullptr;
  }
  sdl->context = SDL_GL_CreateContext(sdl->window);
  if (!sdl->context) {
    error = std::string(config.openGlEs ? "no OpenGL ES 3.0 context: "
                                        : "no OpenGL 3.3 core context: ") +
            SDL_GetError();
    return nullptr;
  }
  // epoxy reports major times ten plus minor, so 33 means 3.3. It asks the current context, which
  // SDL_GL_CreateContext has just made current.
  int needed = config.openGlEs ? 30 : 33;
  if (epoxy_gl_version() < needed) {
    error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + " found; " + std::to_string(needed / 10) +
            "." + std::to_string(needed % 10) + " is needed";
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window(std::move(sdl)));
  window->fullscreen_ = config.fullscreen && !config.offscreen;
  // The swap interval belongs to the current context, so this can't come before the context
  // exists.
  window->setVsync(config.vsync && !config.offscreen);
  return window;
}

Window::Window(std::unique_ptr<Sdl> sdl) : sdl_(std::move(sdl)) {}

// Defined here because destroying the unique_ptr needs the full definition of Sdl.
Window::~Window() = default;

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
  return h;
}

// The flag follows only a switch SDL accepted; after a failure it still tells the old state.
void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(sdl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
}

void Window::setMouseCaptured(bool on) {
  if (on == mouseCaptured_) return;
  mouseCaptured_ = on;
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void Window::setVsync(bool on) {
  // Adaptive sync first, plain sync when the driver has no adaptive mode.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::makeCurrent() {
  SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
}

void Window::swap() {
  SDL_GL_SwapWindow(sdl_->window);
}

// The counter's starting point is arbitrary, so only differences between two readings mean
// something.
double Window::seconds() const {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Appends to `out` without clearing it. Inside the switch, `continue` drops an event and `break`
// lets it reach the push at the bottom.
void Window::pollEvents(std::vector<WindowEvent>& out) {
  using K = WindowEvent::Kind;
  int winW = 1, winH = 1;
  SDL_GetWindowSize(sdl_->window, &winW, &winH);
  // On a high-DPI screen, an 800 x 600 window may have 1600 x 1200 pixels: both factors are 2, and
  // a click at (100, 50) becomes (200, 1100).
  float sx = float(width()) / float(std::max(winW, 1));
  float sy = float(height()) / float(std::max(winH, 1));
  // SDL counts window points from the top; the game counts pixels from the bottom.
  auto pixel = [&](float x, float y) { return Vec2(x * sx, float(height()) - y * sy); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    WindowEvent w;
    switch (e.type) {
      case SDL_QUIT:
        w.kind = K::Quit;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          w.kind = K::FocusGained;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          w.kind = K::FocusLost;
        else
          continue;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) continue;
        w.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
        w.name = SDL_GetKeyName(e.key.keysym.sym);
        if (w.name.empty()) continue;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) continue;
        w.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
        w.position = pixel(float(e.button.x), float(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        w.kind = K::MouseMove;
        w.position = pixel(float(e.motion.x), float(e.motion.y));
        // A movement is a difference, so y is only negated, not subtracted from the height.
        w.delta = Vec2(float(e.motion.xrel) * sx, -float(e.motion.yrel) * sy);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        w.kind = e.type == SDL_FINGERDOWN ? K::FingerDown
                 : e.type == SDL_FINGERUP ? K::FingerUp
                                          : K::FingerMove;
        w.id = sdl_->fingerId(e.tfinger.fingerId);
        // SDL gives touches as 0..1 of the window, so they scale by the pixel size directly: y =
        // 0.25 at height 1000 becomes 750.
        w.position = Vec2(e.tfinger.x * float(width()), (1 - e.tfinger.y) * float(height()));
        // Freed only after the id was read above, so the lift event carries the same id as the
        // press.
        if (e.type == SDL_FINGERUP) sdl_->fingers.erase(e.tfinger.fingerId);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // A pad must be opened before SDL sends its axis and button events. The handle is kept for
        // closing later.
        if (auto* pad = SDL_GameControllerOpen(e.cdevice.which)) sdl_->pads.push_back(pad);
        continue;
      case SDL_CONTROLLERAXISMOTION: {
        const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
        if (!name) continue;
        w.kind = K::PadAxis;
        w.name = name;
        // The axis range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
        w.value = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const char* name =
            SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
        if (!name) continue;
        w.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? K::PadButtonDown : K::PadButtonUp;
        w.name = name;
        break;
      }
      default:
        continue;
    }
    out.push_back(std::move(w));
  }
}

}  // namespace morva
