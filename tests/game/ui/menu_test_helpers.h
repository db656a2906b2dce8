#pragma once
// Taps on the real main menu, the way a player's finger does them: down in one frame, up in a
// later one, at a point of the control's rect on screen.

#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/ui/fade_text.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {

class MenuTest : public GameTest {
 protected:
  static constexpr float kFadeInSeconds = 1.1f;  // 0.5 of progress at 0.5 per second, and a frame

  Input& input() { return *world().service<Input>(); }
  Vec2 pointOf(const std::string& name, float along = 0.5f) {
    Rect r = *screenRectOf(object(name), input().screenSize());
    return {r.x + r.width * along, r.y + r.height * 0.5f};
  }
  void tapAt(Vec2 at) {
    input().fingerDown(77, at);
    frames(1);
    input().fingerUp(77, at);
    frames(2);
  }
  void tap(const std::string& name, float along = 0.5f) { tapAt(pointOf(name, along)); }

  game::fadeText& play() {
    return *world()
                .find("UI")
                ->findChild("MenuButtons")
                ->findChild("PlayButton")
                ->getComponent<game::fadeText>();
  }
  bool shown(const std::string& name) { return world().find(name) != nullptr; }

  // The menu with its play button faded in.
  void menuReady() {
    load("Menu");
    runFor(kFadeInSeconds);
  }
  void openDifficultyMenu() {
    menuReady();
    tap("PlayButton");
    frames(1);
  }
  void openOptionMenu() {
    menuReady();
    tap("OptionButton");
    frames(1);  // the page opens as the finger lifts; its controls start in the next frame
  }
};

}  // namespace morva::testing
