#pragma once
// The scene validator behind `morva validate FILE...`: loads each scene file into a scratch
// world without running it and reports every problem with the file and the object path.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/scene_file.h"

namespace morva {

class AnimationClipLibrary;
class ComponentRegistry;
class Object;
class World;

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

// --- required names
// The names a scene's behaviours look up at run time, kept as data beside the assets
// (assets/house/required_names.json). The validator checks a scene against the entry of its
// name; the house's own tests check the loaded scene against the same entries.

// An object looked up by name: exactly one object carries it, in this state at load.
struct RequiredObject {
  std::string name;
  bool active = true;
  // True: the state with its parents (activeInHierarchy); false: its own switch (activeSelf).
  bool inHierarchy = true;
};

// A name many objects share (every floor slab is "Golv"): at least one object carries it, and
// every one of them carries one of `tags`.
struct RepeatedName {
  std::string name;
  std::vector<std::string> tags;
};

// A template copied at run time; `tag`, when not empty, is the tag its root must carry.
struct RequiredTemplate {
  std::string name;
  std::string tag;
};

struct SceneRequirements {
  std::vector<RequiredObject> objects;
  std::vector<RepeatedName> repeated;
  std::vector<RequiredTemplate> templates;
  // Each carried by at least one scene object at load, inactive ones included.
  std::vector<std::string> tags;
};

// Scene name -> what it must hold.
using RequiredNames = std::map<std::string, SceneRequirements>;

// Reads a required-names file's text; `file` names it in messages. A file that is not JSON or
// that holds anything but the expected entries answers nothing and sets `error` to a diagnostic
// with the file, line and column.
std::optional<RequiredNames> readRequiredNames(std::string_view text, const std::string& file,
                                               SceneDiagnostic& error);
std::optional<RequiredNames> readRequiredNamesFile(const std::filesystem::path& file,
                                                   SceneDiagnostic& error);

// Where the validator looks for the required names of a scene file: the "house" folder beside
// the scene's folder (assets/scenes/Scene.json -> assets/house/required_names.json).
std::filesystem::path requiredNamesFileFor(const std::filesystem::path& sceneFile);

// Checks a loaded scene against its requirements; each problem is `FILE: required name "X":
// ...`. `sceneRoot` is the object the scene's roots hang under (the validator's inactive
// holder, which does not count as a parent and is left out of paths), or null when the scene's
// roots are the world's roots.
std::vector<SceneDiagnostic> checkRequiredNames(const World& world,
                                                const SceneRequirements& required,
                                                const std::string& file,
                                                const Object* sceneRoot = nullptr);

}  // namespace morva
