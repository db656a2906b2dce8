#include "engine/nav/nav_budget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/nav/nav_components.h"

namespace morva {

namespace {

// Columns of `step` metres needed to cover `length`; a flat or zero-width source still needs one,
// as the build always rasterises at least one tile on each axis.
double stepsAcross(float length, float step) {
  return std::max(1.0, std::ceil(static_cast<double>(length) / step));
}

}  // namespace

std::string navBudgetProblem(const NavGeometry& geometry, const NavConfig& config) {
  if (geometry.empty()) return "";
  Vec3 span = geometry.boundsMax() - geometry.boundsMin();
  double cells = stepsAcross(span.x, config.cellSize) * stepsAcross(span.z, config.cellSize);
  float tileWorld = static_cast<float>(config.tileSize) * config.cellSize;
  double tiles = stepsAcross(span.x, tileWorld) * stepsAcross(span.z, tileWorld);
  bool fits = std::isfinite(cells) && std::isfinite(tiles);
  if (fits && cells <= kMaxNavCells && tiles <= kMaxNavTiles) return "";
  char text[240];
  std::snprintf(text, sizeof text,
                "the navmesh sources span %.0f m × %.0f m, %.3g cells of %.2f m in %.0f tiles; at "
                "most %.0f cells in %.0f tiles",
                span.x, span.z, cells, config.cellSize, tiles, kMaxNavCells, kMaxNavTiles);
  return text;
}
std::string navBudgetProblem(const World& world, const NavConfig& config) {
  NavGeometry geometry;
  for (Object* o : world.allObjects())
    for (const auto& c : o->components())
      if (auto* source = dynamic_cast<const NavMeshSource*>(c.get()); source && source->enabled())
        source->appendTo(geometry);
  return navBudgetProblem(geometry, config);
}

}  // namespace morva
