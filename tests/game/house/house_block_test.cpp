// The house scene as a whole: it loads, its navmesh joins the floors, the player stands on
// the floor, and the drop off the balcony is deadly.

#include <gtest/gtest.h>

#include "engine/nav/navigation.h"
#include "game/enemy/morva_flags.h"
#include "game/player/fps_controller.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

class HouseBlock : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(10);
  }
  game::FPSControllerNEW& fps() { return *object("Player").getComponent<game::FPSControllerNEW>(); }
};

TEST_F(HouseBlock, ThePlayerStartsAtTheSpawnPointOnTheFloor) {
  EXPECT_TRUE(fps().PlayerIsGrounded);
  Vec3 p = object("Player").transform().position();
  EXPECT_NEAR(p.x, 3.5f, 0.01f);
  EXPECT_NEAR(p.z, 4.5f, 0.01f);
  EXPECT_NEAR(p.y, 1.38f, 0.1f);  // capsule centre over a floor at 0
}

TEST_F(HouseBlock, MorvasNavmeshJoinsTheGroundAndUpperFloorsByTheStairs) {
  auto* nav = world().service<Navigation>();
  ASSERT_TRUE(nav->isBuilt());
  NavPath path = nav->findPath({3, 0, 3}, {3, 4.3f, 10});
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // The only way up is the ramp in the east room.
  bool viaStairs = false;
  for (const Vec3& c : path.corners) viaStairs = viaStairs || (c.x > 12.5f && c.y > 1);
  EXPECT_TRUE(viaStairs);
}

TEST_F(HouseBlock, FallingOffTheBalconyIntoTheCourtyardKills) {
  object("Player").transform().setPosition({6, 4.3f + 1.45f, -1.5f});
  frames(5);
  ASSERT_TRUE(fps().PlayerIsGrounded);
  auto* enemy = object("MorvaParent").getComponent<game::EnemyAIMorva>();
  object("Player").transform().setPosition({6, 4.3f + 1.45f, -2.6f});  // just past the edge
  runFor(2.0);
  EXPECT_TRUE(enemy->playerFallDeath);
  EXPECT_NEAR(object("Player").transform().position().y, -4.5f + 1.38f, 0.15f);
}

TEST_F(HouseBlock, AStoreyDropInsideIsNotDeadly) {
  // No arming volume over the stair well: a fall there is only a fall.
  object("Player").transform().setPosition({14, 4.3f + 3, 5});
  runFor(2.0);
  auto* enemy = object("MorvaParent").getComponent<game::EnemyAIMorva>();
  EXPECT_FALSE(enemy->playerFallDeath);
  EXPECT_TRUE(fps().PlayerIsGrounded);
}

}  // namespace
}  // namespace morva::testing
