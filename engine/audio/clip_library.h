#pragma once
// The game's sound clips, each synthesized from a recipe (a small JSON file under
// assets/sounds/). Recipes are read and checked up front, so a clip's length is known at once;
// the samples are made the first time a device needs them and kept.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace morva {

struct ClipRecipe;  // see synth.h

class ClipLibrary {
 public:
  ClipLibrary();
  ~ClipLibrary();
  ClipLibrary(ClipLibrary&&) noexcept;
  ClipLibrary& operator=(ClipLibrary&&) noexcept;

  // Every *.json recipe file in `directory`. Bad files are skipped and listed in errors().
  static ClipLibrary loadDirectory(const std::string& directory);
  // The game's own recipes (assets/sounds of this checkout, or $MORVA_SOURCE_DIR/assets/sounds).
  static ClipLibrary loadGameClips();
  static std::string gameClipsDirectory();

  // Reads one recipe file (one clip, or {"clips": {...}} for a family of clips). Answers false
  // and adds a message naming the file and the place of the fault when it is malformed.
  bool loadFile(const std::string& path);
  // The same from text; `origin` names it in messages.
  bool loadText(const std::string& text, const std::string& origin);

  bool has(const std::string& name) const { return recipes_.count(name) != 0; }
  // Seconds; 0 for an unknown clip.
  float length(const std::string& name) const;
  std::vector<std::string> names() const;
  // Synthesizes on first use; null for an unknown clip.
  const PcmClip* pcm(const std::string& name) const;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::map<std::string, std::shared_ptr<const ClipRecipe>> recipes_;
  mutable std::map<std::string, std::unique_ptr<PcmClip>> synthesized_;
  std::vector<std::string> errors_;
};

}  // namespace morva
