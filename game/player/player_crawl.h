#pragma once
// The crouch button: toggles the player between walking upright and a low, slow crouch that
// shortens Morva's sight of him and fits him through the crawl holes. Others make the player
// stand up with standUp() (the captures, the falls), and read PlayerHukarSig to know whether
// he crouches (Morva's eye, the door ray's window jump).

#include "engine/core/fields.h"
#include "game/common/button_behaviour.h"

namespace morva {
class Image;
}

namespace morva::game {

class FPSControllerNEW;

// One stance of the body: the capsule, the move speeds it allows and the head's place in it.
struct Stance {
  float height;  ///< capsule height, metres, end to end
  float forwardSpeed, backwardSpeed, sidestepSpeed;
  Vec3 head;  ///< the head's local position on the body
};

// Standing is what the body is built for; every release of the player's legs compares the
// capsule with it exactly, so any other height counts as crouched.
Stance standingStance();
Stance crouchedStance();
// The stance a capsule of this height stands in.
Stance stanceOfHeight(float height);
// Lets the body move at the speeds of `stance`.
void moveAtSpeedsOf(FPSControllerNEW& fps, const Stance& stance);

class playerCrawl : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(playerCrawl)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  // Down into a crouch.
  void crouch();
  // Back on his feet, at walking height and speed, from a crouch or from anywhere.
  void standUp();

  Ref<Object> player;           ///< the body: character controller and FPSControllerNEW
  Ref<Object> playerHead;       ///< the head, lowered into the crouch
  Ref<Object> soundHolder;      ///< carries soundEffects
  bool PlayerHukarSig = false;  ///< the player is crouching
  SpriteAsset standTexture;     ///< the button's picture while he stands
  SpriteAsset crouchTexture;    ///< the button's picture while he crouches
  Ref<Image> button;            ///< the button's image

 private:
  void takeStance(const Stance& stance, bool crouching);
};

}  // namespace morva::game
