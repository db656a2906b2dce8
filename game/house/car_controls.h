#pragma once
// The button beside the car's driver door: in and out of the car. Sitting in the car hides
// the player from Morva and offers the start button; getting out puts him beside the door and
// stops a running engine. PlayerHiding is set while he sits in the car (the day's end clears
// it).

#include "engine/core/fields.h"
#include "game/common/button_behaviour.h"

namespace morva {
class Image;
}

namespace morva::game {

class insideCarButton : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(insideCarButton)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  bool PlayerHiding = false;

  Ref<Object> player, morva;
  Ref<Object> inCoffin;     ///< the view from the driver's seat
  Ref<Object> underBedCam;  ///< the camera in it, looking ahead through the windscreen
  Ref<Object> playerPosition;
  Ref<Object> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
  Ref<Object> sprayButtonHolder, spraySoundholder, sprayButton, sprayParticle;
  Ref<Object> pickupButton, openDoorButton, mittenRing;
  Ref<Object> soundHolder;  ///< carries the door sounds of getting in and out
  SpriteAsset hideTexture, UnhideTexture;
  Ref<Image> button;  ///< the button's picture: in while he is out, out while he is in
  Ref<Object> startButton, reverseButton, forwardButton;
  Ref<Object> gameController;
  Ref<Object> engineOffSound, engineOnSound, engineStartSound;
  Ref<Object> objectsHolder;  ///< the held item in front of the camera

 private:
  void getIn();
  void getOut();
  void stopTheEngine();
  void showThePicture();
};

}  // namespace morva::game
