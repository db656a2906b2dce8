#pragma once
// The door ray: every door, drawer, lid, hatch and lever the player works by hand is reached
// by looking at it. Every frame a 4 m ray goes straight ahead from the camera rig and the tag
// of what it meets picks a row of one table: the open button shows, and a press of it starts
// the thing's clip (the thing's own behaviour does the rest) or runs the row's small action.
// A moving door is tagged "Untagged", so the ray drops the press and the button the frame
// after a door starts to move, and offers it again once the door rests at its new tag.
//
// What others touch: `playerTaken` (a capture or the way out stops the ray), `garageportLock`
// (the garage padlock has come off), `canJumpIn`/`canJumpOut` (the window's volumes) and the
// press itself (`pressOpenDoor`).

#include <span>

#include "engine/core/world.h"
#include "game/common/button_behaviour.h"

namespace morva {
class NavMeshObstacle;
}  // namespace morva

namespace morva::game {

class openDoors : public Behaviour {
 public:
  MORVA_COMPONENT(openDoors)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // One row of the ray's table. The button shows for every row but the cancelling ones; a
  // guarded row acts once a press (the press clears the guard); a row that is not available
  // offers nothing at all.
  enum class Kind { Plain, Guarded, Own, Cancel };
  struct Row {
    const char* tag;
    Kind kind;
    const char* clip;                                ///< played on the hit object, or none
    void (openDoors::*action)(Object& hit);          ///< after the clip, or none
    bool (openDoors::*available)() const = nullptr;  ///< none: always
  };
  static std::span<const Row> rows();
  static const Row* rowFor(const std::string& tag);

  static constexpr float kReach = 4.0f;        ///< metres the ray looks
  static constexpr float kHintSeconds = 3.0f;  ///< how long a hint stays up

  Sequence bastuBommenNere();
  Sequence bastuBommenUppe();
  Sequence crowAttackPlayer();

  // The ray: from doorRay along its forward; the declared mask names the layers it passes
  // through and is inverted once at start.
  int layerMask = 0;
  Ref<Object> doorRay;
  Ref<Object> morva, gameController, openDoorButton, footstepScriptHolder, bloodScreenHolder;
  Ref<Object> microSparks, garageportAnimHolder, carSensorFront;
  Ref<Object> needCarkeyText, garageportLockedText;
  Ref<Object> winController, checkPcrouch;
  Ref<Object> giljotin, secretDoor, secretDoorTrigger;
  Ref<Object> bastuSpak, bastuSteam, bastuBom, bastuDoor, noiceObjectBastu;
  Ref<NavMeshObstacle> bastuDoorCarv;
  Ref<Object> tavelspak, bokhylla, Crow;
  ClipAsset microDoor, fingerFan, giljotinLjud, doorLockedLjud, secretDoorButton, garagePortSound,
      bakluckaLocked, brokenCarDoor, switchOnOff, bastuBomNer, bokhyllaLjud, crowAttack, burDoor,
      moveGaller;

  bool openTheDoor = false;     ///< a press of the open button is pending
  bool playSound = false;       ///< a guarded row has acted on this press
  bool playerTaken = false;     ///< no door opens while the player is being taken
  bool garageportLock = false;  ///< the garage door's padlock is off
  bool canJumpIn = false;       ///< the player stands outside the kitchen window
  bool canJumpOut = false;      ///< the player stands inside it
  bool playerFanHurt = false;   ///< the fan has cut the player's fingers; once a scene
  bool playerTrySteal = false;  ///< the crow's attack is cooling down
  bool textTimerOnOff = false;  ///< a hint is showing ...
  float textTimer = 0;          ///< ... for this many seconds

 private:
  void lookAt(const Row& row, Object& hit);
  void cancel();
  void showButton(bool on);
  bool takeGuardedPress();
  void runHintTimer();
  void hint(const Ref<Object>& text);
  void play(const ClipAsset& clip);
  void hurtPlayer();

  // The rows' own handling and their actions.
  void lookAtWindow(Object& hit);
  void lookAtGarageDoor(Object& hit);
  bool fanCanHurt() const;
  bool saunaDoorShut() const;
  bool crowNotCoolingDown() const;
  void clearPress(Object& hit);
  void tryBootLid(Object& lid);
  void openMicrowave(Object& door);
  void rattlePrisonDoor(Object& door);
  void fanCutsFingers(Object& fan);
  void pullGuillotineLever(Object& lever);
  void pressSecretDoorButton(Object& button);
  void switchSaunaOn(Object& lever);
  void switchSaunaOff(Object& lever);
  void lowerSaunaBar(Object& bar);
  void raiseSaunaBar(Object& bar);
  void pullOffCarDoor(Object& door);
  void openGloveBox(Object& box);
  void reachIntoNest(Object& nest);
  void pullPaintingLever(Object& lever);
  void openCrowCage(Object& door);
  void moveDuctGrate(Object& grate);
  void markUsed(Object& hit);
};

// The open button: a click is a new press for the door ray, which a guarded row may take.
class pressOpenDoor : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(pressOpenDoor)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> doorOpener;  ///< carries openDoors
};

}  // namespace morva::game
