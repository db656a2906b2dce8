/*
 * Feeds texts and one temporary file to the JSON reader and checks the JsonDocument that comes
 * back, which holds either a value or an error. A table of bad texts pins down each message with
 * its file, line and column. The remaining tests cover input right at the accepted limits, and a
 * file read once while it exists and again after its removal.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace morva {
namespace {

struct BadText {
  const char* what;
  std::string text;
  const char* expected;  // the whole error, file and place included
};

class JsonErrors : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonErrors, NameTheFileLineAndColumn) {
  JsonDocument doc = readJsonText(GetParam().text, "data/bad.json");
  // Stops the test here on success, because the next check dereferences the error.
  ASSERT_FALSE(doc.ok());
  // Only the start is compared, so an expected text may end before the parser's own wording
  // begins.
  EXPECT_EQ(doc.error->text().substr(0, std::string(GetParam().expected).size()),
            GetParam().expected)
      << doc.error->text();
  EXPECT_TRUE(doc.value.is_null()) << "nothing of a bad text is kept";
}

// Lines and columns count from 1. A number or repeated key is reported where it starts, as 1e400
// at 2:7, but a broken literal where it breaks: "tru" starts at column 12 and fails at the bracket
// in 15.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonErrors,
    ::testing::Values(
        BadText{"empty", "", "data/bad.json:1:1: not valid JSON: syntax error"},
        BadText{"truncated", "{\"a\": [1,\n  2,\n", "data/bad.json:3:1: not valid JSON"},
        BadText{"bad literal", "{\"clips\": [tru]}",
                "data/bad.json:1:15: not valid JSON: syntax error while parsing value - "
                "invalid literal"},
        BadText{"double comma", "{\"a\": 1,\n  , \"b\": 2}", "data/bad.json:2:3: not valid JSON"},
        BadText{"overflow", "{\"a\": 1,\n \"b\": 1e400}",
                "data/bad.json:2:7: the number 1e400 is beyond the range of a double"},
        BadText{"negative overflow", "[-2e308]",
                "data/bad.json:1:2: the number -2e308 is beyond the range of a double"},
        BadText{"duplicate key", "{\"a\": 1,\n  \"a\": 2}",
                "data/bad.json:2:3: the key \"a\" appears twice in one object"},
        BadText{"duplicate escaped key", "{\"q\\\"\": 1, \"q\\\"\": 2}",
                "data/bad.json:1:12: the key \"q\"\" appears twice"},
        BadText{"too deep", std::string(kMaxJsonDepth + 1, '['),
                "data/bad.json:1:601: nested deeper than 600 levels"},
        BadText{"trailing text", "{} x", "data/bad.json:1:4: not valid JSON"}),
    [](const auto& info) {
      // Googletest does not accept spaces in parameter names, and the names must differ within the
      // suite.
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(JsonReader, ReadsValuesAtTheirEdges) {
  // Exactly kMaxJsonDepth levels pass; one more is the "too deep" case above.
  std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(readJsonText(deepest, "deep.json").ok());
  JsonDocument doc = readJsonText(
      R"({"big": 1.7e308, "tiny": 1e-400, "int": -9223372036854775808, "same": {"a": 1}, "b": {"a": 2}})",
      "edges.json");
  ASSERT_TRUE(doc.ok()) << doc.error->text();
  EXPECT_DOUBLE_EQ(doc.value["big"].get<double>(), 1.7e308);
  // Too small a number rounds to zero, while one too large is an error.
  EXPECT_EQ(doc.value["tiny"].get<double>(), 0.0);
  EXPECT_TRUE(doc.value["int"].is_number_integer());
  EXPECT_EQ(doc.value["b"]["a"], 2) << "one key in two objects is no duplicate";
}

TEST(JsonReader, ReadsFilesAndSaysWhichOneIsMissing) {
  auto path = std::filesystem::temp_directory_path() / "morva_json_test.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // read.
  std::ofstream(path) << "{\"a\": [1, 2]}";
  JsonDocument doc = readJsonFile(path);
  ASSERT_TRUE(doc.ok());
  EXPECT_EQ(doc.value["a"][1], 2);
  std::filesystem::remove(path);
  doc = readJsonFile(path);
  ASSERT_FALSE(doc.ok());
  EXPECT_EQ(doc.error->text(), path.string() + ": cannot be read");
}

}  // namespace
}  // namespace morva
