// The house as the game loads it holds every name its behaviours look up at run time, once and
// in its state at load, with the templates they copy and the tags they test: the list is
// assets/house/required_names.json, the one `morva validate` holds the scene file to. Each
// failure names the object, template or tag the house lacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/game/game_fixture.h"
#include "tools/validate.h"

namespace morva::testing {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(MORVA_SOURCE_DIR) / "assets";

// One game with the house loaded for the whole suite: the checks only read it, and the house
// is large to load.
class HouseNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    settingsDir = std::filesystem::temp_directory_path() /
                  ("morva-test-" + std::to_string(::getpid()) + "-house-names");
    std::filesystem::remove_all(settingsDir);
    GameOptions options;
    options.assets = kAssets;
    options.settings = settingsDir;
    game = new Game(options);
    game->world->provide<ads::Ads>(&ads);
    game->world->provide<host::Host>(&host);
    loaded = game->world->loadSceneNow("Scene");
    SceneDiagnostic error;
    if (auto names = readRequiredNamesFile(kAssets / "house" / "required_names.json", error))
      list = std::move(*names);
    else
      listError = error.text();
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
    std::filesystem::remove_all(settingsDir);
  }
  void SetUp() override {
    ASSERT_TRUE(loaded) << "the house scene \"Scene\" does not load";
    ASSERT_EQ(listError, "");
    ASSERT_TRUE(list.count("Scene")) << "the required-names list has no entry for \"Scene\"";
  }

  World& world() { return *game->world; }
  const SceneRequirements& required() { return list.at("Scene"); }

  // Every object of the house (template contents left out) by name.
  std::map<std::string, std::vector<const Object*>> objectsByName() {
    std::map<std::string, std::vector<const Object*>> out;
    for (const Object* o : world().allObjects())
      if (!o->isTemplate()) out[o->name()].push_back(o);
    return out;
  }

  static inline std::filesystem::path settingsDir;
  static inline RecordingAds ads;
  static inline RecordingHost host;
  static inline Game* game = nullptr;
  static inline bool loaded = false;
  static inline RequiredNames list;
  static inline std::string listError;
};

TEST_F(HouseNames, EveryNameLookedUpWhileActiveIsFoundByName) {
  for (const RequiredObject& r : required().objects) {
    if (!(r.active && r.inHierarchy)) continue;
    const Object* found = world().find(r.name);
    if (!found) {
      ADD_FAILURE() << "no active object named \"" << r.name << "\"";
    } else {
      EXPECT_EQ(found->name(), r.name);
    }
  }
}

TEST_F(HouseNames, EveryRequiredObjectIsThereOnceInItsStateAtLoad) {
  auto byName = objectsByName();
  for (const RequiredObject& r : required().objects) {
    const auto& found = byName[r.name];
    if (found.empty()) {
      ADD_FAILURE() << "no object named \"" << r.name << "\"";
      continue;
    }
    if (found.size() > 1) {
      std::string paths;
      for (const Object* o : found) paths += "\n  " + o->path();
      ADD_FAILURE() << found.size() << " objects named \"" << r.name << "\":" << paths;
      continue;
    }
    const Object& o = *found[0];
    bool active = r.inHierarchy ? o.activeInHierarchy() : o.activeSelf();
    EXPECT_EQ(active, r.active) << o.path() << " is " << (active ? "active" : "inactive")
                                << (r.inHierarchy ? " in the hierarchy" : " itself") << " at load";
  }
}

TEST_F(HouseNames, EveryRepeatedNameOccursAndCarriesItsTags) {
  auto byName = objectsByName();
  for (const RepeatedName& r : required().repeated) {
    const auto& found = byName[r.name];
    if (found.empty()) ADD_FAILURE() << "no object named \"" << r.name << "\"";
    for (const Object* o : found)
      EXPECT_NE(std::find(r.tags.begin(), r.tags.end(), o->tag()), r.tags.end())
          << o->path() << " is tagged \"" << o->tag() << "\"";
  }
}

TEST_F(HouseNames, EveryTemplateCopiedAtRunTimeIsThereWithItsTag) {
  for (const RequiredTemplate& r : required().templates) {
    const Object* t = world().findTemplate(r.name);
    if (!t) {
      ADD_FAILURE() << "no template named \"" << r.name << "\"";
    } else if (!r.tag.empty()) {
      EXPECT_EQ(t->tag(), r.tag) << "template \"" << r.name << "\"";
    }
  }
}

TEST_F(HouseNames, EveryTestedTagIsCarriedAtLoad) {
  std::set<std::string> tags;
  for (const Object* o : world().allObjects())
    if (!o->isTemplate()) tags.insert(o->tag());
  for (const std::string& tag : required().tags)
    if (!tags.count(tag)) ADD_FAILURE() << "no object tagged \"" << tag << "\"";
}

}  // namespace
}  // namespace morva::testing
