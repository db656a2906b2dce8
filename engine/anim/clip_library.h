#pragma once
// Every animation clip of the game by name (sound clips have a library of their own). Filled from
// JSON clip files (one file may hold many clips) or from code, and reached as a world service, so
// an Animation can turn the clip names of its scene fields into clips.
//
// File format:
//   {"clips": [{"name": "InnerdoorOpen", "length": 1.0, "wrap": "once",
//               "curves": [{"path": "Hinge", "property": "localRotation",
//                           "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}],
//               "events": [{"time": 0.5, "operation": "step"}]}]}
// "wrap" is "once" (default), "loop", "clamp" or "pingpong"; "path" is relative to the
// animated object ("" or absent: the object itself); "property" is "localPosition",
// "localRotation" (Euler degrees) or "localScale"; a key is [time, x, y, z]; "length"
// defaults to the time of the last key.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"

namespace morva {

struct ClipLoadReport {
  size_t clipsLoaded = 0;
  // Each names the file and the place in it ("doors.json: clips[2].keys[0]: ...").
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

class AnimationClipLibrary {
 public:
  // Adds or replaces the clip of that name.
  void add(std::shared_ptr<const AnimationClip> clip);
  void add(AnimationClip clip) { add(std::make_shared<const AnimationClip>(std::move(clip))); }
  // Null when no clip has that name.
  std::shared_ptr<const AnimationClip> find(const std::string& name) const;
  bool has(const std::string& name) const { return clips_.count(name) != 0; }
  size_t size() const { return clips_.size(); }
  std::vector<std::string> names() const;

  // A file is taken whole or not at all: on any error none of its clips are added. Loading
  // the same file again replaces its clips; a name that another file already defines is an
  // error.
  ClipLoadReport loadFile(const std::string& path);
  // `source` names the content in messages (usually its file path).
  ClipLoadReport loadText(const std::string& content, const std::string& source);
  // Every *.json file directly inside `directory`, in name order.
  ClipLoadReport loadDirectory(const std::string& directory);

 private:
  // A clip may come from one file only; reloading that file replaces it.
  void checkNames(const std::vector<AnimationClip>& parsed, const std::string& source) const;

  struct Entry {
    std::shared_ptr<const AnimationClip> clip;
    std::string source;  // empty for clips made in code
  };
  std::map<std::string, Entry> clips_;
};

}  // namespace morva
