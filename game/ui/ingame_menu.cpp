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
  if (!setActive(optionMenu, true)) return;
  for (auto* control :
       {&optionButton, &joystick, &crouchButton, &bedButtons, &carControls, &diffButtons})
    if (!setActive(*control, false)) return;
  useComponent<backgroundSound>(soundHolder, [](backgroundSound& b) { b.buttonClick(); });
}

void closeOptionMenuIG::declare(Declaration& d) {
  declareControls(d);
  d.field("gameController", gameController);
  d.field("savedValue", savedValue);
}

void closeOptionMenuIG::TaskOnClick() {
  if (!useComponent<saveSensitivityData>(savedValue, [this](saveSensitivityData& s) {
        flow::saveSensitivity(settings(), s.sliderValue);
      }))
    return;
  world().setTimeScale(1);
  if (!setActive(optionMenu, false) || !setActive(optionButton, true) || !setActive(joystick, true))
    return;
  // A player held by a trap keeps the crouch button hidden; the freeze state comes with the
  // traps, so for now nothing holds the player.
  if (!setActive(crouchButton, true)) return;
  for (auto* control : {&bedButtons, &carControls, &diffButtons})
    if (!setActive(*control, true)) return;
  useComponent<backgroundSound>(soundHolder, [](backgroundSound& b) { b.buttonClick(); });
}

}  // namespace morva::game
