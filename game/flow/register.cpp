#include "game/flow/register.h"

#include "game/flow/menu_buttons.h"
#include "game/flow/player_caught.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/splash.h"
#include "game/flow/value_holders.h"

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
  registry.add<BackToMenu>();
  registry.add<backToMenu>();
  registry.add<StopAllSound>();
  registry.add<saveSensitivityData>();
  registry.add<SaveSensitivityData>();
  registry.add<BetweenScenesValues>();
  registry.add<setGameQuality>();
  registry.add<playerCaught>();
}

}  // namespace morva::game
