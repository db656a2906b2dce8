#pragma once
// A backend that plays nothing and counts what it was asked to do: the headless default, and
// the fallback when no sound device can be opened.

#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_backend.h"

namespace morva {

class NullAudioBackend : public AudioBackend {
 public:
  struct Counts {
    int started = 0;
    int stopped = 0;
    int updated = 0;
    int pauses = 0;    ///< pauseVoice(…, true) calls
    int unpauses = 0;  ///< pauseVoice(…, false) calls
  };

  const char* name() const override { return "null"; }
  bool needsSamples() const override { return false; }
  VoiceId startVoice(const PcmClip* clip, const VoiceParams& params, float offset) override;
  void updateVoice(VoiceId voice, const VoiceParams& params) override;
  void pauseVoice(VoiceId voice, bool paused) override;
  void stopVoice(VoiceId voice) override;
  void setListenerGain(float gain) override { listenerGain_ = gain; }
  void setPaused(bool paused) override { paused_ = paused; }
  int soundingVoices() const override;

  const Counts& counts() const { return counts_; }
  // Voices started and not yet stopped, with their latest parameters.
  const std::unordered_map<VoiceId, VoiceParams>& liveVoices() const { return live_; }
  float listenerGain() const { return listenerGain_; }
  bool paused() const { return paused_; }

 private:
  Counts counts_;
  std::unordered_map<VoiceId, VoiceParams> live_;
  std::unordered_set<VoiceId> ownPaused_;
  VoiceId nextVoice_ = 1;
  float listenerGain_ = 1;
  bool paused_ = false;
};

}  // namespace morva
