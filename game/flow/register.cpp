/*
 * Adds the flow behaviours to the registry the caller passes in, one add for each class, and keeps
 * no state of its own. Including a header is not enough: a class is added only when it also has
 * its line in the list.
 */
#include "game/flow/register.h"

#include "game/flow/day_end.h"
#include "game/flow/day_start.h"
#include "game/flow/endings.h"
#include "game/flow/menu_buttons.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_caught.h"
#include "game/flow/player_dead.h"
#include "game/flow/random_places.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/splash.h"
#include "game/flow/value_holders.h"
#include "game/flow/world_reset.h"

namespace morva::game {

void registerFlowBehaviours(ComponentRegistry& registry) {
  registry.add<splashScreenStart>();
  registry.add<StartTheApp>();
  registry.add<ClickPlayButton>();
  registry.add<ClickContinueButton>();
  registry.add<ClickContinueButton2>();
  registry.add<QuitApp>();
  registry.add<clickQuitButton>();
  registry.add<FetchAds>();
  // BackToMenu and backToMenu are two classes told apart by one capital, as are
  // saveSensitivityData and SaveSensitivityData below. A changed letter still compiles but adds
  // the wrong class.
  registry.add<BackToMenu>();
  registry.add<backToMenu>();
  registry.add<StopAllSound>();
  registry.add<saveSensitivityData>();
  registry.add<SaveSensitivityData>();
  registry.add<BetweenScenesValues>();
  registry.add<setGameQuality>();
  registry.add<playerCaught>();
  registry.add<playerDead>();
  registry.add<GameOverScene4>();
  registry.add<RagdollFade>();
  registry.add<RagdollShotFade>();
  registry.add<gameOverScenes>();
  registry.add<endDay>();
  registry.add<playerCaughtUnderBed>();
  registry.add<resetDay>();
  registry.add<morvaRestart>();
  registry.add<playerResetFloor>();
  registry.add<resetFloorTrigger>();
  registry.add<startEndScene>();
  registry.add<endSound>();
  registry.add<playEndMusic>();
  registry.add<theEndCarEscape>();
  registry.add<startNewDay>();
  // Only the concrete places are added; their base RandomPlace has an empty list to draw from.
  registry.add<RandomKeyPlace>();
  registry.add<RandomKofotPlace>();
  registry.add<RandomDunkPlace>();
}

}  // namespace morva::game
