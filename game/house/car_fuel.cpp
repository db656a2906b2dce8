/*
 * Pours petrol as a frame-by-frame check: the look must meet the filler, the inventory must hold
 * the can, and the button must be down, in that order. The button's own class only writes
 * playerHoldButton; fillingFuel::update reads it and does the pouring, so a press away from the
 * filler adds nothing. The level lives in the meter's image, and a full one is reported to
 * checkTheCar as fuelOK.
 */
#include "game/house/car_fuel.h"

#include "engine/anim/animation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/common/look_ray.h"
#include "game/house/check_the_car.h"
#include "game/items/inventory.h"

namespace morva::game {

// --- fillingFuel

void fillingFuel::declare(Declaration& d) {
  d.field("layerMask", layerMask);
  d.field("gameController", gameController);
  d.field("playerHoldButton", playerHoldButton);
  d.field("fillFuelButton", fillFuelButton);
  d.field("fillFuelMeter", fillFuelMeter);
  d.field("fillFuealBar", fillFuealBar);
  d.field("doorRay", doorRay);
  d.field("playerTaken", playerTaken);
  d.field("noMoreFill", noMoreFill);
  d.field("pickUpButton", pickUpButton);
  d.field("tanklockAnim", tanklockAnim);
  d.field("fillingGasSoundHolder", fillingGasSoundHolder);
  d.field("tanklockAnimPlayed", tanklockAnimPlayed);
}

// The scene names the layers the look must not see; the cast wants the ones it may.
void fillingFuel::start() {
  // The default 256 is bit 8 alone, so the inverted mask has every bit but that one. Inverting
  // twice would restore the excluded layers as the only visible ones.
  layerMask = ~layerMask;
}

void fillingFuel::update() {
  if (noMoreFill) return;
  if (playerTaken) {
    hideTheControls();
    return;
  }
  Object* filler = nullptr;
  switch (lookAtFiller(filler)) {
    case Look::Nothing:
      hideTheControls();
      return;
    case Look::Other:
      return;
    case Look::Filler:
      break;
  }
  // Without the can the look-ray's pick-up press tells him he needs petrol.
  if (!holdsTheCan()) {
    setActive(pickUpButton, true);
    return;
  }
  setActive(fillFuelMeter, true);
  setActive(fillFuelButton, true);
  if (playerHoldButton)
    pour(*filler);
  else
    setActive(fillingGasSoundHolder, false);
}

// Floors and untagged surfaces count as looking away; any other tag leaves things as they are.
fillingFuel::Look fillingFuel::lookAtFiller(Object*& filler) const {
  Object* seen = lookAlong(doorRay, kReach, static_cast<unsigned>(layerMask));
  if (!seen) return Look::Nothing;
  if (seen->compareTag("fueltankPlace")) {
    filler = seen;
    return Look::Filler;
  }
  if (seen->compareTag("golv") || seen->compareTag("Untagged")) return Look::Nothing;
  return Look::Other;
}

bool fillingFuel::holdsTheCan() const {
  bool can = false;
  useComponent<InventoryController>(gameController,
                                    [&](InventoryController& inv) { can = inv.havegascan; });
  return can;
}

void fillingFuel::pour(Object& filler) {
  setActive(fillingGasSoundHolder, true);
  // Set on the first pour, so stopping and resuming does not play the opening clip again.
  if (!tanklockAnimPlayed) {
    tanklockAnimPlayed = true;
    useComponent<Animation>(tanklockAnim, [](Animation& a) { a.play("tanklockOpen"); });
  }
  bool full = false;
  use(fillFuealBar, [&](Image& bar) {
    // A frame of 0.02 s adds 0.002, about 500 such frames for an empty meter. The cap makes the
    // last step land on 1 exactly: 0.999 becomes 1, not 1.001, and passes the test below.
    bar.fillAmount = std::min(1.0f, bar.fillAmount + time().deltaTime * kFillPerSecond);
    full = bar.fillAmount >= 1.0f;
  });
  if (full) tankFull(filler);
}

void fillingFuel::tankFull(Object& filler) {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.fuelOK = true; });
  setActive(fillFuelMeter, false);
  setActive(fillFuelButton, false);
  // With the filler gone the look cannot find it again, which keeps a full tank from being filled
  // twice.
  world().destroy(&filler);
  useComponent<Animation>(tanklockAnim, [](Animation& a) { a.play("tanklockClose"); });
  setActive(fillingGasSoundHolder, false);
}

// The meter keeps its level.
void fillingFuel::hideTheControls() {
  setActive(fillFuelButton, false);
  setActive(fillFuelMeter, false);
  // Dropping the hold here means that looking back at the filler does not resume pouring; a new
  // press has to set it.
  playerHoldButton = false;
  setActive(fillingGasSoundHolder, false);
}

// --- pressFueltankButton

void pressFueltankButton::declare(Declaration& d) {
  declareHold(d);
  d.field("brunnsVevScriptHolder", brunnsVevScriptHolder);
}

void pressFueltankButton::OnPointerDown() {
  hold(true);
}

void pressFueltankButton::OnPointerUp() {
  hold(false);
}

void pressFueltankButton::hold(bool down) {
  useComponent<fillingFuel>(brunnsVevScriptHolder,
                            [down](fillingFuel& f) { f.playerHoldButton = down; });
}

}  // namespace morva::game
