/*
 * Turns touches on screen textures into panel changes and click sounds. ScreenButton checks each
 * frame for a touch of the wanted phase and hands over to pressed(), where the subclasses switch
 * their panels. ClickOptionButton keeps its own state across frames instead, because it opens its
 * menu only after the finger has left the screen.
 */
#include "game/ui/menu_screen_buttons.h"

#include "engine/ui/graphics.h"
#include "game/common/click_sounds.h"
#include "game/ui/fade_text.h"
#include "game/ui/screen_touches.h"

namespace morva::game {
namespace {
bool click(const Ref<Object>& holder) {
  return useComponent<ButtonClicks>(holder, [](ButtonClicks& c) { c.clickButton(); });
}
bool menuSound(const Ref<Object>& holder) {
  return useComponent<soundEffectsMenu>(holder, [](soundEffectsMenu& s) { s.buttonClick(); });
}
}  // namespace

void ScreenButton::update() {
  // Without an override of actsOn() this is the frame in which the finger lifts, wherever the
  // touch began.
  if (touchInside(world(), object(), actsOn())) pressed();
}

// --- the option button

void ClickOptionButton::declare(Declaration& d) {
  d.field("ljudHolder", ljudHolder);
  d.field("buttonPressed", buttonPressed);
  d.field("buttonsounds", buttonsounds);
  d.field("OptionsMenu", OptionsMenu);
  d.field("MenuButtons", MenuButtons);
}

void ClickOptionButton::start() {
  // The anchor laid out in the scene is the zero point for moveTo(), so it must be read before the
  // first move.
  if (auto* st = object().getComponent<ScreenTexture>()) restAnchorX_ = st->anchor.x;
}

void ClickOptionButton::update() {
  const auto* input = world().service<Input>();
  if (!input) return;
  if (input->touches().empty()) {
    // No touches left while buttonPressed still holds means the finger was last seen over the
    // button. Sliding off runs released(), which clears the flag, so lifting elsewhere opens
    // nothing.
    if (buttonPressed) open();
    return;
  }
  auto area = screenAreaOf(world(), object());
  // Only the first touch is followed; a second finger on the button has no effect while another is
  // down.
  if (area && area->contains(input->touches().front().position))
    held();
  else
    released();
}

void ClickOptionButton::held() {
  buttonPressed = true;
  moveTo(kPressedPosition);
  if (buttonsounds) return;
  buttonsounds = true;
  click(ljudHolder);
}

void ClickOptionButton::released() {
  moveTo(kRestPosition);
  buttonPressed = false;
  buttonsounds = false;
}

void ClickOptionButton::open() {
  moveTo(kRestPosition);
  buttonPressed = false;
  setActiveInOrder({{OptionsMenu, true}, {MenuButtons, false}});
}

void ClickOptionButton::moveTo(const Vec3& position) {
  transform().setLocalPosition(position);
  // The anchor is set from the resting value, not added to, so calling this every frame does not
  // drift. Pressed gives -0.25 - (-0.28) = 0.03 to the right; at rest the offset is 0.
  if (auto* st = object().getComponent<ScreenTexture>())
    st->anchor.x = restAnchorX_ + (position.x - kRestPosition.x);
}

// --- close, back

void ClickCloseButton::declare(Declaration& d) {
  d.field("OptionsMenu", OptionsMenu);
  d.field("MenuButtons", MenuButtons);
  d.field("ljudHolder", ljudHolder);
}

void ClickCloseButton::pressed() {
  // The click sounds only after the panels have switched; the back and help buttons do it the
  // other way round and stay put if their sound fails.
  if (!setActiveInOrder({{OptionsMenu, false}, {MenuButtons, true}})) return;
  click(ljudHolder);
}

void ClickBackButton::declare(Declaration& d) {
  d.field("Menu", Menu);
  d.field("difficultyMenu", difficultyMenu);
  d.field("ljudHolder", ljudHolder);
}

void ClickBackButton::pressed() {
  if (!menuSound(ljudHolder)) return;
  setActiveInOrder({{difficultyMenu, false}, {Menu, true}});
}

// --- help

void HelpPageButton::declare(Declaration& d) {
  d.field("HelpMenu", HelpMenu);
  d.field("playButton", playButton);
  d.field("quitButton", quitButton);
  d.field("helpButton", helpButton);
  d.field("ljudHolder", ljudHolder);
}

bool HelpPageButton::menuClick() {
  return menuSound(ljudHolder);
}

void pressHelpButton::pressed() {
  if (!menuClick()) return;
  setActiveInOrder(
      {{HelpMenu, true}, {playButton, false}, {quitButton, false}, {helpButton, false}});
}

void pressBackButtonHelpmenu::pressed() {
  if (!menuClick()) return;
  setActiveInOrder({{HelpMenu, false}, {playButton, true}, {quitButton, true}, {helpButton, true}});
}

void PressCloseButton::declare(Declaration& d) {
  HelpPageButton::declare(d);
  d.field("moreGamesButton", moreGamesButton);
}

void PressCloseButton::pressed() {
  if (!menuClick() || !setActive(HelpMenu, false)) return;
  // The play button's fade flags are set while it is still hidden, so they are in place when it is
  // activated below. If it has no fadeText, it is not shown.
  if (!useComponent<fadeText>(playButton, [](fadeText& play) {
        play.buttonReady = false;
        play.scriptReady = true;
      }))
    return;
  setActive(playButton, true);
}

}  // namespace morva::game
