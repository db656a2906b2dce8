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
  // What the windowed loop does with the events of one frame (SDL's, then `more`), then the
  // frame.
  void loopFrame(std::vector<WindowEvent> more = {}) {
    std::vector<WindowEvent> events;
    window->pollEvents(events);
    events.insert(events.end(), more.begin(), more.end());
    WindowOptions options;
    for (const WindowEvent& e : events) applyWindowEvent(e, input, options, window.get(), &capture);
    frame();
    window->setMouseCaptured(capture.wanted(scene, 1));
  }
  static WindowEvent mouse(K kind, Vec2 position, Vec2 delta = {0, 0}) {
    WindowEvent e = event(kind);
    e.position = position;
    e.delta = delta;
    return e;
  }
  // A click on the option button, in the frames of `loopFrame`; answers whether the mouse
  // finger showed up in any of them.
  bool clickTheOptionButton() {
    bool seen = false;
    for (K kind : {K::MouseDown, K::MouseUp, K::MouseMove}) {
      loopFrame({mouse(kind, kOptionButtonCentre)});
      seen = seen || input.touchById(Input::kMouseFingerId);
    }
    return seen;
  }
  const Vec2 kOptionButtonCentre{1230, 670};  // the button laid out in SetUp
  std::unique_ptr<Window> window;
  MouseCapture capture;
  std::string scene = MouseCapture::kPlayedScene;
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

// SDL parks the hidden cursor of a held mouse at a clamped spot, which may lie on a control the
// player cannot see; a click there must tap nothing, and the mouse still looks.
TEST_F(WindowEventsTest, WhileTheMouseIsHeldAClickTapsNoControlAndMotionStillLooks) {
  loopFrame();
  ASSERT_TRUE(window->mouseCaptured());
  EXPECT_FALSE(clickTheOptionButton());
  EXPECT_EQ(opened, 0);
  loopFrame({mouse(K::MouseMove, kOptionButtonCentre, {7, -3})});
  EXPECT_EQ(input.mouseMotionThisFrame(), Vec2(7, -3));
  EXPECT_EQ(input.touchById(Input::kMouseFingerId), nullptr);
  window->setMouseCaptured(false);
}

TEST_F(WindowEventsTest, TheClickThatTakesTheMouseBackTapsNoControl) {
  loopFrame();
  loopFrame({event(K::FocusLost)});
  loopFrame({event(K::FocusGained)});
  ASSERT_FALSE(window->mouseCaptured());
  EXPECT_FALSE(clickTheOptionButton());
  EXPECT_TRUE(window->mouseCaptured());
  EXPECT_EQ(opened, 0);
  window->setMouseCaptured(false);
}

TEST_F(WindowEventsTest, AButtonHeldAsTheHouseTakesTheMouseStaysPutAndStillLifts) {
  scene = "Menu";
  loopFrame({mouse(K::MouseDown, {100, 100})});
  scene = MouseCapture::kPlayedScene;
  loopFrame();
  ASSERT_TRUE(window->mouseCaptured());
  loopFrame({mouse(K::MouseMove, kOptionButtonCentre)});
  ASSERT_NE(input.touchById(Input::kMouseFingerId), nullptr);
  EXPECT_EQ(input.touchById(Input::kMouseFingerId)->position, Vec2(100, 100));
  loopFrame({mouse(K::MouseUp, {100, 100})});
  ASSERT_NE(input.touchById(Input::kMouseFingerId), nullptr);
  EXPECT_EQ(input.touchById(Input::kMouseFingerId)->phase, TouchPhase::Ended);
  window->setMouseCaptured(false);
}

TEST_F(WindowEventsTest, InAMenuTheMouseIsAFingerThatTaps) {
  scene = "Menu";
  loopFrame();
  ASSERT_FALSE(window->mouseCaptured());
  EXPECT_TRUE(clickTheOptionButton());
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace morva
