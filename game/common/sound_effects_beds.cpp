/*
 * Exposes one clip and an operation that plays it by name, staying silent when the clip is unset
 * or the world has no audio service.
 */
#include "game/common/sound_effects_beds.h"

#include "engine/audio/audio.h"

namespace morva::game {

void soundEffectsBeds::declare(Declaration& d) {
  d.field("PCaught", PCaught);
  d.operation("playerCaught", [this] { playerCaught(); });
}

void soundEffectsBeds::playerCaught() {
  if (PCaught.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), PCaught, transform().position(), 1.0f);
}

}  // namespace morva::game
