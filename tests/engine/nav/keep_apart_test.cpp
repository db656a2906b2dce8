// Agents that keep apart: walkers with `avoidOthers` on pass each other and share a goal without
// stepping into each other's bodies; with it off they walk through each other; a standing one
// is not shoved aside.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/nav/navigation.h"
#include "tests/engine/nav/nav_fixture.h"

namespace morva {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kContact = 2 * kRadius;

class KeepApart : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().setSink([](Log::Level, const std::string&) {});
    world.addSystem(&nav);
    world.provide<Navigation>(&nav);
    navtest::addToWorld(world, {navtest::span("Floor", {-10, -0.2f, -10}, {10, 0, 10}, true)});
    ASSERT_TRUE(nav.build(world));
  }

  NavMeshAgent* spawn(const Vec3& at, bool avoid) {
    Object* o = world.create("Rat");
    o->transform().setPosition(at);
    auto* agent = o->addComponent<NavMeshAgent>();
    agent->radius = kRadius;
    agent->height = 0.5f;
    agent->speed = 4.5f;
    agent->avoidOthers = avoid;
    return agent;
  }

  static float apart(const NavMeshAgent& a, const NavMeshAgent& b) {
    Vec3 d = a.transform().position() - b.transform().position();
    return glm::length(Vec3(d.x, 0, d.z));
  }

  // Frames of 0.02 s for `seconds`; answers the least distance between the two agents.
  float closestDuring(float seconds, const NavMeshAgent& a, const NavMeshAgent& b) {
    float closest = apart(a, b);
    for (float t = 0; t < seconds; t += 0.02f) {
      world.frame(0.02f);
      closest = std::min(closest, apart(a, b));
    }
    return closest;
  }

  World world;
  Navigation nav;
};

struct Meeting {
  const char* name;
  Vec3 startA, goalA, startB, goalB;
};

// Head on along one line, crossing at right angles, and both running to the same spot.
const std::vector<Meeting> kMeetings = {
    {"head on", {-6, 0, 0}, {6, 0, 0}, {6, 0, 0}, {-6, 0, 0}},
    {"crossing", {-5, 0, 0}, {5, 0, 0}, {0, 0, -5}, {0, 0, 5}},
    {"same goal", {-5, 0, 1}, {3, 0, 0}, {-5, 0, -1}, {3, 0, 0}},
};

TEST_F(KeepApart, WalkersThatAvoidNeverOverlapAndStillGetThere) {
  for (const Meeting& m : kMeetings) {
    SCOPED_TRACE(m.name);
    NavMeshAgent* a = spawn(m.startA, true);
    NavMeshAgent* b = spawn(m.startB, true);
    ASSERT_TRUE(a->setDestination(m.goalA));
    ASSERT_TRUE(b->setDestination(m.goalB));
    EXPECT_GE(closestDuring(6, *a, *b), kContact - 0.02f);
    // Each is at its goal, or as near as the other's body lets it.
    EXPECT_LT(glm::distance(a->transform().position(), m.goalA), kContact + 0.05f);
    EXPECT_LT(glm::distance(b->transform().position(), m.goalB), kContact + 0.05f);
    world.destroy(&a->object());
    world.destroy(&b->object());
    world.frame(0.02f);
  }
}

TEST_F(KeepApart, WalkersWithoutItWalkThroughEachOther) {
  NavMeshAgent* a = spawn({-6, 0, 0}, false);
  NavMeshAgent* b = spawn({6, 0, 0}, true);  // one alone cannot keep the pair apart
  ASSERT_TRUE(a->setDestination({6, 0, 0}));
  ASSERT_TRUE(b->setDestination({-6, 0, 0}));
  EXPECT_LT(closestDuring(6, *a, *b), 0.1f);
}

TEST_F(KeepApart, AStandingAgentIsNotShovedAsideAndTheWalkerGoesRoundIt) {
  NavMeshAgent* standing = spawn({0, 0, 0}, true);
  NavMeshAgent* walker = spawn({-6, 0, 0}, true);
  ASSERT_TRUE(walker->setDestination({6, 0, 0}));
  Vec3 stood = standing->transform().position();
  EXPECT_GE(closestDuring(6, *standing, *walker), kContact - 0.02f);
  EXPECT_LT(glm::distance(standing->transform().position(), stood), 1e-4f);
  EXPECT_LT(glm::distance(walker->transform().position(), Vec3(6, 0, 0)), 0.1f);
}

TEST_F(KeepApart, OneHeldBackByAnotherStandsInsteadOfReportingASpeed) {
  NavMeshAgent* blocker = spawn({2, 0, 0}, true);
  NavMeshAgent* walker = spawn({-4, 0, 0}, true);
  ASSERT_TRUE(walker->setDestination({2, 0, 0}));  // the spot the other stands on
  closestDuring(4, *blocker, *walker);
  EXPECT_EQ(walker->velocity(), Vec3(0));
  EXPECT_GE(apart(*blocker, *walker), kContact - 0.02f);
}

}  // namespace
}  // namespace morva
