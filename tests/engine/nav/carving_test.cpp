/*
 * Cuts holes in the test house's navmesh with obstacles and checks that routes and point queries
 * see them. The fixture builds the mesh first; a test then places or changes an obstacle, applies
 * the change through updateCarving() or world.frame(), and asks findPath or samplePosition for the
 * outcome. Queries made before that step would still see the old mesh. Two kinds of probe are
 * used: whether rooms stay joined through a doorway, and whether a given spot still has mesh near
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/navigation.h"
#include "tests/engine/nav/nav_fixture.h"

namespace morva {
namespace {

using navtest::TestBlock;

class Carving : public ::testing::Test {
 protected:
  // The mesh is built before any obstacle exists, so each test starts with its doorways open.
  // Navigation is added as a system as well as provided, which is what lets world.frame() drive
  // carving and agents.
  void SetUp() override {
    world.log().setSink([](Log::Level, const std::string&) {});
    world.addSystem(&nav);
    world.provide<Navigation>(&nav);
    navtest::addToWorld(world, TestBlock::boxes());
    ASSERT_TRUE(nav.build(world));
  }

  // The leaf of a door standing in the gap between rooms A and B.
  NavMeshObstacle* doorAB(bool carving) {
    Object* o = world.create("Innerdoor");
    // Raised by half the door's height so that the box, centred on the object, stands on the
    // floor. It is thin along x and a door wide along z, because the wall between the two rooms
    // runs along z.
    o->transform().setPosition(TestBlock::doorAB() + Vec3(0, navtest::kDoorHeight / 2, 0));
    auto* obstacle = o->addComponent<NavMeshObstacle>();
    obstacle->size = {0.3f, navtest::kDoorHeight, navtest::kDoorWidth};
    obstacle->setCarving(carving);
    return obstacle;
  }

  // A partial path counts as unreachable: with the door carved the planner can still answer with a
  // route that stops short of the goal.
  bool reachable(const Vec3& from, const Vec3& to) {
    return nav.findPath(from, to).status == NavPathStatus::Complete;
  }

  World world;
  Navigation nav;
};

TEST_F(Carving, DoorCarvingBlocksTheAgentAndSwitchingItOffLetsItThrough) {
  NavMeshObstacle* door = doorAB(false);
  Object* o = world.create("MorvaParent");
  o->transform().setPosition(TestBlock::roomA());
  auto* agent = o->addComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->setDestination(TestBlock::roomB()));
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);

  // No new destination is given after this, so the agent has to notice that its complete path is
  // now cut. 300 frames of 0.02 s give it 6 s to walk up and stop.
  door->setCarving(true);
  for (int i = 0; i < 300; ++i) world.frame(0.02f);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
  EXPECT_LT(agent->transform().position().x, 8.0f) << "held on room A's side of the door";
  EXPECT_EQ(agent->velocity(), Vec3(0));

  // The destination was kept while the way was blocked; the agent must plan again and walk on
  // without being told.
  door->setCarving(false);
  for (int i = 0; i < 300; ++i) world.frame(0.02f);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  EXPECT_LT(glm::distance(agent->transform().position(), TestBlock::roomB()), 0.1f);
}

TEST_F(Carving, ObstacleWithCarvingOffLeavesTheMeshAlone) {
  doorAB(false);
  // The revision stands for changes to the mesh, so an equal number afterwards shows that the pass
  // left it untouched, which a path query alone could not show.
  unsigned before = nav.revision();
  nav.updateCarving();
  EXPECT_EQ(nav.revision(), before);
  EXPECT_TRUE(reachable(TestBlock::roomA(), TestBlock::roomB()));
}

// One way of ending a carve. The world is passed along with the obstacle because destroying an
// object goes through the world; the name becomes the test's suffix.
struct UncarveCase {
  const char* name;
  std::function<void(World&, NavMeshObstacle&)> stop;
};

class CarvingStops : public Carving, public ::testing::WithParamInterface<UncarveCase> {};

TEST_P(CarvingStops, TheGapOpensAgain) {
  NavMeshObstacle* door = doorAB(true);
  nav.updateCarving();
  // Without this check the test would also pass if the door had never carved at all.
  ASSERT_FALSE(reachable(TestBlock::roomA(), TestBlock::roomB()));
  GetParam().stop(world, *door);
  world.frame(0.02f);  // a destroy lands at the end of the frame
  // Run after the frame has ended, so that this pass finds the destroyed obstacle already gone.
  nav.updateCarving();
  EXPECT_TRUE(reachable(TestBlock::roomA(), TestBlock::roomB()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CarvingStops,
    ::testing::Values(
        UncarveCase{"carvingOff", [](World&, NavMeshObstacle& o) { o.setCarving(false); }},
        UncarveCase{"disabled", [](World&, NavMeshObstacle& o) { o.setEnabled(false); }},
        UncarveCase{"objectHidden",
                    [](World&, NavMeshObstacle& o) { o.object().setActive(false); }},
        UncarveCase{"destroyed", [](World& w, NavMeshObstacle& o) { w.destroy(&o.object()); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(Carving, MovedObstacleCarvesWhereItNowStands) {
  NavMeshObstacle* door = doorAB(true);
  nav.updateCarving();
  ASSERT_FALSE(reachable(TestBlock::roomA(), TestBlock::roomB()));
  door->transform().setPosition(TestBlock::doorBC() + Vec3(0, navtest::kDoorHeight / 2, 0));
  nav.updateCarving();
  // Both halves matter: the old hole must be filled, and a new one cut at the second door.
  EXPECT_TRUE(reachable(TestBlock::roomA(), TestBlock::roomB()));
  EXPECT_FALSE(reachable(TestBlock::roomB(), TestBlock::roomC()));
}

// The footprint turns with the object's yaw: a 4 m long, thin obstacle in room B along z, then
// along x.
TEST_F(Carving, FootprintFollowsTheObjectsYaw) {
  Object* o = world.create("Plank");
  const Vec3 at = TestBlock::roomB();
  o->transform().setPosition(at + Vec3(0, 0.5f, 0));
  auto* plank = o->addComponent<NavMeshObstacle>();
  plank->size = {0.2f, 1, 4};
  plank->setCarving(true);
  nav.updateCarving();
  NavHit hit;
  // Both probes lie 1.5 m from the middle. The plank reaches 2 m along its length but 0.1 m
  // across, so one probe is inside the footprint and the other is clear of it; a quarter turn
  // swaps them.
  const Vec3 alongZ = at + Vec3(0, 0, 1.5f), alongX = at + Vec3(1.5f, 0, 0);
  EXPECT_FALSE(nav.samplePosition(alongZ, 0.2f, hit));
  EXPECT_TRUE(nav.samplePosition(alongX, 0.2f, hit));

  o->transform().setEulerAngles({0, 90, 0});
  nav.updateCarving();
  EXPECT_TRUE(nav.samplePosition(alongZ, 0.2f, hit));
  EXPECT_FALSE(nav.samplePosition(alongX, 0.2f, hit));
}

// The tile cache takes only a few requests at a time; a whole house of doors opening in one
// frame must still all carve.
TEST_F(Carving, ManyObstaclesSwitchedOnTogetherAllCarve) {
  std::vector<NavMeshObstacle*> posts;
  for (int i = 0; i < 100; ++i) {
    Object* o = world.create("Post");
    // Ten posts to a row, 0.2 m apart in x, and ten rows 1 m apart in z. Post 57, for example,
    // stands at x = 1 + 0.2 × 7 = 2.4 and z = 3 + 5 = 8.
    o->transform().setPosition({1.0f + 0.2f * (i % 10), 0.5f, 3.0f + 1.0f * (i / 10)});
    auto* post = o->addComponent<NavMeshObstacle>();
    post->size = {0.1f, 1, 0.1f};
    post->setCarving(true);
    posts.push_back(post);
  }
  // A single call has to work through all hundred requests, since no frame follows to finish the
  // rest.
  nav.updateCarving();
  NavHit hit;
  // x = 2.0 is the sixth post of a row, so a row whose requests were dropped would show up as mesh
  // here.
  for (int row = 0; row < 10; ++row)
    EXPECT_FALSE(nav.samplePosition({2.0f, 0, 3.0f + row}, 0.3f, hit)) << "row " << row;
}

TEST(CarvingLimit, ObstaclesBeyondTheLimitAreReportedByNameAndTheRestStillCarve) {
  World world;
  std::vector<std::string> errors;
  world.log().setSink([&](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) errors.push_back(line);
  });
  Navigation nav;
  NavConfig config;
  config.maxObstacles = 2;
  // The limit has to be in place before the build; this is why the test sets up its own world
  // instead of using the fixture.
  ASSERT_TRUE(nav.setConfig(config));
  world.addSystem(&nav);
  world.provide<Navigation>(&nav);
  navtest::addToWorld(world, TestBlock::boxes());
  ASSERT_TRUE(nav.build(world));
  const Vec3 inRoom[3] = {TestBlock::roomA(), TestBlock::roomB(), TestBlock::roomC()};
  for (int i = 0; i < 3; ++i) {
    Object* o = world.create("Crate" + std::to_string(i));
    o->transform().setPosition(inRoom[i] + Vec3(0, 0.5f, 0));
    auto* crate = o->addComponent<NavMeshObstacle>();
    crate->size = {1, 1, 1};
    crate->setCarving(true);
  }
  // Several frames, yet one error is expected: the crate over the limit must not be reported again
  // on every pass.
  for (int i = 0; i < 3; ++i) world.frame(0.02f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Crate2"), std::string::npos) << errors[0];
  NavHit hit;
  EXPECT_FALSE(nav.samplePosition(inRoom[0], 0.2f, hit));
  EXPECT_FALSE(nav.samplePosition(inRoom[1], 0.2f, hit));
  EXPECT_TRUE(nav.samplePosition(inRoom[2], 0.2f, hit));
}

// A door swinging open over where she stands pushes her out of the hole, and she can be sent
// on at once, before the next navigation phase.
TEST_F(Carving, AgentUnderANewHoleIsPutBesideItAndCanBeSentOn) {
  Object* o = world.create("MorvaParent");
  o->transform().setPosition(TestBlock::roomB());
  auto* agent = o->addComponent<NavMeshAgent>();
  Object* leaf = world.create("Innerdoor");
  leaf->transform().setPosition(TestBlock::roomB() + Vec3(0, 1.6f, 0));
  auto* obstacle = leaf->addComponent<NavMeshObstacle>();
  obstacle->size = {1, 3.2f, 1};
  obstacle->setCarving(true);
  nav.updateCarving();
  ASSERT_TRUE(agent->setDestination(TestBlock::roomC()));
  EXPECT_TRUE(agent->isOnNavMesh());
  Vec3 at = agent->transform().position();
  float outside = 0.5f + 0.5f - 0.1f;  // half the leaf plus the radius, less a voxel or so
  // The hole is square, so being past its edge on either axis is enough, hence the larger of the
  // two offsets. The bound is 0.5 + 0.5 - 0.1 = 0.9 m.
  EXPECT_GT(std::max(std::abs(at.x - TestBlock::roomB().x), std::abs(at.z - TestBlock::roomB().z)),
            outside);
  // She is put near the hole's edge, not moved to some distant part of the mesh.
  EXPECT_LT(glm::distance(at, TestBlock::roomB()), 2.0f);
}

TEST_F(Carving, ARebuildKeepsTheDoorsThatStandOpen) {
  doorAB(true);
  nav.updateCarving();
  // No updateCarving() follows, so the build itself must cut the hole again in the new mesh.
  ASSERT_TRUE(nav.build(world));
  EXPECT_FALSE(reachable(TestBlock::roomA(), TestBlock::roomB()));
}

}  // namespace
}  // namespace morva
