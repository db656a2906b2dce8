#pragma once
// The car's two stop sensors, triggers just beyond its bumpers. They meet the stop volumes
// (tagged "car") at both ends of the car's path: the front one counts the rams into the brick
// wall behind the garage door and sets off the escape, the back one offers the way forward
// again. The door ray sets `garagedoorOpen` when the garage door goes up. Rams into the shut
// door do not count.

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace morva::game {

class carFrontSensor : public Behaviour {
 public:
  MORVA_COMPONENT(carFrontSensor)
  void declare(Declaration& d) override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  bool garagedoorOpen = false;     ///< the garage door is up; only then do rams count
  float hitGaragedoorCounter = 0;  ///< rams into the wall so far: 0, 1, 2
  bool textTimerOnOff = false;     ///< the open-the-door-first hint is showing
  float textTimer = 0;
  bool textShown = false;  ///< that hint has been shown once

  Ref<Object> gameController;
  Ref<Object> forwardButton, ReverseButton, outOffCarButton, optionButton;
  Ref<Object> brickWallStart, brickWallBroken;
  TextureAsset brokenTextureMin, brokenTextureMax;
  Ref<Object> camInCar, escapeCam, escapeCamNoMorva, morva;
  Ref<Object> dust1, dust2, headAnim;
  Ref<Object> carForwardSound, engineOnSound, crashSound, crashSoundPort;
  Ref<Object> CarHitTriggers;
  Ref<Object> shouldOpenDoorFirstText;

  static constexpr float kCracksBeforeTheEscape = 2.0f;
  static constexpr float kBackOnTheButtons = 1.0f;  ///< seconds from a ram to the next button
  static constexpr float kHintSeconds = 3.0f;

 private:
  // What follows a ram once the car has settled.
  enum class AfterRam { SecondCrack, FirstCrack, DoorShut };
  Sequence stopAtTheFront();
  void escape();
  AfterRam crackTheWall();
  void showCrackTexture(const TextureAsset& texture);
  void offerReverse(AfterRam after);
};

class carBackSensor : public Behaviour {
 public:
  MORVA_COMPONENT(carBackSensor)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  bool bakluckaLoss = false;  ///< the boot lid has fallen off

  Ref<Object> gameController;
  Ref<Object> forwardButton, ReverseButton, outOffCarButton, optionButton;
  Ref<Object> baklucka;  ///< the boot lid, which the first bump at the back shakes loose
  Ref<Object> headAnim;
  Ref<Object> carReverseSound1, engineOnSound, crashSound;
  Ref<Object> CarHitTriggers;

  static constexpr float kLidLies = 8.0f;  ///< seconds the fallen lid lies before it goes

 private:
  Sequence stopAtTheBack();
  void loseTheBootLid();
};

}  // namespace morva::game
