// Scene files that once crashed, hung or silently lost data, and the fields at their edges.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/io/scene_file.h"
#include "engine/nav/nav_budget.h"
#include "engine/nav/navigation.h"

namespace morva {
namespace {

// The build has to define MORVA_SOURCE_DIR as a string, since the fixture files are read from the
// source tree.
const std::filesystem::path kFixtures =
    std::filesystem::path(MORVA_SOURCE_DIR) / "tests/engine/io/fixtures";

// Carries one integer, one vector and one colour, the field kinds whose limits are tested below.
// The tint starts as transparent black, which differs from each colour expected in
// EachFormReadsItsAlpha, so a field that was never read cannot pass there.
struct Marker : Component {
  MORVA_COMPONENT(Marker)
  void declare(Declaration& d) override {
    d.field("count", count);
    d.field("where", where);
    d.field("tint", tint);
  }
  int count = 0;
  Vec3 where{0, 0, 0};
  Color tint{0, 0, 0, 0};
};

std::string messages(const std::vector<SceneDiagnostic>& diagnostics) {
  std::string all;
  for (const auto& d : diagnostics) all += d.text() + "\n";
  return all;
}

// The added newline ties the match to the end of a diagnostic, since messages() ends each one that
// way. An expected "expected an integer" therefore does not match a message that goes on after
// those words.
bool has(const std::string& all, const std::string& line) {
  return all.find(line + "\n") != std::string::npos;
}

// --- fixture files: the loader and the validator give the same message

struct BadFile {
  const char* file;
  // Holds the text after the file name and colon; the test puts the path in front, because it
  // differs between machines.
  const char* message;
};

class BadSceneFiles : public ::testing::TestWithParam<BadFile> {};

// Runs one fixture through both entry points and looks for the same line in each, so a rule added
// to the loader but not to the validator, or worded differently, fails here.
TEST_P(BadSceneFiles, AreErrorsAtLoadAndAtValidate) {
  std::filesystem::path file = kFixtures / GetParam().file;
  World world;
  world.registry().add<Marker>();
  SceneLoadResult loaded = loadSceneFile(world, file);
  std::string expected = file.string() + ": " + GetParam().message;
  EXPECT_TRUE(has(messages(loaded.diagnostics), expected)) << messages(loaded.diagnostics);

  // The validator takes a callback that registers components on the World it is given, rather than
  // a World of the caller's. Without Marker registered there, the expected message about its
  // "where" field could not appear.
  auto validated = validateSceneFiles(
      {file}, [](World& w) { w.registry().add<Marker>(); }, nullptr);
  EXPECT_TRUE(has(messages(validated), expected)) << messages(validated);
}

// A file may stand here more than once, with one message per entry. A loop of two templates is
// reported from both ends: Chair -> Table -> Chair for Chair, and Table -> Chair -> Table for
// Table. Template indexes count from 0, so a clash between templates[0] and templates[2] concerns
// the first and third entries. The bounds rule is checked on an object's own position as well as
// on a component's vector field.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadSceneFiles,
    ::testing::Values(
        BadFile{"template_holds_itself.json",
                "@Lamp: template \"Lamp\" contains an instance of itself (\"Lamp\" -> \"Lamp\")"},
        BadFile{"templates_hold_each_other.json",
                "@Chair: template \"Chair\" contains an instance of itself (\"Chair\" -> "
                "\"Table\" -> \"Chair\")"},
        BadFile{"templates_hold_each_other.json",
                "@Table: template \"Table\" contains an instance of itself (\"Table\" -> "
                "\"Chair\" -> \"Table\")"},
        BadFile{"template_from_template.json",
                "templates[1]: a template cannot be made \"from\" another template (\"Lamp\" at "
                "templates[0]); write its tree out, or put the copy among a template's "
                "children"},
        BadFile{"template_twice.json",
                "templates[2]: template \"Lamp\" is defined twice, at templates[0] and "
                "templates[2]; the second is left out"},
        BadFile{"box_beyond_world.json",
                "Floor: \"position\" is beyond the world's bounds (at most 10000 m from the "
                "origin on each axis)"},
        BadFile{"box_beyond_world.json",
                "Floor [Marker].where: is beyond the world's bounds (at most 10000 m from the "
                "origin on each axis)"}));

// The loop is cut at the inner copy only: the rest of the template's tree still reaches the scene,
// so the instance has its Bulb but no child "Again".
TEST(SceneTemplates, ASelfHoldingTemplateStillLoadsWithoutTheLoop) {
  World world;
  loadSceneFile(world, kFixtures / "template_holds_itself.json");
  Object* hall = world.find("HallLamp");
  ASSERT_NE(hall, nullptr);
  EXPECT_NE(hall->findChild("Bulb"), nullptr);
  EXPECT_EQ(hall->findChild("Again"), nullptr);
}

// A refused entry must not fall back to being an ordinary instance in the scene, and it does not
// become a template either.
TEST(SceneTemplates, AFromInTemplatesMakesNoLiveObject) {
  World world;
  loadSceneFile(world, kFixtures / "template_from_template.json");
  EXPECT_EQ(world.find("DimLamp"), nullptr);
  EXPECT_EQ(world.find("Lamp"), nullptr);
  EXPECT_EQ(world.findTemplate("DimLamp"), nullptr);
}

// The tag is what tells the two definitions apart, as both have the same name.
TEST(SceneTemplates, TheFirstOfTwoSameNamedTemplatesIsKept) {
  World world;
  loadSceneFile(world, kFixtures / "template_twice.json");
  ASSERT_NE(world.find("HallLamp"), nullptr);
  EXPECT_EQ(world.find("HallLamp")->tag(), "first");
}

// --- nesting

std::string nestedChildren(int levels) {
  // Wraps "Leaf" in the given number of objects named "A": with 2 levels the leaf's path is
  // A/A/Leaf. Each level opens one object and one list, so it adds two levels of JSON nesting.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "A", "children": [)";
  text += R"({"name": "Leaf"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// Gives the path of the innermost of that many nested objects, for example "A/A/A" for 3.
std::string pathOfAs(int count) {
  std::string path = "A";
  for (int i = 1; i < count; ++i) path += "/A";
  return path;
}

// Checks both sides of the limit. With 256 levels the leaf sits exactly 256 below the root and
// loads cleanly. With 257 it would sit one deeper, and the message names its parent, the 257th
// "A", which is the last object kept.
TEST(SceneNesting, ChildrenDeeperThanTheLimitAreAnErrorAtTheirPath) {
  World deepest;
  auto ok = loadSceneText(deepest, nestedChildren(kMaxChildDepth), "deep.json");
  EXPECT_TRUE(ok.diagnostics.empty()) << messages(ok.diagnostics);

  World tooDeep;
  auto r = loadSceneText(tooDeep, nestedChildren(kMaxChildDepth + 1), "deep.json");
  EXPECT_TRUE(has(messages(r.diagnostics),
                  "deep.json: " + pathOfAs(kMaxChildDepth + 1) +
                      ": children nested deeper than 256 levels; the ones below are left out"))
      << messages(r.diagnostics).substr(0, 300);
}

// Template Tk holds two copies of T(k-1): a few hundred bytes that would paste 2^(k+1) - 1
// objects per copy.
std::string doublingTemplates(int levels) {
  // T0 is a single object and each later template is one object plus two copies: T1 has 3 objects,
  // T2 has 7, T3 has 15. The scene itself asks only for the last one.
  std::string text = R"({"templates": [{"name": "T0"})";
  for (int k = 1; k <= levels; ++k) {
    std::string previous = "T" + std::to_string(k - 1);
    text += R"(, {"name": "T)" + std::to_string(k) + R"(", "children": [{"from": ")" + previous +
            R"(", "name": "a"}, {"from": ")" + previous + R"(", "name": "b"}]})";
  }
  return text + R"(], "objects": [{"from": "T)" + std::to_string(levels) + R"("}]})";
}

// The expected numbers follow from the sizes. T0 to T14 hold 65519 objects together; T15 adds its
// root and copy "a" of 32767, which makes 98287. Copy "b" would bring the total to 131054, above
// 100000, so it is refused as a whole before any of it is made. Objects inside templates count
// towards the cap just as those in the scene do.
TEST(SceneTemplates, CopiesOfCopiesStopAtTheFilesObjectCap) {
  // 2^17 objects in the templates alone: past the cap whatever it is set to.
  static_assert(kMaxSceneObjects < (size_t{1} << 17));
  World world;
  auto r = loadSceneText(world, doublingTemplates(17), "grow.json");
  EXPECT_LE(world.objectCount(), kMaxSceneObjects);
  EXPECT_TRUE(has(messages(r.diagnostics),
                  "grow.json: @T15/b: a copy of template \"T14\" (32767 objects) would make the "
                  "file's objects more than 100000 (98287 made so far); it and the objects after "
                  "it are left out"))
      << messages(r.diagnostics).substr(0, 600);
}

// Each template is `levels` deep and ends in a copy of the one before it.
std::string chainedTemplates(int count, int levels) {
  std::string text = R"({"templates": [)";
  for (int t = 0; t < count; ++t) {
    text += t ? ", " : "";
    text += R"({"name": "C)" + std::to_string(t) + R"(", "children": [)";
    // The loop starts at 1 because the child at the end takes the last level: with 250 levels
    // there are 249 objects named "A" and the leaf or copy sits at level 250.
    for (int i = 1; i < levels; ++i) text += R"({"name": "A", "children": [)";
    // The first template has none before it to copy, so it ends in a plain leaf.
    text += t ? R"({"from": "C)" + std::to_string(t - 1) + R"("})" : R"({"name": "Leaf"})";
    for (int i = 1; i < levels; ++i) text += "]}";
    text += "]}";
  }
  return text + R"(], "objects": [{"from": "C)" + std::to_string(count - 1) + R"("}]})";
}

// Each template alone stays within 256 levels, and so does the text; only pasting copies into one
// another goes deeper. Unchecked, 40 templates of 250 levels would reach 10000. The first refusal
// is in C1, where a copy 250 levels deep would start at level 250.
TEST(SceneTemplates, ACopyCannotNestPastTheDepthLimit) {
  World world;
  auto r = loadSceneText(world, chainedTemplates(40, 250), "chain.json");
  EXPECT_TRUE(has(messages(r.diagnostics),
                  "chain.json: @C1/" + pathOfAs(249) +
                      "/C0: a copy of template \"C0\" (250 levels deep) here at level 250 "
                      "would nest children deeper than 256 levels; it is left out"))
      << messages(r.diagnostics).substr(0, 600);

  World fits;
  // Two times 128 is exactly 256, the deepest nesting that is still accepted.
  auto ok = loadSceneText(fits, chainedTemplates(2, 128), "chain.json");
  EXPECT_TRUE(ok.diagnostics.empty()) << messages(ok.diagnostics).substr(0, 600);
}

// Here the JSON reader gives up before any object is built. The opening text takes 13 characters
// and two levels of nesting, and each "A" takes 27 characters and two more. After 299 of them the
// depth is 600 and 13 + 299 * 27 = 8086 characters are used, so the brace at column 8087 is the
// one too many.
TEST(SceneNesting, FarDeeperFilesStopAtTheReaderWithLineAndColumn) {
  World world;
  auto r = loadSceneText(world, nestedChildren(30000), "deep.json");
  // One diagnostic and a false ok: unlike a bad field, text that cannot be read to its end fails
  // the load.
  ASSERT_EQ(r.diagnostics.size(), 1u);
  EXPECT_EQ(r.diagnostics[0].text(), "deep.json:1:8087: nested deeper than 600 levels");
  EXPECT_FALSE(r.ok);
}

// --- fields at their edges

struct Edge {
  // Becomes the test's name once the lambda at the end of the list has cleaned it, so two entries
  // must not become equal after that.
  const char* what;
  const char* object;  // one entry of "objects"
  const char* error;   // empty: loads cleanly
};

class SceneFieldEdges : public ::testing::TestWithParam<Edge> {};

TEST_P(SceneFieldEdges, AreReadOrRefused) {
  World world;
  world.registry().add<Marker>();
  // The text is pasted in between the list's brackets, so one case may hold several objects
  // separated by commas, as "roots of one name" does.
  std::string text = std::string(R"({"objects": [)") + GetParam().object + "]}";
  auto r = loadSceneText(world, text, "edge.json");
  std::string all = messages(r.diagnostics);
  // A case without an error demands no diagnostics at all; one with an error demands that line but
  // allows others beside it.
  if (*GetParam().error == '\0')
    EXPECT_TRUE(r.diagnostics.empty()) << all;
  else
    EXPECT_TRUE(has(all, std::string("edge.json: ") + GetParam().error)) << all;
}

// These strings are kept at namespace scope because Edge stores bare pointers into them, which
// must stay valid until the tests have run. They also have to stay in this order, as the two
// objects are built from kLongest.
const std::string kLongest(kMaxObjectNameLength, 'n');
const std::string kLongestObject = R"({"name": ")" + kLongest + R"("})";
const std::string kTooLongObject = R"({"name": ")" + kLongest + R"(x"})";

// Pairs the last accepted value with the first refused one. Numbers must be checked before they
// are narrowed: a layer of 4294967296 would become 0 in 32 bits, and a count of 2147483648 would
// become negative. The bound of 10000 is itself allowed, and 1e39 is refused because a float ends
// near 3.4e38. "#ff00008" has seven digits, neither six nor eight. An object whose name is
// unusable is reported at its parent, "(root)", as it has no path of its own.
INSTANTIATE_TEST_SUITE_P(
    Fields, SceneFieldEdges,
    ::testing::Values(
        Edge{"layer 0", R"({"name": "A", "layer": 0})", ""},
        Edge{"layer 31", R"({"name": "A", "layer": 31})", ""},
        Edge{"layer 32", R"({"name": "A", "layer": 32})", "A: \"layer\" must be an integer 0..31"},
        Edge{"layer -1", R"({"name": "A", "layer": -1})", "A: \"layer\" must be an integer 0..31"},
        Edge{"layer 2^32", R"({"name": "A", "layer": 4294967296})",
             "A: \"layer\" must be an integer 0..31"},
        Edge{"layer fraction", R"({"name": "A", "layer": 1.5})",
             "A: \"layer\" must be an integer 0..31"},
        Edge{"int at its top", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"count": 2147483647}}]})",
             ""},
        Edge{"int past its top", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"count": 2147483648}}]})",
             "A [Marker].count: expected an integer"},
        Edge{"int at its bottom", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"count": -2147483648}}]})",
             ""},
        Edge{"colour of five numbers", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"tint": [1, 0, 0, 1, 1]}}]})",
             "A [Marker].tint: expected a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")"},
        Edge{"colour of two numbers", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"tint": [1, 0]}}]})",
             "A [Marker].tint: expected a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")"},
        Edge{"int past its bottom", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"count": -2147483649}}]})",
             "A [Marker].count: expected an integer"},
        Edge{"vector at the world's edge", R"({"name": "A", "position": [10000, -10000, 0]})", ""},
        Edge{"vector past the world's edge", R"({"name": "A", "position": [0, 10000.5, 0]})",
             "A: \"position\" is beyond the world's bounds (at most 10000 m from the origin on "
             "each axis)"},
        Edge{"past a float", R"({"name": "A", "scale": [1e39, 1, 1]})",
             "A: \"scale\" must be [x, y, z]"},
        Edge{"colour #rrggbbaa", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"tint": "#ff000080"}}]})",
             ""},
        Edge{"colour of 8 digits", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"tint": "#ff00008"}}]})",
             "A [Marker].tint: expected a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")"},
        Edge{"colour not hex", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"tint": "#ff00g0"}}]})",
             "A [Marker].tint: expected a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")"},
        Edge{"colour without #", R"({"name": "A", "components": [{"type": "Marker",
             "fields": {"tint": "ff000080"}}]})",
             "A [Marker].tint: expected a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")"},
        Edge{"siblings of one name", R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}]})",
             "A/B: two objects have this path; give the siblings different names"},
        Edge{"roots of one name", R"({"name": "A"}, {"name": "A"})",
             "A: two objects have this path; give the siblings different names"},
        Edge{"empty name", R"({"name": ""})", "(root): object without a \"name\""},
        Edge{"longest name", kLongestObject.c_str(), ""},
        Edge{"name too long", kTooLongObject.c_str(),
             "(root): name \"nnnnnnnnnnnnnnnnnnnnnnnn...\" is 129 bytes long; at most 128"},
        Edge{"name with a slash", R"({"name": "A/B"})",
             "(root): name \"A/B\" holds a '/', which separates the names of a path"}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores here, so "layer -1" becomes
      // "layer__1". The cast is needed because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// Six digits or three numbers leave the alpha at 1, while eight digits or four numbers set it:
// 0x40 gives 64 / 255, about 0.251. Hex digits may be of either case, and list entries are
// fractions from 0 to 1, not bytes.
TEST(SceneColours, EachFormReadsItsAlpha) {
  struct Case {
    const char* json;  // the field value as written
    Color expected;
  } cases[] = {
      {R"("#102030")", {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1.0f}},
      {R"("#10203040")", {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f}},
      {R"("#FFffFF00")", {1, 1, 1, 0}},
      {"[0.5, 0.25, 1]", {0.5f, 0.25f, 1, 1}},
      {"[0.5, 0.25, 1, 0.125]", {0.5f, 0.25f, 1, 0.125f}},
  };
  for (const auto& c : cases) {
    World world;
    world.registry().add<Marker>();
    std::string text = std::string(R"({"objects": [{"name": "A", "components": [{"type": "Marker",
        "fields": {"tint": )") +
                       c.json + "}}]}]}";
    auto r = loadSceneText(world, text, "colour.json");
    ASSERT_TRUE(r.diagnostics.empty()) << messages(r.diagnostics);
    EXPECT_EQ(world.find("A")->getComponent<Marker>()->tint, c.expected) << c.json;
  }
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

// A navmesh source of a kilometre-scale size once hung the load in the navmesh build.
TEST(SceneNavigation, HugeSourcesAreRefusedAtLoadAndTheBuildEnds) {
  World world;
  registerNavComponents(world.registry());
  Navigation navigation;
  auto r = loadSceneFile(world, kFixtures / "navmesh_source_too_large.json");
  std::string file = (kFixtures / "navmesh_source_too_large.json").string();
  EXPECT_TRUE(has(messages(r.diagnostics),
                  file + ": Ground [NavMeshSource].size: is beyond the world's bounds (at most "
                         "10000 m from the origin on each axis)"))
      << messages(r.diagnostics);
  // The build is called directly, without adding Navigation to the world as a system. It must
  // return false and log the reason instead of starting work it cannot finish in reasonable time.
  EXPECT_FALSE(navigation.build(world));
  EXPECT_TRUE(world.log().contains("navigation: the navmesh sources span 9000 m × 9000 m"));
  // Answers with a text that is empty when the budget is kept, so the question can be put without
  // running a build.
  EXPECT_FALSE(navBudgetProblem(world, NavConfig{}).empty()) << "what the validator can ask";
}

}  // namespace
}  // namespace morva
