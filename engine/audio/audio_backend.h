#pragma once
// What a sound device must do for the audio system. The system decides everything a player
// hears (which clip, how loud, from where, when it ends); a backend only renders that, so the
// same bookkeeping holds on a real device and in a headless test.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace morva {

// Mono 16-bit samples of one synthesized clip.
struct PcmClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<int16_t> samples;
  float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0; }
};

// The state of one playing sound, already mixed down by the audio system.
struct VoiceParams {
  float gain = 1;   ///< final gain: source volume, one-shot scale, mute and distance [0, 1]
  float pitch = 1;  ///< playback rate [Limit: > 0]
  bool loop = false;
  // Where the sound comes from relative to the listener, in the listener's own axes
  // (x right, y up, z forward). Zero means "inside the head": a plain 2D sound.
  Vec3 listenerRelative{0, 0, 0};
};

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // A backend that renders nothing answers false, so clips are never synthesized for it.
  virtual bool needsSamples() const { return true; }
  // Starts `clip` at `offsetSeconds`. Answers kNoVoice when nothing could be started (the
  // sound is then simply not heard; the system still tracks it).
  virtual VoiceId startVoice(const PcmClip* clip, const VoiceParams& params,
                             float offsetSeconds) = 0;
  virtual void updateVoice(VoiceId voice, const VoiceParams& params) = 0;
  virtual void pauseVoice(VoiceId voice, bool paused) = 0;
  virtual void stopVoice(VoiceId voice) = 0;
  // Listener gain is the global listener volume; while paused every voice holds still,
  // including voices started during the pause.
  virtual void setListenerGain(float gain) = 0;
  virtual void setPaused(bool paused) = 0;
  // Voices the device is sounding right now (not paused, not finished); for tests and the
  // debug overlay.
  virtual int soundingVoices() const = 0;
};

}  // namespace morva
