// Recipes: what a malformed one reports, and what a good one makes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_library.h"
#include "engine/audio/synth.h"

namespace morva {
namespace {

using ::testing::HasSubstr;

// One malformed recipe and the complaint it must cause.
struct BadRecipe {
  const char* text;
  const char* expected;  // part of the message
};

class BadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipeTest, IsRefusedWithFileAndPlace) {
  ClipLibrary clips;
  EXPECT_FALSE(clips.loadText(GetParam().text, "sounds/doors.json"));
  // Fatal, because the lines below index the first error. It also requires that one mistake gives
  // one message, without follow-up errors.
  ASSERT_EQ(clips.errors().size(), 1u);
  EXPECT_THAT(clips.errors()[0], HasSubstr("sounds/doors.json:"));
  EXPECT_THAT(clips.errors()[0], HasSubstr(GetParam().expected));
  EXPECT_TRUE(clips.names().empty()) << "nothing of a bad file is kept";
}

// Syntax errors are placed by line and column: the first text breaks off after 25 characters, so
// the error is at column 26, and 1e400 begins at column 12. Mistakes in content are placed by a
// path that counts from zero, so layers[1].wave is the second layer. The two clips that name each
// other as base must end in an error, not in endless recursion.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BadRecipeTest,
    ::testing::Values(
        BadRecipe{R"({"length": 1, "layers": [)", "sounds/doors.json:1:26: not valid JSON"},
        BadRecipe{R"({"length": 1e400, "layers": [{}]})",
                  "sounds/doors.json:1:12: the number 1e400 is beyond the range of a double"},
        BadRecipe{R"({"layers": [{"wave": "sine"}]})", "missing \"length\""},
        BadRecipe{R"({"length": 1})", "missing \"layers\""},
        BadRecipe{R"({"length": 1, "layers": []})", "layers: expected a non-empty array"},
        BadRecipe{R"({"length": 0, "layers": [{}]})", "length: value 0 is outside"},
        BadRecipe{R"({"length": "long", "layers": [{}]})", "length: expected a number"},
        BadRecipe{R"({"length": 1, "sampleRate": 48000, "layers": [{}]})",
                  "sampleRate: must be 22050 or 44100"},
        BadRecipe{R"({"length": 1, "layers": [{"wave": "sine"}, {"wave": "sawtooth"}]})",
                  "layers[1].wave: unknown value \"sawtooth\" (expected one of sine, square"},
        BadRecipe{R"({"length": 1, "layers": [{"envelope": {"atack": 0.1}}]})",
                  "layers[0].envelope: unknown key \"atack\""},
        BadRecipe{R"({"length": 1, "layers": [{"filters": [{"type": "lowpass"}]}]})",
                  "layers[0].filters[0]: missing \"cutoff\""},
        BadRecipe{R"({"length": 1, "layers": [{"notes": [{"at": 0, "length": 1, "note": "H2"}]}]})",
                  "layers[0].notes[0].note: \"H2\" is not a note name"},
        BadRecipe{R"({"length": 1, "layers": [{"repeat": {"count": 0, "every": 1}}]})",
                  "layers[0].repeat.count: value 0 is outside"},
        BadRecipe{R"({"clips": {"a": {"base": "b"}}})", "clips.a.base: no clip \"b\""},
        BadRecipe{R"({"clips": {"a": {"base": "b"}, "b": {"base": "a"}}})", "leads back to itself"},
        BadRecipe{R"({"clips": {"a": {"length": 1, "layers": [{}]}}, "extra": 1})",
                  "a family file holds only \"clips\""},
        BadRecipe{R"([1, 2])", "expected an object"}));

TEST(ClipLibraryTest, SingleClipIsNamedAfterItsFile) {
  ClipLibrary clips;
  ASSERT_TRUE(clips.loadText(R"({"length": 0.5, "layers": [{"wave": "pink"}]})",
                             "assets/sounds/hiss.json"));
  // The folder and the extension are dropped from the name. An unknown clip is no error: its
  // length is 0 and its samples are null.
  EXPECT_TRUE(clips.has("hiss"));
  EXPECT_FLOAT_EQ(clips.length("hiss"), 0.5f);
  EXPECT_EQ(clips.length("other"), 0);
  EXPECT_EQ(clips.pcm("other"), nullptr);
}

TEST(ClipLibraryTest, FamilyEntriesStartFromTheirBase) {
  ClipLibrary clips;
  ASSERT_TRUE(clips.loadText(R"({"clips": {
      "step1": {"length": 0.3, "seed": 1, "layers": [{"wave": "white"}]},
      "step2": {"base": "step1", "seed": 2},
      "step3": {"base": "step2", "length": 0.4}}})",
                             "steps.json"))
      << clips.errors()[0];
  // step2 replaces only the seed and keeps the length of 0.3. step3 reaches step1 through step2,
  // so a base may have a base itself.
  EXPECT_FLOAT_EQ(clips.length("step2"), 0.3f);
  EXPECT_FLOAT_EQ(clips.length("step3"), 0.4f);
  // Both are white noise of the same length, so the seed alone makes the samples differ.
  EXPECT_NE(clips.pcm("step1")->samples, clips.pcm("step2")->samples) << "seed differs";
}

TEST(ClipLibraryTest, SameNameInTwoFilesIsAnError) {
  ClipLibrary clips;
  ASSERT_TRUE(clips.loadText(R"({"length": 1, "layers": [{}]})", "a/thud.json"));
  // The first clip got its name from its file, this one from its key, and both share one set of
  // names. The message names the second file.
  EXPECT_FALSE(
      clips.loadText(R"({"clips": {"thud": {"length": 1, "layers": [{}]}}})", "b/more.json"));
  EXPECT_THAT(clips.errors().at(0), HasSubstr("b/more.json: clip \"thud\" is already defined"));
}

TEST(ClipLibraryTest, MissingFolderAndFileAreReported) {
  ClipLibrary clips = ClipLibrary::loadDirectory("/no/such/folder");
  ASSERT_EQ(clips.errors().size(), 1u);
  EXPECT_THAT(clips.errors()[0], HasSubstr("/no/such/folder"));
  EXPECT_FALSE(clips.loadFile("/no/such/file.json"));
  // Errors add up over the life of a library, so this one comes second, after the folder's.
  EXPECT_THAT(clips.errors()[1], HasSubstr("/no/such/file.json: cannot be read"));
}

TEST(ClipLibraryTest, SamplesAreMadeOnceAndKept) {
  ClipLibrary clips;
  ASSERT_TRUE(clips.loadText(R"({"length": 0.2, "layers": [{}]})", "tone.json"));
  const PcmClip* first = clips.pcm("tone");
  // The same address, not just equal samples: the second call returns the clip already made
  // instead of synthesizing it again.
  EXPECT_EQ(first, clips.pcm("tone"));
}

// The smallest recipe that sounds: one layer with its default values, which the tests then change
// one at a time.
ClipRecipe tone(float length, int rate = 22050) {
  ClipRecipe r;
  r.length = length;
  r.sampleRate = rate;
  r.layers.push_back(Layer{});
  return r;
}

TEST(SynthTest, SampleCountMatchesLengthAndRate) {
  // Samples are length times rate: 0.5 × 22050 = 11025, and twice as many at 44100.
  EXPECT_EQ(synthesize(tone(0.5f), "t").samples.size(), 11025u);
  EXPECT_EQ(synthesize(tone(0.5f, 44100), "t").samples.size(), 22050u);
  ClipRecipe loop = tone(1);
  // The crossfade must not change the length: one second stays 22050 samples, so a loop keeps its
  // period.
  loop.loopCrossfade = 0.25f;
  PcmClip clip = synthesize(loop, "t");
  EXPECT_EQ(clip.samples.size(), 22050u);
  EXPECT_FLOAT_EQ(clip.length(), 1);
}

TEST(SynthTest, SameRecipeSameSamplesOtherSeedOtherNoise) {
  ClipRecipe r = tone(0.2f);
  // Noise is where the seed matters. It must be repeatable, so two runs of one recipe agree sample
  // for sample.
  r.layers[0].wave = Wave::Brown;
  PcmClip a = synthesize(r, "n"), b = synthesize(r, "n");
  EXPECT_EQ(a.samples, b.samples);
  r.seed = 99;
  EXPECT_NE(a.samples, synthesize(r, "n").samples);
}

// Counts upward zero crossings: a tone of f Hz makes about f per second.
int crossings(const PcmClip& c) {
  int n = 0;
  // Starts at 1 because each sample is compared with the one before it. Zero counts as the upper
  // side, so a wave that touches zero on its way up is counted once.
  for (size_t i = 1; i < c.samples.size(); ++i)
    if (c.samples[i - 1] < 0 && c.samples[i] >= 0) ++n;
  return n;
}

TEST(SynthTest, FrequencyPitchAndSweepShapeTheTone) {
  ClipRecipe r = tone(1);
  r.layers[0].frequency = 200;
  // The clip lasts one second, so the count is the frequency; the tolerance allows for cycles cut
  // off at the ends.
  EXPECT_NEAR(crossings(synthesize(r, "t")), 200, 2);
  // Pitch multiplies the frequency: 200 × 1.5 = 300.
  r.pitch = 1.5f;
  EXPECT_NEAR(crossings(synthesize(r, "t")), 300, 2);
  // Back to 1, so that the sweep is measured alone: from 200 to 400 Hz over one second is 300
  // cycles.
  r.pitch = 1;
  r.layers[0].sweepTo = 400;
  r.layers[0].sweepCurve = SweepCurve::Linear;
  EXPECT_NEAR(crossings(synthesize(r, "t")), 300, 3) << "a linear sweep averages its ends";
}

TEST(SynthTest, EnvelopeAndLayerStartPlaceTheSound) {
  ClipRecipe r = tone(1);
  // The layer sounds from 0.5 to 0.75 seconds. The loud window below stays inside that span and
  // the last silent one begins just after it, so neither depends on the exact edge.
  r.layers[0].start = 0.5f;
  r.layers[0].length = 0.25f;
  PcmClip c = synthesize(r, "t");
  auto peak = [&](float from, float to) {
    int m = 0;
    // Seconds become sample indices at the default rate of tone(), with the upper bound left out.
    // A recipe with another rate would need another factor.
    for (size_t i = size_t(from * 22050); i < size_t(to * 22050); ++i)
      m = std::max(m, std::abs(int(c.samples[i])));
    return m;
  };
  EXPECT_EQ(peak(0, 0.5f), 0);
  EXPECT_GT(peak(0.55f, 0.7f), 30000);
  EXPECT_EQ(peak(0.76f, 1), 0);
}

TEST(SynthTest, NormalizeSetsThePeak) {
  ClipRecipe r = tone(0.3f);
  r.layers[0].gain = 0.1f;
  // A gain of 0.1 alone would peak near 3277. Normalizing brings the peak to half of the 16-bit
  // range, about 16384, whatever the gain.
  r.normalize = 0.5f;
  PcmClip c = synthesize(r, "t");
  int peak = 0;
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak, 16384, 200);
}

TEST(SynthTest, NoteNames) {
  struct Case {
    const char* name;
    float hz;
  };
  // An octave down halves the frequency, 440 to 220, and a sharp is one semitone up: 261.63 ×
  // 2^(1/12) = 277.18. In "B-1" the minus sign belongs to the octave. An unknown letter, a missing
  // octave, trailing characters and an empty name give 0. The tolerance covers the rounding of the
  // table to two decimals.
  for (Case c : {Case{"A4", 440}, Case{"A3", 220}, Case{"C4", 261.63f}, Case{"C#4", 277.18f},
                 Case{"Eb2", 77.78f}, Case{"B-1", 15.43f}, Case{"H4", 0}, Case{"A", 0},
                 Case{"A4x", 0}, Case{"", 0}})
    EXPECT_NEAR(noteFrequency(c.name), c.hz, 0.02f) << c.name;
}

}  // namespace
}  // namespace morva
