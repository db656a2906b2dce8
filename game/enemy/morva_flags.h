#pragma once
// Morva's hub: the flags the rest of the house sets and reads on her. Any behaviour may include
// this and set them; only her own behaviour acts on them, on its next physics step. Her patrol,
// hunt and capture come with the enemy work and keep their working state in the enemy folder's
// sources, so this header stays the short list of what others may touch.

#include "engine/core/world.h"

namespace morva::game {

class EnemyAIMorva : public Behaviour {
 public:
  MORVA_COMPONENT(EnemyAIMorva)
  void declare(Declaration& d) override {
    d.field("playerGetCaught", playerGetCaught);
    d.field("playerFallDeath", playerFallDeath);
    // What the day's end and the knock-out restore clear or set on her.
    d.field("attackingPlayer", attackingPlayer);
    d.field("huntPlayer", huntPlayer);
    d.field("dontHitPlayer", dontHitPlayer);
    d.field("playerInHole", playerInHole);
    d.field("spiderIsDead", spiderIsDead);
    d.field("hitByPepper", hitByPepper);
    d.field("hitByPepperStart", hitByPepperStart);
    d.field("morvaPepperReact", morvaPepperReact);
    d.field("MorvaGonnaSmack", MorvaGonnaSmack);
    d.field("morvaStandBesideCar", morvaStandBesideCar);
    d.field("playerStartCar", playerStartCar);
    d.field("playerInPrison", playerInPrison);
    d.field("prisondoorClosed", prisondoorClosed);
    d.field("morvaLookUnderBed", morvaLookUnderBed);
    d.field("hidingUnderBed1", hidingUnderBed1);
    d.field("hidingUnderBed2", hidingUnderBed2);
    d.field("hidingUnderBed3", hidingUnderBed3);
    d.field("playerHidingUnderBed", playerHidingUnderBed);
    d.field("hitByArrow", hitByArrow);
    d.field("hitByGun", hitByGun);
    d.field("hitByCar", hitByCar);
    d.field("freeze", freeze);
    d.field("bastuKilled", bastuKilled);
    d.field("ragdollSpawn", ragdollSpawn);
    d.field("morvaInBastu", morvaInBastu);
    d.field("bastuswitchOn", bastuswitchOn);
    d.field("bastuBomNere", bastuBomNere);
    d.field("bastuSafeTimer", bastuSafeTimer);
    d.field("morvaHearObject", morvaHearObject);
    d.field("bastuTimeOff", bastuTimeOff);
    d.field("morvaIsFollow", morvaIsFollow);
    d.field("seePlayer", seePlayer);
    d.field("waypointStop", waypointStop);
    d.field("playerHaveTeddy", playerHaveTeddy);
    // What a new morning clears on her.
    d.field("timerBed", timerBed);
    d.field("playerNearMorva", playerNearMorva);
    d.field("playerHiding", playerHiding);
    d.field("bastuTimer", bastuTimer);
    d.field("bastuDoorTimer", bastuDoorTimer);
    d.field("morvasVarSpeed", morvasVarSpeed);
    d.field("morvasAnimSpeed", morvasAnimSpeed);
    // Where the player hides, and whether this capture is the last one.
    d.field("playerHidingInCoffin", playerHidingInCoffin);
    d.field("playerHidingInCoffinBackyard", playerHidingInCoffinBackyard);
    d.field("playerHidingInCar", playerHidingInCar);
    d.field("hidingInCoffin4", hidingInCoffin4);
    d.field("hidingInCoffinBY", hidingInCoffinBY);
    d.field("hidingInCar", hidingInCar);
    d.field("playerCaughtLastTime", playerCaughtLastTime);
  }

  bool playerGetCaught = false;  ///< a capture (or a deadly fall) is under way
  bool playerFallDeath = false;  ///< the capture is a deadly fall

  // Her state that the end of a day and the restore after a knock-out put back.
  bool attackingPlayer = false;
  bool huntPlayer = false;
  bool dontHitPlayer = false;
  bool playerInHole = false;
  bool spiderIsDead = false;  ///< the spider was killed
  bool hitByPepper = false;
  bool hitByPepperStart = false;
  bool morvaPepperReact = false;
  bool MorvaGonnaSmack = false;
  bool morvaStandBesideCar = false;
  bool playerStartCar = false;  ///< the car's engine was started: she hunts the player
  bool playerInPrison = false;  ///< the player is locked in the prison cell
  bool prisondoorClosed = false;
  bool morvaLookUnderBed = false;
  bool hidingUnderBed1 = false;
  bool hidingUnderBed2 = false;
  bool hidingUnderBed3 = false;
  bool playerHidingUnderBed = false;
  bool hitByArrow = false;
  bool hitByGun = false;
  bool hitByCar = false;
  bool freeze = false;
  bool bastuKilled = false;
  bool ragdollSpawn = false;
  bool morvaInBastu = false;
  bool bastuswitchOn = false;    ///< the sauna heater is switched on
  bool bastuBomNere = false;     ///< the bar is down across the sauna door
  float bastuSafeTimer = 0;      ///< how long the barred sauna has held her
  bool morvaHearObject = false;  ///< she runs to a noise
  bool bastuTimeOff = false;
  bool morvaIsFollow = false;
  bool seePlayer = false;
  bool waypointStop = false;     ///< she waits at the spot before choosing a waypoint
  bool playerHaveTeddy = false;  ///< the teddy (or the spider's death) has provoked her
  float timerBed = 0;            ///< how long she has been searching round a bed
  bool playerNearMorva = false;  ///< the player stands within her reach
  bool playerHiding = false;     ///< the player is hidden from her
  float bastuTimer = 15;
  float bastuDoorTimer = 20;
  float morvasVarSpeed = 0;   ///< her hunting speed on the navigation mesh
  float morvasAnimSpeed = 1;  ///< the speed of her "Walk" clip while hunting

  // Hiding places she knows the player is in; cleared every frame while the player walks.
  bool playerHidingInCoffin = false;
  bool playerHidingInCoffinBackyard = false;
  bool playerHidingInCar = false;
  bool hidingInCoffin4 = false;
  bool hidingInCoffinBY = false;
  bool hidingInCar = false;
  bool playerCaughtLastTime = false;  ///< this capture ends the last day
};

}  // namespace morva::game
