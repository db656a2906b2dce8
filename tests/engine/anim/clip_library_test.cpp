/*
 * Feeds clip files to an AnimationClipLibrary as text, as single files and as a directory, and
 * checks both the load report and what the library then holds. The good cases read clips back by
 * name and look at their length, wrap, curves and events. The failing ones check that a rejected
 * text leaves no clips behind and that the message names the file and the place. The malformed
 * texts sit in one table, which a parameterised test runs row by row against a fresh library.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/clip_library.h"

namespace morva {
namespace {

const std::string kData = std::string(MORVA_SOURCE_DIR) + "/tests/engine/anim/data";

TEST(AnimationClipLibrary, ReadsEveryPartOfAClip) {
  AnimationClipLibrary library;
  ClipLoadReport report = library.loadText(R"({"clips": [{
      "name": "Spak", "length": 2, "wrap": "pingpong",
      "curves": [{"path": "Arm/Knob", "property": "localScale", "keys": [[0, 1, 1, 1], [2, 2, 2, 2]]}],
      "events": [{"time": 1.5, "operation": "startGen"}, {"time": 0.5, "operation": "click"}]}]})",
                                           "lever.json");
  // The streamed text is evaluated only when the assertion fails, so front() is not called on an
  // empty error list.
  ASSERT_TRUE(report.ok()) << report.errors.front();
  EXPECT_EQ(report.clipsLoaded, 1u);
  auto clip = library.find("Spak");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 2);
  EXPECT_EQ(clip->wrap(), WrapMode::PingPong);
  ASSERT_EQ(clip->curves().size(), 1u);
  EXPECT_EQ(clip->curves()[0].path(), "Arm/Knob");
  EXPECT_EQ(clip->curves()[0].property(), AnimatedProperty::LocalScale);
  // Time 1 is halfway between the keys at 0 and 2, so a scale growing from 1 to 2 gives 1.5.
  EXPECT_FLOAT_EQ(clip->curves()[0].sampleVector(1).y, 1.5f);
  ASSERT_EQ(clip->events().size(), 2u);
  // The text lists the event at 1.5 first; the clip keeps events by time, so the one at 0.5 leads.
  EXPECT_EQ(clip->events()[0].operation, "click");
}

TEST(AnimationClipLibrary, LoadsADirectoryOfFilesWithDefaults) {
  AnimationClipLibrary library;
  ClipLoadReport report = library.loadDirectory(kData);
  ASSERT_TRUE(report.ok()) << report.errors.front();
  EXPECT_EQ(report.clipsLoaded, 3u);
  auto close = library.find("InnerdoorClose");
  ASSERT_TRUE(close);
  EXPECT_FLOAT_EQ(close->length(), 1.5f);  // from its last key
  EXPECT_EQ(close->wrap(), WrapMode::Once);
  EXPECT_EQ(library.find("FanSpinn")->curves()[0].path(), "");
  EXPECT_FALSE(library.find("Broken"));  // only *.json files are clip files
}

TEST(AnimationClipLibrary, ReloadingAFileReplacesItsClipsButAnotherFileMayNotTakeAName) {
  AnimationClipLibrary library;
  const std::string clip = R"({"clips": [{"name": "Klocka", "length": 1}]})";
  ASSERT_TRUE(library.loadText(clip, "clock.json").ok());
  EXPECT_TRUE(library.loadText(clip, "clock.json").ok());
  // A clip name belongs to the file name it was loaded under: the same text is accepted again as
  // clock.json but refused as other.json.
  ClipLoadReport clash = library.loadText(clip, "other.json");
  ASSERT_FALSE(clash.ok());
  EXPECT_NE(clash.errors[0].find("already defined by clock.json"), std::string::npos)
      << clash.errors[0];
}

TEST(AnimationClipLibrary, AFileWithOneBadClipAddsNone) {
  AnimationClipLibrary library;
  ClipLoadReport report = library.loadText(
      R"({"clips": [{"name": "Good", "length": 1}, {"name": "Bad", "length": -1}]})", "mixed.json");
  // The length of -1 in the second clip fails the whole text, so the valid first clip is neither
  // counted nor stored.
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.clipsLoaded, 0u);
  EXPECT_EQ(library.size(), 0u);
}

TEST(AnimationClipLibrary, MissingFilesAreNamed) {
  AnimationClipLibrary library;
  ClipLoadReport file = library.loadFile(kData + "/absent.json");
  ASSERT_FALSE(file.ok());
  EXPECT_NE(file.errors[0].find("absent.json: cannot open"), std::string::npos);
  // A missing directory is an error too, not an empty load.
  EXPECT_FALSE(library.loadDirectory(kData + "/absent").ok());
}

// One row of malformed input. `what` also becomes part of the test's name, so it must stay unique
// once its spaces and punctuation are replaced.
struct BadClip {
  const char* what;
  const char* text;
  const char* expected;  // part of the message after the file name
};

class ClipLibraryErrors : public ::testing::TestWithParam<BadClip> {};

TEST_P(ClipLibraryErrors, NameTheFileAndThePlace) {
  AnimationClipLibrary library;
  ClipLoadReport report = library.loadText(GetParam().text, "assets/clips/bad.json");
  ASSERT_FALSE(report.ok());
  ASSERT_EQ(report.errors.size(), 1u);
  const std::string& message = report.errors[0];
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(message.rfind("assets/clips/bad.json:", 0), 0u) << message;
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
  EXPECT_EQ(library.size(), 0u);
}

const BadClip kBadClips[] = {
    {"syntax", "{\"clips\": [\n  {\"name\": \"A\",, }\n]}", "bad.json:2:16: not valid JSON"},
    {"bad literal", "{\"clips\": [tru]}",
     "bad.json:1:15: not valid JSON: syntax error while parsing value - invalid literal"},
    {"number overflow", "{\"clips\": [{\"name\": \"A\", \"length\": 1e400}]}",
     "bad.json:1:36: the number 1e400 is beyond the range of a double"},
    {"top level", "42", "top level: expected {\"clips\": [...]}"},
    {"unknown top member", R"({"clip": []})", "top level: unknown member \"clip\""},
    {"clip not object", R"({"clips": [3]})", "clips[0]: expected an object, found a number"},
    {"no name", R"({"clips": [{"length": 1}]})", "clips[0]: missing \"name\""},
    {"bad length", R"({"clips": [{"name": "A", "length": 0}]})",
     "clips[0] (\"A\").length: a clip's length must be above 0"},
    {"length not number", R"({"clips": [{"name": "A", "length": "1"}]})",
     "clips[0] (\"A\").length: expected a number, found a string"},
    {"wrap", R"({"clips": [{"name": "A", "length": 1, "wrap": "forever"}]})",
     "(\"A\").wrap: unknown wrap \"forever\""},
    {"unknown clip member", R"({"clips": [{"name": "A", "length": 1, "speed": 2}]})",
     "unknown member \"speed\""},
    {"property",
     R"({"clips": [{"name": "A", "curves": [{"property": "position", "keys": [[1,0,0,0]]}]}]})",
     "(\"A\").curves[0].property: unknown property \"position\""},
    {"short key",
     R"({"clips": [{"name": "A", "curves": [{"property": "localScale", "keys": [[1,0,0]]}]}]})",
     "curves[0].keys[0]: expected [time, x, y, z], found an array of 3"},
    {"key value",
     R"({"clips": [{"name": "A", "curves": [{"property": "localScale", "keys": [[1,0,"y",0]]}]}]})",
     "curves[0].keys[0][2]: expected a number, found a string"},
    {"no keys",
     R"({"clips": [{"name": "A", "length": 1, "curves": [{"property": "localScale", "keys": []}]}]})",
     "curves[0].keys: a curve needs at least one key"},
    {"keys out of order",
     R"({"clips": [{"name": "A", "curves": [{"property": "localScale", "keys": [[1,0,0,0],[0.5,0,0,0]]}]}]})",
     "curves[0].keys[1]: key time 0.500000 comes before"},
    {"key past length",
     R"({"clips": [{"name": "A", "length": 1, "curves": [{"property": "localScale", "keys": [[2,0,0,0]]}]}]})",
     "curves[0].keys[0]: key time 2.000000 is past the clip's length"},
    {"two curves for one target",
     R"({"clips": [{"name": "A", "curves": [{"property": "localScale", "keys": [[1,0,0,0]]},
                                            {"property": "localScale", "keys": [[1,0,0,0]]}]}]})",
     "curves[1]: a second curve for \"\" localScale"},
    {"event time",
     R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 1.5, "operation": "x"}]}]})",
     "(\"A\").events[0].time: event time 1.500000 is outside"},
    {"event operation", R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}]})",
     "(\"A\").events[0]: missing \"operation\""},
    {"twice in a file", R"({"clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
     "clips[1]: clip \"A\" is defined twice"},
};

INSTANTIATE_TEST_SUITE_P(Malformed, ClipLibraryErrors, ::testing::ValuesIn(kBadClips),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // GoogleTest accepts only letters, digits and underscores here, so "bad
                           // length" becomes bad_length. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace morva
