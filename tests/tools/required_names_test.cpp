// The names a scene must hold: the list's reader, and the validator holding fixture scenes to
// it (tests/tools/fixtures: names/ holds one list and scenes that each break one rule).

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/core/world.h"
#include "tools/validate.h"

namespace morva {
namespace {

// Built from the source directory, so the tests don't depend on the directory they are run from.
const std::filesystem::path kFixtures =
    std::filesystem::path(MORVA_SOURCE_DIR) / "tests" / "tools" / "fixtures";

std::filesystem::path fixture(const std::string& relative) {
  return kFixtures / relative;
}

// For lists that should be valid. A refusal is recorded with its error text and an empty list is
// returned, so the calling test goes on without touching an empty optional.
RequiredNames read(const std::string& text) {
  SceneDiagnostic error;
  std::optional<RequiredNames> names = readRequiredNames(text, "list.json", error);
  EXPECT_TRUE(names) << error.text();
  return names.value_or(RequiredNames{});
}

// Also covers what the reader accepts without storing it in the fields checked here: comments at
// both levels, a note on an object, and a scene that asks for nothing.
TEST(RequiredNamesFile, ReadsEachKindOfEntry) {
  RequiredNames names = read(R"({
    "comment": "two scenes",
    "scenes": {
      "Scene": {
        "comment": "the house",
        "objects": [
          {"name": "Player", "activeInHierarchy": true},
          {"name": "BedCam1", "activeInHierarchy": false, "note": "its rig is off"},
          {"name": "JoystickParent", "activeSelf": false}
        ],
        "repeated": [{"name": "Golv", "tags": ["golv", "grus"]}],
        "templates": [{"name": "Dart", "tag": "arrow"}, {"name": "NoiseMaker"}],
        "tags": ["golv", "morva"]
      },
      "Empty": {}
    }
  })");
  // The count is checked before the look-ups below, because operator[] on a map adds a missing key
  // instead of failing.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(names["Empty"].objects.empty());
  const SceneRequirements& scene = names["Scene"];
  ASSERT_EQ(scene.objects.size(), 3u);
  // The flag inHierarchy tells which key the entry used, and active holds that key's value.
  // BedCam1 says "activeInHierarchy": false, so it reads as active false, inHierarchy true;
  // JoystickParent says "activeSelf": false, so both are false.
  struct Expected {
    const char* name;
    bool active, inHierarchy;
  } expected[] = {
      {"Player", true, true}, {"BedCam1", false, true}, {"JoystickParent", false, false}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(scene.objects[i].name, expected[i].name);
    EXPECT_EQ(scene.objects[i].active, expected[i].active);
    EXPECT_EQ(scene.objects[i].inHierarchy, expected[i].inHierarchy);
  }
  ASSERT_EQ(scene.repeated.size(), 1u);
  EXPECT_EQ(scene.repeated[0].name, "Golv");
  EXPECT_EQ(scene.repeated[0].tags, (std::vector<std::string>{"golv", "grus"}));
  ASSERT_EQ(scene.templates.size(), 2u);
  EXPECT_EQ(scene.templates[0].name, "Dart");
  EXPECT_EQ(scene.templates[0].tag, "arrow");
  // A template without a tag reads as an empty one. Writing "tag": "" in the file is refused, as
  // the malformed cases below show, so empty can only mean that none was given.
  EXPECT_EQ(scene.templates[1].tag, "");
  EXPECT_EQ(scene.tags, (std::vector<std::string>{"golv", "morva"}));
}

// The position points at what is wrong. An unknown or repeated key is reported at the key's
// opening quote, a wrong value at the value's first character, and a missing field at the opening
// brace of its entry. In {"scenes": []} the list starts at column 12, so that is the column
// expected. Text that ends too early is reported one past its last character: 12 characters give
// column 13. For a name listed twice the position is that of the second one. Lines and columns
// count from 1.
TEST(RequiredNamesFile, AMalformedListIsRefusedWithItsLineAndColumn) {
  struct Case {
    const char* text;
    size_t line, column;
    const char* message;
  } cases[] = {
      {"{\"scenes\": {", 1, 13, ""},  // not JSON: the reader's own message
      {"{\"scenes\": {}, \"scenes\": {}}", 1, 16, "appears twice"},
      {"[]", 1, 1, "a required-names file must be an object"},
      {"{}", 1, 1, "the file has no \"scenes\""},
      {"{\"scenes\": {}, \"scene\": 1}", 1, 16, "unknown key \"scene\""},
      {"{\"scenes\": []}", 1, 12, "\"scenes\" must be an object"},
      {"{\"scenes\": {\"S\": 3}}", 1, 18, "the entry of scene \"S\" must be an object"},
      {"{\"scenes\": {\"S\": {\"object\": []}}}", 1, 19, "unknown key \"object\""},
      {"{\"scenes\": {\"S\": {\"objects\": {}}}}", 1, 30, "\"objects\" must be a list"},
      {"{\"scenes\": {\"S\": {\"objects\": [7]}}}", 1, 31, "an entry of \"objects\" must be"},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"activeSelf\": true}]}}}", 1, 31, "has no \"name\""},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"name\": \"\", \"activeSelf\": true}]}}}", 1, 40,
       "\"name\" must be a name"},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"name\": \"A\"}]}}}", 1, 31,
       "\"A\" says neither \"activeSelf\" nor \"activeInHierarchy\""},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"name\": \"A\", \"activeInHierarchy\": true, "
       "\"activeSelf\": true}]}}}",
       1, 72, "not both"},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"name\": \"A\", \"activeSelf\": 1}]}}}", 1, 59,
       "\"activeSelf\" must be true or false"},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"name\": \"A\", \"activeSelf\": true, \"active\": "
       "true}]}}}",
       1, 65, "unknown key \"active\""},
      {"{\"scenes\": {\"S\": {\"objects\": [{\"name\": \"A\", \"activeSelf\": true, \"note\": "
       "2}]}}}",
       1, 73, "\"note\" must be a string"},
      {"{\"scenes\": {\"S\": {\"objects\": [\n"
       "  {\"name\": \"A\", \"activeSelf\": true},\n"
       "  {\"name\": \"A\", \"activeSelf\": true}]}}}",
       3, 12, "\"A\" is listed twice in \"objects\""},
      {"{\"scenes\": {\"S\": {\"repeated\": [{\"name\": \"Golv\"}]}}}", 1, 32,
       "\"Golv\" gives no \"tags\""},
      {"{\"scenes\": {\"S\": {\"repeated\": [{\"name\": \"Golv\", \"tags\": []}]}}}", 1, 57,
       "\"tags\" of \"Golv\" is empty"},
      {"{\"scenes\": {\"S\": {\"repeated\": [{\"name\": \"Golv\", \"tags\": [\"golv\", 5]}]}}}", 1,
       66, "a tag must be a name"},
      {"{\"scenes\": {\"S\": {\"templates\": [{\"name\": \"Dart\", \"tag\": \"\"}]}}}", 1, 57,
       "\"tag\" must be a name"},
      {"{\"scenes\": {\"S\": {\"templates\": [{\"name\": \"Dart\"}, {\"name\": \"Dart\"}]}}}", 1,
       60, "\"Dart\" is listed twice in \"templates\""},
      {"{\"scenes\": {\"S\": {\"tags\": [\"golv\", \"grus\",\n \"golv\"]}}}", 2, 2,
       "the tag \"golv\" is listed twice"},
      // Keys and strings with escapes before the wrong value are stepped over whole.
      {"{\"comment\": \"a \\\"quoted\\\" [word]\", \"scenes\": {\"S\\u00e9\": {\"tags\": [{}]}}}",
       1, 68, "a tag must be a name"},
  };
  // Each case must fill in the whole diagnostic, including the file name, which is simply the one
  // passed in. The message is matched by a fragment, so its wording may grow around it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SceneDiagnostic error;
    EXPECT_FALSE(readRequiredNames(c.text, "list.json", error));
    EXPECT_EQ(error.file, "list.json");
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    // Needed for the case whose expected fragment is empty, since an empty string is found in any
    // message.
    EXPECT_NE(error.message, "");
  }
}

// The list's path is worked out from the scene's path alone; none of these files has to exist. The
// folder holding the scene is replaced by its sibling "house", and the result is normalised:
// "./scenes/../scenes" collapses to "scenes", giving "house/required_names.json". A bare
// "Scene.json" has no folder to replace, so the path climbs out with "..".
TEST(RequiredNamesFile, LiesInTheHouseFolderBesideTheScenesFolder) {
  struct Case {
    const char* scene;
    const char* list;
  } cases[] = {
      {"assets/scenes/Scene.json", "assets/house/required_names.json"},
      {"/x/assets/scenes/Scene.json", "/x/assets/house/required_names.json"},
      {"./scenes/../scenes/Scene.json", "house/required_names.json"},
      {"Scene.json", "../house/required_names.json"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(requiredNamesFileFor(c.scene), std::filesystem::path(c.list)) << c.scene;
}

// The house's own list: it reads, and it asks for what the house's behaviours look up.
TEST(RequiredNamesFile, TheHouseListReadsAndNamesTheWaypointsAndTheFurniture) {
  SceneDiagnostic error;
  std::optional<RequiredNames> names = readRequiredNamesFile(
      std::filesystem::path(MORVA_SOURCE_DIR) / "assets" / "house" / "required_names.json", error);
  ASSERT_TRUE(names) << error.text();
  // Must hold before at() below, which throws for an absent key.
  ASSERT_TRUE(names->count("Scene"));
  const SceneRequirements& house = names->at("Scene");
  // Indexes the required objects by name. The pointers are into the list held by names, which
  // outlives the map.
  std::map<std::string, const RequiredObject*> objects;
  for (const RequiredObject& r : house.objects) objects[r.name] = &r;
  // Nav1 to Nav16 must each be listed, and listed as active through all their parents, not merely
  // switched on themselves.
  for (int i = 1; i <= 16; ++i) {
    std::string nav = "Nav" + std::to_string(i);
    ASSERT_TRUE(objects.count(nav)) << nav;
    EXPECT_TRUE(objects[nav]->active && objects[nav]->inHierarchy) << nav;
  }
  // Each knocked-over piece is restored from a template of its own name.
  size_t furniture = 0;
  // Counts only templates that share their name with a required object; a template without such an
  // object, as a spawned item might be, leaves the count alone.
  for (const RequiredTemplate& t : house.templates)
    if (objects.count(t.name)) ++furniture;
  // The count is exact, so a piece added to both the objects and the templates of the list needs
  // this number raised with it.
  EXPECT_EQ(furniture, 27u + 1u);  // and the teddy
  // The two lists exclude each other: a name under "objects" may belong to one object only, while
  // one under "repeated" may belong to many, so a name in both would contradict itself.
  for (const RepeatedName& r : house.repeated) EXPECT_FALSE(objects.count(r.name)) << r.name;
}

// "WHERE: message" of each problem the validator finds in one fixture file.
std::vector<std::string> problemsOf(const std::filesystem::path& file) {
  // Collects the problems in the order the validator gives them. Each must be filed under the
  // scene itself, so this helper doesn't suit a broken list, whose problem is filed under the
  // list.
  std::vector<std::string> out;
  for (const SceneDiagnostic& d : validateScenes({file}, SceneCheckInputs{})) {
    EXPECT_EQ(d.file, file.string());
    out.push_back(d.where + ": " + d.message);
  }
  return out;
}

// Compares the full list of problems, so an additional report or a changed order fails as well as
// a missing one. The sound scene shows that the shared list can be met, and each broken scene then
// departs from it in one way. One departure can still break two rules: without its floors a scene
// lacks both the repeated name "Golv" and the tag "golv", and the name is reported first.
TEST(RequiredNamesCheck, EachBrokenFixtureSceneIsReportedForWhatItBreaks) {
  struct Case {
    const char* scene;
    std::vector<std::string> problems;
  } cases[] = {
      {"names/scenes/sound.json", {}},
      {"names/scenes/missing_name.json",
       {"required name \"Nav1\": no object in the scene has this name"}},
      {"names/scenes/duplicate_name.json",
       {"required name \"Nav1\": 2 objects have this name (Points/Nav1, UI/Nav1); a look-up by "
        "name could get any of them"}},
      {"names/scenes/inactive_self.json",
       {"required name \"Player\": \"Player\" is inactive itself at load; it must be active"}},
      {"names/scenes/inactive_parent.json",
       {"required name \"Nav1\": \"Points/Nav1\" is inactive at load because \"Points\" above it "
        "is; it must be active"}},
      {"names/scenes/active_self.json",
       {"required name \"JoystickParent\": \"UI/JoystickParent\" is active itself at load; it "
        "must be inactive itself"}},
      {"names/scenes/active_in_hierarchy.json",
       {"required name \"PlayerHukarSigButton\": \"UI/CrouchButtonParent/PlayerHukarSigButton\" "
        "is active at load; it must be inactive, itself or through a parent"}},
      {"names/scenes/missing_template.json",
       {"required name \"TempNavObjects\": no template has this name"}},
      {"names/scenes/template_tag.json",
       {"required name \"TempNavObjects\": the template is tagged \"Untagged\", not "
        "\"noiseobject\""}},
      // Neither the template tagged "morva" nor a template's tagged child carries it.
      {"names/scenes/missing_tag.json",
       {"required name \"morva\": no object in the scene carries this tag"}},
      {"names/scenes/floor_tag.json",
       {"required name \"Golv\": \"Yard/Golv\" is tagged \"Untagged\", not \"golv\" or \"grus\""}},
      {"names/scenes/missing_floor.json",
       {"required name \"Golv\": no object in the scene has this name; at least one must",
        "required name \"golv\": no object in the scene carries this tag"}},
      // The list names no scene "Other"; no list lies beside the last folder.
      {"names/scenes/unlisted_scene.json", {}},
      {"unlisted/scenes/fixture.json", {}},
  };
  // The trace names the fixture, since a failed comparison alone would only show the two lists of
  // problems.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(problemsOf(fixture(c.scene)), c.problems);
  }
}

// Goes through the command's entry function with string streams, so the exit code and the printed
// text can be checked without starting a process.
TEST(RequiredNamesCheck, TheValidatorExitsWithOneAndPrintsEachProblemWithItsFile) {
  struct Case {
    const char* scene;
    int exitCode;
    const char* printed;
  } cases[] = {
      {"names/scenes/sound.json", 0, ""},
      {"names/scenes/missing_name.json", 1,
       "missing_name.json: required name \"Nav1\": no object in the scene has this name\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    std::ostringstream out, errors;
    EXPECT_EQ(runSceneValidator({fixture(c.scene)}, SceneCheckInputs{}, out, errors), c.exitCode);
    std::string printed = errors.str();
    // Compares only the end of the output, because the line starts with a full path that differs
    // between machines. The size check comes first so that the subtraction can't wrap around when
    // less was printed than expected.
    EXPECT_EQ(printed.size() >= std::string(c.printed).size() &&
                  printed.compare(printed.size() - std::string(c.printed).size(), std::string::npos,
                                  c.printed) == 0,
              true)
        << printed;
    if (c.exitCode == 1) {
      // Searching backwards from position 0 can only match at the start, so this checks that the
      // output begins with the scene's full path.
      EXPECT_EQ(printed.rfind(fixture(c.scene).string(), 0), 0u) << printed;
    }
  }
}

TEST(RequiredNamesCheck, AMalformedListIsOneProblemNamingTheListItsLineAndColumn) {
  // Two scenes consult the same broken list: it is reported once.
  std::filesystem::path scene = fixture("malformed/scenes/fixture.json");
  // The same scene is passed twice, so its list is consulted twice within one run.
  std::vector<SceneDiagnostic> found = validateScenes({scene, scene}, SceneCheckInputs{});
  ASSERT_EQ(found.size(), 1u);
  // Normalised because the list's path is derived in normal form from the scene's path, and paths
  // are compared element by element.
  EXPECT_EQ(found[0].file, fixture("malformed/house/required_names.json").lexically_normal());
  // Line and column belong to the fixture's present layout; reformatting that file means changing
  // them here.
  EXPECT_EQ(found[0].line, 6u);
  EXPECT_EQ(found[0].column, 43u);
  EXPECT_EQ(found[0].message, "\"activeInHierarchy\" must be true or false");
}

// The house's tests check the loaded game world, whose roots hang under nothing.
TEST(RequiredNamesCheck, ALiveWorldIsCheckedThroughItsWholeHierarchy) {
  // Built in code instead of read from a file: two roots, a child under each, and a template that
  // is not part of either tree.
  World world;
  Object* points = world.create("Points");
  world.create("Nav1", points);
  Object* ui = world.create("UI");
  world.create("JoystickParent", ui)->setActive(false);
  world.createTemplate("Nav2");
  SceneRequirements required;
  // The fields are name, active and inHierarchy. Nav1 must be active through its parents, while
  // the stick's parent must only be switched off itself. Everything holds at first, so the
  // problems below come from the changes made after this check.
  required.objects = {{"Nav1", true, true}, {"JoystickParent", false, false}};
  required.templates = {{"Nav2", ""}};
  EXPECT_TRUE(checkRequiredNames(world, required, "live").empty());

  // A template is no object of the scene.
  required.objects.push_back({"Nav2", true, true});
  // Asks only about the object's own switch, so the expected message ends in "active itself",
  // where Nav1's says just "active".
  required.objects.push_back({"UI", true, false});
  // Nav1's own switch stays on, so the report must blame the parent by name.
  points->setActive(false);
  ui->setActive(false);  // the stick's own switch stays what it was
  std::vector<std::string> problems;
  for (const SceneDiagnostic& d : checkRequiredNames(world, required, "live"))
    problems.push_back(d.text());
  // The problems follow the order of required.objects. JoystickParent comes second there but is
  // missing here, because its requirement still holds. The leading "live" is the name passed to
  // the check, standing where a scene's file name would.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "live: required name \"Nav1\": \"Points/Nav1\" is inactive at load "
                          "because \"Points\" above it is; it must be active",
                          "live: required name \"Nav2\": no object in the scene has this name",
                          "live: required name \"UI\": \"UI\" is inactive itself at load; it "
                          "must be active itself"}));
}

}  // namespace
}  // namespace morva
