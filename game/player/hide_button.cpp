#include "game/player/hide_button.h"

#include "engine/ui/graphics.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/house/pepper_spray.h"

namespace morva::game {

void HideButton::declare(Declaration& d) {
  declareButton(d);
  d.field("PlayerHiding", PlayerHiding);
  d.field("player", player);
  d.field("morva", morva);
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
}

void HideButton::startOutside() {
  ButtonBehaviour::start();
  PlayerHiding = false;
  showThePicture();
}

void HideButton::TaskOnClick() {
  if (PlayerHiding)
    comeOut();
  else
    hide();
  showThePicture();
}

// Nothing of the player is left in the house: no body, and no control to touch but this one.
void HideButton::hide() {
  setActive(player, false);
  setActive(hidingView(), true);
  use(underBedCam, [this](Object& cam) {
    cam.transform().setLocalEulerAngles({0, place_->viewYaw, 0});
  });
  PlayerHiding = true;
  markOnMorva(true);
  for (const Ref<Object>* control :
       {&joystick, &crouchButton, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder,
        &dropButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
    setActive(*control, false);
  useComponent<soundEffects>(soundHolder, [this](soundEffects& s) { s.play(place_->goInSound); });
  afterHiding();
}

// The take and open buttons and the aim ring stay hidden: the look-ray shows them again when
// he looks at something. A spray that ran when he hid does not run on.
void HideButton::comeOut() {
  setActive(hidingView(), false);
  use(player, [this](Object& body) {
    use(playerPosition,
        [&](Object& spot) { body.transform().setPosition(spot.transform().position()); });
    body.setActive(true);
    body.transform().setLocalEulerAngles({0, place_->comeOutYaw, 0});
  });
  PlayerHiding = false;
  markOnMorva(false);
  for (const Ref<Object>* control : {&joystick, &crouchButton, &dropButtonHolder,
                                     &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder})
    setActive(*control, true);
  setActive(spraySoundholder, false);
  setActive(sprayParticle, false);
  useComponent<sprayPepper>(sprayButton, [](sprayPepper& s) { s.sprayTime = false; });
  useComponent<soundEffects>(soundHolder,
                             [this](soundEffects& s) { s.play(place_->comeOutSound); });
  afterComingOut();
}

// Going in, he also leaves her reach: she cannot strike at a body that is gone.
void HideButton::markOnMorva(bool on) {
  useComponent<EnemyAIMorva>(morva, [this, on](EnemyAIMorva& m) {
    m.*place_->hidingThere = on;
    m.*place_->hidingHere = on;
    if (on) m.playerNearMorva = false;
  });
}

void HideButton::showThePicture() {
  use(button,
      [this](Image& picture) { picture.sprite = PlayerHiding ? UnhideTexture : hideTexture; });
}

}  // namespace morva::game
