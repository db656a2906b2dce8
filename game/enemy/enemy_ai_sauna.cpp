// Barred in the sauna with the heater on she dies in 15 s; the door gives way after 20 s
// (tagged as a locked inner door, which she opens), and with the heater off it also swings
// open by itself 30 s after that.

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

namespace {

constexpr float kSaunaDoorSeconds = 20.0f;
constexpr float kSaunaDoorOpensAfter = 30.0f;

}  // namespace

void EnemyAIMorva::sauna() {
  if (!morvaInBastu) return;
  const float dt = stepTime();
  if (bastuswitchOn && bastuBomNere && !freeze) {
    bastuTimer -= dt;
    bastuDoorTimer -= dt;
    if (bastuTimer <= 0) {
      morvaInBastu = false;
      bastuKilled = true;
      startSequence(morvaHitByArrow());
    }
    if (bastuDoorTimer <= 0 && !bastuTimeOff) {
      bastuTimeOff = true;
      unlockSaunaDoor();
    }
  } else if (!bastuswitchOn && bastuBomNere && !freeze) {
    bastuDoorTimer -= dt;
    if (bastuDoorTimer <= 0 && !bastuTimeOff) {
      bastuTimeOff = true;
      unlockSaunaDoor();
      StartbastuSafeTimer = true;
    }
    if (StartbastuSafeTimer) {
      bastuSafeTimer += dt;
      if (bastuSafeTimer >= kSaunaDoorOpensAfter) {
        StartbastuSafeTimer = false;
        useComponent<Animation>(bastuDoor, [](Animation& door) { door.play("InnerdoorOpen"); });
      }
    }
  } else if (!bastuswitchOn && !bastuBomNere) {
    bastuDoorTimer = kSaunaDoorSeconds;
  }
}

// The barred door reads as a locked inner door from now on, and no longer cuts her mesh.
void EnemyAIMorva::unlockSaunaDoor() {
  use(bastuDoor, [](Object& door) { door.setTag("innerdoorLocked"); });
  useComponent<NavMeshObstacle>(bastuDoorCarv,
                                [](NavMeshObstacle& obstacle) { obstacle.setCarving(false); });
}

}  // namespace morva::game
