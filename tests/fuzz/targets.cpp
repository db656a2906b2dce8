/*
 * Builds the table that pairs each fuzzed text format with its seed files and the function that
 * reads one text. Scenes are read here, by the validator and then the loader; the other formats
 * take seeds and reader from text_targets.h.
 */
#include <algorithm>

#include "app/game_setup.h"
#include "engine/core/world.h"
#include "engine/io/scene_file.h"
#include "engine/nav/nav_budget.h"
#include "fuzz.h"
#include "tests/fuzz/text_targets.h"

namespace morva::fuzz {
namespace {

namespace fs = std::filesystem;

// Looks in this one folder, not its subfolders, and throws if it is missing. Directory order is
// unspecified, so the sort keeps the seed order stable between runs.
std::vector<fs::path> jsonFilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void registerComponents(World& world) {
  registerAllComponents(world.registry());
}

// As the validator reads a scene (nothing wakes, every lookup and the navmesh budget checked),
// then as the game loads it, where every object wakes.
void feedScene(const std::string& text, const std::string& label) {
  auto navBudget = [](World& world, const std::string&) {
    // The result is dropped: the check runs for the code it exercises, and the empty list reports
    // no problem.
    navBudgetProblem(world, NavConfig{});
    return std::vector<SceneDiagnostic>{};
  };
  validateSceneText(text, label, registerComponents, nullptr, navBudget);

  World world;
  world.log().setMinimumLevel(Log::Level::Error);
  world.log().setSink([](Log::Level, const std::string&) {});
  registerComponents(world);
  SceneLoadOptions options;
  options.checkLookups = false;
  loadSceneText(world, text, label, options);
}

}  // namespace

std::vector<FuzzTarget> fuzzTargets(const fs::path& root) {
  std::vector<fs::path> scenes = jsonFilesBelow(root / "assets/scenes");
  // Fixtures follow the asset scenes, each group sorted on its own.
  for (const auto& fixture : jsonFilesBelow(root / "tests/engine/io/fixtures"))
    scenes.push_back(fixture);
  return {
      {"scene", scenes, feedScene},
      {"settings", settingsSeeds(root), feedSettings},
      {"bindings", bindingsSeeds(root), feedBindings},
      {"script", scriptSeeds(root), feedScript},
  };
}

}  // namespace morva::fuzz
