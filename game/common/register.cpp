/*
 * Adds the shared sound, message and scene-look behaviours to the registry; a new shared behaviour
 * needs its own add here.
 */
#include "game/common/register.h"

#include "game/common/click_sounds.h"
#include "game/common/gone_text.h"
#include "game/common/scene_look.h"
#include "game/common/sound_effects.h"
#include "game/common/sound_effects_beds.h"

namespace morva::game {

void registerCommonBehaviours(ComponentRegistry& registry) {
  registry.add<ButtonClicks>();
  registry.add<soundEffects>();
  registry.add<soundEffectsMenu>();
  registry.add<soundEffectsBeds>();
  registry.add<sceneLook>();
  registry.add<MorvaGoneText>();
}

}  // namespace morva::game
