#pragma once
// Axis-aligned screen rectangles in pixels, origin at the lower-left corner of the screen.

#include "engine/core/math.h"

namespace morva {

struct Rect {
  float x = 0;       ///< left edge
  float y = 0;       ///< bottom edge
  float width = 0;   ///< [Limit: >= 0]
  float height = 0;  ///< [Limit: >= 0]

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so a touch on the border of a button still counts.
  bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace morva
