#pragma once
// What every fading track and ambient loop of the house shares. Each fades the audio source on
// its own object, and a fade without one does nothing, so a holder the scene left without its
// sound simply stays silent. Volumes move linearly by a rate per second of scaled time: a
// paused game holds every fade where it is.

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace morva::game {

// The source a fade behaviour moves, or null.
inline AudioSource* ownSource(const Component& fader) {
  return fader.object().getComponent<AudioSource>();
}

// Moves the volume by `perSecond` over a frame of `dt` seconds (a negative rate fades out)
// and answers the volume now, which the source keeps within 0 and 1.
inline float fadeBy(AudioSource& source, float perSecond, float dt) {
  source.setVolume(source.volume() + perSecond * dt);
  return source.volume();
}

}  // namespace morva::game
