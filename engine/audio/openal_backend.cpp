/*
 * Plays voices on an OpenAL device. startVoice uploads or reuses the clip's buffer, binds it to a
 * source from the pool and maps a new voice id to that source; later calls on a voice look the id
 * up and ignore unknown ones. A voice keeps its source until stopVoice, even after its clip has
 * ended, so callers must stop finished voices to free a place. The pause of one voice and the
 * pause of the whole device are tracked apart.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/null_audio_backend.h"

namespace morva {
namespace {

// Enough for a busy moment in the house (steps, doors, music, ambience, a few one-shots); a
// sound beyond this is tracked but not heard.
constexpr size_t kMaxSources = 48;

class OpenAlBackend : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    // Distance softening and the 2D/3D blend are worked out by the audio system, so the
    // device only pans.
    alDistanceModel(AL_NONE);
  }

  ~OpenAlBackend() override {
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source, and the context must stop being current before it is destroyed.
    for (auto& [id, source] : voices_) alSourceStop(source);
    if (!pool_.empty()) alDeleteSources(ALsizei(pool_.size()), pool_.data());
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* name() const override { return "openal"; }

  VoiceId startVoice(const PcmClip* clip, const VoiceParams& params, float offset) override {
    if (!clip || clip->samples.empty()) return kNoVoice;
    ALuint buffer = bufferFor(*clip);
    ALuint source = takeSource();
    if (!buffer || !source) return kNoVoice;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    apply(source, params);
    alSourcef(source, AL_SEC_OFFSET, std::max(0.0f, offset));
    VoiceId id = nextVoice_++;
    voices_[id] = source;
    if (!paused_) alSourcePlay(source);  // otherwise the unpause starts it
    return id;
  }

  void updateVoice(VoiceId voice, const VoiceParams& params) override {
    if (auto it = voices_.find(voice); it != voices_.end()) apply(it->second, params);
  }

  void pauseVoice(VoiceId voice, bool paused) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (paused) {
      alSourcePause(it->second);
      if (!std::count(ownPaused_.begin(), ownPaused_.end(), voice)) ownPaused_.push_back(voice);
    } else {
      std::erase(ownPaused_, voice);
      // While the whole device is paused only the mark is cleared, and setPaused(false) deals with
      // the voice later.
      if (!paused_) resume(it->second);
    }
  }

  void stopVoice(VoiceId voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second);
    alSourcei(it->second, AL_BUFFER, 0);
    free_.push_back(it->second);
    voices_.erase(it);
    std::erase(ownPaused_, voice);
  }

  void setListenerGain(float gain) override { alListenerf(AL_GAIN, gain); }

  void setPaused(bool paused) override {
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& [id, source] : voices_) {
      // A voice paused through pauseVoice stays paused when the device pause ends.
      bool ownPause = std::count(ownPaused_.begin(), ownPaused_.end(), id) != 0;
      if (paused) {
        alSourcePause(source);
      } else if (!ownPause) {
        resume(source);
      }
    }
  }

  int soundingVoices() const override {
    int n = 0;
    for (auto& [id, source] : voices_) {
      ALint state = 0;
      // Asked of the device, because a voice that has played out stays in voices_ until stopVoice.
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) ++n;
    }
    return n;
  }

 private:
  // A voice the device has already played to its end stays ended; playing it again would
  // restart it from the top.
  static void resume(ALuint source) {
    // A playing source is left alone too, since alSourcePlay would rewind it.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(source);
  }

  void apply(ALuint source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, p.gain);
    alSourcef(source, AL_PITCH, p.pitch);
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    // Our axes are left-handed with z forward; OpenAL's listener looks down -z.
    alSource3f(source, AL_POSITION, p.listenerRelative.x, p.listenerRelative.y,
               -p.listenerRelative.z);
  }

  // Buffers are cached by the clip's address, so a clip must keep its address and samples for as
  // long as this backend may play it. A failed upload returns 0 and is not cached, so the next
  // start tries again.
  ALuint bufferFor(const PcmClip& clip) {
    if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    // Clears any older error, so the check below speaks only for these calls.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 ALsizei(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      if (buffer) alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers_[&clip] = buffer;
    return buffer;
  }

  // Reuses a returned source first and generates a new one only when none is free, up to
  // kMaxSources. 0 means none could be had, which startVoice answers with kNoVoice.
  ALuint takeSource() {
    if (!free_.empty()) {
      ALuint s = free_.back();
      free_.pop_back();
      return s;
    }
    if (pool_.size() >= kMaxSources) return 0;
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;
    pool_.push_back(s);
    return s;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<const PcmClip*, ALuint> buffers_;
  std::unordered_map<VoiceId, ALuint> voices_;
  std::vector<ALuint> pool_;
  std::vector<ALuint> free_;
  std::vector<VoiceId> ownPaused_;  // paused by their source, not by the listener
  VoiceId nextVoice_ = 1;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> openOpenAlBackend(std::string* whyNot) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    if (whyNot) *whyNot = "no sound device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (whyNot) *whyNot = "the sound device refused a context";
    return nullptr;
  }
  // The context is already current here, as the constructor's alDistanceModel call needs. From now
  // on the backend owns both handles and closes them.
  return std::make_unique<OpenAlBackend>(device, context);
}

std::unique_ptr<AudioBackend> openAudioBackend(Log& log) {
  std::string why;
  if (auto backend = openOpenAlBackend(&why)) return backend;
  log.warning("audio: " + why + "; the game runs silent");
  return std::make_unique<NullAudioBackend>();
}

}  // namespace morva
