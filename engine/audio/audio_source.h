#pragma once
// A sound emitter on an object: one main clip (play / stop / pause, optionally looping) and any
// number of overlapping one-shots. Everything it answers (isPlaying, time) is kept by the audio
// system itself, so it holds in a headless run: a clip that does not loop stops being played
// once its length has gone by, and a paused listener freezes it.
//
// Without an Audio service in the world a source does nothing and reports nothing playing.

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"

namespace morva {

class Audio;

class AudioSource : public Component {
 public:
  const char* typeName() const override { return "AudioSource"; }
  void declare(Declaration& d) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Restarts the main clip from the beginning.
  void play();
  // Stops the main clip and every one-shot.
  void stop();
  void pause();
  void unPause();
  // The main clip or a one-shot is sounding (a paused source is not playing).
  bool isPlaying() const;
  // Plays `clip` once over whatever else is playing, at `volumeScale` × volume.
  void playOneShot(const ClipAsset& clip, float volumeScale = 1);

  const ClipAsset& clip() const { return clip_; }
  // Stops the current main clip, as changing the clip of a playing source does.
  void setClip(const ClipAsset& clip);
  void setClip(const std::string& name) { setClip(ClipAsset{{name}}); }
  // Seconds into the main clip.
  float time() const;

  float volume() const { return clamp01(volume_); }
  void setVolume(float v) { volume_ = clamp01(v); }  // capped to [0, 1] like a mixer fader
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p; }
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  float spatialBlend() const { return clamp01(spatialBlend_); }
  void setSpatialBlend(float b) { spatialBlend_ = clamp01(b); }
  float minDistance() const { return minDistance_; }
  void setMinDistance(float d) { minDistance_ = d; }
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float d) { maxDistance_ = d; }
  bool mute() const { return mute_; }
  void setMute(bool on) { mute_ = on; }

  // --- used by Audio
  struct Voice {
    std::string clip;
    float length = 0;    ///< seconds of the clip
    float playhead = 0;  ///< seconds into the clip
    float volumeScale = 1;
    bool oneShot = false;
    VoiceId backend = kNoVoice;
  };
  bool hasVoices() const { return main_.has_value() || !shots_.empty(); }
  bool paused() const { return paused_; }
  // Moves every voice on by `dt` audio seconds; voices that have ended are stopped.
  void advance(float dt, AudioBackend& backend);
  // Pushes gains and positions to the backend.
  void sync(AudioBackend& backend, const VoiceParams& base);
  void stopAllVoices();
  std::vector<Voice*> voices();
  void markOneShotEmitter() { oneShotEmitter_ = true; }
  bool isOneShotEmitter() const { return oneShotEmitter_; }

 private:
  // The service for starting sounds; null in a world without audio.
  Audio* audio() const;
  bool startVoice(const ClipAsset& clip, float volumeScale, bool oneShot);
  void stopVoice(Voice& voice);

  ClipAsset clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  float spatialBlend_ = 0;
  float minDistance_ = 1;    ///< metres at which distance starts to soften the sound [Limit: > 0]
  float maxDistance_ = 500;  ///< metres beyond which it gets no quieter [Limit: >= minDistance]
  bool mute_ = false;

  std::optional<Voice> main_;
  std::vector<Voice> shots_;
  bool paused_ = false;
  bool oneShotEmitter_ = false;
  // The system that holds this source's voices; kept weakly so a source outliving it is safe.
  Ref<Audio> owner_;
};

}  // namespace morva
