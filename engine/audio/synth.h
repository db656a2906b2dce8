#pragma once
// Clip synthesis: a clip is a sum of layers; a layer is an oscillator or a noise colour shaped
// by an ADSR envelope, optional filters, a pitch sweep, vibrato and tremolo, and it may be
// played as a run of notes and/or repeated. All randomness comes from the recipe's seed, so a
// recipe always makes the same samples.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace morva {

enum class Wave { Sine, Square, Saw, Triangle, White, Pink, Brown };
enum class FilterType { LowPass, HighPass, BandPass };
enum class SweepCurve { Linear, Exponential };

struct Envelope {
  float attack = 0.005f;  ///< seconds from silence to full [Limit: >= 0]
  float decay = 0;        ///< seconds from full down to the sustain level [Limit: >= 0]
  float sustain = 1;      ///< level held until the release [Limit: 0..1]
  float release = 0.01f;  ///< seconds to silence at the end of the note [Limit: >= 0]
};

struct FilterSettings {
  FilterType type = FilterType::LowPass;
  float cutoff = 1000;  ///< Hz at the start of the note [Limit: > 0]
  float cutoffTo = 0;   ///< Hz at its end; 0 keeps `cutoff`
  float q = 0.707f;     ///< resonance [Limit: > 0]
};

struct Modulation {
  float rate = 0;   ///< Hz
  float depth = 0;  ///< vibrato: fraction of the frequency; tremolo: fraction of the level
};

struct Note {
  float at = 0;      ///< seconds after the layer's start
  float length = 0;  ///< seconds
  float frequency = 0;
  float gain = 1;
};

struct Repeat {
  int count = 1;        ///< [Limit: >= 1]
  float every = 0;      ///< seconds between repeats
  float gainStep = 1;   ///< gain multiplier from one repeat to the next (echoes)
  float pitchStep = 1;  ///< frequency multiplier from one repeat to the next
};

struct Layer {
  Wave wave = Wave::Sine;
  float frequency = 440;  ///< Hz; unused by noise
  float sweepTo = 0;      ///< Hz reached at the end of the note; 0 means no sweep
  SweepCurve sweepCurve = SweepCurve::Exponential;
  float duty = 0.5f;  ///< square waves only [Limit: 0.01..0.99]
  float start = 0;    ///< seconds into the clip
  float length = -1;  ///< seconds; negative runs to the end of the clip
  float gain = 1;
  Envelope envelope;
  std::vector<FilterSettings> filters;
  Modulation vibrato;
  Modulation tremolo;
  std::vector<Note> notes;  ///< empty: one note at `frequency` over the layer's length
  Repeat repeat;
};

struct ClipRecipe {
  float length = 1;        ///< seconds [Limit: 0 < length <= 120]
  int sampleRate = 22050;  ///< 22050 or 44100
  uint32_t seed = 1;
  float gain = 1;
  float pitch = 1;      ///< multiplies every frequency and filter cutoff (cheap variants)
  float normalize = 0;  ///< when > 0, scales the clip so its peak is this level
  float fadeIn = 0.002f;
  float fadeOut = 0.005f;
  // For loops: the clip is made this much longer and the overhang blended into its start,
  // so the seam does not click. [Limit: < length]
  float loopCrossfade = 0;
  std::vector<Layer> layers;
};

PcmClip synthesize(const ClipRecipe& recipe, const std::string& name);

// Hz of a note name such as "A4", "C#3" or "Eb2"; 0 when it is not one.
float noteFrequency(const std::string& name);

}  // namespace morva
