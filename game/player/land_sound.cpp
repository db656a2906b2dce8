/*
 * Whoever else enters leaves the volume armed: only a body tagged Player plays the sound and
 * switches the object off.
 */
#include "game/player/land_sound.h"

#include "game/common/sound_effects.h"

namespace morva::game {

void playerLandBR::declare(Declaration& d) {
  d.field("soundHolder", soundHolder);
}

void playerLandBR::onTriggerEnter(Component& other) {
  if (other.object().tag() != "Player") return;
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.playerLandBRSound(); });
  object().setActive(false);
}

}  // namespace morva::game
