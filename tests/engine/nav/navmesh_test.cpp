/*
 * Builds navigation meshes from box geometry and checks point sampling, path finding and the
 * answers to bad or empty input. Cases on the fixture query a mesh built anew from the block's
 * boxes before each test, so nothing carries over between them. The sampling cases are rows of a
 * table run through one parameterised body; the cases that need other geometry build their own
 * mesh. Heights are compared with a tolerance of 0.15, as the mesh only approximates the floor it
 * was built from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nav/navigation.h"
#include "tests/engine/nav/nav_fixture.h"

namespace morva {
namespace {

using navtest::TestBlock;

class TestBlockMesh : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no case queries a mesh that
  // failed to build.
  void SetUp() override { ASSERT_TRUE(nav.build(navtest::toGeometry(TestBlock::boxes()))); }
  Navigation nav;
};

struct SampleCase {
  const char* name;
  Vec3 point;
  float maxDistance;
  bool found;
  // Read only when found is true; the rows that expect a miss carry a 0 that nothing compares.
  float expectY;  // of the point found
};

class SamplePosition : public TestBlockMesh, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePosition, FindsTheNearestFloorWithinTheRadius) {
  const SampleCase& c = GetParam();
  NavHit hit;
  ASSERT_EQ(nav.samplePosition(c.point, c.maxDistance, hit), c.found);
  if (!c.found) return;
  EXPECT_NEAR(hit.position.y, c.expectY, 0.15f);
  EXPECT_LE(hit.distance, c.maxDistance);
  // The distance is the straight line in three dimensions, so height counts towards the radius: a
  // point 0.2 above the floor is already about 0.2 away.
  EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
}

// The lambda at the end turns each row's name into the test's name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    TestBlock, SamplePosition,
    ::testing::Values(
        SampleCase{"groundFloor", TestBlock::roomA() + Vec3(0, 0.2f, 0), 0.5f, true, 0},
        SampleCase{"upperFloor", TestBlock::upstairs() + Vec3(0, 0.2f, 0), 0.5f, true,
                   navtest::kStorey},
        // Half-way up the storey: the ground floor lies 1.9 m below, the upper floor 2.4 above.
        SampleCase{"betweenFloorsTakesTheNearer", TestBlock::roomA() + Vec3(0, 1.9f, 0), 3.0f, true,
                   0},
        SampleCase{"tooHighAboveTheFloor", TestBlock::roomA() + Vec3(0, 1.0f, 0), 0.5f, false, 0},
        // The mesh keeps the agent's radius from walls: a point in the wall between rooms A
        // and B finds the floor half a metre off, not under the wall.
        SampleCase{"againstTheWallIsOutOfReach", {TestBlock::doorAB().x, 0, 3}, 0.3f, false, 0},
        SampleCase{"againstTheWallWithinReach", {TestBlock::doorAB().x, 0, 3}, 1.0f, true, 0},
        SampleCase{"outsideTheBlock", {40, 0, 8}, 5.0f, false, 0},
        SampleCase{"negativeRadius", TestBlock::roomA(), -1.0f, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(TestBlockMesh, PathClimbsTheRampToTheUpperFloor) {
  NavPath path = nav.findPath(TestBlock::roomA(), TestBlock::upstairs());
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  // Two corners could only be one straight segment, so this asks for at least one bend.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.back().y, navtest::kStorey, 0.15f);
  // Through both doors and up the ramp in room C.
  float farthestEast = 0;
  for (const Vec3& c : path.corners) farthestEast = std::max(farthestEast, c.x);
  EXPECT_GT(farthestEast, TestBlock::kRampX0);
  // The bound is twice the eastward distance from room A to the ramp's start, so the bare trip out
  // to the ramp is too short to meet it.
  EXPECT_GT(path.length(), 2 * (TestBlock::kRampX0 - TestBlock::roomA().x));
}

TEST_F(TestBlockMesh, DoorGapsAreOnTheMeshAndWallsAreNot) {
  NavHit hit;
  // With a reach of 0.1 only mesh right at the point counts. The same spot in the wall at z 3 does
  // find floor in the table above, where the reach is 1.0.
  EXPECT_TRUE(nav.samplePosition(TestBlock::doorAB(), 0.1f, hit));
  const float wallX = TestBlock::doorAB().x;
  EXPECT_FALSE(nav.samplePosition({wallX, 0, 3}, 0.1f, hit));
  EXPECT_FALSE(nav.samplePosition({wallX, 0, 13}, 0.1f, hit));
}

TEST_F(TestBlockMesh, UnreachableGoalGivesAPartialPathToTheNearestSpot) {
  // A 1 m platform on the upper floor: too high to step onto, so its top is an island.
  Navigation island;
  auto boxes = TestBlock::boxes();
  Vec3 lo(1, navtest::kStorey, 8.5f), hi(5, navtest::kStorey + 1, 11.5f);
  boxes.push_back(navtest::span("Platform", lo, hi, true));
  ASSERT_TRUE(island.build(navtest::toGeometry(boxes)));
  NavHit onTop;
  // Shows that the platform's top has mesh of its own. Without this a partial path could just mean
  // that the goal was off the mesh.
  ASSERT_TRUE(island.samplePosition({3, hi.y, 10}, 0.3f, onTop));
  NavPath path = island.findPath(TestBlock::roomB(), onTop.position);
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  // The top is 1 m higher than this, far outside the tolerance, so a path that ended on the
  // platform would fail.
  EXPECT_NEAR(path.corners.back().y, navtest::kStorey, 0.15f) << "ends beside the platform";
}

TEST(Navmesh, RefusesABadConfigAndKeepsTheOldOne) {
  Navigation nav;
  Log log;
  // A sink that drops what it gets; the message must still be found through contains().
  log.setSink([](Log::Level, const std::string&) {});
  NavConfig bad;
  bad.cellSize = 0;
  EXPECT_FALSE(nav.setConfig(bad, &log));
  EXPECT_TRUE(log.contains("cellSize"));
  EXPECT_GT(nav.config().cellSize, 0);
}

TEST(Navmesh, NothingToBuildFromLeavesAnEmptyMeshThatAnswersNo) {
  Navigation nav;
  EXPECT_FALSE(nav.build(NavGeometry{}));
  EXPECT_FALSE(nav.isBuilt());
  NavHit hit;
  // The reach of 100 rules out distance as the reason for the miss.
  EXPECT_FALSE(nav.samplePosition({0, 0, 0}, 100, hit));
  EXPECT_EQ(nav.findPath({0, 0, 0}, {1, 0, 1}).status, NavPathStatus::Invalid);
  // Only non-walkable boxes: solid, but no floor.
  NavGeometry walls;
  walls.addBox(Mat4(1), {0, 0, 0}, {10, 1, 10}, false);
  EXPECT_FALSE(nav.build(walls));
}

TEST(Navmesh, SyntheticHouseJoinsAllThreeFloors) {
  Navigation nav;
  ASSERT_TRUE(nav.build(navtest::toGeometry(navtest::SyntheticHouse::boxes())));
  using H = navtest::SyntheticHouse;
  // The goal lies two floors above the start, so a complete path has to use both climbs.
  NavPath path = nav.findPath(H::roomCenter(0, 0, 0), H::roomCenter(4, 3, 2));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  NavHit hit;
  // One complete path crosses just some of the rooms, so the centre of each room is sampled as
  // well.
  for (int f = 0; f < H::kFloors; ++f)
    for (int c = 0; c < H::kCols; ++c)
      for (int r = 0; r < H::kRows; ++r)
        EXPECT_TRUE(nav.samplePosition(H::roomCenter(c, r, f), 0.3f, hit))
            << "room " << c << "," << r << " floor " << f;
}

}  // namespace
}  // namespace morva
