#include "game/house/car_controls.h"

#include "engine/ui/graphics.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/house/check_the_car.h"
#include "game/house/pepper_spray.h"

namespace morva::game {

void insideCarButton::declare(Declaration& d) {
  declareButton(d);
  d.field("PlayerHiding", PlayerHiding);
  d.field("player", player);
  d.field("morva", morva);
  d.field("inCoffin", inCoffin);
  d.field("underBedCam", underBedCam);
  d.field("playerPosition", playerPosition);
  d.field("joystick", joystick);
  d.field("crouchButton", crouchButton);
  d.field("soundHolder", soundHolder);
  d.field("dropButtonHolder", dropButtonHolder);
  d.field("shootButtonHolder", shootButtonHolder);
  d.field("shootGunButtonHolder", shootGunButtonHolder);
  d.field("sprayButtonHolder", sprayButtonHolder);
  d.field("spraySoundholder", spraySoundholder);
  d.field("sprayButton", sprayButton);
  d.field("sprayParticle", sprayParticle);
  d.field("pickupButton", pickupButton);
  d.field("openDoorButton", openDoorButton);
  d.field("mittenRing", mittenRing);
  d.field("hideTexture", hideTexture);
  d.field("UnhideTexture", UnhideTexture);
  d.field("button", button);
  d.field("startButton", startButton);
  d.field("reverseButton", reverseButton);
  d.field("forwardButton", forwardButton);
  d.field("gameController", gameController);
  d.field("engineOffSound", engineOffSound);
  d.field("engineOnSound", engineOnSound);
  d.field("engineStartSound", engineStartSound);
  d.field("objectsHolder", objectsHolder);
}

void insideCarButton::TaskOnClick() {
  if (PlayerHiding)
    getOut();
  else
    getIn();
  showThePicture();
}

// The body is put away and the driver's seat takes over. Every entry offers the start button
// only: the engine is off or is started again.
void insideCarButton::getIn() {
  setActive(player, false);
  PlayerHiding = true;
  setActive(inCoffin, true);
  use(underBedCam, [](Object& cam) { cam.transform().setLocalRotation(Quat(1, 0, 0, 0)); });
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    m.playerHidingInCar = true;
    m.hidingInCar = true;
    m.playerNearMorva = false;
  });
  for (auto* control :
       {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder,
        &sprayButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
    setActive(*control, false);
  setActive(startButton, true);
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.CarIn(); });
  setActive(engineOffSound, false);
  setActive(objectsHolder, false);
}

// He steps out beside the driver's door facing the way the house is built, and a spray that
// was running stops.
void insideCarButton::getOut() {
  setActive(inCoffin, false);
  use(player, [this](Object& body) {
    use(playerPosition,
        [&](Object& spot) { body.transform().setPosition(spot.transform().position()); });
    body.setActive(true);
    body.transform().setLocalRotation(Quat(1, 0, 0, 0));
  });
  PlayerHiding = false;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    m.playerHidingInCar = false;
    m.hidingInCar = false;
    m.playerStartCar = false;
  });
  for (auto* control : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                        &shootGunButtonHolder, &sprayButtonHolder})
    setActive(*control, true);
  setActive(spraySoundholder, false);
  setActive(sprayParticle, false);
  useComponent<sprayPepper>(sprayButton, [](sprayPepper& s) { s.sprayTime = false; });
  for (auto* control : {&startButton, &reverseButton, &forwardButton}) setActive(*control, false);
  setActive(objectsHolder, true);
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.CarOut(); });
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

void insideCarButton::showThePicture() {
  use(button,
      [this](Image& picture) { picture.sprite = PlayerHiding ? UnhideTexture : hideTexture; });
}

}  // namespace morva::game
