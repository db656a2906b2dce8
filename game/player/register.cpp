#include "game/player/register.h"

#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/joystick.h"

namespace morva::game {

void registerPlayerBehaviours(ComponentRegistry& registry) {
  registry.add<FPSControllerNEW>();
  registry.add<stratFallTimer>();
  registry.add<Joystick>();
  registry.add<CameraFollowExample>();
  registry.add<Footsteps>();
  registry.add<playerFallingSound>();
}

}  // namespace morva::game
