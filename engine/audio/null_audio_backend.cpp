/*
 * Keeps the bookkeeping of a real backend without making sound: startVoice hands out an id, and
 * later calls on an id that is not live are ignored and not counted.
 */
#include "engine/audio/null_audio_backend.h"

namespace morva {

VoiceId NullAudioBackend::startVoice(const PcmClip*, const VoiceParams& params, float) {
  ++counts_.started;
  VoiceId id = nextVoice_++;
  live_[id] = params;
  return id;
}

void NullAudioBackend::updateVoice(VoiceId voice, const VoiceParams& params) {
  auto it = live_.find(voice);
  if (it == live_.end()) return;
  ++counts_.updated;
  it->second = params;
}

void NullAudioBackend::pauseVoice(VoiceId voice, bool paused) {
  if (!live_.count(voice)) return;
  ++(paused ? counts_.pauses : counts_.unpauses);
  if (paused)
    ownPaused_.insert(voice);
  else
    ownPaused_.erase(voice);
}

void NullAudioBackend::stopVoice(VoiceId voice) {
  if (live_.erase(voice)) ++counts_.stopped;
  ownPaused_.erase(voice);
}

int NullAudioBackend::soundingVoices() const {
  // ownPaused_ holds only live voices, since stopVoice erases from both, so the subtraction cannot
  // go below zero.
  return paused_ ? 0 : int(live_.size() - ownPaused_.size());
}

}  // namespace morva
