// Desktop play in a window: when the window holds the mouse, and device events pushed through
// SDL reaching the game as the player made them.

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/windowed.h"
#include "engine/render/window.h"
#include "tests/engine/render/mesa_leaks.h"
#include "tests/engine/ui/ui_fixture.h"

namespace morva {
namespace {

// The GL driver stays loaded for the whole run, as in the GL tests, where one window lives
// through the suite: windows opened and closed test by test would unload Mesa, and the leak
// checker could then no longer name (and pass over) what its threads still hold at exit.
class KeepGlLoaded : public ::testing::Environment {
 public:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};
[[maybe_unused]] const auto* const kKeepGlLoaded =
    ::testing::AddGlobalTestEnvironment(new KeepGlLoaded);

using K = WindowEvent::Kind;

WindowEvent event(K kind, std::string name = "") {
  WindowEvent e;
  e.kind = kind;
  e.name = std::move(name);
  return e;
}

// One frame of the loop: what arrived, then what the world shows; answers the capture.
struct Step {
  std::vector<WindowEvent> events;
  std::string scene;
  float timeScale;
  bool captured;
  const char* why;
};

TEST(MouseCaptureTest, HeldWhilePlayingTheHouseFreeInMenusOnEscAndAwayFromTheWindow) {
  WindowEvent esc = event(K::KeyDown, "Escape"), click = event(K::MouseDown);
  WindowEvent lost = event(K::FocusLost), gained = event(K::FocusGained);
  const std::string house = MouseCapture::kPlayedScene;
  Step steps[] = {
      {{}, "Splash", 1, false, "the splash"},
      {{}, "Menu", 1, false, "the main menu"},
      {{click}, "Menu", 1, false, "a click in the main menu"},
      {{}, house, 1, true, "entering the house"},
      {{event(K::KeyDown, "W")}, house, 1, true, "walking"},
      {{esc}, house, 1, false, "Esc, before the menu shows"},
      {{}, house, 0, false, "the in-game menu open"},
      {{click}, house, 0, false, "a click in the in-game menu"},
      {{esc}, house, 1, true, "the menu closed again"},
      {{esc}, house, 1, false, "Esc where no menu opens"},
      {{}, house, 1, false, "still let go"},
      {{click}, house, 1, true, "a click takes it back"},
      {{lost}, house, 1, false, "the window left"},
      {{gained}, house, 1, false, "back, not yet clicked"},
      {{click}, house, 1, true, "clicked"},
      {{lost}, house, 1, false, "left again"},
      {{click}, house, 1, false, "a click arriving while elsewhere"},
      {{gained}, "Menu", 1, false, "back in the main menu"},
      {{}, house, 1, true, "into the house once more"},
      {{}, "EndScene", 1, false, "the ending"},
  };
  MouseCapture capture;
  for (const Step& s : steps) {
    for (const WindowEvent& e : s.events) capture.onEvent(e);
    EXPECT_EQ(capture.wanted(s.scene, s.timeScale), s.captured) << s.why;
  }
}

// Real SDL events through a window on the offscreen driver, into the game's controls.
class WindowEventsTest : public test::UiFixture {
 protected:
  void SetUp() override {
    WindowConfig config;
    config.width = 320;
    config.height = 180;
    config.offscreen = true;
    std::string error;
    window = Window::open(config, error);
    if (!window) GTEST_SKIP() << error;
    Object* button = panel("OptionButton", {1200, 640, 60, 60});
    button->addComponent<Button>()->addListener([this] { ++opened; });
    input.setBindings(InputBindings::defaults());
  }
  void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // What the windowed loop does with the events of one frame, then the frame.
  void loopFrame() {
    std::vector<WindowEvent> events;
    window->pollEvents(events);
    WindowOptions options;
    for (const WindowEvent& e : events) {
      capture.onEvent(e);
      applyWindowEvent(e, input, options, window.get());
    }
    frame();
    window->setMouseCaptured(capture.wanted(MouseCapture::kPlayedScene, 1));
  }
  std::unique_ptr<Window> window;
  MouseCapture capture;
  int opened = 0;
};

// A quick Esc goes down and up between two frames; every one of them must reach the button.
TEST_F(WindowEventsTest, EveryQuickEscapeTapsTheMenuButton) {
  for (int press = 1; press <= 6; ++press) {
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    loopFrame();
    loopFrame();
    EXPECT_EQ(opened, press);
  }
}

TEST_F(WindowEventsTest, EscLetsGoOfTheMouseAndAClickTakesItBack) {
  loopFrame();
  EXPECT_TRUE(window->mouseCaptured());
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  loopFrame();
  EXPECT_FALSE(window->mouseCaptured());
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.state = SDL_PRESSED;
  ASSERT_EQ(SDL_PushEvent(&click), 1);
  loopFrame();
  EXPECT_TRUE(window->mouseCaptured());
  window->setMouseCaptured(false);
}

}  // namespace
}  // namespace morva
