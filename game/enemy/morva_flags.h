#pragma once
// Morva, the old woman of the house: one behaviour on "MorvaParent" that patrols her
// waypoints, runs to every noise, hunts the player on sight, searches where she lost him,
// checks the hiding place she saw him enter, opens and rattles doors, strikes, and falls to
// weapons and traps.
//
// She is also the hub through which the rest of the house talks to her: others never call
// into her state machine, they set and clear the public flags below and read them back, and
// she acts on them on her next physics step.
//
// Her mind is spread over a few sources of the enemy folder:
//   enemy_ai.cpp         start, the physics step, waypoints, hunting, searching, the door and
//                        ground rays, hiding places, facing, the sauna, her timed sequences
//   morva_reactions.cpp  knock-outs and their ragdolls, pepper blindness, her side of a capture
//   morva_declare.cpp    the scene fields

#include <array>
#include <string>

#include "engine/core/world.h"

namespace morva {
class NavMeshAgent;
class Animation;
}  // namespace morva

namespace morva::game {

class EnemyAIMorva : public Behaviour {
 public:
  MORVA_COMPONENT(EnemyAIMorva)
  void declare(Declaration& d) override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerStay(Component& other) override;
  void onTriggerExit(Component& other) override;

  // --- what others call
  void newNav();
  void followPlayer();
  void MorvaDecisions();
  void facePlayer();
  void facePlayerBed();
  Sequence cleaning();
  Sequence dropBearTrap();
  // Knock-outs and the capture.
  Sequence Playercaught();
  Sequence morvaHitByArrow();
  Sequence morvaFreeze();
  void morvaHitByCar();
  void morvaHitByGun();
  void morvaHitByPepper();
  void pepperAnimDone();

  // Any of the six knock-out flags: nearly every step stands still while one is set.
  bool knockedOut() const {
    return hitByArrow || hitByGun || bastuKilled || hitByCar || hitByPepperStart || freeze;
  }

  // --- her own parts
  Ref<Object> myTransform, morvaEye, animationHolder, doorRay, checkGround, morvaEyeColor;
  Ref<Object> morvaLock, morvaCloseTrigger, bearTrapSP, morvaDisaper;
  NavMeshAgent* navComponent = nullptr;  ///< looked up on her own object at start

  // --- the player
  Ref<Object> player;     ///< "Player", looked up at start
  Ref<Object> playerPos;  ///< "Main Camera", the player's eye, looked up at start
  Ref<Object> Player;     ///< the player object switched on again after a coffin or the car
  Ref<Object> playerHukaKnapp, playerHukaKnappParent, optionButton, allBedButtons;
  Ref<Object> startCarButton, forwardButton, reverseButton, playerSounds;

  // --- waypoints and noise markers
  std::array<Ref<Object>, 16> nav;   ///< "Nav1" .. "Nav16" (fields nav1 .. nav16)
  std::vector<Ref<Object>> NPoints;  ///< the last markers found by the tag "noiseobject"

  // --- hiding places
  Ref<Object> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3, coffintargetTemp4;
  Ref<Object> coffintargetTempBY, cartargetTemp;
  Ref<Object> bedCam1, bedCam2, bedCam3, soundHolder1, soundHolder2, soundHolder3;
  Ref<Object> coffinHead1, coffinHead2, carHead, PlayerCoffinPos, PlayerCoffinBYPos;
  Ref<Object> PlayerCarPos, coffinLock, coffinLockBY;

  // --- the rest of the house
  Ref<Object> gameController, morvaSounds, MorvaHuntMusicHolder, teddyMusicHolder;
  Ref<Object> bearTrap, bearTrapOrganic, Spider, engineOnSound, engineOffSound;
  Ref<Object> engineStartSound, ObjectHolder;
  Ref<Object> morvaRagdoll, morvaForceRagdoll, morvaFreezedoll;  ///< ragdoll templates
  Ref<Object> morvaGoneNormalText1, morvaGoneEasyText1, morvaGoneHardText1;
  Ref<Object> morvaGoneExtremeText1, morvaGoneNormalShotText, morvaGoneEasyShotText;
  Ref<Object> morvaGoneHardShotText, morvaGoneExtremeShotText;
  Ref<Object> bastuDoor, bastuDoorCarv, bastuBom;

  // --- tuning
  float speed = 3;              ///< turn rate toward the player or a hiding place, rad/s
  float attackDistance = 4.0f;  ///< metres; the ground ray rewrites it to 4.0 or 4.5
  float morvasVarSpeed = 0;     ///< hunting speed on the navmesh, m/s, by difficulty
  float morvasAnimSpeed = 1;    ///< speed of her "Walk" clip while hunting
  static constexpr float kPatrolSpeed = 1.2f;
  static constexpr float kPatrolClipSpeed = 0.9f;

  // --- working values (seconds unless stated)
  Ref<Object> target;          ///< where she walks to
  float number = 1;            ///< the waypoint draw, a whole number 1..32
  float distanceWaypoint = 0;  ///< metres from her to target
  float distance = 0;          ///< metres from the player's eye to hers
  float timer = 0;             ///< waiting at a waypoint
  float timerSee = 0;          ///< since she last saw the player
  float timerSearch = 0;       ///< searching on the spot
  float timerBed = 0;          ///< in front of a hiding place
  float safeTimer = 0;         ///< without a new goal
  float seeClosedDoorTimer = 0;
  float blindTimer = 30;
  float morvaEyeColorTimer = 0;
  float bastuTimer = 15;      ///< the sauna's kill countdown
  float bastuDoorTimer = 20;  ///< the sauna door's countdown
  float bastuSafeTimer = 0;   ///< how long the barred sauna has held her with the heater off
  bool waypointStop = false, waypointStart = false, stopWalk = false, soundPlaying = false;
  bool seeStairs = false, morvaEyeColorTimerOn = false, seePlayerTimer = false;
  bool bastuTimeOff = false, StartbastuSafeTimer = false;

  // --- the flags others set and read
  bool seePlayer = false;     ///< she sees the player now
  bool playerHiding = false;  ///< the player stands in a hiding volume
  bool playerInHole = false;  ///< the player is in a crawl hole or the duct
  bool playerHidingUnderBed = false, hidingUnderBed1 = false, hidingUnderBed2 = false;
  bool hidingUnderBed3 = false;
  bool playerHidingInCoffin = false, hidingInCoffin4 = false;
  bool playerHidingInCoffinBackyard = false, hidingInCoffinBY = false;
  bool playerHidingInCar = false, hidingInCar = false;
  bool playerNearMorva = false;  ///< the player stands within her reach
  bool MorvaGonnaSmack = false;  ///< the player is inside her trigger volume
  bool playerHaveTeddy = false;  ///< provoked: she hunts without seeing him, eyes red
  bool spiderIsDead = false;
  bool playerStartCar = false;  ///< alerted to the player (the car's engine, or her sphere cast)
  bool morvaStandBesideCar = false;
  bool playerInPrison = false;    ///< the player is in the cell
  bool prisondoorClosed = false;  ///< she found the cell shut on a player she did not see
  bool morvaHearObject = false;   ///< a noise marker waits for her
  bool startTimerSearch = false, MorvaSearching = false;
  bool resetSafeTimer = false;   ///< the safety timer was reset for the current noise goal
  bool playerGetCaught = false;  ///< a capture or a death is under way
  bool playerFallDeath = false;  ///< the player died by a fall or by the spider
  bool attackingPlayer = false;
  bool huntPlayer = false, morvaIsFollow = false;
  bool dontHitPlayer = false;  ///< she stands instead of striking
  bool playerCaughtLastTime = false;
  bool hitByArrow = false, hitByGun = false, hitByCar = false, freeze = false;
  bool bastuKilled = false, hitByPepperStart = false;
  bool hitByPepper = false, morvaPepperReact = false;  ///< blinded by pepper
  bool morvaInBastu = false;
  bool bastuswitchOn = false;  ///< the sauna heater is on
  bool bastuBomNere = false;   ///< the bar is down across the sauna door
  bool ragdollSpawn = false;   ///< a knock-out has been dispatched
  bool morvaLookUnderBed = false;
  bool droppingBeartrap = false;
  bool morvaSeeDoor = false, morvaSeeLockedDoor = false, stopSeeLockedDoor = false;

 private:
  // enemy_ai.cpp
  Animation* body() const;
  float stepTime() const;
  bool isTargetThePlayer() const;
  bool atADoor() const { return morvaSeeDoor || morvaSeeLockedDoor; }
  bool inAHidingPlace() const {
    return playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard ||
           playerHidingInCar;
  }
  void drawNumber();
  Object* waypoint(int number) const;
  void turnToward(const Vec3& point);
  void glowEyes();
  void measure();
  void runSafetyTimer();
  void clipByMovement();
  void walkToTarget();
  void waitAtWaypoint();
  void huntOnSight();
  void loseSight();
  void search();
  void speak();
  void feelTheGround();
  void attackIfClose();
  void goToNoise();
  void turnToNearPlayer();
  void setHuntMusicFade(bool on);
  void setTeddyMusicFade(bool on);
  // enemy_ai_doors.cpp: her door ray and what she does at each kind of door.
  std::string doorTagAhead_;  ///< the tag her door ray met last step; a new one starts the count
  void lookForDoors();
  void clearDoorFlags();
  void resumeAfterDoor();
  // enemy_ai_hiding.cpp: the hiding places she saw the player enter.
  void checkHidingPlaces();
  void waitBeforeHidingPlace();
  void lookUnderBed();
  void takeFromHidingPlace(bool car);
  void aimAtSeenHidingPlace();
  // enemy_ai_sauna.cpp: the barred sauna's countdowns.
  void sauna();
  void unlockSaunaDoor();
  // morva_reactions.cpp: the knock-out dispatch (step 3c) and pepper blindness (step 8).
  void dispatchKnockOut();
  void pepperBlindness();
};

}  // namespace morva::game
