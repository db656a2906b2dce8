/*
 * Checks how navigation components turn scene data into a navmesh and what they write to the log.
 * Sources, or a geometry feed, are set up first, then build() gathers them, and samplePosition
 * tells whether ground came out at a chosen spot. The log tests catch lines through a sink and
 * look for the object's name in them. Registration is checked without a world, by asking each
 * component to declare its fields.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/nav/navigation.h"
#include "tests/engine/nav/nav_fixture.h"

namespace morva {
namespace {

// Collects the names through the component's own declare(). As a set it ignores order, but
// comparing it whole catches an extra field as well as a missing one.
std::set<std::string> fieldNames(Component& c) {
  Declaration d;
  c.declare(d);
  std::set<std::string> names;
  for (const Field& f : d.fields) names.insert(f.name);
  return names;
}

// Scene files name these types and fields; a typo here would silently drop a setting.
TEST(NavComponents, RegisterUnderTheirSceneNamesWithTheirFields) {
  ComponentRegistry registry;
  registerNavComponents(registry);
  struct Expect {
    const char* type;
    std::set<std::string> fields;
  };
  const Expect table[] = {
      {"NavMeshSource", {"center", "size", "walkable"}},
      {"NavMeshAgent",
       {"speed", "angularSpeed", "acceleration", "stoppingDistance", "radius", "height",
        "baseOffset", "autoBraking", "isStopped", "avoidOthers"}},
      {"NavMeshObstacle", {"center", "size", "carving"}},
  };
  for (const auto& e : table) {
    auto c = registry.create(e.type);
    ASSERT_NE(c, nullptr) << e.type;
    EXPECT_EQ(fieldNames(*c), e.fields) << e.type;
  }
}

TEST(NavComponents, SourcesOnHiddenObjectsOrDisabledAreLeftOut) {
  World world;
  world.log().setSink([](Log::Level, const std::string&) {});
  Navigation nav;
  navtest::addToWorld(world, navtest::TestBlock::boxes());
  // A second floor slab 20 m east, hidden, and a third, disabled.
  Object* hidden = world.create("Golv");
  // The slab's top is at -0.15 + 0.15 = 0, level with the probes below, so a source wrongly
  // included would be found there.
  hidden->transform().setPosition({40, -0.15f, 8});
  hidden->addComponent<NavMeshSource>()->size = {10, 0.3f, 10};
  hidden->setActive(false);
  Object* disabled = world.create("Golv");
  disabled->transform().setPosition({60, -0.15f, 8});
  auto* off = disabled->addComponent<NavMeshSource>();
  off->size = {10, 0.3f, 10};
  off->setEnabled(false);
  ASSERT_TRUE(nav.build(world));
  NavHit hit;
  EXPECT_FALSE(nav.samplePosition({40, 0, 8}, 0.5f, hit));
  EXPECT_FALSE(nav.samplePosition({60, 0, 8}, 0.5f, hit));
}

TEST(NavComponents, SourceBoxFollowsItsObjectsScaleAndCenter) {
  World world;
  Navigation nav;
  Object* o = world.create("Golv");
  o->transform().setPosition({0, 0, 0});
  o->transform().setLocalScale({2, 1, 2});
  auto* source = o->addComponent<NavMeshSource>();
  source->size = {5, 0.2f, 5};
  source->center = {2.5f, -0.1f, 0};  // local: spans x 0..5, scaled to 0..10
  ASSERT_TRUE(nav.build(world));
  NavHit hit;
  // x = 8 is on the floor only if the scale is applied, as the unscaled box ends at 5. x = -3
  // would be covered if the center were ignored, for the box would then span -5 to 5.
  EXPECT_TRUE(nav.samplePosition({8, 0, 0}, 0.2f, hit));
  EXPECT_FALSE(nav.samplePosition({-3, 0, 0}, 0.5f, hit));
}

TEST(NavComponents, GeometryFeedsAddToTheScenesSources) {
  World world;
  Navigation nav;
  // The world has no sources here, so the build can succeed only on what the feed adds: a floor
  // from -5 to 5 with its top at height 0.
  nav.addGeometryFeed([](World&, NavGeometry& g) {
    g.addBox(Mat4(1), {0, -0.1f, 0}, {10, 0.2f, 10});
  });
  ASSERT_TRUE(nav.build(world));
  NavHit hit;
  EXPECT_TRUE(nav.samplePosition({0, 0, 0}, 0.2f, hit));
}

TEST(NavComponents, OversizedAgentIsReported) {
  World world;
  std::vector<std::string> lines;
  world.log().setSink([&](Log::Level, const std::string& l) { lines.push_back(l); });
  Navigation nav;
  world.addSystem(&nav);
  world.provide<Navigation>(&nav);
  navtest::addToWorld(world, navtest::TestBlock::boxes());
  nav.build(world);
  Object* o = world.create("Bear");
  o->addComponent<NavMeshAgent>()->radius = 1.5f;
  // The radius was set after the component was added, so the object is switched off and on to
  // bring the agent up again with the large value.
  o->setActive(false);
  o->setActive(true);
  int warnings = 0;
  // Each line naming the object adds one, whatever its level.
  for (const auto& l : lines) warnings += l.find("Bear") != std::string::npos;
  EXPECT_GE(warnings, 1);
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

TEST(NavDebug, LogPathsWritesEachPlanWithTheAgentsName) {
  World world;
  std::vector<std::string> lines;
  world.log().setSink([&](Log::Level, const std::string& l) { lines.push_back(l); });
  Navigation nav;
  world.addSystem(&nav);
  world.provide<Navigation>(&nav);
  navtest::addToWorld(world, navtest::TestBlock::boxes());
  ASSERT_TRUE(nav.build(world));
  Object* o = world.create("MorvaParent");
  o->transform().setPosition(navtest::TestBlock::roomA());
  auto* agent = o->addComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->setDestination(navtest::TestBlock::roomB()));
  // Covers the build as well as the first plan, since the sink was in place before both.
  EXPECT_TRUE(lines.empty()) << "quiet unless asked";

  nav.logPaths = true;
  ASSERT_TRUE(agent->setDestination(navtest::TestBlock::roomC()));
  // This point is far outside the house. A failed plan must be logged too, which makes two lines
  // in all, one for each call since the flag was set.
  EXPECT_FALSE(agent->setDestination({4, 0, -30}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("MorvaParent"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("complete"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("no path"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace morva
