/*
 * Swaps the title clip into the AudioSource on its own object and starts it, doing nothing when
 * that object carries no source.
 */
#include "game/player/bed_sounds.h"

#include "engine/audio/audio_source.h"

namespace morva::game {

void SoundEffectsPlayerInBed::declare(Declaration& d) {
  d.field("startText", startText);
  d.operation("startTextSound", [this] { startTextSound(); });
}

void SoundEffectsPlayerInBed::startTextSound() {
  auto* source = object().getComponent<AudioSource>();
  if (!source) return;
  source->setClip(startText);
  source->play();
}

}  // namespace morva::game
