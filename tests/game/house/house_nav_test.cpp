// Morva's navmesh over the whole house: every waypoint reaches every other and every point
// she is put back at, every floor she can stand on carries mesh, the crawl holes, the duct and
// the small doors are off it, and a door cuts it only while it stands open.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/navigation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "tests/game/house/house_fixture.h"

namespace morva::testing {
namespace {

class HouseNav : public HouseTest {
 protected:
  Navigation& nav() { return *world().service<Navigation>(); }
  Vec3 at(const std::string& name) {
    std::vector<Object*> found = objectsNamed(world(), name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? Vec3(0) : found[0]->transform().position();
  }
  bool onMesh(const Vec3& p, float within) {
    NavHit hit;
    if (!nav().samplePosition(p, within + 1.0f, hit)) return false;
    Vec3 d = hit.position - p;
    return std::hypot(d.x, d.z) <= within && std::abs(d.y) < 0.6f;
  }
};

TEST_F(HouseNav, EveryWaypointReachesEveryOtherAndEveryRestorePoint) {
  ASSERT_TRUE(nav().isBuilt());
  std::vector<std::string> waypoints;
  for (int i = 1; i <= 16; ++i) waypoints.push_back("Nav" + std::to_string(i));
  for (const std::string& a : waypoints) {
    EXPECT_TRUE(onMesh(at(a), 0.5f)) << a << " is off her mesh";
    for (const std::string& b : waypoints) {
      if (a >= b) continue;
      NavPath path = nav().findPath(at(a), at(b));
      EXPECT_EQ(path.status, NavPathStatus::Complete) << a << " to " << b;
    }
  }
  for (const char* restore :
       {"MorvaStartPos", "MorvaStartPos1", "MorvaStartPos2", "MorvaStartPos3", "MorvaStartPos4"}) {
    NavPath path = nav().findPath(at("Nav1"), at(restore));
    EXPECT_EQ(path.status, NavPathStatus::Complete) << "Nav1 to " << restore;
  }
}

// From the hall she goes to the kitchen through its door, not round through the living room
// and the study (the straight way is 8.5 m; the way round is about 26 m).
TEST_F(HouseNav, FromTheHallSheTakesTheKitchenDoor) {
  NavPath path = nav().findPath(at("playerResetPos"), at("Nav4"));
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_LT(path.length(), 12.0f);
}

TEST_F(HouseNav, EveryFloorSheCanStandOnCarriesMesh) {
  auto* physics = world().service<PhysicsWorld>();
  int slabs = 0;
  world().eachObject([&](Object& o) {
    auto* source = o.getComponent<NavMeshSource>();
    auto* box = o.getComponent<BoxCollider>();
    if (!o.activeInHierarchy() || o.name() != "Golv" || !box) return;
    ++slabs;
    WorldBox b = worldBox(*box);
    // Samples a metre apart, kept off the walls; a floor whose every sample has less headroom
    // than she needs (the duct, the crawl spaces) is rightly left without mesh.
    bool roomy = false, carried = false;
    for (float x = b.lo.x + 0.75f; x < b.hi.x - 0.5f; x += 1.0f) {
      for (float z = b.lo.z + 0.75f; z < b.hi.z - 0.5f; z += 1.0f) {
        Vec3 p(x, b.hi.y + 0.05f, z);
        RaycastHit hit;
        bool low = physics->raycast(p, {0, 1, 0}, 2.7f, hit);
        if (low) continue;
        roomy = true;
        carried = carried || onMesh({x, b.hi.y, z}, 0.6f);
      }
    }
    // A slab may be kept off her mesh on purpose (a walkable false source: the duct, the
    // well's bottom, a shut closet); one with no source at all is a slab forgotten.
    EXPECT_TRUE(source) << o.path() << " is not on her navmesh's list at all";
    if (roomy && source && source->walkable) {
      EXPECT_TRUE(carried) << o.path() << " at y " << b.hi.y << " has room for her but no mesh";
    }
  });
  EXPECT_GT(slabs, 30);
}

TEST_F(HouseNav, TheCrawlHolesTheDuctAndTheSmallDoorsAreOffHerMesh) {
  const struct {
    const char* what;
    Vec3 where;
  } offMesh[] = {
      {"the crawl hole from the bedroom", {16, 4.3f, 18.8f}},
      {"the crawl hole in the cellar", {8, -4.5f, 6.8f}},
      {"the duct", {15.1f, 6.5f, 4.6f}},
      {"the well shaft", {6, -9.0f, 30}},
  };
  for (const auto& c : offMesh) EXPECT_FALSE(onMesh(c.where, 0.4f)) << c.what;
  for (const char* door : {"door5", "door6", "door10"}) {
    std::vector<Object*> leaves = objectsNamed(world(), door);
    ASSERT_EQ(leaves.size(), 1u) << door;
    auto* box = leaves[0]->getComponent<BoxCollider>();
    Vec3 gap = leaves[0]->transform().transformPoint(box->center);
    gap.y = leaves[0]->transform().position().y;
    EXPECT_FALSE(onMesh(gap, 0.3f)) << "the small door " << door;
  }
}

TEST_F(HouseNav, ADoorCutsHerMeshOnlyWhileItStandsOpen) {
  std::vector<Object*> leaves = objectsNamed(world(), "door4");
  ASSERT_EQ(leaves.size(), 1u);
  Object& leaf = *leaves[0];
  auto* obstacle = leaf.getComponent<NavMeshObstacle>();
  ASSERT_TRUE(obstacle);
  EXPECT_FALSE(obstacle->carvingOn()) << "a shut door leaves her mesh whole";
  // Swing it open and let it carve, as the door's opening does.
  leaf.transform().setLocalEulerAngles({0, -95, 0});
  obstacle->setCarving(true);
  frames(3);
  nav().updateCarving();
  Vec3 openLeaf = leaf.transform().transformPoint(obstacle->center);
  openLeaf.y = leaf.transform().position().y;
  EXPECT_FALSE(onMesh(openLeaf, 0.2f)) << "the open leaf stands on her mesh";
  NavPath path = nav().findPath(at("Nav1"), at("Nav4"));
  EXPECT_EQ(path.status, NavPathStatus::Complete) << "the open doorway is still passable";
  obstacle->setCarving(false);
  leaf.transform().setLocalEulerAngles({0, 0, 0});
  frames(3);
  nav().updateCarving();
  EXPECT_TRUE(onMesh(openLeaf, 0.3f)) << "the cut is mended when the door shuts";
}

// The inner doors she opens, standing open and carving, never cut her off: each still lets her
// through its own doorway, and with all of them open at once every waypoint still reaches every
// other (a leaf standing across the only way past it must not carve). The cut is grown by her
// radius, so a leaf carving up to its hinge would close the doorway beside it.
TEST_F(HouseNav, TheInnerDoorsStandingOpenNeverCutHerOff) {
  std::vector<NavMeshObstacle*> opened;
  for (Object* leaf : world().allObjects()) {
    auto* obstacle = leaf->getComponent<NavMeshObstacle>();
    auto* clips = leaf->getComponent<Animation>();
    auto* box = leaf->getComponent<BoxCollider>();
    Object* frame = leaf->parent();
    if (!obstacle || !clips || !box || !frame || !clips->state("InnerdoorOpen")) continue;
    Vec3 middle = frame->transform().transformPoint({box->center.x, 0, 0});
    Vec3 across = frame->transform().transformDirection({0, 0, 1.6f});
    bool wayThrough =
        nav().findPath(middle - across, middle + across).status == NavPathStatus::Complete;
    clips->play("InnerdoorOpen");
    frames(150);
    obstacle->setCarving(true);
    nav().updateCarving();
    opened.push_back(obstacle);
    if (!wayThrough) continue;  // a way out of her mesh
    EXPECT_EQ(nav().findPath(middle - across, middle + across).status, NavPathStatus::Complete)
        << leaf->name() << " open closes its own doorway";
  }
  EXPECT_GE(opened.size(), 10u) << "the house's inner doors";
  for (int a = 1; a <= 16; ++a) {
    for (int b = a + 1; b <= 16; ++b) {
      std::string from = "Nav" + std::to_string(a), to = "Nav" + std::to_string(b);
      EXPECT_EQ(nav().findPath(at(from), at(to)).status, NavPathStatus::Complete)
          << from << " to " << to << " with every inner door open";
    }
  }
  for (NavMeshObstacle* obstacle : opened) obstacle->setCarving(false);
  nav().updateCarving();
}

}  // namespace
}  // namespace morva::testing
