#pragma once
// The front exit door: its locks, the extra locks each level adds, and the way out.
//
// Item use sets the lock flags as the player takes the locks off one by one. On the house's
// first frame the extra locks the level asks for are put on the door, and the code note and
// the battery that open two of them are laid out at the game's placement group. When the player
// uses the exit key, the door opens only if every lock the level demands is gone: then the
// enemy and the controls stop, the screen goes black and the ending scene follows.

#include <array>
#include <optional>

#include "engine/core/world.h"

namespace morva {
class Image;
}  // namespace morva

namespace morva::game {

class CameraFollowExample;

class CheckExitDoor : public Behaviour {
 public:
  MORVA_COMPONENT(CheckExitDoor)
  void declare(Declaration& d) override;
  void update() override;

  Sequence openExitdoor();    ///< the exit key is used on the door
  void ExtralockTimer();      ///< puts the code padlock on and lays out its note
  void ExtralockTimerHard();  ///< puts the battery lock on and lays out its battery

  // Whether the door would open now: nothing at a stored level the game does not know.
  std::optional<bool> locksAreOff() const;

  // The locks; item use sets them and nothing clears them while the house lives.
  bool lampa1ok = false;
  bool lampa2ok = false;
  bool planka1Bort = false;
  bool planka2Bort = false;
  bool hangLockBort = false;
  bool DpadlockBort = false;
  bool batteryLockOk = false;
  bool extremeLockOk = false;
  bool extraLockPlaced = false;  ///< the code padlock is on the door
  int counter = 0;               ///< locks taken off by item use, counted as they go

  Ref<Object> extraLock, extraLockHard, extraLockExtreme;
  Ref<Object> padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5;
  Ref<Object> battery1, battery2, battery3, battery4, battery5;

  // Each level's extra locks go on once a game.
  bool easyDiff = false;
  bool normalDiff = false;
  bool hardDiff = false;
  bool extremeDiff = false;
  bool practiseDiff = false;

  Ref<Image> blackScreenTexture;
  Ref<Object> Morva, MorvaSkin, MorvaBone;
  Ref<Object> player;
  Ref<Object> playerStop;  ///< the look's camera, found when the door opens
  Ref<CameraFollowExample> playerStopscript;
  Ref<Object> swipe, joystick, crouchButton, trapButton, trapBar;
  Ref<Image> removeBar;
  Ref<Object> footstepScriptHolder;
  Ref<Object> dooropener;
  Ref<Object> seeHolder;
  Ref<Object> soundHolder;
  Ref<Object> CantopenDoorYetText;
  Ref<Object> gameController;

  static constexpr float kBlackFade = 0.1f;      ///< seconds of the fade to black
  static constexpr float kEndSceneAfter = 5.0f;  ///< seconds from the door to the ending

 private:
  void putOnExtraLocks();
  void putOnExtremeLock();
  void takeMorvaOutOfTheHouse();
  void layOutAtPlacementGroup(const std::array<Ref<Object>*, 5>& places);
  void stopThePlayer();
  void showCannotOpenYet();
};

}  // namespace morva::game
