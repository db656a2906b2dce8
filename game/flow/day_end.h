#pragma once
// The end of a day: after a capture the screen goes black, the player is laid back in bed,
// Morva goes back to her start point with her AI off, the controls, hide buttons and the
// prison are put back, and the next morning is started. Two forms: the regular one after any
// capture, and the one after Morva has found the player under a bed.

#include <vector>

#include "engine/core/world.h"

namespace morva {
class Image;
class ScreenTexture;
}  // namespace morva

namespace morva::game {

class CameraFollowExample;

// What both forms share: the references they put back and the steps they both take.
class DayEndCommon : public Behaviour {
 public:
  // Destroys every sprung bear trap; the list of what was found stays in `beartraps`.
  void beartrapDestroy();

  Ref<Image> blackScreenTexture;
  Ref<Object> daysCountHolder;
  Ref<Object> playerBedAnim;
  Ref<Object> playerInBedCam;
  Ref<Object> Morva;
  Ref<Object> Player;
  Ref<Object> PlayerStartPos;
  Ref<Object> MorvaStartPos;
  Ref<Object> playerCam;
  Ref<Object> playerHead;
  Ref<Object> joystick;
  Ref<ScreenTexture> joystickTexture;
  Ref<ScreenTexture> joystickRingTexture;
  Ref<Object> crouchButton;
  Ref<Object> optionButton;
  Ref<Object> mittPrick;
  Ref<Object> furnitureHolder;
  std::vector<Ref<Object>> beartraps;
  Ref<Object> bedButton1;
  Ref<Object> bedButton2;
  Ref<Object> bedButton3;
  Ref<Object> playerStop;
  Ref<CameraFollowExample> playerStopscript;
  Ref<Object> DoorHolder;
  Ref<Object> PickUpHolder;
  Ref<Object> dropButtonHolder;
  Ref<Object> shootButtonHolder;
  Ref<Object> soundHolder2;
  Ref<Object> teddyMusicHolder;
  Ref<Object> morvaHuntMusicHolder;
  Ref<Object> bastuSteamHolder;
  Ref<Object> remoteAndSprayButtonParent;

 protected:
  void declareShared(Declaration& d);
  void fadeOutMusic();
  void findPlayerLook();
  void setPlayerTaken(bool taken);
  void layPlayerInBed();
  void putMorvaAtStart();
  void setStickAlpha(float alpha);
  void stopMorva();
  void rewindBedRig();
  void startCleanUpAndMorning();
  void shutDoors();
};

class endDay : public DayEndCommon {
 public:
  MORVA_COMPONENT(endDay)
  void declare(Declaration& d) override;
  Sequence EndDay();
  void startEndDay() { startSequence(EndDay()); }

  Ref<Object> gameController;
  Ref<Object> brunnsvevButton;
  Ref<Object> sprayButton;
  Ref<Object> remoteButton;
  Ref<Object> trapButton;
  Ref<Object> trapBar;
  Ref<Object> coffinButton1;
  Ref<Object> coffinButton2;
  Ref<Object> carButton;
  Ref<Image> trapButtonUI;
  Ref<Object> swipe;
  bool enDayStart = false;  ///< an end of day is running
  Ref<Object> Sound1;
  Ref<Object> Sound2;
  Ref<Object> Sound3;
  Ref<Object> cameraSee;
  Ref<Object> prisonDoorTrigger;
  Ref<Object> prisonDoor;
  Ref<Object> prisonGaller;
  Ref<Object> prisonGallerColliders;
  Ref<Object> spraySoundHolder;
  Ref<Object> Spider;
  Ref<Object> MorvaEyeLock;
  Ref<Object> MorvaBlindSensor;

  static constexpr float kBlackFade = 0.8f;  ///< seconds of the fade to black
  static constexpr float kRewind = -50;      ///< clip speed that snaps a clip to its first pose

 private:
  void blackOutAndReleaseLook();
  void restorePlayer();
  void resetControls();
  void clearHideButtons();
  void clearMorva();
  void openPrison();
  void switchAmbience();
};

class playerCaughtUnderBed : public DayEndCommon {
 public:
  MORVA_COMPONENT(playerCaughtUnderBed)
  void declare(Declaration& d) override;
  Sequence EndDayUnderBed();
  void startEndDayUnderBed() { startSequence(EndDayUnderBed()); }

  Ref<Object> allBedButtons;
  Ref<Object> dropButton;
  Ref<Object> spraySoundholder;
  Ref<Object> bedCam1Holder;
  Ref<Object> bedCam2Holder;
  Ref<Object> bedCam3Holder;
  Ref<Object> bedCam1;
  Ref<Object> bedCam2;
  Ref<Object> bedCam3;

  static constexpr float kBlackFade = 0.2f;  ///< seconds of the fade to black

 private:
  void resetBeds();
  void resetBedRigs();
  void resetBedButtons();
  void clearMorvaUnderBed();
};

}  // namespace morva::game
