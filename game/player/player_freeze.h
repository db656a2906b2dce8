#pragma once
// The freeze trap's hold on the player: ten seconds rooted to the spot under a frost overlay,
// the controls gone and Morva called to him, then the ice breaks and he walks on as he stood.
// Others start it (playerFreezeStuck) and may fade the overlay by setting freezeON or
// freezeOFF, which it acts on in its next frame; the options menu reads playerStuckTimer.

#include "engine/core/world.h"

namespace morva {
class Image;
}

namespace morva::game {

class PlayerFreeze : public Behaviour {
 public:
  MORVA_COMPONENT(PlayerFreeze)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // Roots the player and calls Morva; a second freeze while held renews the effects but not
  // the time.
  void playerFreezeStuck();
  // Lets the player go, unless a capture has taken him meanwhile.
  void playerFreezeFree();

  static constexpr float kFreezeSeconds = 10;
  static constexpr float kFadeInSeconds = 4, kFadeOutSeconds = 2;
  // Square metres Morva's eye reaches out to while the player stands frozen.
  static constexpr float kFrozenSeeRange = 200;

  Ref<Image> FreezeScreen;           ///< the full-screen frost overlay
  Ref<Object> FreezeScreenTexture;   ///< the overlay's object
  bool freezeON = false;             ///< the overlay fades in
  bool freezeOFF = false;            ///< the overlay fades out
  Ref<Object> Morva;                 ///< carries EnemyAIMorva
  Ref<Object> MorvaEye;              ///< carries EnemyEye
  Ref<Object> footstepScriptHolder;  ///< carries Footsteps
  Ref<Object> player;                ///< the body: character controller and FPSControllerNEW
  Ref<Object> playerHead;
  // Hidden while he is frozen.
  Ref<Object> crawlButtonParent, joystick, allBedButtons, doorRay, pickUpRay;
  Ref<Object> iceBreakSoundHolder;    ///< carries deactivateIceBreakSound
  bool playerStuckTimer = false;      ///< the ten seconds are running
  float timerCount = kFreezeSeconds;  ///< seconds left of them

 private:
  void runTimer(float dt);
  void fadeIn();
  void fadeOut();
  void fadeTowards(float alpha, float seconds);
  void callMorva();
  void giveLegsBack();

  float fadeTarget_ = 0;       ///< where the overlay's running fade heads
  float sceneColorAlpha_ = 1;  ///< the overlay's own alpha, put back for each new freeze
};

}  // namespace morva::game
