#pragma once
// The scene validator behind `morva validate FILE...`: loads each scene file into a scratch
// world without running it and reports every problem with the file and the object path.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "engine/io/scene_file.h"

namespace morva {

class AnimationClipLibrary;
class ComponentRegistry;

// What a scene is checked against: the component types the game knows, its asset names and
// its animation clips (either catalogue may be missing; its names then go unchecked).
struct SceneCheckInputs {
  std::function<void(ComponentRegistry&)> registerComponents;
  const AssetCatalog* assets = nullptr;
  const AnimationClipLibrary* clips = nullptr;
};

// Every problem of every file; empty when all of them are sound.
std::vector<SceneDiagnostic> validateScenes(const std::vector<std::filesystem::path>& files,
                                            const SceneCheckInputs& inputs);

// Writes each problem to `errors`, or a line saying the files are sound to `out`; answers the
// exit code (0 sound, 1 problems).
int runSceneValidator(const std::vector<std::filesystem::path>& files,
                      const SceneCheckInputs& inputs, std::ostream& out, std::ostream& errors);

}  // namespace morva
