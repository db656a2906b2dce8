#include "game/flow/player_caught.h"

#include "engine/anim/animation.h"

namespace morva::game {

void playerCaught::declare(Declaration& d) {
  d.field("speed", speed);
  d.field("MainCam", MainCam);
  d.field("fallingDeadRunning", fallingDeadRunning);
}

Sequence playerCaught::fallingDead() {
  fallingDeadRunning = true;
  useComponent<Animation>(MainCam, [](Animation& a) {
    a.setSpeed("PlayerDie", 1);
    a.crossFade("PlayerDie");
  });
  co_await seconds(0.2);
  fallingDeadRunning = false;
}

}  // namespace morva::game
