/*
 * Ties TaskOnClick to the button in btn1 from start() until destruction, keeping the listener id
 * for the removal.
 */
#include "game/common/button_behaviour.h"

#include "engine/ui/controls.h"

namespace morva::game {

void ButtonBehaviour::declareButton(Declaration& d) {
  d.field("btn1", btn1);
  d.operation("TaskOnClick", [this] { TaskOnClick(); });
}

void ButtonBehaviour::start() {
  use(btn1, [this](Button& b) { listener_ = b.addListener([this] { TaskOnClick(); }); });
}

void ButtonBehaviour::onDestroy() {
  use(btn1, [this](Button& b) { b.removeListener(listener_); });
}

// The caller owns the flag, so clearing it is what allows another first press.
bool ButtonBehaviour::firstPress(bool& buttonPressed) {
  if (buttonPressed) return false;
  buttonPressed = true;
  return true;
}

}  // namespace morva::game
