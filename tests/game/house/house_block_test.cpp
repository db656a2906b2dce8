// The house scene as a whole: it loads, its navmesh joins the floors, the player stands on
// the floor, and the drop off the balcony is deadly.

#include <gtest/gtest.h>

#include "engine/nav/navigation.h"
#include "game/enemy/morva_flags.h"
#include "game/player/fps_controller.h"
#include "tests/game/game_fixture.h"
#include "tests/support/house_sizes.h"

namespace morva::testing {
namespace {

// The capsule's centre over a floor, as the controller holds it.
constexpr float kCentreOverFloor = house::kPlayerHeight / 2;

class HouseBlock : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load("TestBlock");
    frames(10);
  }
  game::FPSControllerNEW& fps() { return *object("Player").getComponent<game::FPSControllerNEW>(); }
};

TEST_F(HouseBlock, ThePlayerStartsAtTheSpawnPointOnTheFloor) {
  EXPECT_TRUE(fps().PlayerIsGrounded);
  Vec3 p = object("Player").transform().position();
  EXPECT_NEAR(p.x, house::kSpawn.x, 0.01f);
  EXPECT_NEAR(p.z, house::kSpawn.z, 0.01f);
  EXPECT_NEAR(p.y, kCentreOverFloor, 0.1f);  // over the ground floor, at 0
}

TEST_F(HouseBlock, MorvasNavmeshJoinsTheGroundAndUpperFloorsByTheStairs) {
  auto* nav = world().service<Navigation>();
  ASSERT_TRUE(nav->isBuilt());
  NavPath path = nav->findPath(house::kRoomWest, house::kUpstairsWest);
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // The only way up is the ramp in the east room.
  bool viaStairs = false;
  for (const Vec3& c : path.corners)
    viaStairs = viaStairs || (c.x > house::kRampX0 - 0.5f && c.y > 1);
  EXPECT_TRUE(viaStairs);
}

TEST_F(HouseBlock, FallingOffTheBalconyIntoTheCourtyardKills) {
  const Vec3 lift(0, kCentreOverFloor + 0.07f, 0);
  object("Player").transform().setPosition(house::kBalcony + Vec3(0, 0, -0.5f) + lift);
  frames(5);
  ASSERT_TRUE(fps().PlayerIsGrounded);
  auto* enemy = object("MorvaParent").getComponent<game::EnemyAIMorva>();
  // Just past the edge.
  object("Player").transform().setPosition(
      {house::kBalcony.x, house::kStorey + lift.y, house::kBalconyEdgeZ - 0.6f});
  runFor(2.0);
  EXPECT_TRUE(enemy->playerFallDeath);
  EXPECT_NEAR(object("Player").transform().position().y, house::kCourtyardFloor + kCentreOverFloor,
              0.15f);
}

TEST_F(HouseBlock, AStoreyDropInsideIsNotDeadly) {
  // No arming volume over the stair well: a fall there is only a fall.
  object("Player").transform().setPosition({14, house::kStorey + 3, 5});
  runFor(2.0);
  auto* enemy = object("MorvaParent").getComponent<game::EnemyAIMorva>();
  EXPECT_FALSE(enemy->playerFallDeath);
  EXPECT_TRUE(fps().PlayerIsGrounded);
}

}  // namespace
}  // namespace morva::testing
