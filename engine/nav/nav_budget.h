#pragma once
// How much ground one navmesh may cover. A size typed with three zeros too many would otherwise
// start a build that never ends; the scene is refused instead, at load and when validated.

#include <string>

#include "engine/nav/nav_config.h"
#include "engine/nav/nav_geometry.h"

namespace morva {

class World;

/// Most cells (cellSize × cellSize columns) the ground of a navmesh may span. The house, some
/// 60 m across at 0.25 m cells, needs about 60,000; this leaves room for grounds half a
/// kilometre across at that cell size.
inline constexpr double kMaxNavCells = 2048.0 * 2048.0;
/// Most tiles one navmesh is cut into: the cell budget at the default 32-cell tiles. Smaller
/// tiles over wide ground would otherwise overrun the tile indices the mesh can address.
inline constexpr double kMaxNavTiles = 64.0 * 64.0;

// Empty when the geometry's ground fits the budget, else what is wrong.
std::string navBudgetProblem(const NavGeometry& geometry, const NavConfig& config);
// The same for the boxes of every enabled NavMeshSource in the world, active or not, as the
// validator loads a scene under an inactive holder.
std::string navBudgetProblem(const World& world, const NavConfig& config);

}  // namespace morva
