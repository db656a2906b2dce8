/*
 * Keeps track of sounding sources and the listener, and passes both on to a backend.
 * sourceStarted() records a play and puts its source on the active list; input() moves the clock
 * and the voices on and drops sources that have gone silent; present() works out gain and position
 * for those left and syncs them. The active and listener lists hold references that can turn null,
 * so they are checked or swept before use.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"

namespace morva {
namespace {

std::string fixed(float v) {
  char text[32];
  // Output is cut to the buffer: a value such as 1e35 keeps its first 31 characters.
  std::snprintf(text, sizeof text, "%.2f", double(v));
  return text;
}

std::string describePlay(const PlayRecord& r) {
  return "play " + r.clip + (r.oneShot ? " (one-shot)" : "") + (r.loop ? " (loop)" : "") + " on " +
         r.objectPath + ", volume " + fixed(r.volume) + ", blend " + fixed(r.spatialBlend);
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : Audio(std::move(backend), ClipLibrary::loadGameClips()) {}

// A null backend is replaced by a NullAudioBackend, so the other methods use backend_ without
// checking it.
Audio::Audio(std::unique_ptr<AudioBackend> backend, ClipLibrary clips)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      clips_(std::move(clips)) {}

// Members are destroyed after this body has run, so backend_ still exists while the voices stop.
Audio::~Audio() {
  for (auto& ref : active_)
    if (AudioSource* source = ref.get()) source->stopAllVoices();
}

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = clamp01(volume);
  backend_->setListenerGain(listenerVolume_);
}

void Audio::setListenerPaused(bool paused) {
  listenerPaused_ = paused;
  backend_->setPaused(paused);
}

Object* Audio::playClipAtPoint(World& world, const ClipAsset& clip, const Vec3& position,
                               float volume) {
  Object* emitter = world.create("One shot audio");
  emitter->transform().setPosition(position);
  auto* source = emitter->addComponent<AudioSource>();
  // The mark lets input() destroy the emitter once its last voice has ended. Volume, blend and
  // position are set before play() because the play record takes their values at the start.
  source->markOneShotEmitter();
  source->setClip(clip);
  source->setSpatialBlend(1);
  source->setVolume(volume);
  source->play();
  // input() cleans up only sources on the active list, so an emitter that got no voice is removed
  // here.
  if (!source->hasVoices()) world.destroy(emitter);
  return emitter;
}

void Audio::preloadClips() const {
  if (!backend_->needsSamples()) return;
  for (const std::string& name : clips_.names()) clips_.pcm(name);
}

size_t Audio::playCount(const std::string& clip) const {
  return size_t(std::count_if(plays_.begin(), plays_.end(),
                              [&](const PlayRecord& r) { return r.clip == clip; }));
}

Object* Audio::listenerObject() const {
  // Searches from the newest entry, so the listener enabled last wins and an earlier one takes
  // over when it is disabled.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (AudioListener* l = it->get(); l && l->isActiveAndEnabled()) return &l->object();
  return nullptr;
}

void Audio::input(World& world) {
  reportClipErrors(world);
  // Unscaled time keeps sounds at their normal pace when game time is slowed. A pause gives 0,
  // which holds both the clock and the playheads.
  float dt = listenerPaused_ ? 0 : world.time().unscaledDeltaTime;
  clock_ += dt;
  std::vector<Ref<AudioSource>> still;
  still.reserve(active_.size());
  for (auto& ref : active_) {
    AudioSource* source = ref.get();
    if (!source) continue;
    source->advance(dt, *backend_);
    // A silent source that is no one-shot emitter just leaves the list; sourceStarted() adds it
    // again on its next play.
    if (source->hasVoices())
      still.push_back(ref);
    else if (source->isOneShotEmitter())
      world.destroy(&source->object());
  }
  active_ = std::move(still);
}

void Audio::present(World& world) {
  reportClipErrors(world);
  backend_->setListenerGain(listenerVolume_);
  // Sweeping first lets the loop below dereference each entry without a check.
  std::erase_if(active_, [](const Ref<AudioSource>& r) { return !r.get(); });
  ListenerPose listener = listenerPose();
  for (auto& ref : active_) ref->sync(*backend_, paramsFor(*ref, listener));
}

Audio::ListenerPose Audio::listenerPose() const {
  ListenerPose pose;
  if (Object* listener = listenerObject()) {
    pose.position = listener->transform().position();
    // The inverse turns a world-space offset into the listener's own axes.
    pose.inverseRotation = glm::inverse(listener->transform().rotation());
  }
  return pose;
}

void Audio::sourceStarted(AudioSource& source, const AudioSource::Voice& voice, bool loop) {
  World& world = source.world();
  PlayRecord record;
  record.clip = voice.clip;
  // Source volume 0.5 with a voice scale of 0.8 is recorded as 0.4; mute and distance are not
  // counted.
  record.volume = source.volume() * voice.volumeScale;
  record.spatialBlend = source.spatialBlend();
  record.position = source.transform().position();
  record.objectPath = source.object().path();
  record.time = world.time().time;
  record.oneShot = voice.oneShot;
  record.loop = loop;
  if (logPlays_) world.log().debug("audio: " + describePlay(record));
  plays_.push_back(std::move(record));

  // insert() reports true only for a new name, so an unknown clip is warned about once however
  // often it is played.
  if (!clips_.has(voice.clip) && warnedUnknown_.insert(voice.clip).second)
    world.log().warning("audio: no sound clip named \"" + voice.clip + "\" (played by " +
                        source.object().path() + "); add a recipe under assets/sounds/");
  // A source with several voices must be listed once, or input() would advance it more than once
  // per frame.
  bool known = std::any_of(active_.begin(), active_.end(),
                           [&](const Ref<AudioSource>& r) { return r.get() == &source; });
  if (!known) active_.emplace_back(&source);
}

const PcmClip* Audio::samplesFor(const std::string& clip) const {
  return backend_->needsSamples() ? clips_.pcm(clip) : nullptr;
}

// Distance softens a sound as 1/d past minDistance (no further past maxDistance); spatial
// blend mixes between that and a plain 2D sound at full volume.
VoiceParams Audio::paramsFor(const AudioSource& source) const {
  return paramsFor(source, listenerPose());
}

VoiceParams Audio::paramsFor(const AudioSource& source, const ListenerPose& listener) const {
  Vec3 relative = listener.inverseRotation * (source.transform().position() - listener.position);
  float blend = source.spatialBlend();
  // The floor keeps the division below from being 0 / 0 when both the minimum distance and the
  // actual one are 0.
  float nearest = std::max(source.minDistance(), 1e-3f);
  // Never below `nearest`, since std::clamp needs its bounds in order.
  float farthest = std::max(source.maxDistance(), nearest);
  float distance = std::clamp(glm::length(relative), nearest, farthest);
  // With distances limited to 2 and 10, a source 8 away gets 2 / 8 = 0.25, and one 50 away gets 2
  // / 10 = 0.2.
  float attenuation = nearest / distance;

  VoiceParams params;
  // A blend of 0.5 with attenuation 0.25 gives 0.5 + 0.125 = 0.625 of the source's volume.
  params.gain = source.mute() ? 0 : source.volume() * ((1 - blend) + blend * attenuation);
  // A negative pitch counts by its size, and 0 is raised to 0.01.
  params.pitch = std::max(std::fabs(source.pitch()), 0.01f);
  params.loop = source.loop();
  // Blend also shrinks the offset, so a fully 2D source sits exactly at the listener.
  params.listenerRelative = relative * blend;
  return params;
}

std::string Audio::describe() const {
  std::string out = "listener " + (listenerObject() ? listenerObject()->path() : "(origin)") +
                    ", volume " + fixed(listenerVolume_) + (listenerPaused_ ? ", paused" : "") +
                    ", backend " + backend_->name() + "\n";
  for (const auto& ref : active_) {
    AudioSource* s = ref.get();
    if (!s) continue;
    out += "  " + s->object().path() + (s->paused() ? " [paused]" : "") + ":";
    for (AudioSource::Voice* v : s->voices())
      out += " " + v->clip + "@" + fixed(v->playhead) + "/" + fixed(v->length);
    out += ", gain " + fixed(paramsFor(*s).gain) + "\n";
  }
  return out;
}

void Audio::listenerEnabled(AudioListener& listener) {
  // Removing first avoids a double entry and moves a listener enabled again to the end, where
  // listenerObject() looks first.
  listenerDisabled(listener);
  listeners_.emplace_back(&listener);
}

void Audio::listenerDisabled(AudioListener& listener) {
  std::erase_if(listeners_,
                [&](const Ref<AudioListener>& r) { return !r.get() || r.get() == &listener; });
}

void Audio::reportClipErrors(World& world) {
  if (clipErrorsReported_) return;
  // The library is filled before a world's log is at hand, so its errors wait for the first
  // input() or present() and go to that world once.
  clipErrorsReported_ = true;
  for (const std::string& error : clips_.errors()) world.log().error("audio: " + error);
}

void registerAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>();
  registry.add<AudioListener>();
}

}  // namespace morva
