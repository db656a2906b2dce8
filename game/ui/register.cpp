#include "game/ui/register.h"

#include "game/ui/ambience_triggers.h"
#include "game/ui/background_sound.h"
#include "game/ui/generator_sound.h"
#include "game/ui/ingame_menu.h"
#include "game/ui/music_fades.h"
#include "game/ui/music_switch.h"
#include "game/ui/night_sounds.h"
#include "game/ui/nightmare_textures.h"
#include "game/ui/option_controls.h"
#include "game/ui/play_music.h"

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
  registry.add<FadeNightSound>();
  registry.add<fadecrickers>();
  registry.add<PlayMusic>();
  registry.add<generatorSound>();
  registry.add<fadeBGsounds>();
  registry.add<fadeBGsoundsBR>();
  registry.add<TriggerNightSoundHigh>();
  registry.add<TriggerNightSoundLow>();
  registry.add<triggerForestSound>();
  registry.add<changeTextureNightmare>();
  registry.add<changeTextureNightmareSecond>();
}

}  // namespace morva::game
