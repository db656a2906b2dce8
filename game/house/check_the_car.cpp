#include "game/house/check_the_car.h"

#include "game/enemy/morva_flags.h"

namespace morva::game {

void checkTheCar::declare(Declaration& d) {
  d.field("playerHaveCarKey", playerHaveCarKey);
  d.field("topplocksskruvar", topplocksskruvar);
  d.field("topplockOK", topplockOK);
  d.field("batteryOK", batteryOK);
  d.field("sparkplugOK", sparkplugOK);
  d.field("fuelOK", fuelOK);
  d.field("forwardOK", forwardOK);
  d.field("reverseOK", reverseOK);
  d.field("engineOn", engineOn);
  d.field("carMoving", carMoving);
  d.field("textTimerOnOff", textTimerOnOff);
  d.field("textTimer", textTimer);
  d.field("morva", morva);
  d.field("startButton", startButton);
  d.field("forwardButton", forwardButton);
  d.field("reverseButton", reverseButton);
  d.field("outOffCarButton", outOffCarButton);
  d.field("engineStartSound", engineStartSound);
  d.field("engineOnSound", engineOnSound);
  d.field("canNotStartCarText", canNotStartCarText);
  d.field("needCarKeyText", needCarKeyText);
  d.operation("startCar", [this] { startCar(); });
}

// The hint of a failed start goes after three seconds. The key hint is the look-ray's own
// text, which its timer and the next pick-up clear.
void checkTheCar::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer <= kHintSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  setActive(canNotStartCarText, false);
}

// The bolts are counted one by one as they go in, so a count is exact.
bool checkTheCar::readyButTheKey() const {
  return batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == kBoltsNeeded;
}

void checkTheCar::startCar() {
  if (readyToStart()) {
    setActive(startButton, false);
    startSequence(startEngine());
    offerTheWayItCanGo();
    return;
  }
  showHint(readyButTheKey() ? needCarKeyText : canNotStartCarText);
}

// Only a car known to stand at the back stop goes forward; anywhere else it backs first.
void checkTheCar::offerTheWayItCanGo() {
  const bool forward = forwardOK && !reverseOK;
  setActive(forwardButton, forward);
  setActive(reverseButton, !forward);
}

void checkTheCar::showHint(Ref<Object>& text) {
  textTimer = 0;
  setActive(text, true);
  textTimerOnOff = true;
}

// The starter turns, she hears it at once and comes; a moment later the engine runs.
Sequence checkTheCar::startEngine() {
  engineOn = true;
  setActive(engineStartSound, true);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.playerStartCar = true; });
  co_await seconds(kEngineCatches);
  setActive(engineOnSound, true);
}

}  // namespace morva::game
