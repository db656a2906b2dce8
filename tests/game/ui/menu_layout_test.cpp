// The main menu on windows from 4:3 to 21:9: the picture behind it keeps its shape and covers
// the window, and every page's rects stay on screen, so nothing of the menu is ever cut off.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

struct Window {
  const char* name;
  Vec2 size;
};

class MenuLayout : public GameTest, public ::testing::WithParamInterface<Window> {
 protected:
  Vec2 screen() const { return GetParam().size; }
  Rect rectOf(const std::string& name) { return *screenRectOf(object(name), screen()); }
  // The menu on this window, its play button faded in and the buttons that come with it shown.
  void loadMenu() {
    world().service<Input>()->setScreenSize(screen());
    load("Menu");
    runFor(1.2);
  }
  void showPanel(const std::string& name) {
    world().find("UI")->findChild("MenuButtons")->setActive(false);
    world().find("UI")->findChild(name)->setActive(true);
    frames(1);
  }

  // Every laid-out rect of an active panel, the panel included, lies inside the window.
  void expectOnScreen(const std::string& panel) {
    constexpr float kSlack = 0.01f;  // rounding of the float layout
    std::vector<Object*> pending{&object(panel)};
    while (!pending.empty()) {
      Object* o = pending.back();
      pending.pop_back();
      if (!o->activeInHierarchy()) continue;
      for (Object* child : o->children()) pending.push_back(child);
      auto r = screenRectOf(*o, screen());
      if (!r) continue;
      EXPECT_GE(r->x, -kSlack) << o->path();
      EXPECT_GE(r->y, -kSlack) << o->path();
      EXPECT_LE(r->x + r->width, screen().x + kSlack) << o->path();
      EXPECT_LE(r->y + r->height, screen().y + kSlack) << o->path();
    }
  }
};

TEST_P(MenuLayout, TheBackgroundCoversTheWindowAtItsOwnShape) {
  loadMenu();
  Rect picture = rectOf("MenuPicture");
  EXPECT_NEAR(picture.width / picture.height, 640.0f / 360.0f, 1e-3f);
  EXPECT_LE(picture.x, 0);
  EXPECT_LE(picture.y, 0);
  EXPECT_GE(picture.x + picture.width, screen().x - 0.01f);
  EXPECT_GE(picture.y + picture.height, screen().y - 0.01f);
  // Covering, not more: one side matches the window.
  EXPECT_TRUE(std::abs(picture.width - screen().x) < 0.01f ||
              std::abs(picture.height - screen().y) < 0.01f);
}

TEST_P(MenuLayout, TheMainMenuAndItsQuitCornerStayOnScreen) {
  loadMenu();
  expectOnScreen("MenuButtons");
  expectOnScreen("Title");
  // The corner is the window's own corner, whatever its size.
  Rect corner = rectOf("QuitCorner");
  EXPECT_GT(corner.x, screen().x * 0.8f);
  EXPECT_GT(corner.y, screen().y * 0.8f);
}

// The difficulty menu, the option menu and the help page each scale as one piece: their frame
// keeps the shape it has at 16:9, and everything on them stays on screen.
TEST_P(MenuLayout, EachPageFitsWholeWithoutChangingShape) {
  for (const char* page : {"OptionButtons", "OptionsMenu", "HelpMenu"}) {
    SCOPED_TRACE(page);
    loadMenu();
    showPanel(page);
    expectOnScreen(page);
    Rect panel = rectOf(page);
    EXPECT_NEAR(panel.width / panel.height, 1280.0f / 720.0f, 1e-3f);
    EXPECT_LE(panel.width, screen().x + 0.01f);
    EXPECT_LE(panel.height, screen().y + 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(Window{"four_by_three", {800, 600}},
                                           Window{"sixteen_by_nine", {1280, 720}},
                                           Window{"twenty_one_by_nine", {2560, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morva::testing
