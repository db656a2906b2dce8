/*
 * Hands the player's behaviour types to a ComponentRegistry, one `add` per type, so that scene
 * files can name them. They cover moving and looking, footsteps and landing, hiding, crawling and
 * the freeze. The function only fills the registry it is given and keeps nothing itself, so a new
 * player behaviour needs its header included here and a line in the list.
 */
#include "game/player/register.h"

#include "game/player/bed_sounds.h"
#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/follow_transform.h"
#include "game/player/fps_controller.h"
#include "game/player/hiding.h"
#include "game/player/hiding_volumes.h"
#include "game/player/ice_break_sound.h"
#include "game/player/joystick.h"
#include "game/player/land_sound.h"
#include "game/player/mov_head.h"
#include "game/player/player_crawl.h"
#include "game/player/player_freeze.h"

namespace morva::game {

void registerPlayerBehaviours(ComponentRegistry& registry) {
  registry.add<FPSControllerNEW>();
  registry.add<SoundEffectsPlayerInBed>();
  registry.add<stratFallTimer>();
  registry.add<Joystick>();
  registry.add<CameraFollowExample>();
  registry.add<Footsteps>();
  registry.add<playerFallingSound>();
  registry.add<PlayerFreeze>();
  // Three separate types, not three uses of one, so each needs its own line.
  registry.add<bedButton>();
  registry.add<bedButton2>();
  registry.add<bedButton3>();
  registry.add<coffinButton>();
  registry.add<coffinButtonBackyard>();
  registry.add<bedEyes>();
  registry.add<bedEyes2>();
  registry.add<bedEyes3>();
  registry.add<bedTrigger>();
  registry.add<hideCrouchButton>();
  registry.add<hideTrigger>();
  registry.add<crawlHoleTrigger>();
  registry.add<crawlVentilTrumma>();
  registry.add<playerCrawl>();
  registry.add<playerLandBR>();
  registry.add<FollowTransform>();
  registry.add<movHead>();
  registry.add<deactivateIceBreakSound>();
}

}  // namespace morva::game
