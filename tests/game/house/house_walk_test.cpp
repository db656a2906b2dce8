// The house walked by the player's body: doors, small doors, crawl holes, stairs and the duct
// let the capsule through as the level means them to, shut doors block, the one deadly drop
// arms the deadly fall and nothing a player walks on does, and the reset floor lies under
// every walkable floor.

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation.h"
#include "engine/physics/colliders.h"
#include "game/enemy/morva_flags.h"
#include "game/player/fps_controller.h"
#include "tests/game/house/house_fixture.h"

namespace morva::testing {
namespace {

using game::stratFallTimer;

bool hasClip(Object& o, const std::string& clip) {
  auto* a = o.getComponent<Animation>();
  if (!a) return false;
  for (const std::string& c : a->clips)
    if (c == clip) return true;
  return false;
}

std::vector<Object*> doorsOpenedBy(World& world, const std::string& clip) {
  std::vector<Object*> out;
  world.eachObject([&](Object& o) {
    if (o.activeInHierarchy() && hasClip(o, clip) && o.getComponent<BoxCollider>())
      out.push_back(&o);
  });
  return out;
}

// A door leaf's gap: the middle of its closed collider at floor height, and the way through.
struct Gap {
  Vec3 middle;
  Vec3 through;
};

Gap gapOf(Object& leaf) {
  auto* box = leaf.getComponent<BoxCollider>();
  Vec3 centre = leaf.transform().transformPoint(box->center);
  Vec3 n = leaf.transform().transformDirection({0, 0, 1});
  n.y = 0;
  return {{centre.x, leaf.transform().position().y, centre.z}, glm::normalize(n)};
}

class HouseWalk : public HouseTest {
 protected:
  // How far past the gap's middle a capsule walking through it from 1.4 m before it got.
  float throughGap(const Gap& gap, float height) {
    Vec3 end = walk(gap.middle - gap.through * 1.4f, gap.middle + gap.through * 1.4f, height);
    return glm::dot(end - gap.middle, gap.through);
  }
  // Switches the solid colliders of the objects of that name, or of that tag, and below them.
  void setSolid(const std::string& nameOrTag, bool on) {
    world().eachObject([&](Object& o) {
      if (o.name() != nameOrTag && o.tag() != nameOrTag) return;
      for (auto* c : o.getComponentsInChildren<Collider>(true))
        if (!c->isTrigger) c->setEnabled(on);
    });
  }
};

TEST_F(HouseWalk, AnOpenDoorLetsTheStandingPlayerThroughAndAShutOneBlocksHim) {
  // The playhouse's padlock taken off with its key, the planks over the attic stairs knocked
  // down.
  for (const char* name : {"phpadlock", "plankavind"}) setSolid(name, false);
  std::vector<Object*> doors = doorsOpenedBy(world(), "InnerdoorOpen");
  ASSERT_GE(doors.size(), 20u) << "the house's inner doors";
  for (Object* leaf : doors) {
    SCOPED_TRACE(leaf->path());
    Gap gap = gapOf(*leaf);
    auto* collider = leaf->getComponent<BoxCollider>();
    EXPECT_LT(throughGap(gap, kStandingHeight), -0.3f) << "the shut door let him through";
    collider->setEnabled(false);
    EXPECT_GT(throughGap(gap, kStandingHeight), 0.9f) << "the open doorway stopped him";
    collider->setEnabled(true);
  }
}

TEST_F(HouseWalk, SmallDoorsAndCrawlHolesLetOnlyTheCrouchedPlayerThrough) {
  std::vector<Gap> gaps;
  for (Object* leaf : doorsOpenedBy(world(), "SmallDoorOpen")) {
    leaf->getComponent<BoxCollider>()->setEnabled(false);
    gaps.push_back(gapOf(*leaf));
  }
  ASSERT_EQ(gaps.size(), 3u) << "door5, door6 and door10";
  // The crawl holes: the bedroom to the sewing room, the workshop to the guillotine room.
  gaps.push_back({{16, 4.3f, 18.8f}, {-1, 0, 0}});
  gaps.push_back({{8, -4.5f, 6.8f}, {-1, 0, 0}});
  for (const Gap& gap : gaps) {
    SCOPED_TRACE(::testing::Message()
                 << "gap at " << gap.middle.x << ", " << gap.middle.y << ", " << gap.middle.z);
    EXPECT_GT(throughGap(gap, kCrouchedHeight), 0.9f) << "crouched, he did not get through";
    EXPECT_LT(throughGap(gap, kStandingHeight), 0.0f) << "standing, he got through";
  }
}

TEST_F(HouseWalk, TheStairsCarryTheStandingPlayerUpAndDown) {
  // The cellar door across the top of the cellar stairs, the attic door and the planks
  // across the attic stairs stand open or lie knocked down.
  for (const char* name : {"door3", "atticDoor", "PlankaVind", "PlankaVind2", "PlankaVind3"})
    setSolid(name, false);
  struct Stair {
    const char* name;
    Vec3 low, high;
  };
  const Stair stairs[] = {
      {"main stairs", {22.75f, 0, 0.9f}, {22.75f, 4.3f, 8.6f}},
      {"cellar stairs", {17.75f, -4.5f, 10.6f}, {17.75f, 0, 1.4f}},
      {"attic stairs", {11.25f, 4.3f, 11.0f}, {11.25f, 8.6f, 19.3f}},
  };
  for (const Stair& s : stairs) {
    SCOPED_TRACE(s.name);
    Vec3 up = walk(s.low, s.high, kStandingHeight, 2.0f);
    EXPECT_NEAR(up.y, s.high.y, 0.25f) << "did not get up, stopped at " << up.x << ", " << up.z;
    Vec3 down = walk(s.high, s.low, kStandingHeight, 2.0f);
    EXPECT_NEAR(down.y, s.low.y, 0.25f)
        << "did not get down, stopped at " << down.x << ", " << down.z;
  }
}

TEST_F(HouseWalk, TheDuctTakesTheCrouchedPlayerFromTheBathroomToTheAttic) {
  // The grate opened and the fan stopped, as the wire cutter leaves it.
  for (const char* name : {"gallerhole", "fanhurt", "fanCollider"}) setSolid(name, false);
  Vec3 inside = walk({13.2f, 4.3f, 1.2f}, {15.1f, 4.3f, 1.2f}, kCrouchedHeight);
  ASSERT_GT(inside.x, 14.6f) << "did not get through the grate";
  Vec3 top = walk(inside, {15.1f, 8.6f, 10.0f}, kCrouchedHeight, 2.0f);
  EXPECT_NEAR(top.y, 8.6f, 0.25f);
  EXPECT_GT(top.z, 9.0f);
}

// Every surface a player stands on: floor slabs, stair ramps, the yard, the puddle, the
// attic's loose boards.
std::vector<WorldBox> walkableSurfaces(World& world) {
  static const std::set<std::string> tags{"golv", "grus", "water", "floor"};
  std::vector<WorldBox> out;
  world.eachObject([&](Object& o) {
    if (!o.activeInHierarchy() || !tags.count(o.tag())) return;
    if (auto* box = o.getComponent<BoxCollider>(); box && !box->isTrigger)
      out.push_back(worldBox(*box));
  });
  return out;
}

TEST_F(HouseWalk, OnlyTheDeadlyDropsArmTheDeadlyFall) {
  std::vector<WorldBox> armed;
  world().eachObject([&](Object& o) {
    if (o.getComponent<stratFallTimer>()) armed.push_back(worldBox(*o.getComponent<BoxCollider>()));
  });
  ASSERT_EQ(armed.size(), 2u) << "the well shaft and the attic collapse";
  // The room a player fills above what he walks on: his height and a jump.
  const float reach = kStandingHeight + 1.1f;
  // The drops themselves (the rotten boards over the hole, the bottom of the well shaft) lie
  // inside a volume's footprint: standing there is already falling.
  auto insideADrop = [&](const WorldBox& s) {
    float x = (s.lo.x + s.hi.x) / 2, z = (s.lo.z + s.hi.z) / 2;
    for (const WorldBox& v : armed)
      if (x > v.lo.x && x < v.hi.x && z > v.lo.z && z < v.hi.z) return true;
    return false;
  };
  for (const WorldBox& surface : walkableSurfaces(world())) {
    if (insideADrop(surface)) continue;
    WorldBox space{{surface.lo.x, surface.hi.y, surface.lo.z},
                   {surface.hi.x, surface.hi.y + reach, surface.hi.z}};
    // A slab's own top touches a volume only along the hole's rim; trim the rim off.
    space.lo.x += kCapsuleRadius, space.lo.z += kCapsuleRadius;
    space.hi.x -= kCapsuleRadius, space.hi.z -= kCapsuleRadius;
    for (const WorldBox& volume : armed) {
      EXPECT_FALSE(space.overlaps(volume))
          << "a player on the surface at " << surface.lo.x << ".." << surface.hi.x << ", "
          << surface.hi.y << ", " << surface.lo.z << ".." << surface.hi.z
          << " would arm the deadly fall";
    }
  }
}

TEST_F(HouseWalk, FallingThroughTheAtticFloorArmsTheDeadlyFall) {
  Object& player = object("Player");
  auto* fps = player.getComponent<game::FPSControllerNEW>();
  EXPECT_FALSE(fps->fallTimerStarted);
  // The rotten boards give way under him: he drops into the corridor with the fall armed.
  for (const char* board : {"bit1", "bit2", "bit3", "bit4"}) setSolid(board, false);
  player.transform().setPosition({18, 8.6f + kStandingHeight / 2 + 0.1f, 10.5f});
  runFor(2.0);
  auto* enemy = object("MorvaParent").getComponent<game::EnemyAIMorva>();
  EXPECT_TRUE(fps->fallTimerStarted || enemy->playerFallDeath);
  EXPECT_NEAR(player.transform().position().y, 4.3f + kStandingHeight / 2, 0.2f)
      << "he lies in the corridor below";
}

TEST_F(HouseWalk, TheResetFloorLiesUnderEveryWalkableFloor) {
  std::vector<Object*> resets = world().findAllWithTag("resetfloor");
  ASSERT_EQ(resets.size(), 1u);
  auto* box = resets[0]->getComponent<BoxCollider>();
  ASSERT_TRUE(box && box->isTrigger);
  WorldBox reset = worldBox(*box);
  for (const WorldBox& s : walkableSurfaces(world())) {
    EXPECT_TRUE(s.lo.x > reset.lo.x && s.hi.x < reset.hi.x && s.lo.z > reset.lo.z &&
                s.hi.z < reset.hi.z && s.lo.y > reset.hi.y)
        << "a fall off the surface at " << s.lo.x << ".." << s.hi.x << ", " << s.hi.y << ", "
        << s.lo.z << ".." << s.hi.z << " misses the reset floor";
  }
}

}  // namespace
}  // namespace morva::testing
