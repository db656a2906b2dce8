// The main menu on the real scene: the play button that fades in, the option and help pages and
// their ways back, the bear trap and the more-games button.

#include <gtest/gtest.h>

#include "game/ui/menu_extras.h"
#include "game/ui/menu_screen_buttons.h"
#include "tests/game/ui/menu_test_helpers.h"

namespace morva::testing {
namespace {

using MainMenu = MenuTest;

TEST_F(MainMenu, PlayIsInertUntilItsFadeInHasEnded) {
  load("Menu");
  runFor(0.6);
  // This comes 0.6 s into a fade of about a second; the tap takes three more frames, 0.06 s, and
  // still ends before the button is ready. Neither the page nor the click sound may come of it.
  tap("PlayButton");
  EXPECT_FALSE(shown("OptionButtons"));
  EXPECT_EQ(audio().playCount("knappLjud"), 0u);
  EXPECT_FALSE(shown("HelpButton")) << "the other buttons come with the play button";

  runFor(kFadeInSeconds);
  EXPECT_TRUE(play().buttonReady);
  EXPECT_TRUE(shown("HelpButton"));
  EXPECT_TRUE(shown("QuitButton"));
  EXPECT_TRUE(shown("OptionButton"));
  EXPECT_TRUE(shown("MoreGamesButton"));
  tap("PlayButton");
  EXPECT_TRUE(shown("OptionButtons"));
  EXPECT_FALSE(shown("MenuButtons"));
  // One click in all: the early tap left none behind.
  EXPECT_EQ(audio().playCount("knappLjud"), 1u);
}

// Progress runs at 0.5 a second, 0.01 in a frame, and ends at 0.5, so the last alpha lies a little
// under half. The lower bound allows for a few such steps.
TEST_F(MainMenu, TheFadeInEndsJustBelowHalfWhichDrawsTheButtonInFull) {
  menuReady();
  float alpha = object("PlayButton").getComponent<ScreenTexture>()->alpha();
  EXPECT_LT(alpha, 0.5f);
  EXPECT_GT(alpha, 0.47f);
}

TEST_F(MainMenu, BackFromTheDifficultyMenuFadesThePlayButtonInAgain) {
  openDifficultyMenu();
  tap("BackButton");
  EXPECT_TRUE(shown("MenuButtons"));
  EXPECT_FALSE(shown("OptionButtons"));
  // Unlike the way back from the help page, this one resets the play button, so its full fade has
  // to run again before it answers.
  EXPECT_FALSE(play().buttonReady);
  tap("PlayButton");  // during the new fade-in
  EXPECT_FALSE(shown("OptionButtons"));
  runFor(kFadeInSeconds);
  EXPECT_TRUE(play().buttonReady);
  EXPECT_TRUE(shown("HelpButton"));
  tap("PlayButton");
  EXPECT_TRUE(shown("OptionButtons"));
}

// The option button opens when the finger lifts over it; one click sounds per press however
// long it is held.
TEST_F(MainMenu, TheOptionButtonOpensOnlyWhenTheFingerIsLiftedOverIt) {
  struct Case {
    const char* name;
    bool liftInside;
  } cases[] = {{"lifted_over_it", true}, {"slid_off_first", false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    // The menu is loaded afresh and the play log cleared, so the second case counts its own click
    // only.
    menuReady();
    audio().clearPlays();
    Vec2 on = pointOf("OptionButton");
    input().fingerDown(3, on);
    frames(4);
    Vec2 lift = c.liftInside ? on : Vec2{on.x + 400, on.y};
    // The move gets a frame of its own before the lift, so that the button can see the finger
    // leave.
    input().fingerMove(3, lift);
    frames(1);
    input().fingerUp(3, lift);
    frames(2);
    EXPECT_EQ(shown("OptionsMenu"), c.liftInside);
    EXPECT_EQ(shown("MenuButtons"), !c.liftInside);
    // One in both cases, since the sound belongs to the press and not to the opening.
    EXPECT_EQ(audio().playCount("buttonclick"), 1u);
  }
}

TEST_F(MainMenu, TheOptionMenuClosesOnTheTouchThatBeginsOnClose) {
  openOptionMenu();
  // Two hundredths of the width in from the left edge, then 20 pixels back, which is left of the
  // rect for a button narrower than 1000 pixels.
  input().fingerDown(4, pointOf("CloseButton", 0.02f) - Vec2{20, 0});  // beside it: nothing
  frames(1);
  input().fingerUp(4, pointOf("CloseButton", 0.02f) - Vec2{20, 0});
  frames(1);
  EXPECT_TRUE(shown("OptionsMenu"));
  input().fingerDown(5, pointOf("CloseButton"));
  frames(1);
  EXPECT_FALSE(shown("OptionsMenu")) << "before the finger lifts";
  EXPECT_TRUE(shown("MenuButtons"));
  EXPECT_EQ(audio().playCount("buttonclick"), 2u);  // the option button's, then close's
}

TEST_F(MainMenu, HelpOpensAPageAndBackReturnsToTheReadyMenu) {
  menuReady();
  tap("HelpButton");
  EXPECT_TRUE(shown("HelpMenu"));
  EXPECT_FALSE(shown("PlayButton"));
  EXPECT_FALSE(shown("QuitButton"));
  EXPECT_FALSE(shown("HelpButton"));
  tap("BackButton");
  EXPECT_FALSE(shown("HelpMenu"));
  EXPECT_TRUE(shown("PlayButton"));
  EXPECT_TRUE(shown("HelpButton"));
  EXPECT_TRUE(play().buttonReady) << "back leaves the play button as it was";
  // One for the help button and one for back.
  EXPECT_EQ(audio().playCount("knappLjud"), 2u);
}

// A close button on the help page, as a page may have one beside its back button: the play
// button fades in again and brings the other buttons with it.
TEST_F(MainMenu, ClosingTheHelpPageLetsThePlayButtonFadeInAgain) {
  menuReady();
  // The help page is still hidden here, so it is reached through its parent; shown() relies on
  // world().find not returning what is hidden.
  Object* help = world().find("UI")->findChild("HelpMenu");
  Object* x = world().create("HelpClose", help);
  x->addComponent<ScreenTexture>()->setRect({1100, 560, 64, 64});
  auto* close = x->addComponent<game::PressCloseButton>();
  close->HelpMenu.reset(help);
  close->playButton.reset(&object("PlayButton"));
  close->helpButton.reset(&object("HelpButton"));
  close->quitButton.reset(world().find("UI")->findChild("MenuButtons")->findChild("Extras"));
  close->ljudHolder.reset(world().find("MenuSound"));
  tap("HelpButton");
  tap("HelpClose");
  EXPECT_FALSE(shown("HelpMenu"));
  EXPECT_TRUE(shown("PlayButton"));
  EXPECT_FALSE(play().buttonReady);
  EXPECT_FALSE(shown("QuitButton")) << "they come back with the fade";
  runFor(kFadeInSeconds);
  EXPECT_TRUE(play().buttonReady);
  EXPECT_TRUE(shown("QuitButton"));
  EXPECT_TRUE(shown("HelpButton"));
}

// At 0.5 a second the fade itself takes two seconds after the two of waiting: at 1.9 s alpha is
// still 1, at 3.0 s it is half gone, (3.0 - 2) * 0.5 = 0.5, and by 4.2 s the fade is over. It ends
// a step short, so a faint rest of alpha stays.
TEST_F(MainMenu, AFadeOutWaitsTwoSecondsThenRunsToNothing) {
  load("Menu");
  Object* hint = world().create("Hint");
  auto* texture = hint->addComponent<ScreenTexture>();
  texture->setAlpha(1);
  auto* fade = hint->addComponent<game::fadeText1>();
  fade->text.reset(texture);
  fade->fadeTextSpeed = 0.5f;
  runFor(1.9);
  EXPECT_FLOAT_EQ(texture->alpha(), 1);
  runFor(1.1);
  EXPECT_GT(texture->alpha(), 0.4f) << "half way through its second";
  EXPECT_LT(texture->alpha(), 0.6f);
  runFor(1.2);
  EXPECT_LT(texture->alpha(), 0.02f);
  EXPECT_GT(texture->alpha(), 0) << "the last step is taken before t reaches one";
}

TEST_F(MainMenu, TheBearTrapSnapsShutOnTheFirstTapAndStaysShut) {
  menuReady();
  button("BearTrap").click();
  EXPECT_TRUE(shown("Shut"));
  EXPECT_FALSE(shown("Open"));
  // A second click neither opens the trap again nor repeats the sound, so the count stays at one.
  button("BearTrap").click();
  EXPECT_EQ(audio().playCount("bearTrap"), 1u);
  EXPECT_TRUE(shown("Shut"));
}

TEST_F(MainMenu, MoreGamesAsksTheHostAndClicks) {
  menuReady();
  button("MoreGamesButton").click();
  // The whole list is compared, so a second request to the host would fail too.
  EXPECT_EQ(host.calls, std::vector<std::string>{"onShowMore"});
  EXPECT_EQ(audio().playCount("buttonclick"), 1u);
}

TEST_F(MainMenu, TheMakersPageOpensOnlyWithAnAddress) {
  load("Menu");
  Object* link = world().create("MoreInfo");
  link->addComponent<Button>();
  auto* info = link->addComponent<game::clickMoreInfo2>();
  info->btn1.reset(link->getComponent<Button>());
  frames(1);
  link->getComponent<Button>()->click();
  EXPECT_TRUE(host.calls.empty());
  // Set after the button was wired and already clicked once, so the address has to be read at the
  // click, not kept from the start.
  info->webAddress = "https://example.org/morva";
  link->getComponent<Button>()->click();
  EXPECT_EQ(host.calls, std::vector<std::string>{"open https://example.org/morva"});
}

}  // namespace
}  // namespace morva::testing
