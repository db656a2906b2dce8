#pragma once
// The three buttons of the driver's seat. Start asks the car to start; forward and reverse
// set it rolling along its path by a clip, and the sensor at the far end stops it and offers
// the next button. The third drive forward after two cracks in the wall is the escape.

#include "game/common/button_behaviour.h"

namespace morva::game {

class startTheCar : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(startTheCar)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> gameController;
};

class forwardCar : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(forwardCar)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> carAnimation;  ///< the object whose clips move the car
  Ref<Object> forwardButton, outOffCarButton, optionButton;
  Ref<Object> carSensorFront;  ///< carries carFrontSensor, which counts the rams
  Ref<Object> carForwardSound, engineOnSound, backCrashSound;
  Ref<Object> CarHitTriggers;  ///< the bumpers' volumes that run Morva over
  Ref<Object> escapeMusic, mainMusic;
  Ref<Object> gameController;

 private:
  bool wallCrackedTwice() const;
  void breakOut();
  void driveToTheFrontStop();
};

class reverseCar : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(reverseCar)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> carAnimation;
  Ref<Object> reverseButton, outOffCarButton, optionButton;
  bool reverse1Played = false;  ///< the first reverse runs from the car's start, later ones not
  Ref<Object> carReverseSound1, engineOnSound, frontCrashSound, frontCrashSound2;
  Ref<Object> CarHitTriggers;
  Ref<Object> gameController;
};

}  // namespace morva::game
