/*
 * A click starts something and returns; none of these buttons watches the car afterwards. Forward
 * and reverse both set carMoving on checkTheCar, pick a clip by what has happened before, and hide
 * their own button together with the exit and option buttons. Nothing here clears carMoving or
 * shows those buttons again, so whatever ends the roll has to do both. Forward takes its history
 * from the front sensor's counter, while reverse keeps its own in reverse1Played.
 */
#include "game/house/car_drive.h"

#include "engine/anim/animation.h"
#include "game/house/car_sensors.h"
#include "game/house/check_the_car.h"

namespace morva::game {

namespace {

void setCarMoving(Ref<Object>& gameController) {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.carMoving = true; });
}

void playClip(Ref<Object>& holder, const char* clip) {
  useComponent<Animation>(holder, [clip](Animation& a) { a.play(clip); });
}

}  // namespace

// --- start

void startTheCar::declare(Declaration& d) {
  declareButton(d);
  d.field("gameController", gameController);
}

void startTheCar::TaskOnClick() {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.startCar(); });
}

// --- forward

void forwardCar::declare(Declaration& d) {
  declareButton(d);
  d.field("carAnimation", carAnimation);
  d.field("forwardButton", forwardButton);
  d.field("outOffCarButton", outOffCarButton);
  d.field("carSensorFront", carSensorFront);
  d.field("carForwardSound", carForwardSound);
  d.field("engineOnSound", engineOnSound);
  d.field("backCrashSound", backCrashSound);
  d.field("CarHitTriggers", CarHitTriggers);
  d.field("optionButton", optionButton);
  d.field("escapeMusic", escapeMusic);
  d.field("mainMusic", mainMusic);
  d.field("gameController", gameController);
}

// While the car rolls, the player can neither get out nor open the menu.
void forwardCar::TaskOnClick() {
  setCarMoving(gameController);
  if (wallCrackedTwice())
    breakOut();
  else
    driveToTheFrontStop();
}

// Only a count of exactly 2 chooses the escape. A count of 0 or 1 sends the car to the front stop,
// and so does a sensor that is not reached, since the answer starts as false.
bool forwardCar::wallCrackedTwice() const {
  bool cracked = false;
  useComponent<carFrontSensor>(
      carSensorFront, [&](carFrontSensor& s) { cracked = s.hitGaragedoorCounter == 2.0f; });
  return cracked;
}

// The escape run goes on through the wall; its music starts as the car sets off.
void forwardCar::breakOut() {
  // Unlike the drive to the front stop, this run leaves CarHitTriggers and the engine's running
  // sound as they are.
  playClip(carAnimation, "CarEscape");
  setActive(forwardButton, false);
  setActive(outOffCarButton, false);
  setActive(carForwardSound, true);
  setActive(optionButton, false);
  setActive(escapeMusic, true);
  setActive(mainMusic, false);
}

void forwardCar::driveToTheFrontStop() {
  playClip(carAnimation, "CarForward");
  setActive(forwardButton, false);
  setActive(outOffCarButton, false);
  setActive(carForwardSound, true);
  setActive(engineOnSound, false);
  setActive(backCrashSound, false);
  setActive(CarHitTriggers, true);
  setActive(optionButton, false);
}

// --- reverse

void reverseCar::declare(Declaration& d) {
  declareButton(d);
  d.field("carAnimation", carAnimation);
  d.field("reverseButton", reverseButton);
  d.field("outOffCarButton", outOffCarButton);
  d.field("reverse1Played", reverse1Played);
  d.field("carReverseSound1", carReverseSound1);
  d.field("engineOnSound", engineOnSound);
  d.field("frontCrashSound", frontCrashSound);
  d.field("frontCrashSound2", frontCrashSound2);
  d.field("CarHitTriggers", CarHitTriggers);
  d.field("optionButton", optionButton);
  d.field("gameController", gameController);
}

void reverseCar::TaskOnClick() {
  setCarMoving(gameController);
  // The flag is read before it is set: the first click finds false and plays CarReverse, later
  // ones find true and play CarReverse2. With the two lines swapped, the first clip would be
  // skipped.
  playClip(carAnimation, reverse1Played ? "CarReverse2" : "CarReverse");
  reverse1Played = true;
  setActive(reverseButton, false);
  setActive(outOffCarButton, false);
  setActive(carReverseSound1, true);
  setActive(engineOnSound, false);
  setActive(frontCrashSound, false);
  setActive(frontCrashSound2, false);
  setActive(CarHitTriggers, true);
  setActive(optionButton, false);
}

}  // namespace morva::game
