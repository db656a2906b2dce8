#include "tools/validate.h"

#include <ostream>

#include "engine/anim/validate.h"
#include "engine/core/world.h"
#include "engine/nav/nav_budget.h"

namespace morva {
namespace {

// Clip names no clip file has, with object paths from the scene root as the loader's own
// problems have them.
std::vector<SceneDiagnostic> unknownClips(World& world, const std::string& file,
                                          const AnimationClipLibrary& clips) {
  std::vector<SceneDiagnostic> out;
  const std::string holder = std::string(kValidationHolder) + "/";
  for (const auto& u : findUnknownClips(world, clips)) {
    std::string path =
        u.objectPath.rfind(holder, 0) == 0 ? u.objectPath.substr(holder.size()) : u.objectPath;
    out.push_back({file, path + " [" + u.component + "]",
                   "names clip \"" + u.clip + "\", which no clip file has"});
  }
  return out;
}

// A walkable ground larger than one navmesh may cover would make the load build for hours.
std::vector<SceneDiagnostic> oversizedNavigation(const World& world, const std::string& file) {
  std::string problem = navBudgetProblem(world, NavConfig{});
  if (problem.empty()) return {};
  return {{file, "NavMeshSource", problem}};
}

// Everything a loaded scene is checked for beyond what the loader itself reports.
std::vector<SceneDiagnostic> checkLoaded(World& world, const std::string& file,
                                         const AnimationClipLibrary* clips) {
  std::vector<SceneDiagnostic> out = oversizedNavigation(world, file);
  if (clips) {
    auto more = unknownClips(world, file, *clips);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace

std::vector<SceneDiagnostic> validateScenes(const std::vector<std::filesystem::path>& files,
                                            const SceneCheckInputs& inputs) {
  SceneCheck check = [clips = inputs.clips](World& w, const std::string& file) {
    return checkLoaded(w, file, clips);
  };
  auto prepare = [&inputs](World& w) {
    if (inputs.registerComponents) inputs.registerComponents(w.registry());
  };
  return validateSceneFiles(files, prepare, inputs.assets, check);
}

int runSceneValidator(const std::vector<std::filesystem::path>& files,
                      const SceneCheckInputs& inputs, std::ostream& out, std::ostream& errors) {
  std::vector<SceneDiagnostic> diagnostics = validateScenes(files, inputs);
  for (const auto& d : diagnostics) errors << d.text() << "\n";
  if (diagnostics.empty()) out << files.size() << " scene file(s) are sound\n";
  errors.flush();
  out.flush();
  return diagnostics.empty() ? 0 : 1;
}

}  // namespace morva
