#pragma once
// The mornings. The first one runs when the house loads: the items are laid out, the day's
// title fades in and out over the black screen, the player climbs out of bed and only then do
// the controls and Morva come alive. Every later morning is `newDay`, which the day's end
// starts; it counts the day up and plays that day's title and bed clip, or, once the days have
// run out, plays a loss instead.
//
// What the rest of the game touches: `daysCounter` (the day being played, 1 on the first
// morning), `newDay()`, and the four picture-piece flags the piece sockets set.

#include <array>
#include <vector>

#include "engine/core/world.h"

namespace morva {
class Image;
class ScreenTexture;
}  // namespace morva

namespace morva::game {

class startNewDay : public Behaviour {
 public:
  MORVA_COMPONENT(startNewDay)
  startNewDay();
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // The next morning, or the loss once the days have run out.
  Sequence newDay();

  // Timing.
  float fadeBlackSpeed = 1;  ///< kept for the scene; the mornings do not use it
  float fadeTextSpeed = 3;   ///< how fast a title fades, in whole fades per second

  // Screen images and the day titles (image and the object that carries it).
  Ref<Image> blackScreenTexture;
  Ref<Object> bloodscreenImage, bloodscreen, bloodOnBed, bloodscreenDay4;
  Ref<Image> day1, day2, day3, day4, day5, day5LastDay, day6;
  Ref<Object> day1Text, day2Text, day3Text, day4Text, day5Text, day5LastDayText, day6Text;

  // The player.
  Ref<Object> animationHolder;  ///< its animation plays the getting-up clips
  Ref<Object> playerInBed;      ///< the lying player, shown until he is up
  Ref<Object> Player;           ///< the playable player, with FPSControllerNEW
  Ref<Object> playerCam;        ///< with Footsteps
  Ref<Object> clipPlaneHolder;  ///< the camera whose far clipping distance follows the fog
  Ref<Object> playerHead;

  // The controls.
  Ref<Object> joystick;
  Ref<ScreenTexture> joystickTexture, joystickRingTexture;
  Ref<Object> crouchButton, optionButton, allBedButtons, mittPrick;

  // Morva.
  Ref<Object> Morva;          ///< with EnemyAIMorva
  Ref<Object> MorvaEye;       ///< with EnemyEye
  Ref<Object> MorvaEyeColor;  ///< its material colour is her eye colour

  float daysCounter = 0;  ///< the day being played, a whole number; 0 before the first morning

  Ref<Object> doorRoom1, doorRoom2, doorklocka1, doorklocka2;

  Ref<Object> gameController;  ///< with playerDead
  Ref<Object> soundHolder;     ///< with SoundEffectsPlayerInBed
  Ref<Object> soundHolder2;    ///< with backgroundSound
  Ref<Object> musicHolder, musicHolderNightmare;
  Ref<Object> kliverUrBedLjud;  ///< the sound of climbing out of bed
  Ref<Object> haveToLeaveText;
  Ref<Object> KnarrandeGolv, KnarrandeGolvExtreme;
  Ref<Object> savedValue;  ///< with saveSensitivityData
  Ref<Object> bloodHanging, rats, MorvaMessage, allTexts, adsPauseContinueButton;

  // Where the items lie: one of five placement groups, drawn once per load.
  float RandomNR = 0;
  static constexpr std::array<int, 5> kGroupSizes{7, 5, 6, 7, 7};
  std::array<std::vector<Ref<Object>>, 5> placementGroups;  ///< OP1, OP1_2 .. per group

  // The painting and its four missing pieces.
  Ref<Object> tavla, tavelbitar;
  float RandomNRTavelbitar = 0;
  Ref<Object> tavelBitPlace1, tavelBitPlace2, tavelBitPlace3;
  bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;
  bool allaTavelbitarOnPlace = false;
  Ref<Object> playerGetExtraDay;  ///< with MorvaGoneText: the extra day's message

  // The teddy goes home every morning unless the ghost has taken it.
  Ref<Object> Teddy;     ///< template
  Ref<Object> TeddyPos;  ///< its home
  bool kelmiraAppeard = false;
  bool kelmiraMomAppeard = false;

  bool ShowAds = false;

  static constexpr float kFirstTitleDelay = 5;  ///< seconds of black before the first title
  static constexpr float kTitleHold = 2;        ///< seconds a title stays up
  static constexpr float kBlackScreenFade = 6;  ///< seconds the black screen takes to go
  static constexpr float kGettingUp = 11;       ///< seconds from the bed clip to the controls
  static constexpr float kLaterTitleSpeed = 3;  ///< fade speed of a later morning's title
  static constexpr float kStickAlpha = 0.5f;    ///< a screen texture shown as drawn
  static constexpr float kEyeSeeRange = 200;
  static constexpr float kEyeGrey = 0.588f;
  static constexpr float kFarClipFog = 18, kFarClipClear = 35;

 private:
  struct Title {
    Ref<Image> image;
    Ref<Object> holder;
  };

  Sequence firstMorning();
  void setUpDifficultyProps();
  void showPictureLayout();
  void reloadSensitivity();
  void layOutPlacementGroup();
  void applyFog();
  void showNightmareProps();
  void startMusic();
  void setFarClip();

  bool allPiecesPlaced() const;
  bool daysHaveRunOut(int day) const;
  void playLoss();
  Sequence beforeTitle(int day);
  void askForInterstitial();
  Title titleFor(int day) const;
  Sequence wakeUp(int day, Title title);
  Sequence titleOut(Title title);
  Sequence resetTeddy();
  void extrasInBed(int day);
  void extrasGettingUp(int day);
  static const char* bedClipFor(int day);

  void playTitleSound();
  void fadeAmbienceUp();
  void fadeBlackScreenAway();
  void hidePlayerInBed();
  void showControls();
  void wakeMorva();
  void clearMorvaForTheDay();
  Sequence fadeImage(Ref<Image> target, float from, float to);
  Sequence fadeStick(float from, float to);
};

}  // namespace morva::game
