/*
 * Makes the menu, option, fade and ambience behaviours known to the registry it is handed, so that
 * components can afterwards be created through that registry by type name. It holds no state: the
 * headers supply the class definitions, and the function passes each class to the registry as a
 * template argument. Nothing is created or started here. A new behaviour therefore needs two
 * edits, its header among the includes and its own add line.
 */
#include "game/ui/register.h"

#include "game/ui/access_options.h"
#include "game/ui/ambience_triggers.h"
#include "game/ui/background_sound.h"
#include "game/ui/captions.h"
#include "game/ui/fade_text.h"
#include "game/ui/generator_sound.h"
#include "game/ui/ingame_menu.h"
#include "game/ui/menu_extras.h"
#include "game/ui/menu_screen_buttons.h"
#include "game/ui/music_fades.h"
#include "game/ui/music_switch.h"
#include "game/ui/night_sounds.h"
#include "game/ui/nightmare_textures.h"
#include "game/ui/option_controls.h"
#include "game/ui/play_music.h"

namespace morva::game {

// Call this before loading anything that names one of these types; a class left out gets no entry
// from here, even if its header is included.
void registerUiBehaviours(ComponentRegistry& registry) {
  registry.add<backgroundSound>();
  registry.add<stopMusik>();
  registry.add<clickOptionButtonIG>();
  registry.add<closeOptionMenuIG>();
  registry.add<PressOptionButton>();
  registry.add<CloseOptionButton>();
  registry.add<fadeText>();
  registry.add<fadeText1>();
  registry.add<checkIfEnabled>();
  registry.add<ClickOptionButton>();
  registry.add<ClickCloseButton>();
  registry.add<ClickBackButton>();
  registry.add<pressHelpButton>();
  registry.add<pressBackButtonHelpmenu>();
  registry.add<PressCloseButton>();
  registry.add<clickBeartrapMenu>();
  registry.add<ClickMoregamesButton>();
  registry.add<clickMoreInfo2>();
  registry.add<OptionSwitch>();
  registry.add<BrightnessSlider>();
  registry.add<HudSize>();
  registry.add<HandedLayout>();
  registry.add<SoundCaptions>();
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
