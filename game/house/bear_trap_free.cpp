#include "game/house/bear_trap_free.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/common/look_ray.h"
#include "game/enemy/morva_body.h"
#include "game/house/trap_parts.h"
#include "game/player/fps_controller.h"
#include "game/player/player_crawl.h"

namespace morva::game {

namespace {
// The bar's fill is a sum of frame times, which falls a hair short of a round 1.
constexpr float kFullWithin = 1e-5f;
}  // namespace

// --- seeBearTrap

void seeBearTrap::declare(Declaration& d) {
  d.field("layerMask", layerMask);
  d.field("SeeRay", SeeRay);
  d.field("button", button);
  d.field("removeBar", removeBar);
  d.field("destroyTrap", destroyTrap);
  d.field("playerTaken", playerTaken);
  d.field("player", player);
  d.field("joystick", joystick);
  d.field("crawlButton", crawlButton);
  d.field("allBedButtons", allBedButtons);
  d.field("removeBeartrapSound", removeBeartrapSound);
  d.field("removeBeartrapOrganicSound", removeBeartrapOrganicSound);
}

// The scene names the layers the look must not see; the cast wants the ones it may.
// The button shows only once a trap holds the player and he looks at it.
void seeBearTrap::start() {
  layerMask = ~layerMask;
  offerTheButton(false);
}

void seeBearTrap::update() {
  if (playerTaken) return;
  Object* trap = nullptr;
  switch (look(trap)) {
    case Look::Nothing:
      lookAway();
      return;
    case Look::Other:
      return;
    case Look::SprungTrap:
      offerTheButton(true);
      setSeeTrap(true);
      if (destroyTrap) fillTheBar(*trap);
      return;
  }
}

// The floor counts as looking away; anything else but the trap leaves things as they are.
seeBearTrap::Look seeBearTrap::look(Object*& trap) const {
  Object* seen = lookAlong(SeeRay, kReach, static_cast<unsigned>(layerMask));
  if (!seen || seen->compareTag("golv")) return Look::Nothing;
  if (!seen->compareTag("BearTrapActivated")) return Look::Other;
  trap = seen;
  return Look::SprungTrap;
}

void seeBearTrap::lookAway() {
  setSeeTrap(false);
  offerTheButton(false);
  destroyTrap = false;
}

void seeBearTrap::fillTheBar(Object& trap) {
  bool full = false;
  use(removeBar, [&](Image& bar) {
    bar.fillAmount = std::min(1.0f, bar.fillAmount + time().deltaTime * kFillPerSecond);
    full = bar.fillAmount >= 1.0f - kFullWithin;
    if (full) bar.fillAmount = 0;
  });
  if (full) openTheTrap(trap);
}

void seeBearTrap::openTheTrap(Object& trap) {
  world().destroy(&trap);
  giveLegsBack();
  setSeeTrap(false);
  offerTheButton(false);
  destroyTrap = false;
  bool nightmare = storedNightmare(world()) != 0;
  playOnOwnSource(object(), nightmare ? removeBeartrapOrganicSound : removeBeartrapSound);
}

// He stands at full height and walks at its speeds. The trap hid the crouch button with the
// parent that holds it, so both come back.
void seeBearTrap::giveLegsBack() {
  useComponent<FPSControllerNEW>(
      player, [](FPSControllerNEW& fps) { moveAtSpeedsOf(fps, standingStance()); });
  useComponent<CharacterController>(player,
                                    [](CharacterController& cc) { cc.setHeight(kFreeHeight); });
  setActive(joystick, true);
  use(crawlButton, [](Object& crouch) {
    crouch.setActive(true);
    if (Object* parent = crouch.parent()) parent->setActive(true);
  });
  setActive(allBedButtons, true);
}

// The control goes with the picture: a hidden free button must not take the taps meant for
// the buttons beside it.
void seeBearTrap::offerTheButton(bool on) {
  use(button, [on](Image& image) {
    image.setEnabled(on);
    if (auto* control = image.object().getComponent<UiControl>()) control->setEnabled(on);
  });
}

void seeBearTrap::setSeeTrap(bool on) {
  Image* image = button.get();
  if (!image) return;
  if (auto* hold = image->object().getComponent<removeBeartrap>()) hold->seeTrap = on;
}

// --- removeBeartrap

void removeBeartrap::declare(Declaration& d) {
  declareHold(d);
  d.field("removeBar", removeBar);
  d.field("PressButton", PressButton);
  d.field("rayHolder", rayHolder);
  d.field("seeTrap", seeTrap);
  d.field("playerTaken", playerTaken);
}

// A press while the look is off the trap only empties the bar.
void removeBeartrap::OnPointerDown() {
  if (playerTaken) return;
  if (!seeTrap) {
    use(removeBar, [](Image& bar) { bar.fillAmount = 0; });
    setHeld(false);
    return;
  }
  PressButton = true;
  setHeld(true);
}

void removeBeartrap::OnPointerUp() {
  PressButton = false;
  setHeld(false);
}

void removeBeartrap::setHeld(bool held) {
  useComponent<seeBearTrap>(rayHolder, [held](seeBearTrap& see) { see.destroyTrap = held; });
}

void removeBeartrap::update() {
  use(removeBar, [this](Image& bar) {
    if (!PressButton)
      bar.fillAmount = std::max(0.0f, bar.fillAmount - time().deltaTime * kDrainPerSecond);
    if (!seeTrap) bar.fillAmount = 0;
  });
}

}  // namespace morva::game
