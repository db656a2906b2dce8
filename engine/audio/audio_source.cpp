/*
 * Tracks the playheads of one main clip and its overlapping one-shots, and mirrors them to backend
 * voices. Starting a sound reports it to Audio first and then opens a voice on the backend; from
 * there advance moves the playheads and ends voices, while sync pushes fresh gains. What a source
 * answers rests on these playheads alone, so it holds even when the backend gave no voice.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace morva {

void AudioSource::declare(Declaration& d) {
  d.field("clip", clip_);
  d.field("volume", volume_);
  d.field("pitch", pitch_);
  d.field("loop", loop_);
  d.field("playOnAwake", playOnAwake_);
  d.field("spatialBlend", spatialBlend_);
  d.field("minDistance", minDistance_);
  d.field("maxDistance", maxDistance_);
  d.field("mute", mute_);
}

Audio* AudioSource::audio() const {
  return world().service<Audio>();
}

// Like the engine the game was made on: a source plays its clip each time it is switched on,
// and falls silent when switched off.
void AudioSource::onEnable() {
  if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() {
  stopAllVoices();
}

void AudioSource::onDestroy() {
  stopAllVoices();
}

void AudioSource::play() {
  if (main_) stopVoice(*main_);
  main_.reset();
  // Must come before startVoice, which would otherwise hold the new voice paused. One-shots caught
  // by the pause resume too.
  if (paused_) unPause();
  startVoice(clip_, 1, oneShotEmitter_);
}

void AudioSource::stop() {
  stopAllVoices();
  paused_ = false;
}

void AudioSource::pause() {
  if (paused_ || !hasVoices()) return;
  paused_ = true;
  if (Audio* owner = owner_.get())
    for (Voice* v : voices()) owner->backend().pauseVoice(v->backend, true);
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  if (Audio* owner = owner_.get())
    for (Voice* v : voices()) owner->backend().pauseVoice(v->backend, false);
}

bool AudioSource::isPlaying() const {
  return hasVoices() && !paused_;
}

void AudioSource::playOneShot(const ClipAsset& clip, float volumeScale) {
  startVoice(clip, volumeScale, true);
}

void AudioSource::setClip(const ClipAsset& clip) {
  // Setting the clip that is already playing leaves its voice running; one-shots go on in either
  // case.
  if (main_ && main_->clip != clip.name) {
    stopVoice(*main_);
    main_.reset();
  }
  clip_ = clip;
}

float AudioSource::time() const {
  return main_ ? main_->playhead : 0;
}

bool AudioSource::startVoice(const ClipAsset& clip, float volumeScale, bool oneShot) {
  Audio* audio = this->audio();
  if (!audio || clip.empty() || !isActiveAndEnabled()) return false;
  Voice voice;
  voice.clip = clip.name;
  voice.length = audio->clipLength(clip.name);
  voice.volumeScale = volumeScale;
  voice.oneShot = oneShot;
  bool loops = !oneShot && loop_;
  // Reported before the clip is checked, so a play of an unknown clip still reaches Audio.
  audio->sourceStarted(*this, voice, loops);
  if (!audio->hasClip(clip.name) || voice.length <= 0) return false;

  owner_.reset(audio);
  VoiceParams params = audio->paramsFor(*this);
  params.gain *= volumeScale;
  params.loop = loops;
  voice.backend = audio->backend().startVoice(audio->samplesFor(clip.name), params, 0);
  if (paused_) audio->backend().pauseVoice(voice.backend, true);
  if (oneShot && !oneShotEmitter_)
    shots_.push_back(std::move(voice));
  else
    main_ = std::move(voice);
  return true;
}

void AudioSource::stopVoice(Voice& voice) {
  if (Audio* owner = owner_.get()) owner->backend().stopVoice(voice.backend);
  voice.backend = kNoVoice;
}

void AudioSource::stopAllVoices() {
  for (Voice* v : voices()) stopVoice(*v);
  main_.reset();
  shots_.clear();
}

// The pointers aim into main_ and shots_, so use them before any voice is added or removed.
std::vector<AudioSource::Voice*> AudioSource::voices() {
  std::vector<Voice*> out;
  if (main_) out.push_back(&*main_);
  for (Voice& v : shots_) out.push_back(&v);
  return out;
}

void AudioSource::advance(float dt, AudioBackend& backend) {
  if (paused_) return;
  // Pitch scales the playhead: 0.02 s at pitch 1.5 moves it 0.03 s.
  float step = dt * std::fabs(pitch_);
  if (main_) {
    main_->playhead += step;
    if (loop_) {
      // Keeps the overshoot: in a 2 s clip, 2.03 wraps to 0.03. The length is above zero because
      // startVoice refuses other clips.
      main_->playhead = std::fmod(main_->playhead, main_->length);
    } else if (main_->playhead >= main_->length) {
      backend.stopVoice(main_->backend);
      main_.reset();
    }
  }
  for (size_t i = 0; i < shots_.size();) {
    shots_[i].playhead += step;
    // Erasing shifts the next shot into slot i, so the index moves on only when nothing was
    // erased.
    if (shots_[i].playhead >= shots_[i].length) {
      backend.stopVoice(shots_[i].backend);
      shots_.erase(shots_.begin() + long(i));
    } else {
      ++i;
    }
  }
}

void AudioSource::sync(AudioBackend& backend, const VoiceParams& base) {
  auto push = [&](Voice& v, bool isMain) {
    if (v.backend == kNoVoice) return;
    VoiceParams params = base;
    params.gain *= v.volumeScale;
    // Read anew on each sync, so setLoop takes effect on a main clip already playing.
    params.loop = isMain && loop_ && !v.oneShot;
    backend.updateVoice(v.backend, params);
  };
  if (main_) push(*main_, true);
  for (Voice& v : shots_) push(v, false);
}

}  // namespace morva
