#pragma once
// Scene files: JSON descriptions of object trees, their components and field values, plus
// templates that instantiate copies. One loader serves the game (loading a scene by name) and
// the validator (loading without running, to report every problem at once).
//
// References in a file name an object by its path from the scene root ("UI/Menu/PlayButton")
// or inside a template ("@TempNavObjects/Marker"); a component reference names the object, and
// the field's type says which component on it is meant.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace morva {

class World;
class Object;

struct SceneDiagnostic {
  std::string file;
  std::string where;  // object path; empty for errors placed by line and column
  std::string message;
  size_t line = 0;  // from 1 when the error has a place in the text
  size_t column = 0;
  // "FILE: WHERE: message", or "FILE:LINE:COLUMN: message".
  std::string text() const;
};

// What a scene file may hold. They keep a wrong number from hanging a load or running a
// recursive walk out of stack; the real scenes stay far inside them.
/// Half the edge of the box every position, scale and vector field must stay in, in metres.
/// The house is about 60 m across.
inline constexpr float kWorldHalfExtent = 10000.0f;
/// Deepest chain of children below a root or a template.
inline constexpr int kMaxChildDepth = 256;
/// Most objects one file may make, templates and every object their copies paste included; the
/// house makes a few thousand. Copies of copies would otherwise grow a small file exponentially.
inline constexpr size_t kMaxSceneObjects = 100000;
/// Longest object name, in bytes; a name is never empty.
inline constexpr size_t kMaxObjectNameLength = 128;

// Which asset names exist, per category ("clip", "sprite", ...). A category nobody registered
// is not checked.
class AssetCatalog {
 public:
  using Checker = std::function<bool(const std::string& name)>;
  void addCategory(const std::string& category, Checker checker) {
    checkers_[category] = std::move(checker);
  }
  bool knows(const std::string& category) const { return checkers_.count(category) != 0; }
  bool has(const std::string& category, const std::string& name) const;

 private:
  std::map<std::string, Checker> checkers_;
};

struct SceneLoadOptions {
  // Roots of the scene are made children of this object (the validator's inactive holder, so
  // nothing wakes); null loads them as roots.
  Object* parentForRoots = nullptr;
  const AssetCatalog* assets = nullptr;
  // Check that every object name a component looks up at run time exists in the scene.
  bool checkLookups = true;
};

struct SceneLoadResult {
  bool ok = false;  // false only when the file could not be read or parsed at all
  std::string sceneName;
  std::vector<SceneDiagnostic> diagnostics;
};

SceneLoadResult loadSceneText(World& world, const std::string& text, const std::string& fileLabel,
                              const SceneLoadOptions& options = {});
SceneLoadResult loadSceneFile(World& world, const std::filesystem::path& file,
                              const SceneLoadOptions& options = {});

// The loader the game uses: scene NAME comes from `folder`/NAME.json. Problems are written to
// the world's log; a file that cannot be parsed fails the load.
std::function<bool(World&, const std::string&)> sceneLoaderFor(std::filesystem::path folder,
                                                               const AssetCatalog* assets);

// Loads each file into a scratch world without running it and reports every problem.
// `prepare` fills the scratch world's registry (and anything else the components need).
// Answers the diagnostics of all files; an empty list means all of them are sound.
// `check`, when given, adds what other parts find wrong with the loaded scene (unknown clip
// names, say); its object paths are from the scene root.
using SceneCheck = std::function<std::vector<SceneDiagnostic>(World&, const std::string& file)>;
std::vector<SceneDiagnostic> validateSceneFiles(const std::vector<std::filesystem::path>& files,
                                                const std::function<void(World&)>& prepare,
                                                const AssetCatalog* assets,
                                                const SceneCheck& check = {});
// The same for one file's text, `fileLabel` naming it in the diagnostics.
std::vector<SceneDiagnostic> validateSceneText(const std::string& text,
                                               const std::string& fileLabel,
                                               const std::function<void(World&)>& prepare,
                                               const AssetCatalog* assets,
                                               const SceneCheck& check = {});
// The holder the validator loads a scene under, inactive so nothing wakes; object paths in
// the diagnostics leave it out.
inline constexpr const char* kValidationHolder = "(validation)";

}  // namespace morva
