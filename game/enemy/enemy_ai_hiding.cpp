// The hiding places she saw the player enter: she walks to the place's point, turns to it,
// waits 3 s, and then looks under the bed (the day ends there) or takes him out of the coffin
// or the car. A player who is out again before the 3 s are up is not looked for.

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "game/common/sound_effects_beds.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_end.h"
#include "game/house/check_the_car.h"
#include "game/player/camera_follow.h"
#include "game/player/hiding.h"

namespace morva::game {

namespace {

constexpr float kBeforeHidingPlace = 4.0f;  // metres from the place's point
constexpr float kWaitAtHidingPlace = 3.0f;  // seconds before she looks
constexpr float kBedStoppingDistance = 2.0f;

template <class Eyes>
void tellEyes(const Ref<Object>& camera) {
  useComponent<Eyes>(camera, [](Eyes& eyes) { eyes.lookAtMorva = true; });
}

}  // namespace

void EnemyAIMorva::checkHidingPlaces() {
  bool carStandsStill = true;
  useComponent<checkTheCar>(gameController,
                            [&](checkTheCar& car) { carStandsStill = !car.carMoving; });
  if (distanceWaypoint < kBeforeHidingPlace && morvaIsFollow) {
    if (playerHidingUnderBed) {
      waitBeforeHidingPlace();
      if (timerBed >= kWaitAtHidingPlace && playerHidingUnderBed) lookUnderBed();
      return;
    }
    if (playerHidingInCoffin || playerHidingInCoffinBackyard ||
        (playerHidingInCar && morvaStandBesideCar && carStandsStill)) {
      waitBeforeHidingPlace();
      if (timerBed >= kWaitAtHidingPlace) takeFromHidingPlace(playerHidingInCar);
      return;
    }
  }
  // Out in the open: she keeps running at him.
  if (!inAHidingPlace() && morvaIsFollow) followPlayer();
}

// In front of the place: standing, turned to it, counting.
void EnemyAIMorva::waitBeforeHidingPlace() {
  if (!morvaLookUnderBed && agentMoving(navComponent)) crossFadeTo(body(), kIdleClip);
  setAgentSpeed(navComponent, 0);
  facePlayerBed();
  if (!morvaLookUnderBed) timerBed += stepTime();
}

void EnemyAIMorva::lookUnderBed() {
  setActive(optionButton, false);
  setActive(allBedButtons, false);
  crossFadeTo(body(), kLookBedClip);
  morvaLookUnderBed = true;
  timerBed = 0;
  // The view from under the bed turns to her, and the bed's caught sound plays once.
  auto bed = [this](bool hiding, const Ref<Object>& camera, const Ref<Object>& sound,
                    void (*eyes)(const Ref<Object>&)) {
    if (!hiding) return;
    eyes(camera);
    if (soundPlaying) return;
    soundPlaying = true;
    useComponent<soundEffectsBeds>(sound, [](soundEffectsBeds& s) { s.playerCaught(); });
  };
  bed(hidingUnderBed1, bedCam1, soundHolder1, &tellEyes<bedEyes>);
  bed(hidingUnderBed2, bedCam2, soundHolder2, &tellEyes<bedEyes2>);
  bed(hidingUnderBed3, bedCam3, soundHolder3, &tellEyes<bedEyes3>);
  useComponent<playerCaughtUnderBed>(gameController, [this](playerCaughtUnderBed& caught) {
    startSequence(caught.EndDayUnderBed());
  });
  soundPlaying = false;
}

void EnemyAIMorva::takeFromHidingPlace(bool car) {
  setActive(optionButton, false);
  setActive(allBedButtons, false);
  timerBed = 0;
  if (car) {
    setActive(startCarButton, false);
    setActive(forwardButton, false);
    setActive(reverseButton, false);
  }
  startSequence(Playercaught());
}

// Seen slipping into a hiding place, the place becomes her goal.
void EnemyAIMorva::aimAtSeenHidingPlace() {
  if (!morvaIsFollow || !seePlayer) return;
  if (playerHidingUnderBed) {
    if (hidingUnderBed1) target = bedtargetTemp1;
    if (hidingUnderBed2) target = bedtargetTemp2;
    if (hidingUnderBed3) target = bedtargetTemp3;
    seePlayer = false;
    setStoppingDistance(navComponent, kBedStoppingDistance);
    droppingBeartrap = false;
  }
  if (playerHidingInCoffin) target = coffintargetTemp4;
  if (playerHidingInCoffinBackyard) target = coffintargetTempBY;
  if (playerHidingInCar) target = cartargetTemp;
}

}  // namespace morva::game
