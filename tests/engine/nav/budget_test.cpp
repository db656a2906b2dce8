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
            "the navmesh sources span 600 m × 600 m, 5.76e+06 cells of 0.25 m; at most 4194304 "
            "cells");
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
