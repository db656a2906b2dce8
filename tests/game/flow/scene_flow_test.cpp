// The scene chain and the menu buttons, on the real scene files.

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/flow/menu_buttons.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/ui/ingame_menu.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

// Tests press buttons in two ways: click() calls a kit button directly and acts at once, while
// screen textures need a finger put down and lifted through Input, with frames in between.
class SceneFlow : public GameTest {
 protected:
  // Needs a loaded scene with an active optionButton. Opening plays knappLjud once, so later
  // counts of that sound include this press, and frames still advance although the menu stops
  // time.
  void openInGameMenu() {
    button("optionButton").click();
    frames(1);  // the menu's buttons start listening
  }
  // The main menu's play button, tapped once it has faded in: the difficulty menu with the
  // start button.
  void openDifficultyMenu() {
    load("Menu");
    runFor(1.2);
    auto* input = world().service<Input>();
    // The point is taken from the laid-out rectangle, so the tap still hits the button if the
    // layout moves.
    Vec2 at = screenRectOf(object("PlayButton"), input->screenSize())->center();
    input->fingerDown(5, at);
    frames(1);
    input->fingerUp(5, at);
    frames(2);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(world().find("OptionButtons"));
  }
};

TEST_F(SceneFlow, TheInGameMenuStopsTimeAndResumingStoresTheSensitivity) {
  load("TestBlock");
  frames(1);
  // The fraction shows how the value is stored: 120.9 becomes 120, cut off and not rounded.
  object("SavedValue").getComponent<game::saveSensitivityData>()->sliderValue = 120.9f;
  openInGameMenu();
  EXPECT_FLOAT_EQ(world().time().timeScale, 0);
  // find passes over inactive objects, so a null result here means hidden. The same objects are
  // found again after resuming.
  EXPECT_FALSE(world().find("JoystickParent"));
  EXPECT_FALSE(world().find("optionButton"));
  button("ResumeButton").click();
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  EXPECT_EQ(settings().getInt(keys::kSensitivity), 120);
  EXPECT_TRUE(world().find("JoystickParent"));
  EXPECT_TRUE(world().find("optionButton"));
  EXPECT_FALSE(world().find("optionMenu"));
  EXPECT_EQ(audio().playCount("knappLjud"), 2u);
}

// The sound and the first logo are checked at 5.42 s and the second logo at 5.52 s, so the swap
// must fall in that tenth of a second. The menu is then due at 10.45 s.
TEST_F(SceneFlow, SplashShowsTheLogoWithItsStingAndReachesTheMenuAfterTenSeconds) {
  load("Splash");
  Image* logo = object("Logo").getComponent<Image>();
  runFor(5.42);
  EXPECT_EQ(audio().playCount("splashSound"), 1u);
  EXPECT_EQ(logo->sprite.name, "trelvikUtsmetad");
  runFor(0.1);
  EXPECT_EQ(logo->sprite.name, "trelvikVanlig");
  runFor(5.0);
  ASSERT_EQ(world().sceneChanges().back().name, "Menu");
  EXPECT_NEAR(world().sceneChanges().back().time, 10.45, 0.03);
}

TEST_F(SceneFlow, SplashIgnoresInput) {
  load("Splash");
  auto* input = world().service<Input>();
  // Twenty taps in the middle of the screen, each two frames long, would skip the splash if it
  // listened to touches.
  for (int i = 0; i < 20; ++i) {
    input->fingerDown(1, {640, 360});
    frames(1);
    input->fingerUp(1, {640, 360});
    frames(1);
  }
  EXPECT_EQ(world().sceneName(), "Splash");
  runFor(10.5);
  EXPECT_EQ(world().sceneName(), "Menu");
}

// A play button of the interface kit, as a menu may have one beside the faded one.
TEST_F(SceneFlow, AKitPlayButtonOpensItsPanelOnceAndHidesTheBanner) {
  load("Menu");
  Object* all = world().create("AllButtons");
  Object* panel = world().create("Panel");
  Object* background = world().create("Background");
  Object* frame = world().create("Frame");
  panel->setActive(false);
  frame->setActive(false);
  // The button is a child of the group that it hides, so the first press also hides the button,
  // and the group must be shown again before a second press.
  Object* playObject = world().create("KitPlay", all);
  auto* kitButton = playObject->addComponent<Button>();
  auto* play = playObject->addComponent<game::ClickPlayButton>();
  play->btn1.reset(kitButton);
  play->allButtons.reset(all);
  play->OptionButtons.reset(panel);
  play->Menubackground.reset(background);
  play->optionbackground.reset(frame);
  play->ljudHolder.reset(world().find("SoundHolder"));
  frames(1);
  kitButton->click();
  EXPECT_FALSE(all->activeSelf());
  EXPECT_FALSE(background->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(frame->activeSelf());
  EXPECT_EQ(audio().playCount("buttonclick"), 1u);
  EXPECT_EQ(ads.calls, std::vector<std::string>{"hideBanner"});

  // The second press finds the latch set: nothing changes, no second click.
  all->setActive(true);
  kitButton->click();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(audio().playCount("buttonclick"), 1u);
}

// The second click comes before the frame in which the load takes place, so the button itself must
// remember that it was pressed. Counting requests reveals a double load that the final scene name
// would hide.
TEST_F(SceneFlow, ContinueTwiceInOneFrameLoadsOnceAndClicksOnce) {
  openDifficultyMenu();
  Button& cont = button("ContinueButton");
  cont.click();
  cont.click();
  EXPECT_EQ(world().sceneLoadRequests(), 1u);
  EXPECT_EQ(audio().playCount("buttonclick"), 1u);
  EXPECT_TRUE(world().find("LoadingScreen"));
  EXPECT_FALSE(world().find("ContinueButton"));
  frames(1);
  EXPECT_EQ(world().sceneName(), "Scene");
}

// This fixes the order of the steps: the load is requested first, and the missing loading screen
// then ends the handler before the click sound and the hiding of the button.
TEST_F(SceneFlow, ContinueWithoutItsLoadingScreenStillLoadsButStopsThere) {
  openDifficultyMenu();
  Object& cont = object("ContinueButton");
  auto* behaviour =
      dynamic_cast<game::ClickContinueButton*>(cont.findComponent("ClickContinueButton"));
  ASSERT_NE(behaviour, nullptr);
  behaviour->LoadingScreen.reset();
  behaviour->TaskOnClick();
  EXPECT_TRUE(world().sceneLoadPending());
  EXPECT_EQ(audio().playCount("buttonclick"), 0u);
  EXPECT_TRUE(world().find("ContinueButton"));
}

TEST_F(SceneFlow, MenuReachedFromAPausedGameRunsAtNormalSpeedWithSound) {
  load("TestBlock");
  frames(1);
  openInGameMenu();
  EXPECT_FLOAT_EQ(world().time().timeScale, 0);
  // Pause and volume belong to the listener and not to a scene, so they would carry over into the
  // menu unless the menu resets them.
  audio().setListenerPaused(true);
  audio().setListenerVolume(0.2f);
  button("MainMenuButton").click();
  frames(1);
  ASSERT_EQ(world().sceneName(), "Menu");
  // The first frame carries out the load, and the second lets the components of the new menu run
  // and restore time and sound.
  frames(1);
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  EXPECT_FALSE(audio().listenerPaused());
  EXPECT_FLOAT_EQ(audio().listenerVolume(), 1);
}

TEST_F(SceneFlow, BackToMenuStoresSensitivityClearsTheTeddyAndReturns) {
  settings().setInt(keys::kTeddyInPlace, 1);
  load("TestBlock");
  frames(1);
  auto* saved = object("SavedValue").getComponent<game::saveSensitivityData>();
  saved->sliderValue = 87.6f;
  openInGameMenu();
  button("MainMenuButton").click();
  EXPECT_EQ(settings().getInt(keys::kSensitivity), 87);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 0);
  EXPECT_EQ(audio().playCount("knappLjud"), 2u);  // opening the menu, then this button
  // The black screen is up and Morva is hidden in the same frame as the press, before the load
  // takes effect.
  EXPECT_TRUE(world().find("BlackScreen"));
  EXPECT_FALSE(world().find("MorvaParent"));
  frames(1);
  EXPECT_EQ(world().sceneName(), "Menu");
  // The value holder survives the load, as the player's camera of the next game reads it.
  EXPECT_TRUE(world().find("SavedValue"));
}

// The missing holder must stop the handler before it clears the teddy or asks for the menu, so
// both the stored value and the scene stay as they were.
TEST_F(SceneFlow, BackToMenuWithoutItsValueHolderDoesNothing) {
  settings().setInt(keys::kTeddyInPlace, 1);
  load("TestBlock");
  frames(1);
  world().destroy(world().find("SavedValue"));
  frames(1);
  openInGameMenu();
  button("MainMenuButton").click();
  frames(1);
  EXPECT_EQ(world().sceneName(), "TestBlock");
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 1);
}

// A quit button of the interface kit asks the host, which decides; the menu's own quit buttons
// are screen textures that quit at once.
TEST_F(SceneFlow, AKitQuitButtonAsksTheHostThenClicks) {
  load("Menu");
  Object* quitObject = world().create("KitQuit");
  auto* kitButton = quitObject->addComponent<Button>();
  auto* quit = quitObject->addComponent<game::clickQuitButton>();
  quit->btn1.reset(kitButton);
  quit->ljudHolder.reset(world().find("SoundHolder"));
  frames(1);
  kitButton->click();
  // The host is told and nothing else happens: quitRequested stays false because the button leaves
  // the decision to the host.
  EXPECT_EQ(host.calls, std::vector<std::string>{"onExit"});
  EXPECT_EQ(audio().playCount("buttonclick"), 1u);
  EXPECT_FALSE(world().quitRequested());
}

TEST_F(SceneFlow, TheMenusQuitButtonQuitsOnceItHasComeWithThePlayButton) {
  load("Menu");
  // The quit button fades in together with the play button, so the tap has to wait for it.
  runFor(1.2);
  auto* input = world().service<Input>();
  Vec2 at = screenRectOf(object("QuitButton"), input->screenSize())->center();
  input->fingerDown(3, at);
  frames(1);
  input->fingerUp(3, at);
  frames(1);
  EXPECT_TRUE(world().quitRequested());
  EXPECT_EQ(audio().playCount("knappLjud"), 1u);
}

TEST_F(SceneFlow, QuitCornerQuitsOnATouchThatEndsInsideIt) {
  load("Menu");
  runFor(1.2);
  auto* input = world().service<Input>();
  // A tap well outside the corner comes first. It must neither quit nor make a sound, which is why
  // the count at the end is still 1.
  input->fingerDown(3, {100, 100});
  frames(1);
  input->fingerUp(3, {100, 100});
  frames(2);
  EXPECT_FALSE(world().quitRequested());
  // This point lies 50 pixels in from both edges of a 1280 by 720 screen.
  input->fingerDown(4, {1230, 670});
  frames(1);
  input->fingerUp(4, {1230, 670});
  frames(1);
  EXPECT_TRUE(world().quitRequested());
  EXPECT_EQ(audio().playCount("knappLjud"), 1u);
}

// The X in the corner belongs to the main menu: with the difficulty menu open a player reads it as
// "close this panel", so it must not quit then.
TEST_F(SceneFlow, QuitCornerIsDeadWhileThePlayPanelIsOpen) {
  load("Menu");
  runFor(1.2);
  // The position is read before openDifficultyMenu, which loads the menu again and so replaces the
  // object. The plain point remains usable.
  Vec2 corner = screenRectOf(object("QuitCorner"), {1280, 720})->center();
  openDifficultyMenu();
  auto* input = world().service<Input>();
  input->fingerDown(5, corner);
  frames(1);
  input->fingerUp(5, corner);
  frames(2);
  EXPECT_FALSE(world().quitRequested());
  EXPECT_EQ(audio().playCount("knappLjud"), 1u);  // the play button's alone
  EXPECT_TRUE(world().find("OptionButtons"));
}

// Without the holder there is no sensitivity to store, but the game must not stay frozen because
// of that.
TEST_F(SceneFlow, ClosingTheInGameMenuWithoutItsValueHolderStillRestoresTime) {
  load("TestBlock");
  frames(1);
  world().destroy(world().find("SavedValue"));
  frames(1);
  openInGameMenu();
  ASSERT_FLOAT_EQ(world().time().timeScale, 0);
  button("ResumeButton").click();
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
}

TEST_F(SceneFlow, ClosingTheInGameMenuRestoresTimeBeforeAnyOtherStep) {
  load("TestBlock");
  frames(1);
  openInGameMenu();
  // findComponent looks the behaviour up by its type name and returns a general component, so a
  // cast is needed to reach its fields.
  auto* close = dynamic_cast<game::closeOptionMenuIG*>(
      object("ResumeButton").findComponent("closeOptionMenuIG"));
  ASSERT_NE(close, nullptr);
  close->optionMenu.reset();  // the first show or hide fails
  close->TaskOnClick();
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
}

// The stored number is not the quality level: 0 and 1 change places, and 2 stays 2.
TEST_F(SceneFlow, StoredQualityIsAppliedWhenAScenStarts) {
  struct Case {
    int stored, level;
  } cases[] = {{0, 1}, {1, 0}, {2, 2}};
  for (auto c : cases) {
    settings().setInt(keys::kGraphics, c.stored);
    load("Menu");
    frames(1);
    EXPECT_EQ(world().service<RenderSettings>()->qualityLevel(), c.level) << c.stored;
  }
  auto* render = world().service<RenderSettings>();
  // The length of the history is compared, not the level, since applying the same level again
  // would leave the level unchanged. A stored 3 has no level, so loading the menu must add no
  // entry.
  size_t applied = render->qualityHistory().size();
  settings().setInt(keys::kGraphics, 3);
  load("Menu");
  frames(1);
  EXPECT_EQ(render->qualityHistory().size(), applied);
}

// The switch acts on the listener, so one call silences or resumes all sound, and it takes effect
// without waiting for a frame.
TEST_F(SceneFlow, StopAllSoundPausesAndResumesTheListener) {
  load("Menu");
  Object* o = world().create("Switch");
  auto* stop = o->addComponent<game::StopAllSound>();
  stop->stopSounds();
  EXPECT_TRUE(audio().listenerPaused());
  stop->startSounds();
  EXPECT_FALSE(audio().listenerPaused());
}

}  // namespace
}  // namespace morva::testing
