#pragma once
// The audio system: a service every sound goes through and a System that pushes the sources'
// state to the device at the end of each frame.
//
//   Audio audio(std::make_unique<NullAudioBackend>());
//   world.addSystem(&audio);
//   world.provide<Audio>(&audio);
//
// Sounds run on the audio clock: the frame's real time, held still while the listener is
// paused. A sound therefore plays out at its own pace whatever the time scale (the in-game menu
// stops the game, not its button clicks), and a paused game keeps its sounds paused, one-shot
// emitters included: they are removed once their clip has actually been heard to the end.
//
// Every play is logged in plays() whatever the backend, so tests can assert on sounds.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/world.h"

namespace morva {

class AudioSource;
class AudioListener;

struct PlayRecord {
  std::string clip;
  float volume = 1;        ///< source volume × one-shot scale, before mute and distance
  float spatialBlend = 0;  ///< 0 plain 2D .. 1 fully positional
  Vec3 position{0, 0, 0};  ///< where the source stood when it started
  std::string objectPath;  ///< the source's object, "Parent/Child"
  double time = 0;         ///< scaled game time of the play
  bool oneShot = false;    ///< playOneShot or playClipAtPoint rather than play()
  bool loop = false;
};

class Audio : public System, public Tracked {
 public:
  // Uses the game's own clips (assets/sounds).
  explicit Audio(std::unique_ptr<AudioBackend> backend);
  Audio(std::unique_ptr<AudioBackend> backend, ClipLibrary clips);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Global and kept across scene loads, like the settings.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void setListenerPaused(bool paused);

  // Plays `clip` once, fully positional, on a temporary object "One shot audio" at `position`;
  // the object removes itself when the clip has played. Answers that object.
  Object* playClipAtPoint(World& world, const ClipAsset& clip, const Vec3& position,
                          float volume = 1);

  bool hasClip(const std::string& name) const { return clips_.has(name); }
  float clipLength(const std::string& name) const { return clips_.length(name); }
  const ClipLibrary& clips() const { return clips_; }
  // Makes every clip's samples now (a few hundred milliseconds for the game's set) so the
  // first hunt or door never waits on synthesis. Does nothing for a silent backend.
  void preloadClips() const;

  const std::vector<PlayRecord>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  // Plays of one clip, for tests.
  size_t playCount(const std::string& clip) const;

  AudioBackend& backend() { return *backend_; }
  // Seconds the audio clock has run (real time, not counting listener pauses).
  double clock() const { return clock_; }
  // The object heard through, or null (heard from the origin).
  Object* listenerObject() const;
  // Sources with something playing or paused.
  size_t activeSourceCount() const { return active_.size(); }

  // Debug switch: every play is also written to the log ("audio: play doorOpen ...").
  void setLogPlays(bool on) { logPlays_ = on; }
  // One line per sounding source, for a debug overlay or the log.
  std::string describe() const;

  // System hooks: input moves the audio clock on and ends finished sounds; present pushes
  // gains and positions to the backend.
  void input(World& world) override;
  void present(World& world) override;

  // --- used by AudioSource and AudioListener
  void sourceStarted(AudioSource& source, const AudioSource::Voice& voice, bool loop);
  const PcmClip* samplesFor(const std::string& clip) const;
  VoiceParams paramsFor(const AudioSource& source) const;

 private:
  // Where the active listener stands, worked out once for all the sources of a frame.
  struct ListenerPose {
    Vec3 position{0, 0, 0};
    Quat inverseRotation{1, 0, 0, 0};
  };
  ListenerPose listenerPose() const;
  VoiceParams paramsFor(const AudioSource& source, const ListenerPose& listener) const;

 public:
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);

 private:
  void reportClipErrors(World& world);

  std::unique_ptr<AudioBackend> backend_;
  ClipLibrary clips_;
  std::vector<PlayRecord> plays_;
  std::vector<Ref<AudioSource>> active_;
  std::vector<Ref<AudioListener>> listeners_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  double clock_ = 0;
  bool clipErrorsReported_ = false;
  bool logPlays_ = false;
  std::set<std::string> warnedUnknown_;
};

// Registers AudioSource and AudioListener.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace morva
