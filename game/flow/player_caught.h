#pragma once
// The player's side of a capture: Morva's grab, a deadly fall, an explosion and the spider's
// bite each take the controls away, play a short capture shot and end the day.
//
// The three triggers are set by others (Morva's AI, the explosion, the spider) and stay set
// until the sequence clears them in its last step, so the sequence is started again every
// frame until then. Everything it does twice is harmless: the sound is latched by
// `soundPlaying`, the advert by `ShowAds`, and the day's end refuses a second start.

#include "engine/core/world.h"

namespace morva {
class Image;
}

namespace morva::game {

class CameraFollowExample;

class playerCaught : public Behaviour {
 public:
  MORVA_COMPONENT(playerCaught)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // The four capture sequences.
  Sequence faceMorva();
  Sequence fallingDead();
  Sequence playerExplode();
  Sequence faceSpider();
  // Starts fallingDead on this behaviour (the player controller calls it when a fall kills).
  void startFallingDead() { startSequence(fallingDead()); }

  // Triggers.
  bool morvaTakePlayer = false;
  bool spiderBitePlayer = false;
  bool explodingPlayer = false;

  Ref<Object> morva;
  Ref<Object> morvaEye;
  Ref<Object> spiderPos;
  Ref<Object> playerEye;
  float speed = 6;  ///< radians per second the view turns toward the attacker
  Ref<Object> joystick, swipe, duckaKnapp, playerHukaKnapp, optionButton;
  Ref<Object> footstepScriptHolder;
  Ref<Object> player;
  Ref<Object> dooropener;
  Ref<Object> seeHolder;
  Ref<Image> removeBar;
  Ref<Object> trapButton, trapBar;
  Ref<Object> playerStop;
  Ref<CameraFollowExample> playerStopscript;
  Ref<Object> MainCam;
  Ref<Object> soundHolder;
  Ref<Object> gameController;
  Ref<Object> bedButton1, bedButton2, bedButton3;
  Ref<Object> CoffinButton1, CoffinButton2, CarButton;

  bool stopFOV = false;
  bool startFOV = false;
  float timer = 0;
  bool soundPlaying = false;  ///< the capture sound has started; cleared by the day's end
  bool ShowAds = false;
  bool fallingDeadRunning = false;  ///< a deadly fall's capture is under way

  static constexpr float kZoomedFov = 30;       ///< the zoom stops at this field of view
  static constexpr float kZoomRate = 100;       ///< degrees per second
  static constexpr float kLastCaptureFov = 60;  ///< the view on the last capture's death clip

 private:
  void clearHidingFlags();
  void startFromTriggers();
  void zoomIn();
  void turnToward(const Ref<Object>& target);
  void disarm(bool hideCoffinAndCar, void (*extra)(playerCaught&));
  void playDeathClip();
  void playCaptureSound();
  void showAdvertOnce();
  void clearTriggers();
  void endTheDay();
  Sequence fallOrExplosion();
  bool lastCapture() const;
};

}  // namespace morva::game
