#pragma once
// The buttons that take the player out of the house into a hiding place: under the three beds,
// into the two coffins and into the car. Hiding switches his body off and a hiding view on,
// hides every action control and marks the place on Morva; coming out puts him back at the
// place's spot, facing the way the furniture lets him out, with the spray stopped.
//
// The places differ only in what their HidingPlace row says and in the little each adds after
// its own steps (a coffin's lid, the car's engine and drive buttons).

#include "engine/core/fields.h"
#include "game/common/button_behaviour.h"

namespace morva {
class Image;
}

namespace morva::game {

class EnemyAIMorva;

// What sets one hiding place apart from another.
struct HidingPlace {
  bool EnemyAIMorva::*hidingThere;  ///< the kind of place: under a bed, in a coffin, in the car
  bool EnemyAIMorva::*hidingHere;   ///< this very place
  float viewYaw;                    ///< the hiding camera's local yaw, degrees
  float comeOutYaw;                 ///< the player's local yaw when he is out again, degrees
  const char* goInSound;            ///< the sound of going in, by its name on soundEffects
  const char* comeOutSound;         ///< and of coming out
};

class HideButton : public ButtonBehaviour {
 public:
  void declare(Declaration& d) override;
  // Hides the player, or lets him out when he is hiding; the picture follows.
  void TaskOnClick() override;

  bool PlayerHiding = false;  ///< the player is in this place

  Ref<Object> player;          ///< the body, switched off while he hides
  Ref<Object> morva;           ///< carries EnemyAIMorva
  Ref<Object> underBedCam;     ///< the hiding view's camera
  Ref<Object> playerPosition;  ///< where he stands when he comes out
  Ref<Object> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
  Ref<Object> sprayButtonHolder, spraySoundholder, sprayButton, sprayParticle;
  Ref<Object> pickupButton, openDoorButton, mittenRing;
  Ref<Object> soundHolder;  ///< carries soundEffects
  SpriteAsset hideTexture, UnhideTexture;
  Ref<Image> button;  ///< the button's picture: hide while he is out, come out while he hides

 protected:
  explicit HideButton(const HidingPlace& place) : place_(&place) {}

  // The object switched on while he hides: the rig under the bed, the coffin's or the car's.
  virtual Ref<Object>& hidingView() = 0;
  // What a place does after the common steps.
  virtual void afterHiding() {}
  virtual void afterComingOut() {}

  // The start of a place that always opens with the player out of it.
  void startOutside();

 private:
  void hide();
  void comeOut();
  void markOnMorva(bool on);
  void showThePicture();

  const HidingPlace* place_;
};

}  // namespace morva::game
