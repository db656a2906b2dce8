/*
 * Drives NavMeshAgent components through a small test building, frame by frame, and checks where
 * they go, how fast, and how they stop. The AgentInTestBlock fixture connects a World and a
 * Navigation and builds the mesh from the building's boxes before a test spawns its agent. Tests
 * then set a destination and advance time in frames of 0.02 s, reading position, velocity and
 * remaining distance between frames. The last tests leave that fixture aside to cover a world with
 * no Navigation and an agent that exists before its mesh does.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/nav/navigation.h"
#include "tests/engine/nav/nav_fixture.h"

namespace morva {
namespace {

using navtest::TestBlock;

class AgentInTestBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty sink keeps log output out of the test results.
    world.log().setSink([](Log::Level, const std::string&) {});
    // Navigation is registered in two ways: as a system of the world, and as the service provided
    // under its type. AgentWithoutNavigation shows what an agent does when neither has happened.
    world.addSystem(&nav);
    world.provide<Navigation>(&nav);
    // The boxes must be in the world before the build, which makes the mesh from them. If the
    // build fails, the fatal assertion in SetUp keeps the test body from running.
    navtest::addToWorld(world, TestBlock::boxes());
    ASSERT_TRUE(nav.build(world));
  }

  NavMeshAgent* spawn(const Vec3& at, const char* name = "Morva") {
    Object* o = world.create(name);
    // The position is set before the component is added, so the agent finds its place on the mesh
    // at once, and tests may ask isOnNavMesh() or set a destination without running a frame first.
    o->transform().setPosition(at);
    return o->addComponent<NavMeshAgent>();
  }

  // Frames of 0.02 s until `done` or `seconds` have passed; answers whether `done` came true.
  bool runUntil(float seconds, const std::function<bool()>& done) {
    // The time is counted here and not read from the world, so the loop also ends when the world's
    // time scale is 0. `done` is asked once after each frame, which lets callers gather extremes
    // such as the lowest height inside it.
    for (float t = 0; t < seconds; t += 0.02f) {
      world.frame(0.02f);
      if (done()) return true;
    }
    return false;
  }
  void run(float seconds) {
    runUntil(seconds, [] { return false; });
  }
  // Compares with exact zero on purpose: an agent that still creeps along does not count as
  // standing.
  static bool standing(const NavMeshAgent& a) { return a.velocity() == Vec3(0); }

  World world;
  Navigation nav;
};

TEST_F(AgentInTestBlock, WalksUpstairsAndStopsWithinItsStoppingDistance) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  agent->speed = 3.5f;
  agent->stoppingDistance = 2.0f;
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->setDestination(TestBlock::upstairs()));
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  EXPECT_GT(agent->remainingDistance(), 20.0f);

  float highest = 0;
  // Both conditions are needed: the agent comes within the distance while it may still be moving,
  // and it also stands at times that have nothing to do with arrival.
  bool arrived = runUntil(60, [&] {
    highest = std::max(highest, agent->transform().position().y);
    return agent->remainingDistance() <= agent->stoppingDistance && standing(*agent);
  });
  ASSERT_TRUE(arrived);
  Vec3 at = agent->transform().position();
  EXPECT_NEAR(at.y, navtest::kStorey, 0.15f);
  // Measured in a straight line to the goal, apart from the agent's own figure. With a stopping
  // distance of 2 the result must lie between 1.7 and 2.05.
  float left = glm::distance(at, TestBlock::upstairs());
  EXPECT_LE(left, agent->stoppingDistance + 0.05f);
  EXPECT_GT(left, agent->stoppingDistance - 0.3f) << "brakes to stop at the distance, not on top";

  // And it stays put.
  run(1);
  EXPECT_TRUE(standing(*agent));
  EXPECT_LT(glm::distance(agent->transform().position(), at), 1e-4f);
}

// At 4 m/s² a frame may add at most 4 * 0.02 = 0.08 m/s, so the speed of 2 m/s is reached after 25
// frames, well within the 100 that run. Only horizontal speed is measured, and only its rise is
// limited here, not its fall.
TEST_F(AgentInTestBlock, KeepsToItsSpeedAndAccelerationAndFacesWhereItGoes) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  agent->speed = 2.0f;
  agent->acceleration = 4.0f;
  ASSERT_TRUE(agent->setDestination(TestBlock::roomC()));
  float previous = 0;
  for (int i = 0; i < 100; ++i) {
    world.frame(0.02f);
    Vec3 v = agent->velocity();
    float planar = glm::length(Vec3(v.x, 0, v.z));
    EXPECT_LE(planar, 2.0f + 1e-4f);
    EXPECT_LE(planar - previous, 4.0f * 0.02f + 1e-4f);
    previous = planar;
  }
  EXPECT_NEAR(previous, 2.0f, 1e-3f);
  Vec3 heading = agent->transform().forward();
  Vec3 v = agent->velocity();
  // A dot product of 0.95 lets the facing differ from the direction of travel by about 18 degrees.
  EXPECT_GT(
      glm::dot(glm::normalize(Vec3(heading.x, 0, heading.z)), glm::normalize(Vec3(v.x, 0, v.z))),
      0.95f);
}

struct HaltCase {
  const char* name;
  // Applied to an agent already walking at full speed, so that there is something to brake.
  std::function<void(NavMeshAgent&)> halt;
};

class AgentHalts : public AgentInTestBlock, public ::testing::WithParamInterface<HaltCase> {};

// Game code stops an agent by speed 0 or isStopped; both brake at the agent's acceleration
// and leave the velocity exactly zero, which is what the enemy and the rats test for.
TEST_P(AgentHalts, BrakesToExactlyZeroVelocityAndKeepsThePath) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  agent->speed = 3.0f;
  agent->acceleration = 8.0f;
  ASSERT_TRUE(agent->setDestination(TestBlock::roomC()));
  run(1);
  ASSERT_FALSE(standing(*agent));
  GetParam().halt(*agent);
  EXPECT_TRUE(runUntil(0.5f, [&] { return standing(*agent); }));
  Vec3 at = agent->transform().position();
  run(1);
  EXPECT_TRUE(standing(*agent));
  EXPECT_EQ(agent->transform().position(), at);
  EXPECT_TRUE(agent->hasPath());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AgentHalts,
    ::testing::Values(HaltCase{"speedZero", [](NavMeshAgent& a) { a.speed = 0; }},
                      HaltCase{"isStopped", [](NavMeshAgent& a) { a.isStopped = true; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(AgentInTestBlock, WithoutAutoBrakingStopsDeadAtTheStoppingPoint) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  agent->autoBraking = false;
  agent->stoppingDistance = 0.5f;
  ASSERT_TRUE(agent->setDestination(TestBlock::roomB()));
  // Standing is the only condition here, so the agent has to be moving from its first frame;
  // otherwise the wait would end at the start and the distance check would fail.
  ASSERT_TRUE(runUntil(10, [&] { return standing(*agent); }));
  EXPECT_NEAR(glm::distance(agent->transform().position(), TestBlock::roomB()), 0.5f, 0.05f);
}

// At arrival: moving on every frame before it; without braking, standing from the frame it
// reaches its stopping distance; with braking, standing within a few frames of it; and from
// then on standing still.
TEST_F(AgentInTestBlock, VelocityAtArrival) {
  struct Case {
    bool braking;
    int framesToStand;  // after the first frame within the stopping distance
  };
  for (Case c : {Case{false, 0}, Case{true, 8}}) {
    SCOPED_TRACE(c.braking ? "auto braking" : "no braking");
    // Each case has its own World and Navigation, so the second does not start where the first one
    // stopped.
    World w;
    w.log().setSink([](Log::Level, const std::string&) {});
    Navigation n;
    w.addSystem(&n);
    w.provide<Navigation>(&n);
    navtest::addToWorld(w, TestBlock::boxes());
    ASSERT_TRUE(n.build(w));
    Object* o = w.create("Morva");
    o->transform().setPosition(TestBlock::roomA());
    auto* agent = o->addComponent<NavMeshAgent>();
    agent->speed = 3;
    agent->acceleration = 8;
    agent->autoBraking = c.braking;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->setDestination(TestBlock::roomB()));
    int reached = -1, stood = -1;
    for (int frame = 0; frame < 1000 && stood < 0; ++frame) {
      w.frame(0.02f);
      float left = glm::distance(o->transform().position(), TestBlock::roomB());
      bool still = agent->velocity() == Vec3(0);
      // Records only the first frame within the distance; the extra 0.01 m absorbs rounding in the
      // position.
      if (reached < 0 && left <= agent->stoppingDistance + 0.01f) reached = frame;
      if (reached >= 0 && still) stood = frame;
      // Frame 0 is exempt, so the agent may take one frame to get going. From then on, standing
      // before arrival is an error.
      if (reached < 0 && frame > 0) {
        EXPECT_FALSE(still) << "stood " << left << " m short";
      }
    }
    ASSERT_GE(reached, 0);
    ASSERT_GE(stood, 0);
    // Without braking the agent must stand in the very frame it arrives; with braking it has 8
    // frames, or 0.16 s, to lose the rest of its speed.
    EXPECT_LE(stood - reached, c.framesToStand);
    // Another 25 frames, half a second, catch an agent that starts moving again after it has
    // stopped.
    for (int i = 0; i < 25; ++i) {
      w.frame(0.02f);
      EXPECT_EQ(agent->velocity(), Vec3(0));
    }
  }
}

// Hiding takes the agent off the mesh and clears its velocity at once. On showing it again, it is
// placed on the mesh at its new position, before any frame has run, so it neither walks from the
// old place nor floats 0.3 m above the floor. The path is gone and a new destination must be set.
TEST_F(AgentInTestBlock, WarpsWhenMovedWhileHiddenAndFollowsTheMeshAfterwards) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  ASSERT_TRUE(agent->setDestination(TestBlock::roomB()));
  run(0.5f);
  Object& body = agent->object();
  body.setActive(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(agent->velocity(), Vec3(0));
  body.transform().setPosition(TestBlock::upstairs() + Vec3(0, 0.3f, 0));
  run(0.2f);
  body.setActive(true);

  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath()) << "a hidden agent forgets its path";
  EXPECT_NEAR(agent->transform().position().y, navtest::kStorey, 0.15f) << "snapped to the floor";
  ASSERT_TRUE(agent->setDestination(TestBlock::roomA()));
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  ASSERT_TRUE(runUntil(60, [&] { return agent->remainingDistance() < 0.05f && standing(*agent); }));
  EXPECT_LT(glm::distance(agent->transform().position(), TestBlock::roomA()), 0.1f);
}

// Unlike hiding, a move from outside during a walk keeps the destination. The next frame takes
// over the new position, and the agent goes on to room C from there. The tolerance of 0.2 m leaves
// room for the step made in that frame.
TEST_F(AgentInTestBlock, MovedByOthersWhileWalkingWarpsAndKeepsItsDestination) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  ASSERT_TRUE(agent->setDestination(TestBlock::roomC()));
  run(0.5f);
  agent->transform().setPosition(TestBlock::roomB());
  world.frame(0.02f);
  EXPECT_LT(glm::distance(agent->transform().position(), TestBlock::roomB()), 0.2f);
  EXPECT_TRUE(agent->hasPath());
  ASSERT_TRUE(runUntil(20, [&] { return agent->remainingDistance() < 0.05f && standing(*agent); }));
  EXPECT_LT(glm::distance(agent->transform().position(), TestBlock::roomC()), 0.1f);
}

TEST_F(AgentInTestBlock, WarpMovesAtOnceAndRefusesPlacesOffTheMesh) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  EXPECT_TRUE(agent->warp(TestBlock::roomC()));
  EXPECT_LT(glm::distance(agent->transform().position(), TestBlock::roomC()), 0.1f);
  // A failed warp is not without effect: the agent is off the mesh afterwards and refuses
  // destinations, even ones that are on it.
  EXPECT_FALSE(agent->warp({100, 0, 100}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->setDestination(TestBlock::roomA()));
}

// A refused destination also drops the earlier path, so the agent does not go on towards room B.
TEST_F(AgentInTestBlock, DestinationFarFromAnyFloorIsRefused) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  ASSERT_TRUE(agent->setDestination(TestBlock::roomB()));
  EXPECT_FALSE(agent->setDestination({4, 0, -30}));
  EXPECT_FALSE(agent->hasPath());
  run(1);
  EXPECT_TRUE(standing(*agent));
}

// The position is compared exactly: an agent with no mesh near it is neither snapped to one nor
// moved by the frames.
TEST_F(AgentInTestBlock, AgentOffTheMeshStaysPutAndSaysSo) {
  NavMeshAgent* agent = spawn({4, 0, -30});
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->setDestination(TestBlock::roomB()));
  run(0.5f);
  EXPECT_EQ(agent->transform().position(), Vec3(4, 0, -30));
}

// A body whose origin sits at its middle rides that far above the mesh, and the offset is not
// mistaken for someone moving it.
TEST_F(AgentInTestBlock, BaseOffsetKeepsTheBodyAboveTheFloorWhileItWalks) {
  NavMeshAgent* agent = spawn(TestBlock::roomA() + Vec3(0, 1.38f, 0));
  // The offset is set after the agent was placed, so the warp is needed to place it again. warp()
  // takes the point on the mesh and adds the offset itself, which is why it gets room A without
  // the 1.38.
  agent->baseOffset = 1.38f;
  ASSERT_TRUE(agent->warp(TestBlock::roomA()));
  EXPECT_NEAR(agent->transform().position().y, 1.38f, 0.1f);
  ASSERT_TRUE(agent->setDestination(TestBlock::upstairs()));
  float lowest = 100;
  ASSERT_TRUE(runUntil(60, [&] {
    // Taken on each frame of the climb, so one frame in which the body drops to the mesh is enough
    // to fail the 1.2 check.
    lowest = std::min(lowest, agent->transform().position().y);
    return agent->remainingDistance() < 0.05f && standing(*agent);
  }));
  EXPECT_GT(lowest, 1.2f);
  EXPECT_NEAR(agent->transform().position().y, navtest::kStorey + 1.38f, 0.15f);
}

TEST_F(AgentInTestBlock, AgentOnAChildFollowsItsParentsMoves) {
  Object* parent = world.create("MorvaParent");
  Object* body = world.create("Morva", parent);
  body->transform().setPosition(TestBlock::roomA());
  auto* agent = body->addComponent<NavMeshAgent>();
  const Vec3 goal = TestBlock::roomA() + Vec3(1, 0, 0);
  ASSERT_TRUE(agent->setDestination(goal));
  run(0.2f);
  // Carries the body into room B.
  parent->transform().setPosition(TestBlock::roomB() - TestBlock::roomA());
  world.frame(0.02f);
  EXPECT_GT(agent->transform().position().x, TestBlock::doorAB().x + 0.5f);
  EXPECT_TRUE(agent->isOnNavMesh());
  // The goal was given in world coordinates and does not move with the parent, so the agent walks
  // back from room B to room A.
  ASSERT_TRUE(runUntil(10, [&] { return agent->remainingDistance() < 0.05f && standing(*agent); }));
  EXPECT_LT(glm::distance(agent->transform().position(), goal), 0.1f);
}

// Copies take over settings such as the speed, but each has its own place on the mesh and its own
// path: sending one to room B leaves the other standing in room C.
TEST_F(AgentInTestBlock, CopiesOfATemplateAgentWalkOnTheirOwn) {
  registerNavComponents(world.registry());
  Object* rat = world.createTemplate("Rat");
  rat->addComponent<NavMeshAgent>()->speed = 4.5f;
  Object* a = world.instantiate(*rat, TestBlock::roomA(), Quat(1, 0, 0, 0));
  Object* b = world.instantiate(*rat, TestBlock::roomC(), Quat(1, 0, 0, 0));
  auto* agentA = a->getComponent<NavMeshAgent>();
  auto* agentB = b->getComponent<NavMeshAgent>();
  ASSERT_TRUE(agentA && agentB);
  EXPECT_TRUE(agentA->isOnNavMesh());
  EXPECT_TRUE(agentB->isOnNavMesh());
  EXPECT_FLOAT_EQ(agentB->speed, 4.5f);
  ASSERT_TRUE(agentA->setDestination(TestBlock::roomB()));
  run(1);
  EXPECT_FALSE(standing(*agentA));
  EXPECT_TRUE(standing(*agentB));
  EXPECT_LT(glm::distance(b->transform().position(), TestBlock::roomC()), 0.1f);
}

TEST_F(AgentInTestBlock, ZeroTimeScaleFreezesAgents) {
  NavMeshAgent* agent = spawn(TestBlock::roomA());
  ASSERT_TRUE(agent->setDestination(TestBlock::roomB()));
  run(0.2f);
  world.setTimeScale(0);
  Vec3 at = agent->transform().position();
  // The frames still run with 0.02 s each; it is the scale of 0 that has to keep the agent in
  // place, down to the last bit of its position.
  run(1);
  EXPECT_EQ(agent->transform().position(), at);
}

// Both walks build everything anew and run the same 300 frames, 6 s in all. The end positions are
// compared without a tolerance, so any dependence on memory addresses or real time would show up.
TEST_F(AgentInTestBlock, SameRunTwiceEndsInTheSamePlace) {
  auto walk = [] {
    World w;
    Navigation n;
    w.addSystem(&n);
    w.provide<Navigation>(&n);
    navtest::addToWorld(w, TestBlock::boxes());
    n.build(w);
    Object* o = w.create("Rat");
    o->transform().setPosition(TestBlock::roomA());
    auto* a = o->addComponent<NavMeshAgent>();
    a->setDestination(TestBlock::upstairs());
    for (int i = 0; i < 300; ++i) w.frame(0.02f);
    return o->transform().position();
  };
  EXPECT_EQ(walk(), walk());
}

// The destination asked for is remembered even though the request is refused, while the body stays
// at the origin.
TEST(AgentWithoutNavigation, AnswersNoAndDoesNothing) {
  World world;
  Object* o = world.create("Morva");
  auto* agent = o->addComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->setDestination({1, 0, 1}));
  EXPECT_EQ(agent->destination(), Vec3(1, 0, 1));
  EXPECT_FALSE(agent->warp({1, 0, 1}));
  EXPECT_FALSE(agent->isOnNavMesh());
  world.frame(0.02f);
  EXPECT_EQ(o->transform().position(), Vec3(0));
}

TEST(AgentBeforeTheMesh, IsPlacedWhenTheSceneHasLoaded) {
  World world;
  world.log().setSink([](Log::Level, const std::string&) {});
  Navigation nav;
  world.addSystem(&nav);
  world.provide<Navigation>(&nav);
  NavMeshAgent* agent = nullptr;
  // The agent is added while no mesh exists yet. Nothing here calls build(), so loading the scene
  // must itself lead to the build and then place the waiting agent, bringing it down from 0.5 m
  // above the floor.
  world.setSceneLoader([&](World& w, const std::string&) {
    navtest::addToWorld(w, TestBlock::boxes());
    Object* o = w.create("MorvaParent");
    o->transform().setPosition(TestBlock::roomB() + Vec3(0, 0.5f, 0));
    agent = o->addComponent<NavMeshAgent>();
    return true;
  });
  ASSERT_TRUE(world.loadSceneNow("TestBlock"));
  ASSERT_TRUE(nav.isBuilt());
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 0, 0.15f);
  EXPECT_TRUE(agent->setDestination(TestBlock::roomA()));
}

}  // namespace
}  // namespace morva
