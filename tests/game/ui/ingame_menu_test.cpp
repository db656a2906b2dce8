// The in-game option menu on a small rig of its own: the controls it hides and brings back,
// the time it stops, the look speed it stores, and the crouch button a trapped player keeps
// hidden.

#include "game/ui/ingame_menu.h"

#include <gtest/gtest.h>

#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/player/player_freeze.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

class InGameMenu : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The order counts: the tests and wire() address these by index, 0 being the option menu and 3
    // the crouch button.
    for (const char* name : {"optionMenu", "optionButton", "JoystickParent", "CrouchButtonParent",
                             "AllBedButtons", "CarControls", "DiffButtons"})
      controls.emplace_back(world().create(name));
    controls[0]->setActive(false);
    gameController = world().create("GameController");
    freeze = gameController->addComponent<PlayerFreeze>();
    saved = world().create("SavedValue");
    sens = saved->addComponent<saveSensitivityData>();
    // wire() hands out the entries of controls, so the list must be complete before this.
    open = wire<clickOptionButtonIG>("OpenButton");
    close = wire<closeOptionMenuIG>("ResumeButton");
    close->gameController.reset(gameController);
    close->savedValue.reset(saved);
    frames(1);
  }

  template <class T>
  T* wire(const char* name) {
    Object* o = world().create(name);
    auto* b = o->addComponent<T>();
    // Paired with controls by position, so both lists need the same order and length; a control
    // added to one alone would be wired wrongly or run past the end of this array. T has to offer
    // all seven fields under these names.
    Ref<Object>* fields[] = {&b->optionMenu, &b->optionButton, &b->joystick,   &b->crouchButton,
                             &b->bedButtons, &b->carControls,  &b->diffButtons};
    for (size_t i = 0; i < controls.size(); ++i) fields[i]->reset(controls[i]);
    return b;
  }
  bool shown(size_t control) const { return controls[control]->activeSelf(); }

  std::vector<Object*> controls;
  Object* gameController = nullptr;
  Object* saved = nullptr;
  PlayerFreeze* freeze = nullptr;
  saveSensitivityData* sens = nullptr;
  clickOptionButtonIG* open = nullptr;
  closeOptionMenuIG* close = nullptr;
};

TEST_F(InGameMenu, OpeningStopsTheHouseAndHidesThePlayControls) {
  // No frame is run after the click: time stops and the controls change inside the call.
  open->TaskOnClick();
  EXPECT_FLOAT_EQ(world().time().timeScale, 0);
  EXPECT_TRUE(shown(0));
  for (size_t i = 1; i < controls.size(); ++i) EXPECT_FALSE(shown(i)) << controls[i]->name();
}

TEST_F(InGameMenu, ClosingKeepsTheCrouchButtonHiddenOnlyWhileATrapHoldsThePlayer) {
  struct Case {
    bool trapped;
    bool crouchShown;
  } cases[] = {{false, true}, {true, false}};
  // The same rig goes through both cases and opens the menu anew each time. Opening hides the
  // crouch button; closing brings it back when playerStuckTimer is false and leaves it hidden when
  // it is true. The flag is set after opening, so the state at closing is what counts.
  for (auto c : cases) {
    SCOPED_TRACE(c.trapped);
    open->TaskOnClick();
    freeze->playerStuckTimer = c.trapped;
    close->TaskOnClick();
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
    EXPECT_FALSE(shown(0));
    EXPECT_EQ(shown(3), c.crouchShown);
    for (size_t i : {1u, 2u, 4u, 5u, 6u}) EXPECT_TRUE(shown(i)) << controls[i]->name();
  }
}

// The fraction is cut off, not rounded: 149.7 is stored as 149, where rounding would give 150, and
// loading returns the same 149.
TEST_F(InGameMenu, ClosingStoresTheLookSpeedAsAWholeNumber) {
  sens->sliderValue = 149.7f;
  open->TaskOnClick();
  close->TaskOnClick();
  EXPECT_EQ(settings().getInt(keys::kSensitivity), 149);
  EXPECT_FLOAT_EQ(flow::loadSensitivity(settings()), 149);
}

// The screen-texture pair: a tap that ends on the texture opens or closes, without a sound.
TEST_F(InGameMenu, TheScreenTexturePairStopsAndRestartsTime) {
  auto* input = world().service<Input>();
  input->setScreenSize({1280, 720});
  auto texture = [this](const char* name, Rect r) {
    Object* o = world().create(name);
    o->addComponent<ScreenTexture>()->setRect(r);
    return o;
  };
  Object* pressObject = texture("PressOption", {1180, 620, 80, 80});
  Object* closeObject = texture("CloseOption", {600, 100, 80, 80});
  auto* press = pressObject->addComponent<PressOptionButton>();
  auto* unpress = closeObject->addComponent<CloseOptionButton>();
  std::vector<Object*> hidden;
  for (const char* name :
       {"joystickRing", "mapButton", "swordButton", "allapapperslappar", "pianoCollider"})
    hidden.push_back(world().create(name));
  // The close button derives from the press button and inherits these references, so one loop
  // wires both; the cast gives the list a single element type.
  for (PressOptionButton* b : {press, static_cast<PressOptionButton*>(unpress)}) {
    b->optionMenu.reset(controls[0]);
    b->joystick.reset(controls[2]);
    b->joystickRing.reset(hidden[0]);
    b->mapButton.reset(hidden[1]);
    b->swordButton.reset(hidden[2]);
    b->allapapperslappar.reset(hidden[3]);
    b->pianoCollider.reset(hidden[4]);
  }
  frames(1);
  // Down and up fall in separate frames, so each has an update of its own. Frames keep running at
  // timeScale 0, which is what lets the close texture answer while the house stands still.
  auto tapAt = [&](Vec2 at) {
    input->fingerDown(9, at);
    frames(1);
    input->fingerUp(9, at);
    frames(1);
  };
  // Inside the press texture, which covers x 1180 to 1260 and y 620 to 700.
  tapAt({1200, 640});
  EXPECT_FLOAT_EQ(world().time().timeScale, 0);
  EXPECT_TRUE(shown(0));
  for (Object* o : hidden) EXPECT_FALSE(o->activeSelf()) << o->name();
  tapAt({900, 400});  // beside the close texture: nothing
  EXPECT_FLOAT_EQ(world().time().timeScale, 0);
  tapAt({640, 140});
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  EXPECT_FALSE(shown(0));
  for (Object* o : hidden) EXPECT_TRUE(o->activeSelf()) << o->name();
  EXPECT_TRUE(audio().plays().empty());
}

}  // namespace
}  // namespace morva::testing
