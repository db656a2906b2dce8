#include "engine/nav/nav_budget.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "nav_fixture.h"

namespace morva {
namespace {

using navtest::NavBox;

// A flat floor `across` metres square; at 0.25 m cells 512 m is exactly the budget's edge.
NavBox floorOf(float across) {
  return {"Floor", {0, 0, 0}, {across, 0.2f, across}};
}

TEST(NavBudget, GroundUpToTheBudgetIsBuiltAndBeyondItRefused) {
  NavConfig config;
  ASSERT_FLOAT_EQ(config.cellSize, 0.25f);
  struct Case {
    float across;
    bool fits;
  } cases[] = {{60, true}, {512, true}, {512.5f, false}, {9000, false}, {1e9f, false}};
  for (const auto& c : cases)
    EXPECT_EQ(navBudgetProblem(navtest::toGeometry({floorOf(c.across)}), config).empty(), c.fits)
        << c.across << " m";
  EXPECT_EQ(navBudgetProblem(navtest::toGeometry({floorOf(600)}), config),
            "the navmesh sources span 600 m × 600 m, 5.76e+06 cells of 0.25 m in 5625 tiles; "
            "at most 4194304 cells in 4096 tiles");
}

// A source flat on one axis still covers a row of cells: counting it as zero cells let a
// 10,000 km strip through to a build that never ends.
TEST(NavBudget, ASourceWithNoDepthOrWidthStillCountsOneRowOfCells) {
  NavConfig config;
  for (Vec3 size : {Vec3(1e7f, 0.2f, 0), Vec3(0, 0.2f, 1e7f), Vec3(0, 0.2f, 0)}) {
    NavGeometry g;
    g.addBox(Mat4(1), Vec3(0), size, true);
    EXPECT_EQ(navBudgetProblem(g, config).empty(), size.x == 0 && size.z == 0)
        << size.x << " × " << size.z;
  }
}

// Small tiles over ground that fits the cell budget would still cut it into more tiles than
// the mesh can address.
TEST(NavBudget, GroundCutIntoTooManyTilesIsRefused) {
  NavConfig config;
  config.tileSize = 8;
  EXPECT_TRUE(navBudgetProblem(navtest::toGeometry({floorOf(128)}), config).empty());
  EXPECT_FALSE(navBudgetProblem(navtest::toGeometry({floorOf(129)}), config).empty());
}

TEST(NavBudget, AWorldWithAHugeSourceBuildsNoMeshAndSaysWhy) {
  World world;
  Navigation navigation;
  navtest::addToWorld(world, {floorOf(9000)});
  EXPECT_FALSE(navigation.build(world));
  EXPECT_FALSE(navigation.isBuilt());
  EXPECT_TRUE(world.log().contains("navigation: the navmesh sources span 9000 m × 9000 m"));
}

TEST(NavBudget, TheValidatorsCheckCountsInactiveSources) {
  World world;
  navtest::addToWorld(world, {floorOf(9000)});
  world.find("Floor")->setActive(false);
  EXPECT_FALSE(navBudgetProblem(world, NavConfig{}).empty());
}

}  // namespace
}  // namespace morva
