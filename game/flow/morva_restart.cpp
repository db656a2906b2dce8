/*
 * Brings Morva back into the house after she has been put out of action. One of two calls loads a
 * wait chosen by difficulty into a shared counter, and a separate flag sets the countdown going.
 * When the wait ends, each frame's update hands over to a restore that moves her to a randomly
 * drawn start point and then wipes the state her last defeat left in EnemyAIMorva. Loading the
 * wait starts nothing by itself, so the time has to be set as well as the flag.
 */
#include "game/flow/morva_restart.h"

#include <optional>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/settings_keys.h"

namespace morva::game {
namespace {

struct RestoreTimes {
  float afterKnockOut;
  float afterShot;
};

// Seconds she stays away once her ragdoll has gone. Practice has no entry: there the countdown
// starts from whatever timerCount holds (the scene's value the first time).
std::optional<RestoreTimes> restoreTimes(std::optional<flow::Difficulty> level) {
  // No readable difficulty is treated like Practice: the caller leaves timerCount as it is.
  if (!level) return std::nullopt;
  switch (*level) {
    case flow::Difficulty::Normal:
      return RestoreTimes{30, 60};
    case flow::Difficulty::Easy:
      return RestoreTimes{90, 120};
    case flow::Difficulty::Hard:
      return RestoreTimes{0, 30};
    case flow::Difficulty::Extreme:
      return RestoreTimes{0, 15};
    case flow::Difficulty::Practice:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void morvaRestart::declare(Declaration& d) {
  d.field("Morva", Morva);
  d.field("MorvaBody", MorvaBody);
  d.field("MorvaEyeLock", MorvaEyeLock);
  d.field("MorvaStartPos1", MorvaStartPos1);
  d.field("MorvaStartPos2", MorvaStartPos2);
  d.field("MorvaStartPos3", MorvaStartPos3);
  d.field("MorvaStartPos4", MorvaStartPos4);
  d.field("timerCount", timerCount);
  d.field("startTimer", startTimer);
  d.field("startTimer2", startTimer2);
  d.field("RandomNR", RandomNR);
  d.field("playerFallDead", playerFallDead);
  d.operation("setTime", [this] { setTime(); });
  d.operation("setTime2", [this] { setTime2(); });
  d.operation("noArrow", [this] { noArrow(); });
}

void morvaRestart::setTime() {
  if (auto t = restoreTimes(flow::readDifficulty(settings()))) timerCount = t->afterKnockOut;
}

void morvaRestart::setTime2() {
  if (auto t = restoreTimes(flow::readDifficulty(settings()))) timerCount = t->afterShot;
}

// Both kinds count down the one timerCount, so two running together halve the wait; each
// brings her back once when it ends.
void morvaRestart::update() {
  if (countDown(startTimer)) restore();
  if (countDown(startTimer2)) restore();
}

// Ends only once the time has dropped below zero, so a wait of 0, as on Hard after a knock-out, is
// over on the first frame that takes any time off. playerFallDead ends it at once, whatever is
// left.
bool morvaRestart::countDown(bool& running) {
  if (!running) return false;
  timerCount -= time().deltaTime;
  if (timerCount >= 0 && !playerFallDead) return false;
  running = false;
  return true;
}

void morvaRestart::restore() {
  setActive(Morva, false);
  int number = world().random().range(1, 5);
  RandomNR = static_cast<float>(number);
  use(Morva, [&](Object& m) {
    use(startPoint(number),
        [&](Object& p) { m.transform().setPosition(p.transform().position()); });
  });
  setActive(Morva, true);
  setActive(MorvaBody, true);
  // Left set, this would cut the next countdown short on its first frame.
  playerFallDead = false;
  noArrow();
}

// The default takes 4 and any number outside 1 to 3, so a reference is always returned.
const Ref<Object>& morvaRestart::startPoint(int number) const {
  switch (number) {
    case 1:
      return MorvaStartPos1;
    case 2:
      return MorvaStartPos2;
    case 3:
      return MorvaStartPos3;
    default:
      return MorvaStartPos4;
  }
}

// Also callable by itself as an operation, with no move and no countdown. Without Morva or her
// EnemyAIMorva nothing changes, the eye lock included.
void morvaRestart::noArrow() {
  Object* morva = Morva.get();
  auto* ai = morva ? morva->getComponent<EnemyAIMorva>() : nullptr;
  if (!ai) return;
  ai->hitByArrow = ai->hitByGun = ai->hitByCar = ai->freeze = false;
  ai->morvaStandBesideCar = ai->bastuKilled = ai->ragdollSpawn = ai->morvaInBastu = false;
  ai->bastuTimer = 15;
  ai->bastuDoorTimer = 20;
  ai->bastuTimeOff = false;
  ai->huntPlayer = ai->morvaIsFollow = ai->hitByPepperStart = false;
  ai->morvaPepperReact = ai->hitByPepper = ai->seePlayer = false;
  ai->waypointStop = true;
  setActive(MorvaEyeLock, false);
  // playerHaveTeddy outlives the reset unless spiderIsDead is set too; with both set, both are
  // cleared and her speeds are left alone.
  if (!ai->playerHaveTeddy) {
    ai->spiderIsDead = false;
  } else if (!ai->spiderIsDead) {
    // Still provoked by the teddy: she comes back hunting.
    if (auto* agent = morva->getComponent<NavMeshAgent>()) agent->speed = ai->morvasVarSpeed;
    if (auto* anim = morva->getComponentInChildren<Animation>())
      anim->setSpeed("Walk", ai->morvasAnimSpeed);
  } else {
    // Provoked by the spider's death: that is over now.
    ai->spiderIsDead = false;
    ai->playerHaveTeddy = false;
  }
}

}  // namespace morva::game
