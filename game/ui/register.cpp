#include "game/ui/register.h"

#include "game/ui/background_sound.h"
#include "game/ui/ingame_menu.h"
#include "game/ui/music_fades.h"
#include "game/ui/option_controls.h"

namespace morva::game {

void registerUiBehaviours(ComponentRegistry& registry) {
  registry.add<backgroundSound>();
  registry.add<stopMusik>();
  registry.add<clickOptionButtonIG>();
  registry.add<closeOptionMenuIG>();
  registry.add<dropDownOptions>();
  registry.add<DiffEasyTextCheck>();
  registry.add<FogOnOff>();
  registry.add<LocksOnOff>();
  registry.add<nightmareOnOff>();
  registry.add<ClickOnOffMusic>();
  registry.add<graphicsSettings>();
  registry.add<SensitivitySlider>();
  registry.add<fadeUpDownMorvaHunt>();
  registry.add<fadeUpDownTeddyMusic>();
}

}  // namespace morva::game
