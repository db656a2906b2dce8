#pragma once
// The button beside the car's driver door: in and out of the car. Sitting in the car hides
// the player from Morva and offers the start button; getting out puts him beside the door and
// stops a running engine. PlayerHiding is set while he sits in the car (the day's end clears
// it).

#include "game/player/hide_button.h"

namespace morva::game {

class insideCarButton : public HideButton {
 public:
  MORVA_COMPONENT(insideCarButton)
  insideCarButton();
  void declare(Declaration& d) override;

  Ref<Object> inCoffin;  ///< the view from the driver's seat; underBedCam looks ahead in it
  Ref<Object> startButton, reverseButton, forwardButton;
  Ref<Object> gameController;
  Ref<Object> engineOffSound, engineOnSound, engineStartSound;
  Ref<Object> objectsHolder;  ///< the held item in front of the camera

 protected:
  Ref<Object>& hidingView() override { return inCoffin; }
  void afterHiding() override;
  void afterComingOut() override;

 private:
  void stopTheEngine();
};

}  // namespace morva::game
