/*
 * Listens for the press and lift of the UiControl on its own object, from awake() until
 * destruction; without a control it registers nothing.
 */
#include "game/common/hold_button.h"

#include "engine/ui/controls.h"

namespace morva::game {

void HoldButtonBehaviour::declareHold(Declaration& d) {
  d.operation("OnPointerDown", [this] { OnPointerDown(); });
  d.operation("OnPointerUp", [this] { OnPointerUp(); });
}

void HoldButtonBehaviour::awake() {
  if (auto* button = object().getComponent<UiControl>()) {
    downListener_ = button->pointerDownListeners.add([this] { OnPointerDown(); });
    upListener_ = button->pointerUpListeners.add([this] { OnPointerUp(); });
  }
}

// The control is looked up again, since it may no longer be there.
void HoldButtonBehaviour::onDestroy() {
  if (auto* button = object().getComponent<UiControl>()) {
    button->pointerDownListeners.remove(downListener_);
    button->pointerUpListeners.remove(upListener_);
  }
}

}  // namespace morva::game
