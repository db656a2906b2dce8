#include "app/windowed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/game_setup.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/input.h"

namespace morva {
namespace {

// A long hitch (a breakpoint, a dragged window) must not turn into a burst of physics steps.
constexpr float kMaxFrameSeconds = 0.1f;

// The game's texture library when the app provides one; otherwise the built-ins plus the
// recipe files of the assets folder the game would choose (app/assets_folder.h).
class Textures {
 public:
  explicit Textures(World& world) {
    if (const auto* provided = world.service<TextureLibrary>()) {
      library_ = provided;
      return;
    }
    std::vector<std::string> errors;
    std::filesystem::path folder = assetsFolder("") / "textures";
    if (std::filesystem::exists(folder)) own_.loadFolder(folder, errors);
    for (auto& e : errors) world.log().error(e);
    library_ = &own_;
  }
  const TextureLibrary& get() const { return *library_; }

 private:
  TextureLibrary own_;
  const TextureLibrary* library_ = nullptr;
};

// The Input service the game reads; made here when the app has not provided one.
class InputHookup {
 public:
  explicit InputHookup(World& world) : world_(world) {
    input_ = world.service<Input>();
    if (input_) return;
    own_ = std::make_unique<Input>();
    input_ = own_.get();
    world.provide<Input>(input_);
    world.addSystem(input_);
  }
  ~InputHookup() {
    if (!own_) return;
    world_.removeSystem(own_.get());
    world_.provide<Input>(static_cast<Input*>(nullptr));
  }
  Input& get() { return *input_; }

 private:
  World& world_;
  Input* input_ = nullptr;
  std::unique_ptr<Input> own_;
};

// `mouseFinger` false: the mouse button and cursor leave the mouse finger alone.
void feed(Input& input, const WindowEvent& e, bool mouseFinger) {
  using K = WindowEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
      input.keyDown(e.name);
      break;
    case K::KeyUp:
      input.keyUp(e.name);
      break;
    case K::MouseDown:
      if (mouseFinger) input.mouseButtonDown(e.position);
      break;
    case K::MouseUp:
      if (mouseFinger) input.mouseButtonUp(e.position);
      break;
    case K::MouseMove:
      if (mouseFinger) input.mouseMoveTo(e.position);
      input.mouseMotion(e.delta);
      break;
    case K::FingerDown:
      input.fingerDown(e.id, e.position);
      break;
    case K::FingerMove:
      input.fingerMove(e.id, e.position);
      break;
    case K::FingerUp:
      input.fingerUp(e.id, e.position);
      break;
    case K::PadAxis:
      input.gamepadAxis(e.name, e.value);
      break;
    case K::PadButtonDown:
      input.gamepadButtonDown(e.name);
      break;
    case K::PadButtonUp:
      input.gamepadButtonUp(e.name);
      break;
    default:
      break;
  }
}

}  // namespace

bool MouseCapture::onEvent(const WindowEvent& e) {
  using K = WindowEvent::Kind;
  switch (e.kind) {
    case K::FocusLost:
      focused_ = false;
      letGo_ = true;
      // The game lets go of every finger when the window loses focus.
      mouseFingerDown_ = false;
      return true;
    case K::FocusGained:
      focused_ = true;
      return true;
    case K::KeyDown:
      if (e.name == "Escape") letGo_ = true;
      return true;
    case K::MouseDown: {
      // In the house a click either comes while the mouse is held or takes it back.
      bool finger = !(wasPlaying_ && focused_);
      letGo_ = false;
      mouseFingerDown_ = finger;
      return finger;
    }
    case K::MouseUp: {
      // Only a click that went down as a finger is lifted, wherever the cursor is now.
      bool finger = mouseFingerDown_;
      mouseFingerDown_ = false;
      return finger;
    }
    case K::MouseMove:
      return !held_;
    default:
      return true;
  }
}

bool MouseCapture::wanted(const std::string& scene, float timeScale) {
  bool playing = scene == kPlayedScene && timeScale > 0;
  if (playing && !wasPlaying_) letGo_ = false;
  wasPlaying_ = playing;
  held_ = playing && focused_ && !letGo_;
  return held_;
}

bool applyWindowEvent(const WindowEvent& e, Input& input, const WindowOptions& options,
                      Window* window, MouseCapture* capture) {
  using K = WindowEvent::Kind;
  bool mouseFinger = !capture || capture->onEvent(e);
  if (e.kind == K::Quit) return false;
  if (e.kind == K::FocusLost || e.kind == K::FocusGained) {
    if (options.onFocus) options.onFocus(e.kind == K::FocusGained);
  } else if (e.kind == K::KeyDown && e.name == "F11") {
    if (window) window->setFullscreen(!window->fullscreen());
  } else {
    feed(input, e, mouseFinger);
  }
  return true;
}

int runWindowed(World& world, const WindowOptions& options,
                const std::function<bool()>& keepGoing) {
  WindowConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;
  config.vsync = options.vsync;
  std::string error;
  auto window = Window::open(config, error);
  if (!window) {
    std::fprintf(stderr, "morva: %s\n", error.c_str());
    return 1;
  }
  Textures textures(world);
  Renderer renderer(textures.get(), {defaultTextureCacheFolder()});
  InputHookup input(world);
  MouseCapture capture;
  std::vector<WindowEvent> events;
  double last = window->seconds();
  bool open = true;
  while (open && !world.quitRequested() && (!keepGoing || keepGoing())) {
    events.clear();
    window->pollEvents(events);
    for (const WindowEvent& e : events)
      open = applyWindowEvent(e, input.get(), options, window.get(), &capture) && open;
    if (!open) break;
    int w = window->width(), h = window->height();
    input.get().setScreenSize(Vec2(float(w), float(h)));
    double now = window->seconds();
    float dt = std::clamp(float(now - last), 0.0f, kMaxFrameSeconds);
    last = now;
    world.frame(dt);
    window->setMouseCaptured(capture.wanted(world.sceneName(), world.time().timeScale));
    renderer.render(world, w, h);
    window->swap();
  }
  window->setMouseCaptured(false);
  // Settings are written when they change; closing the window has nothing left to save.
  return 0;
}

int writeScreenshot(World& world, const std::string& pngPath, int width, int height, double seconds,
                    float dt) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    std::fprintf(stderr, "morva: screenshot size %dx%d is outside 1..8192\n", width, height);
    return 1;
  }
  if (!(dt > 0) || !(seconds >= 0)) {
    std::fprintf(stderr, "morva: screenshot needs a frame time > 0 and seconds >= 0\n");
    return 1;
  }
  WindowConfig config;
  config.width = width;
  config.height = height;
  config.offscreen = true;
  config.vsync = false;
  std::string error;
  auto window = Window::open(config, error);
  if (!window) {
    std::fprintf(stderr, "morva: %s (try SDL_VIDEODRIVER=offscreen)\n", error.c_str());
    return 1;
  }
  Textures textures(world);
  Renderer renderer(textures.get(), {defaultTextureCacheFolder()});
  InputHookup input(world);
  input.get().setScreenSize(Vec2(float(width), float(height)));
  // A paused game (time scale 0) never reaches `seconds`; stop after a generous frame count.
  double frameLimit = std::ceil(seconds / dt) * 4 + 1;
  for (double f = 0; world.time().time + 1e-6 < seconds && f < frameLimit; ++f) {
    world.frame(dt);
    if (world.quitRequested()) break;
  }
  renderer.render(world, width, height);
  Bitmap image = renderer.readPixels(width, height);
  window->swap();
  if (!writePng(pngPath, image)) {
    std::fprintf(stderr, "morva: %s: the screenshot could not be written\n", pngPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace morva
