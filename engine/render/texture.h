#pragma once
// Procedural textures: every surface pattern and UI sprite is generated from a named recipe,
// so a scene names "floorWood" or "buttonPlate" and the pixels are made at load time.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace morva {

// Scene fields that name a texture (materials' main textures, UI images' sprites).
struct TextureTag {
  static constexpr const char* category = "texture";
};
using TextureAsset = Asset<TextureTag>;

// RGBA, 8 bits a channel, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  Vec4 at(int x, int y) const;
  void set(int x, int y, const Vec4& c);
};

enum class TexturePattern {
  Solid,
  Wood,
  Plaster,
  Wallpaper,
  Concrete,
  Brick,
  Metal,
  Fabric,
  Noise,
  Text,            // `text` in the DejaVu font over `color2`; `smear` drags it into streaks
  MenuBackground,  // the house at night under a fogged sky
  Panel,           // a UI plate: rounded corners, a `color2` rim, worn `color` face
  Disc,            // a round UI spot; `scale` is the share of the radius left hollow (a ring)
};

struct TextureRecipe {
  std::string name;
  TexturePattern pattern = TexturePattern::Noise;
  Color color{0.6f, 0.6f, 0.6f, 1};   ///< main colour of the pattern
  Color color2{0.3f, 0.3f, 0.3f, 1};  ///< second colour: grain, mortar, print, background
  int width = 256;                    ///< pixels [Limit: 1..2048]
  int height = 256;                   ///< pixels [Limit: 1..2048]
  uint32_t seed = 1;
  float scale = 1;   ///< pattern repeats across the texture (planks, bricks, stripes)
  float grime = 0;   ///< 0..1 dark blotches and stains over the pattern
  std::string text;  ///< Text pattern only
  float smear = 0;   ///< Text pattern: 0 clean .. 1 heavily smeared and dripping
};

const char* texturePatternName(TexturePattern p);
std::optional<TexturePattern> texturePatternFromName(const std::string& name);

// Always the same pixels for the same recipe. Tileable patterns wrap at their edges.
Bitmap generateTexture(const TextureRecipe& recipe);

// Named recipes: the built-in "white" (what an unknown name is drawn with) and any loaded
// from recipe files; the game's surfaces and UI sprites are all recipe files.
class TextureLibrary {
 public:
  TextureLibrary();

  // Reads every *.json file of `folder`: {"textures": [{"name": ..., "pattern": ..., ...}]}.
  // Answers false and appends "file: where: what" lines to `errors` for each bad entry; good
  // entries of the same file are still added.
  bool loadFolder(const std::filesystem::path& folder, std::vector<std::string>& errors);
  bool loadText(const std::string& json, const std::string& fileLabel,
                std::vector<std::string>& errors);

  void add(TextureRecipe recipe);
  bool has(const std::string& name) const { return recipes_.count(name) != 0; }
  const TextureRecipe* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, TextureRecipe> recipes_;
};

// Writes an 8-bit RGBA PNG; answers false when the file cannot be written.
bool writePng(const std::string& path, const Bitmap& image);

}  // namespace morva
