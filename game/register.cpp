/*
 * Fills the caller's registry with behaviours of the game flow, the player, the enemy, the sounds
 * and the in-game options. Each `add` takes just a type as its template argument, so the header
 * that defines the type has to be included above. The headings inside the list only group it for
 * the reader; they mean nothing to the registry.
 */
#include "game/register.h"

#include "engine/core/registry.h"
#include "game/common/click_sounds.h"
#include "game/common/sound_effects.h"
#include "game/enemy/enemy_ai_morva.h"
#include "game/flow/menu_buttons.h"
#include "game/flow/player_caught.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/splash.h"
#include "game/flow/value_holders.h"
#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/joystick.h"
#include "game/ui/background_sound.h"
#include "game/ui/ingame_menu.h"
#include "game/ui/option_controls.h"

namespace morva::game {

void registerGameBehaviours(ComponentRegistry& r) {
  // flow
  r.add<splashScreenStart>();
  r.add<StartTheApp>();
  r.add<ClickPlayButton>();
  r.add<ClickContinueButton>();
  r.add<ClickContinueButton2>();
  r.add<QuitApp>();
  r.add<clickQuitButton>();
  r.add<FetchAds>();
  // Differs from the next type only in its first letter. They are two types, so neither line
  // stands in for the other.
  r.add<BackToMenu>();
  r.add<backToMenu>();
  r.add<StopAllSound>();
  r.add<saveSensitivityData>();
  // Again a type of its own beside the lower-case one above.
  r.add<SaveSensitivityData>();
  r.add<BetweenScenesValues>();
  r.add<setGameQuality>();
  r.add<playerCaught>();
  // player
  r.add<FPSControllerNEW>();
  r.add<stratFallTimer>();
  r.add<Joystick>();
  r.add<CameraFollowExample>();
  r.add<Footsteps>();
  r.add<playerFallingSound>();
  // enemy
  r.add<EnemyAIMorva>();
  // common
  r.add<ButtonClicks>();
  r.add<soundEffectsMenu>();
  r.add<soundEffects>();
  // atmosphere
  r.add<backgroundSound>();
  r.add<clickOptionButtonIG>();
  r.add<closeOptionMenuIG>();
  r.add<dropDownOptions>();
  r.add<DiffEasyTextCheck>();
  r.add<FogOnOff>();
  r.add<LocksOnOff>();
  r.add<nightmareOnOff>();
  r.add<ClickOnOffMusic>();
  r.add<graphicsSettings>();
  r.add<SensitivitySlider>();
}

}  // namespace morva::game
