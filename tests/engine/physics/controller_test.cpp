#include <gtest/gtest.h>

#include "house_block.h"

namespace morva::test {
namespace {

class Controller : public PhysicsFixture {
 protected:
  void SetUp() override { buildHouseBlock(); }
  Vec3 at(const CharacterController* cc) const { return cc->transform().position(); }
};

TEST_F(Controller, StaysGroundedWhileWalkingOnTheFloor) {
  CharacterController* cc = player({2, 0, 3});
  walker->speed = {5, 0, 0};
  steps(1);
  for (int i = 0; i < 60; ++i) {
    steps(1);
    ASSERT_TRUE(cc->isGrounded()) << "step " << i;
  }
  EXPECT_NEAR(feetOf(*cc), kSkin, 0.02f);
  EXPECT_NEAR(cc->velocity().x, 5, 0.01f);
  EXPECT_NEAR(cc->velocity().y, 0, 0.01f);
  EXPECT_GT(at(cc).x, 7.5f);
}

TEST_F(Controller, ReportsAirborneAfterWalkingOffTheLedgeAndLandsBelow) {
  CharacterController* cc = player({5, kStorey, 10});
  walker->speed = {0, 0, -3};
  steps(2);
  ASSERT_TRUE(cc->isGrounded());
  ASSERT_TRUE(stepUntil(100, [&] { return !cc->isGrounded(); }));
  EXPECT_LT(at(cc).z, 8 + 0.2f);  // past the edge by most of its radius before it drops
  EXPECT_GT(feetOf(*cc), kStorey - 0.5f);
  walker->speed = {0, 0, 0};
  ASSERT_TRUE(stepUntil(200, [&] { return cc->isGrounded(); }));
  EXPECT_NEAR(feetOf(*cc), kSkin, 0.05f);
}

TEST_F(Controller, ClimbsTheStairRampToTheUpperFloor) {
  CharacterController* cc = player({13.25f, 0, 0.3f});
  walker->speed = {0, 0, 3};
  int airborne = 0;
  for (int i = 0; i < 200; ++i) {
    steps(1);
    if (i > 0 && !cc->isGrounded()) ++airborne;
  }
  EXPECT_GT(at(cc).z, 9);
  EXPECT_NEAR(feetOf(*cc), kStorey + kSkin, 0.05f);
  EXPECT_EQ(airborne, 0);
}

TEST_F(Controller, WalksDownTheRampWithoutLeavingIt) {
  CharacterController* cc = player({13.25f, kStorey, 9});
  walker->speed = {0, 0, -3};
  steps(1);
  int airborne = 0;
  for (int i = 0; i < 200; ++i) {
    steps(1);
    if (!cc->isGrounded()) ++airborne;
  }
  EXPECT_LT(at(cc).z, 1);
  EXPECT_NEAR(feetOf(*cc), kSkin, 0.05f);
  EXPECT_EQ(airborne, 0);
}

TEST_F(Controller, SlidesAlongAWallItWalksInto) {
  CharacterController* cc = player({3, 0, 1});
  walker->speed = {3, 0, -3};
  steps(40);
  EXPECT_GE(at(cc).z, kPlayerRadius + kSkin - 0.01f);
  EXPECT_LT(at(cc).z, kPlayerRadius + kSkin + 0.05f);
  EXPECT_GT(at(cc).x, 3 + 40 * kStep * 3 * 0.95f);
  EXPECT_TRUE(walker->lastFlags & kCollidedSides);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Controller, ClimbsALowStepButNotAHighBlock) {
  struct Case {
    float x;
    bool climbs;
  } cases[] = {{23, true}, {27, false}};
  for (const Case& c : cases) {
    CharacterController* cc = player({c.x, 0, 0.8f});
    walker->speed = {0, 0, 2};
    steps(50);
    if (c.climbs) {
      EXPECT_GT(at(cc).z, 2);
      EXPECT_NEAR(feetOf(*cc), 0.3f + kSkin, 0.05f) << c.x;
    } else {
      EXPECT_LT(at(cc).z, 2 - kPlayerRadius) << c.x;
      EXPECT_NEAR(feetOf(*cc), kSkin, 0.05f) << c.x;
    }
    world.destroy(&cc->object());
    steps(1);
  }
}

TEST_F(Controller, IgnoringTheDoorLetsItPassAndRestoringBlocksItAgain) {
  CharacterController* cc = player({8, 0, 6});
  walker->speed = {3, 0, 0};
  steps(60);
  EXPECT_LT(at(cc).x, 10 - kPlayerRadius);
  physics.ignoreCollision(*door, *cc);
  steps(60);
  EXPECT_GT(at(cc).x, 11);
  physics.ignoreCollision(*door, *cc, false);
  walker->speed = {-3, 0, 0};
  steps(80);
  EXPECT_GT(at(cc).x, 10 + kPlayerRadius);
}

TEST_F(Controller, HeightChangesKeepTheFeetOnTheFloor) {
  CharacterController* cc = player({5, 0, 3});
  steps(3);
  ASSERT_TRUE(cc->isGrounded());
  for (float h : {1.8f, kPlayerHeight, 2.31f, kPlayerHeight}) {
    cc->setHeight(h);
    EXPECT_NEAR(feetOf(*cc), kSkin, 0.02f) << h;
    steps(5);
    EXPECT_TRUE(cc->isGrounded()) << h;
    EXPECT_NEAR(feetOf(*cc), kSkin, 0.02f) << h;
    EXPECT_FLOAT_EQ(cc->height, h);
  }
}

TEST_F(Controller, TheCrouchedCapsulePassesWhereTheStandingOneCannot) {
  box("LowBeam", {4, 2.0f, 2}, {5, 4, 4});
  CharacterController* cc = player({2, 0, 3});
  walker->speed = {2, 0, 0};
  steps(100);
  EXPECT_LT(at(cc).x, 4);
  cc->setHeight(1.8f);
  steps(100);
  EXPECT_GT(at(cc).x, 5.5f);
}

TEST_F(Controller, IsBlockedByAndPushesADynamicBody) {
  Rigidbody* chest = crate("Chest", {6, 0.5f, 3}, {1, 1, 1}, false, 20);
  steps(20);
  CharacterController* cc = player({4, 0, 3});
  walker->speed = {2, 0, 0};
  steps(100);
  float chestX = chest->object().transform().position().x;
  EXPECT_GT(chestX, 6.5f);
  EXPECT_LT(at(cc).x, chestX - 0.5f - kPlayerRadius + 0.05f);
}

TEST_F(Controller, TriggersFireForTheController) {
  class Counter : public Component {
   public:
    const char* typeName() const override { return "TestCounter"; }
    void onTriggerEnter(Component& other) override {
      if (other.object().compareTag("Player")) ++enters;
    }
    void onTriggerExit(Component& other) override {
      if (other.object().compareTag("Player")) ++exits;
    }
    int enters = 0, exits = 0;
  };
  auto* counter = trigger("FallTrigger", {5, 0, 2}, {6, 3, 4})->object().addComponent<Counter>();
  player({2, 0, 3});
  walker->speed = {3, 0, 0};
  steps(80);
  EXPECT_EQ(counter->enters, 1);
  EXPECT_EQ(counter->exits, 1);
}

TEST_F(Controller, JumpsAndReportsTheCeilingAbove) {
  box("Ceiling", {0, 3.5f, 0}, {10, 3.8f, 12});
  CharacterController* cc = player({5, 0, 6});
  steps(2);
  unsigned flags = cc->move({0, 1, 0});
  EXPECT_TRUE(flags & kCollidedAbove);
  EXPECT_LT(feetOf(*cc) + kPlayerHeight, 3.5f);
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(Controller, AMoveThatIsNotANumberIsIgnored) {
  CharacterController* cc = player({5, 0, 3});
  steps(2);
  Vec3 before = at(cc);
  EXPECT_EQ(cc->move({std::nanf(""), 0, 0}), kCollidedNone);
  EXPECT_EQ(cc->move({0, INFINITY, 0}), kCollidedNone);
  EXPECT_EQ(at(cc), before);
  EXPECT_TRUE(world.log().contains("a move that is not a number"));
}

TEST_F(Controller, WithoutPhysicsAMoveIsAppliedAsItIs) {
  World bare;
  Object* o = bare.create("Player");
  auto* cc = o->addComponent<CharacterController>();
  bare.frame(kStep);
  EXPECT_EQ(cc->move({1, -1, 0}), kCollidedNone);
  EXPECT_EQ(o->transform().position(), Vec3(1, -1, 0));
  EXPECT_FALSE(cc->isGrounded());
}

}  // namespace
}  // namespace morva::test

namespace morva::test {
namespace {

TEST_F(Controller, ASlopeSteeperThanTheLimitCannotBeWalkedUp) {
  Object* o = world.create("Steep");
  float angle = glm::radians(55.0f);
  o->transform().setPosition({5, 0, 6});
  o->transform().setRotation(glm::angleAxis(-angle, Vec3(1, 0, 0)));
  o->addComponent<BoxCollider>()->setSize({3, 0.2f, 8});
  CharacterController* cc = player({5, 0, 0.8f});
  walker->speed = {0, 0, 3};
  steps(150);
  EXPECT_LT(feetOf(*cc), 1.0f);
}

TEST_F(Controller, AFastMoveDoesNotTunnelThroughAThinWall) {
  box("Thin", {6, 0, 0}, {6.05f, 4, 12});
  CharacterController* cc = player({4, 0, 3});
  steps(2);
  cc->move({10, 0, 0});
  EXPECT_LT(cc->transform().position().x, 6 - kPlayerRadius);
  EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);
}

}  // namespace
}  // namespace morva::test
