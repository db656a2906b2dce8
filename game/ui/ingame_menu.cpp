/*
 * Opens and closes the option menu during play, stopping time while it is open. One pair of
 * buttons works from clicks and also saves the sensitivity on closing; the other reacts to touches
 * on a screen object and shares one list of play controls. The handlers go step by step and return
 * at the first step that reports failure, so the order of steps decides what still happens when a
 * reference is missing.
 */
#include "game/ui/ingame_menu.h"

#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/player/player_freeze.h"
#include "game/ui/background_sound.h"
#include "game/ui/screen_touches.h"

namespace morva::game {

// Kept apart from `declare` so that closeOptionMenuIG can declare the same fields and add its own
// two.
void clickOptionButtonIG::declareControls(Declaration& d) {
  declareButton(d);
  d.field("optionMenu", optionMenu);
  d.field("optionButton", optionButton);
  d.field("joystick", joystick);
  d.field("crouchButton", crouchButton);
  d.field("bedButtons", bedButtons);
  d.field("carControls", carControls);
  d.field("diffButtons", diffButtons);
  d.field("soundHolder", soundHolder);
}

void clickOptionButtonIG::declare(Declaration& d) {
  declareControls(d);
}

void clickOptionButtonIG::TaskOnClick() {
  world().setTimeScale(0);
  if (!setActiveInOrder({{optionMenu, true},
                         {optionButton, false},
                         {joystick, false},
                         {crouchButton, false},
                         {bedButtons, false},
                         {carControls, false},
                         {diffButtons, false}}))
    return;
  // The click comes last, and only after all the switches went through.
  useComponent<backgroundSound>(soundHolder, [](backgroundSound& b) { b.buttonClick(); });
}

void closeOptionMenuIG::declare(Declaration& d) {
  declareControls(d);
  d.field("gameController", gameController);
  d.field("savedValue", savedValue);
}

void closeOptionMenuIG::TaskOnClick() {
  // Time comes back before anything that may stop this handler: a missing reference must not
  // leave the house frozen behind a closed menu.
  world().setTimeScale(1);
  // The slider's value is stored before the menu closes. Without a saveSensitivityData the handler
  // ends here, with time already running.
  if (!useComponent<saveSensitivityData>(savedValue, [this](saveSensitivityData& s) {
        flow::saveSensitivity(settings(), s.sliderValue);
      }))
    return;
  if (!setActiveInOrder({{optionMenu, false}, {optionButton, true}, {joystick, true}})) return;
  if (!gameController) return;
  // While the freeze holds him, `setActive` is not called: the crouch button stays hidden and the
  // handler goes on with the other controls.
  if (!playerHeldByTrap() && !setActive(crouchButton, true)) return;
  if (!setActiveInOrder({{bedButtons, true}, {carControls, true}, {diffButtons, true}})) return;
  useComponent<backgroundSound>(soundHolder, [](backgroundSound& b) { b.buttonClick(); });
}

bool closeOptionMenuIG::playerHeldByTrap() const {
  // Stays false if the controller carries no PlayerFreeze, which then counts as not held.
  bool held = false;
  useComponent<PlayerFreeze>(gameController,
                             [&held](PlayerFreeze& f) { held = f.playerStuckTimer; });
  return held;
}

// --- the screen-texture pair

void PressOptionButton::declare(Declaration& d) {
  d.field("optionMenu", optionMenu);
  d.field("joystick", joystick);
  d.field("joystickRing", joystickRing);
  d.field("mapButton", mapButton);
  d.field("swordButton", swordButton);
  d.field("allapapperslappar", allapapperslappar);
  d.field("pianoCollider", pianoCollider);
}

void PressOptionButton::update() {
  // Reacts to the finger lifting inside the object, not to the first contact.
  if (touchInside(world(), object(), TouchPhase::Ended)) pressed();
}

void PressOptionButton::pressed() {
  // Time stops only after the menu shows and the play controls are hidden; if either fails, the
  // game runs on.
  if (!setActive(optionMenu, true) || !showPlayControls(false)) return;
  world().setTimeScale(0);
}

void CloseOptionButton::pressed() {
  if (!setActive(optionMenu, false) || !showPlayControls(true)) return;
  world().setTimeScale(1);
}

// One list serves both directions, so whatever opening hides, closing brings back.
bool PressOptionButton::showPlayControls(bool on) {
  return setActiveInOrder({{joystick, on},
                           {joystickRing, on},
                           {mapButton, on},
                           {swordButton, on},
                           {allapapperslappar, on},
                           {pianoCollider, on}});
}

}  // namespace morva::game
