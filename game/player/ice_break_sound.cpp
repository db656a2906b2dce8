/*
 * Plays iceBreak through the AudioSource on its own object; without that component the call does
 * nothing.
 */
#include "game/player/ice_break_sound.h"

#include "engine/audio/audio_source.h"

namespace morva::game {

void deactivateIceBreakSound::declare(Declaration& d) {
  d.field("iceBreak", iceBreak);
  d.operation("playIceBreak", [this] { playIceBreak(); });
}

void deactivateIceBreakSound::playIceBreak() {
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(iceBreak, 1.0f);
}

}  // namespace morva::game
