/*
 * Announces the listener to the Audio service on enable and to that same instance, if alive, on
 * disable.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace morva {

void AudioListener::onEnable() {
  Audio* audio = world().service<Audio>();
  if (!audio) return;
  audio_.reset(audio);
  audio->listenerEnabled(*this);
}

void AudioListener::onDisable() {
  if (Audio* audio = audio_.get()) audio->listenerDisabled(*this);
  audio_.reset();
}

}  // namespace morva
