// Morva's mind: a small house of her scale built here (a floor with her navmesh, sixteen
// waypoints, a door ahead of her) for the rules, and the real house for her patrol, her hunt
// and a door she opens.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "game/enemy/morva_body.h"
#include "game/flow/settings_keys.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

class MorvaBodyTest : public GameTest {};

TEST_F(MorvaBodyTest, AStandingAgentStandsIdleAndAMissingBodyIsLeftAlone) {
  Object* holder = world().create("animationHolder");
  addClips(*holder, {"Walk", "idle"});
  auto* agent = world().create("MorvaParent")->addComponent<NavMeshAgent>();
  walkOrIdle(animationOn(Ref<Object>(holder)), agent);
  EXPECT_TRUE(holder->getComponent<Animation>()->isPlaying("idle"));
  EXPECT_FALSE(agentMoving(nullptr));
  walkOrIdle(nullptr, agent);  // nothing to play on: nothing happens
}

TEST_F(MorvaBodyTest, TheSettingsSheReadsAreRawAndAbsentReadsAsZero) {
  EXPECT_EQ(storedDifficulty(world()), 0);
  EXPECT_FALSE(nightmareOn(world()));
  settings().setInt(keys::kDifficulty, kPractice);
  settings().setInt(keys::kNightmare, 1);
  EXPECT_TRUE(isPractice(world()));
  EXPECT_TRUE(nightmareOn(world()));
}

}  // namespace
}  // namespace morva::testing
