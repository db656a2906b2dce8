/*
 * Turns a recipe into 16-bit mono samples. For each layer, synthesize has expand list the notes
 * and repeats as Instances, and renderInstance adds each one to a shared float mix. The mix then
 * has its loop overhang folded in, is scaled and faded, and is clamped to 16 bits. Each layer's
 * noise is seeded from the recipe and the layer's index, so reordering layers changes their noise.
 * noteFrequency stands apart and turns note names into Hz.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace morva {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Small, fast and seedable; the clip must not depend on the standard library's engines.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    // These shifts turn zero into zero, so a zero state would yield -1 forever.
    if (state_ == 0) state_ = 1;
  }
  float white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
  }
  // Kellet's economy filter: close enough to -3 dB/octave for rain, wind and hiss.
  float pink() {
    float w = white();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
  }
  // Leaky integration of white noise: rumble and distant surf.
  float brown() {
    // Dividing by 1.02 keeps the state within -1..1, since (1 + 0.02) / 1.02 = 1.
    brown_ = (brown_ + 0.02f * white()) / 1.02f;
    return brown_ * 3.5f;
  }

 private:
  uint32_t state_;
  float b0_ = 0, b1_ = 0, b2_ = 0, brown_ = 0;
};

// RBJ cookbook biquad, transposed direct form II.
class Biquad {
 public:
  // Changes only the coefficients and leaves z1_ and z2_ alone, so a filter can be retuned in the
  // middle of a note. The cutoff stays below half the sample rate, and the floor on q prevents a
  // division by zero.
  void set(FilterType type, float cutoff, float q, int rate) {
    cutoff = std::clamp(cutoff, 10.0f, 0.45f * float(rate));
    float w = kTwoPi * cutoff / float(rate);
    float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
    float c = std::cos(w);
    float b0 = 1, b1 = 0, b2 = 0;
    switch (type) {
      case FilterType::LowPass:
        b0 = (1 - c) / 2;
        b1 = 1 - c;
        b2 = (1 - c) / 2;
        break;
      case FilterType::HighPass:
        b0 = (1 + c) / 2;
        b1 = -(1 + c);
        b2 = (1 + c) / 2;
        break;
      case FilterType::BandPass:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    float a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
  }
  float process(float x) {
    float y = b0_ * x + z1_;
    // z1_ needs the old z2_, so it is updated first.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Release scales whatever level the other stages give, so a short note still fades out from its
// attack. With length 0.5 and release 0.2, the level is halved at t = 0.4. A zero attack or decay
// skips its branch, so nothing is divided by zero.
float envelopeLevel(const Envelope& e, float t, float length) {
  float releaseStart = std::max(0.0f, length - e.release);
  float level;
  if (t < e.attack)
    level = t / e.attack;
  else if (t < e.attack + e.decay)
    level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  else
    level = e.sustain;
  if (t > releaseStart && e.release > 0) level *= std::max(0.0f, (length - t) / e.release);
  return level;
}

float oscillator(Wave wave, float phase, float duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2 * phase - 1;
    case Wave::Triangle:
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    default:
      return 0;
  }
}

struct Instance {
  float start, length, frequency, gain;
};

std::vector<Instance> expand(const Layer& layer, float clipLength, float pitch) {
  // synthesize passes the length including the loop overhang, so a layer that runs to the end
  // fills that too.
  float layerLength = layer.length < 0 ? clipLength - layer.start : layer.length;
  std::vector<Note> notes = layer.notes;
  if (notes.empty()) notes.push_back({0, layerLength, layer.frequency, 1});
  std::vector<Instance> out;
  float gain = layer.gain, freqScale = pitch;
  // Steps compound: with count 3, every 0.2 and gainStep 0.5, the starts move by 0, 0.2 and 0.4 s
  // and the gains are scaled by 1, 0.5 and 0.25.
  for (int r = 0; r < layer.repeat.count; ++r) {
    for (const Note& n : notes)
      out.push_back({layer.start + r * layer.repeat.every + n.at, n.length, n.frequency * freqScale,
                     n.gain * gain});
    gain *= layer.repeat.gainStep;
    freqScale *= layer.repeat.pitchStep;
  }
  return out;
}

void renderInstance(const Layer& layer, const Instance& in, float sweepScale, float pitch,
                    Noise& noise, int rate, std::vector<float>& mix) {
  long first = long(std::lround(in.start * float(rate)));
  long count = long(std::lround(in.length * float(rate)));
  std::vector<Biquad> filters(layer.filters.size());
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (at < 0) continue;
    if (at >= long(mix.size())) break;
    float t = float(i) / float(rate);
    float u = in.length > 0 ? t / in.length : 0;
    // Retuning every 32 samples, about 1.5 ms at 22050 Hz, spares the trigonometry on the others.
    // The cutoff moves by ratio: 400 to 1600 Hz passes 800 halfway.
    if (i % 32 == 0)
      for (size_t f = 0; f < filters.size(); ++f) {
        const FilterSettings& wanted = layer.filters[f];
        float to = wanted.cutoffTo > 0 ? wanted.cutoffTo : wanted.cutoff;
        filters[f].set(wanted.type, pitch * wanted.cutoff * std::pow(to / wanted.cutoff, u),
                       wanted.q, rate);
      }
    float sample;
    switch (layer.wave) {
      case Wave::White:
        sample = noise.white();
        break;
      case Wave::Pink:
        sample = noise.pink();
        break;
      case Wave::Brown:
        sample = noise.brown();
        break;
      default: {
        float f = in.frequency;
        if (layer.sweepTo > 0) {
          float to = layer.sweepTo * sweepScale;
          // From 200 to 800 Hz, halfway is 500 for a linear sweep and 400 for an exponential one.
          f = layer.sweepCurve == SweepCurve::Linear ? f + (to - f) * u : f * std::pow(to / f, u);
        }
        if (layer.vibrato.depth > 0)
          f *= 1 + layer.vibrato.depth * std::sin(kTwoPi * layer.vibrato.rate * t);
        sample = oscillator(layer.wave, float(phase), layer.duty);
        // Adding up phase keeps the wave continuous while the frequency changes; wrapping it keeps
        // precision in long notes.
        phase += double(f) / double(rate);
        phase -= std::floor(phase);
      }
    }
    for (Biquad& b : filters) sample = b.process(sample);
    // Swings between full level and 1 - depth, starting at full: depth 0.4 dips to 0.6.
    if (layer.tremolo.depth > 0)
      sample *= 1 - layer.tremolo.depth * 0.5f * (1 - std::cos(kTwoPi * layer.tremolo.rate * t));
    mix[size_t(at)] += sample * in.gain * envelopeLevel(layer.envelope, t, in.length);
  }
}

// Blends what was rendered past the loop point into the loop's start and drops it.
void foldLoopSeam(std::vector<float>& mix, size_t loopLength) {
  if (mix.size() <= loopLength) return;
  size_t overhang = mix.size() - loopLength;
  for (size_t i = 0; i < overhang && i < loopLength; ++i) {
    // At i = 0 the weight is 0, so the loop opens with the very sample that would have followed
    // its last one, and the original start takes over from there.
    float w = float(i) / float(overhang);
    mix[i] = mix[i] * w + mix[loopLength + i] * (1 - w);
  }
  mix.resize(loopLength);
}

}  // namespace

PcmClip synthesize(const ClipRecipe& recipe, const std::string& name) {
  const int rate = recipe.sampleRate;
  const float rendered = recipe.length + recipe.loopCrossfade;
  std::vector<float> mix(size_t(std::lround(rendered * float(rate))), 0.0f);
  for (size_t l = 0; l < recipe.layers.size(); ++l) {
    const Layer& layer = recipe.layers[l];
    Noise noise(recipe.seed * 7919u + uint32_t(l) * 104729u);
    for (const Instance& in : expand(layer, rendered, recipe.pitch)) {
      // A sweep keeps its ratio when the note's pitch moves, so a repeated glide stays a glide.
      float base = layer.frequency > 0 ? layer.frequency * recipe.pitch : 1;
      // With a layer at 440 sweeping to 880, a note at 220 gets scale 0.5 and sweeps to 440, still
      // an octave.
      renderInstance(layer, in, in.frequency / base * recipe.pitch, recipe.pitch, noise, rate, mix);
    }
  }

  foldLoopSeam(mix, size_t(std::lround(recipe.length * float(rate))));

  float gain = recipe.gain;
  if (recipe.normalize > 0) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    // Normalizing replaces recipe.gain: a peak of 0.25 with normalize 0.8 gives 3.2. A nearly
    // silent mix keeps recipe.gain, which avoids a huge factor.
    if (peak > 1e-6f) gain = recipe.normalize / peak;
  }
  long fadeIn = long(recipe.fadeIn * float(rate)), fadeOut = long(recipe.fadeOut * float(rate));
  long n = long(mix.size());
  PcmClip clip;
  clip.name = name;
  clip.sampleRate = rate;
  clip.samples.resize(mix.size());
  for (long i = 0; i < n; ++i) {
    float s = mix[size_t(i)] * gain;
    if (i < fadeIn) s *= float(i) / float(fadeIn);
    if (n - 1 - i < fadeOut) s *= float(n - 1 - i) / float(fadeOut);
    clip.samples[size_t(i)] = int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  }
  return clip;
}

float noteFrequency(const std::string& name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return 0;
  char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i >= name.size()) return 0;
  int octave = 0;
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i >= name.size()) return 0;
  for (; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  int midi = (octave + 1) * 12 + semitone;
  return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

}  // namespace morva
