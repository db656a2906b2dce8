#include "engine/nav/nav_budget.h"

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/nav/nav_components.h"

namespace morva {

std::string navBudgetProblem(const NavGeometry& geometry, const NavConfig& config) {
  if (geometry.empty()) return "";
  Vec3 span = geometry.boundsMax() - geometry.boundsMin();
  double across = std::ceil(static_cast<double>(span.x) / config.cellSize);
  double deep = std::ceil(static_cast<double>(span.z) / config.cellSize);
  double cells = across * deep;
  if (cells <= kMaxNavCells && std::isfinite(cells)) return "";
  char text[200];
  std::snprintf(text, sizeof text,
                "the navmesh sources span %.0f m × %.0f m, %.3g cells of %.2f m; at most %.0f "
                "cells",
                span.x, span.z, cells, config.cellSize, kMaxNavCells);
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
