#include "game/ui/ingame_menu.h"

#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/ui/background_sound.h"

namespace morva::game {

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
  if (!useComponent<saveSensitivityData>(savedValue, [this](saveSensitivityData& s) {
        flow::saveSensitivity(settings(), s.sliderValue);
      }))
    return;
  // A player held by a trap keeps the crouch button hidden; the freeze state comes with the
  // traps, so for now nothing holds the player.
  if (!setActiveInOrder({{optionMenu, false},
                         {optionButton, true},
                         {joystick, true},
                         {crouchButton, true},
                         {bedButtons, true},
                         {carControls, true},
                         {diffButtons, true}}))
    return;
  useComponent<backgroundSound>(soundHolder, [](backgroundSound& b) { b.buttonClick(); });
}

}  // namespace morva::game
