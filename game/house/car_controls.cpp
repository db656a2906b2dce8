#include "game/house/car_controls.h"

#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/house/check_the_car.h"

namespace morva::game {

namespace {

// From the driver's seat he looks ahead through the windscreen, and he steps out beside the
// driver's door facing the way the house is built.
constexpr HidingPlace kInTheCar{
    &EnemyAIMorva::playerHidingInCar, &EnemyAIMorva::hidingInCar, 0, 0, "CarIn", "CarOut"};

}  // namespace

insideCarButton::insideCarButton() : HideButton(kInTheCar) {}

void insideCarButton::declare(Declaration& d) {
  HideButton::declare(d);
  d.field("inCoffin", inCoffin);
  d.field("startButton", startButton);
  d.field("reverseButton", reverseButton);
  d.field("forwardButton", forwardButton);
  d.field("gameController", gameController);
  d.field("engineOffSound", engineOffSound);
  d.field("engineOnSound", engineOnSound);
  d.field("engineStartSound", engineStartSound);
  d.field("objectsHolder", objectsHolder);
}

// Every entry offers the start button only: the engine is off or is started again.
void insideCarButton::afterHiding() {
  setActive(startButton, true);
  setActive(engineOffSound, false);
  setActive(objectsHolder, false);
}

// Out of the car, the engine she was called by no longer calls her.
void insideCarButton::afterComingOut() {
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.playerStartCar = false; });
  for (auto* control : {&startButton, &reverseButton, &forwardButton}) setActive(*control, false);
  setActive(objectsHolder, true);
  stopTheEngine();
}

void insideCarButton::stopTheEngine() {
  useComponent<checkTheCar>(gameController, [this](checkTheCar& car) {
    if (!car.engineOn) return;
    setActive(engineOffSound, true);
    setActive(engineOnSound, false);
    setActive(engineStartSound, false);
    car.engineOn = false;
  });
}

}  // namespace morva::game
