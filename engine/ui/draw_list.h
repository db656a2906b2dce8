#pragma once
// What the renderer draws for the UI: screen quads in pixels, back to front.
// Building it never touches a graphics library, so headless runs and tests produce the same
// list a window would draw.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace morva {

class World;

struct UiQuad {
  Vec2 min, max;        ///< pixels, origin lower-left
  Color color;          ///< alpha already includes cross-fades
  std::string texture;  ///< sprite name, empty = plain colour
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  bool glyph = false;  ///< texture is the font atlas (8-bit alpha); `texture` is then empty
};

struct UiDrawList {
  std::vector<UiQuad> quads;
  const unsigned char* fontAtlas = nullptr;  ///< 8-bit alpha, rows from the top
  int fontAtlasWidth = 0, fontAtlasHeight = 0;
};

// Draw order is hierarchy order (parents before children, siblings in order); canvases by
// their sortOrder. Fill amount clips the quad and its uv; invisible quads are left out.
UiDrawList buildUiDrawList(World& world, Vec2 screenSize);

}  // namespace morva
