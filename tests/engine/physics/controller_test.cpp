/*
 * Walks a character capsule through a furnished house block and checks how it stands, climbs,
 * slides, crouches, falls and meets doors, beams and other bodies. The player is created first;
 * its walker then moves it on each step at the speed last set, so a case sets the speed, steps and
 * compares. A few cases call move() themselves to make one large displacement. The feet stay kSkin
 * above the surface they stand on, so expected heights add it. Distances follow from the number of
 * steps at 0.02 s each.
 */
#include <gtest/gtest.h>

#include "house_block.h"

namespace morva::test {
namespace {

using house::kBalcony;
using house::kBalconyEdgeZ;
using house::kCourtyardFloor;
using house::kDoorWestMiddle;
using house::kRampZ0;
using house::kRampZ1;
using house::kRoomMiddle;
using house::kStairFoot;
using house::kStairHead;

// The middle room of the ground floor (x 6 .. 11) is clear of furniture; most cases walk there.
constexpr float kMiddleWest = 6 + house::kWall / 2, kMiddleEast = 11 - house::kWall / 2;
constexpr float kSouthWallFace = house::kWall / 2;  ///< the ground floor's south wall, inside

class Controller : public PhysicsFixture {
 protected:
  void SetUp() override { buildHouseBlock(); }
  // The object's position, whose y is about half the capsule's height above the ground. Checks
  // against a floor use feetOf() instead.
  Vec3 at(const CharacterController* cc) const { return cc->transform().position(); }
};

TEST_F(Controller, StaysGroundedWhileWalkingOnTheFloor) {
  CharacterController* cc = player({kRoomMiddle.x, 0, 1});
  walker->speed = {0, 0, 5};
  // The first step lets the freshly placed capsule find the floor, so that the loop can ask for
  // ground contact from its first round.
  steps(1);
  for (int i = 0; i < 60; ++i) {
    steps(1);
    ASSERT_TRUE(cc->isGrounded()) << "step " << i;
  }
  EXPECT_NEAR(feetOf(*cc), kSkin, 0.02f);
  EXPECT_NEAR(cc->velocity().z, 5, 0.01f);
  EXPECT_NEAR(cc->velocity().y, 0, 0.01f);
  // Sixty-one steps at 5 m/s make 6.1 m; asking for 5.5 leaves some room for the start.
  EXPECT_GT(at(cc).z, 1 + 5.5f);
}

TEST_F(Controller, WhatTheBodyCarriesNeverPushesIt) {
  // The head's camera carries a small solid sphere (what Morva's eye looks for) inside the
  // capsule; another body's sphere there would shove the capsule out.
  CharacterController* cc = player({kRoomMiddle.x, 0, 3});
  Object* head = world.create("CameraShakeAnim", &cc->object());
  head->transform().setLocalPosition({0, 0.786f, 0});
  Object* eye = world.create("Main Camera", head);
  // The eye sits 0.2 to the side of the capsule's axis, so a push out of its sphere would show up
  // as a shift in x.
  eye->transform().setLocalPosition({0.2f, 0, 0});
  eye->addComponent<SphereCollider>()->radius = 0.15f;
  steps(20);
  EXPECT_NEAR(at(cc).x, kRoomMiddle.x, 1e-3f);
  EXPECT_NEAR(at(cc).z, 3, 1e-3f);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Controller, WalksJumpsAndCrouchesTheSameWithTheHeadsSphereAsWithout) {
  // The same walk, jump, crouch under a beam and stand up, once with a bare capsule and once
  // with the head's camera and its sphere: the capsule's path is the same step for step.
  box("LowBeam", {8, 2.0f, 5}, {9, 4, 7});
  // Makes a new player, takes it through the whole course and returns its position after each
  // step, so that two runs can be compared index by index.
  auto walk = [&](bool withHead) {
    CharacterController* cc = player({kMiddleWest + 0.7f, 0, 6});
    if (withHead) {
      Object* head = world.create("CameraShakeAnim", &cc->object());
      head->transform().setLocalPosition({0, 0.786f, 0});
      Object* eye = world.create("Main Camera", head);
      eye->addComponent<SphereCollider>()->radius = 0.15f;
    }
    std::vector<Vec3> path;
    auto run = [&](Vec3 speed, int n) {
      walker->speed = speed;
      for (int i = 0; i < n; ++i) {
        steps(1);
        path.push_back(at(cc));
      }
    };
    run({0, 0, 0}, 5);
    run({2, 0, 0}, 20);
    run({2, 14, 0}, 6);  // a jump: a burst upwards, then gravity alone
    run({2, 0, 0}, 60);
    // The beam's underside is at 2.0, too low for the standing capsule but high enough for one of
    // 1.8 and its skin.
    EXPECT_LT(at(cc).x, 8) << "stopped by the beam standing";
    cc->setHeight(1.8f);
    run({2, 0, 0}, 60);
    EXPECT_GT(at(cc).x, 9.5f) << "crouched under it";
    cc->setHeight(kPlayerHeight);
    run({0, 0, 0}, 10);
    // Without this the second walk would start with the first capsule still in the room.
    world.destroy(&cc->object());
    steps(1);
    return path;
  };
  std::vector<Vec3> bare = walk(false), withHead = walk(true);
  ASSERT_EQ(bare.size(), withHead.size());
  float highest = 0;
  for (size_t i = 0; i < bare.size(); ++i) {
    highest = std::max(highest, bare[i].y);
    // Compared step by step and not just at the end, so the first step that differs is the one
    // named.
    ASSERT_NEAR(glm::distance(bare[i], withHead[i]), 0, 1e-4f) << "step " << i;
  }
  // Two capsules that both failed to jump would also match, so the jump itself has to be shown:
  // the centre must rise at least 0.5 above its standing height.
  EXPECT_GT(highest, kPlayerHeight / 2 + 0.5f) << "the jump left the floor";
}

TEST_F(Controller, ReportsAirborneAfterWalkingOffTheLedgeAndLandsBelow) {
  // Off the balcony's open edge, down into the courtyard.
  CharacterController* cc = player({kBalcony.x, kStorey, kBalconyEdgeZ + 1.2f});
  // The start is 1.2 m inside the edge, so the capsule has floor to stand on for the first steps.
  walker->speed = {0, 0, -3};
  steps(2);
  ASSERT_TRUE(cc->isGrounded());
  ASSERT_TRUE(stepUntil(100, [&] { return !cc->isGrounded(); }));
  // Past the edge by most of its radius before it drops, and airborne while its round bottom
  // is still sliding off the edge. Exactly when the last contact lets go varies by a few
  // centimetres with where in the world the edge lies.
  EXPECT_LT(at(cc).z, kBalconyEdgeZ + 0.2f);
  EXPECT_GT(at(cc).z, kBalconyEdgeZ - kPlayerRadius - 0.3f);
  // When contact ends, the feet may have sunk by no more than the radius plus the step offset, so
  // the capsule slid off the edge and did not drop earlier.
  EXPECT_GT(feetOf(*cc), kStorey - kPlayerRadius - kStepOffset);
  // Stops the walk, so that it comes down near the edge and not farther out in the courtyard.
  walker->speed = {0, 0, 0};
  ASSERT_TRUE(stepUntil(200, [&] { return cc->isGrounded(); }));
  EXPECT_NEAR(feetOf(*cc), kCourtyardFloor + kSkin, 0.05f);
}

TEST_F(Controller, ClimbsTheStairRampToTheUpperFloor) {
  CharacterController* cc = player(kStairFoot);
  walker->speed = {0, 0, 3};
  int airborne = 0;
  for (int i = 0; i < 200; ++i) {
    steps(1);
    // Step 0 is left out, as the capsule has only just been placed. After that, a single step
    // without ground counts as a failure.
    if (i > 0 && !cc->isGrounded()) ++airborne;
  }
  EXPECT_GT(at(cc).z, kRampZ1);
  EXPECT_NEAR(feetOf(*cc), kStorey + kSkin, 0.05f);
  // The end position alone would not show small hops on the way up the ramp.
  EXPECT_EQ(airborne, 0);
}

TEST_F(Controller, WalksDownTheRampWithoutLeavingIt) {
  CharacterController* cc = player(kStairHead);
  // Walking downhill, the floor drops away in front of the capsule at each step, so it must be
  // kept on the slope and not left to fall after it.
  walker->speed = {0, 0, -3};
  steps(1);
  int airborne = 0;
  for (int i = 0; i < 200; ++i) {
    steps(1);
    if (!cc->isGrounded()) ++airborne;
  }
  EXPECT_LT(at(cc).z, kRampZ0);
  EXPECT_NEAR(feetOf(*cc), kSkin, 0.05f);
  EXPECT_EQ(airborne, 0);
}

TEST_F(Controller, SlidesAlongAWallItWalksInto) {
  CharacterController* cc = player({kMiddleWest + 1, 0, 1});
  walker->speed = {3, 0, -3};
  steps(40);
  // The capsule's centre can come no nearer to the wall than its radius plus the skin.
  EXPECT_GE(at(cc).z, kSouthWallFace + kPlayerRadius + kSkin - 0.01f);
  EXPECT_LT(at(cc).z, kSouthWallFace + kPlayerRadius + kSkin + 0.05f);
  // Forty steps at 3 m/s are 2.4 m along the wall, and 95 percent of that, 2.28 m, must remain:
  // the wall takes the part of the speed that points into it and leaves the rest.
  EXPECT_GT(at(cc).x, kMiddleWest + 1 + 40 * kStep * 3 * 0.95f);
  EXPECT_TRUE(walker->lastFlags & kCollidedSides);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Controller, ClimbsALowStepButNotAHighBlock) {
  // Across the middle room, south to north: a doorstep and a chest.
  box("LowStep", {7, 0, 7}, {8, 0.3f, 8});
  box("HighBlock", {9, 0, 7}, {10, 0.6f, 8});
  struct Case {
    float x;
    bool climbs;
  } cases[] = {{7.5f, true}, {9.5f, false}};
  // One obstacle is 0.3 high and the other 0.6, on either side of what the capsule can step onto.
  // Fifty steps at 2 m/s would take it from z 5.8 to 7.8, past the front at z 7, if nothing
  // stopped it.
  for (const Case& c : cases) {
    CharacterController* cc = player({c.x, 0, 5.8f});
    walker->speed = {0, 0, 2};
    steps(50);
    if (c.climbs) {
      EXPECT_GT(at(cc).z, 7);
      EXPECT_NEAR(feetOf(*cc), 0.3f + kSkin, 0.05f) << c.x;
    } else {
      EXPECT_LT(at(cc).z, 7 - kPlayerRadius) << c.x;
      EXPECT_NEAR(feetOf(*cc), kSkin, 0.05f) << c.x;
    }
    // Each row gets its own player, so the last one is removed first.
    world.destroy(&cc->object());
    steps(1);
  }
}

TEST_F(Controller, IgnoringTheDoorLetsItPassAndRestoringBlocksItAgain) {
  // The door between the west and the middle room, walked through from the west.
  BoxCollider* door = doorLeaf(kDoorWestMiddle);
  const float doorX = kDoorWestMiddle.x;
  CharacterController* cc = player(kDoorWestMiddle - Vec3(1.5f, 0, 0));
  walker->speed = {3, 0, 0};
  // Sixty steps at 3 m/s are 3.6 m, while the door is 1.5 m away, so only the door can have
  // stopped it.
  steps(60);
  EXPECT_LT(at(cc).x, doorX - kPlayerRadius);
  // The walker still pushes towards the door, so lifting the collision is enough to let it
  // through.
  physics.ignoreCollision(*door, *cc);
  steps(60);
  EXPECT_GT(at(cc).x, doorX + 1);
  // Restored only once the capsule is more than a metre past the door; doing so while they
  // overlapped would test something else.
  physics.ignoreCollision(*door, *cc, false);
  walker->speed = {-3, 0, 0};
  steps(80);
  EXPECT_GT(at(cc).x, doorX + kPlayerRadius);
}

TEST_F(Controller, HeightChangesKeepTheFeetOnTheFloor) {
  CharacterController* cc = player(kRoomMiddle);
  steps(3);
  ASSERT_TRUE(cc->isGrounded());
  for (float h : {1.8f, kPlayerHeight, 2.31f, kPlayerHeight}) {
    cc->setHeight(h);
    // Checked before any step has run: setHeight() itself must shift the object so that the feet
    // stay put, both when shrinking and when growing.
    EXPECT_NEAR(feetOf(*cc), kSkin, 0.02f) << h;
    steps(5);
    EXPECT_TRUE(cc->isGrounded()) << h;
    EXPECT_NEAR(feetOf(*cc), kSkin, 0.02f) << h;
    EXPECT_FLOAT_EQ(cc->height, h);
  }
}

TEST_F(Controller, TheCrouchedCapsulePassesWhereTheStandingOneCannot) {
  box("LowBeam", {8, 2.0f, 5}, {9, 4, 7});
  CharacterController* cc = player({kMiddleWest + 0.7f, 0, 6});
  walker->speed = {2, 0, 0};
  steps(100);
  EXPECT_LT(at(cc).x, 8);
  // The speed is still set, so the lower height alone lets the capsule go on under the beam.
  cc->setHeight(1.8f);
  steps(100);
  EXPECT_GT(at(cc).x, 9.5f);
}

TEST_F(Controller, IsBlockedByAndPushesADynamicBody) {
  Rigidbody* chest = crate("Chest", {9, 0.5f, 6}, {1, 1, 1}, false, 20);
  // Gives the chest time to settle before it is pushed.
  steps(20);
  CharacterController* cc = player({kMiddleWest + 0.7f, 0, 6});
  walker->speed = {2, 0, 0};
  steps(100);
  float chestX = chest->object().transform().position().x;
  EXPECT_GT(chestX, 9.5f);
  // The capsule's centre must stay behind the chest's near side, half a metre from its middle, by
  // a full radius, with 0.05 of slack. The chest is pushed and not walked into.
  EXPECT_LT(at(cc).x, chestX - 0.5f - kPlayerRadius + 0.05f);
}

TEST_F(Controller, TriggersFireForTheController) {
  class Counter : public Component {
   public:
    const char* typeName() const override { return "TestCounter"; }
    void onTriggerEnter(Component& other) override {
      // The tag is tested so that nothing but the player adds to the count.
      if (other.object().compareTag("Player")) ++enters;
    }
    void onTriggerExit(Component& other) override {
      if (other.object().compareTag("Player")) ++exits;
    }
    int enters = 0, exits = 0;
  };
  auto* counter = trigger("FallTrigger", {8, 0, 5}, {9, 3, 7})->object().addComponent<Counter>();
  player({kMiddleWest + 0.7f, 0, 6});
  walker->speed = {3, 0, 0};
  // Eighty steps at 3 m/s are enough to enter the volume between x 8 and 9 and to leave it on the
  // far side.
  steps(80);
  // Exactly one: the many steps spent inside must not count as further entries.
  EXPECT_EQ(counter->enters, 1);
  EXPECT_EQ(counter->exits, 1);
}

TEST_F(Controller, JumpsAndReportsTheCeilingAbove) {
  box("Ceiling", {kMiddleWest, 3.5f, 0}, {kMiddleEast, 3.8f, 12});
  CharacterController* cc = player(kRoomMiddle);
  steps(2);
  // A direct move of a whole metre upwards, more than the room left under the ceiling at 3.5, so
  // it is cut short.
  unsigned flags = cc->move({0, 1, 0});
  EXPECT_TRUE(flags & kCollidedAbove);
  EXPECT_LT(feetOf(*cc) + kPlayerHeight, 3.5f);
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(Controller, AMoveThatIsNotANumberIsIgnored) {
  CharacterController* cc = player(kRoomMiddle);
  steps(2);
  Vec3 before = at(cc);
  EXPECT_EQ(cc->move({std::nanf(""), 0, 0}), kCollidedNone);
  EXPECT_EQ(cc->move({0, INFINITY, 0}), kCollidedNone);
  // Exact equality, as a refused move must not shift the capsule at all.
  EXPECT_EQ(at(cc), before);
  EXPECT_TRUE(world.log().contains("a move that is not a number"));
}

TEST_F(Controller, WithoutPhysicsAMoveIsAppliedAsItIs) {
  World bare;
  Object* o = bare.create("Player");
  auto* cc = o->addComponent<CharacterController>();
  bare.frame(kStep);
  EXPECT_EQ(cc->move({1, -1, 0}), kCollidedNone);
  // With nothing to collide with, the displacement is applied in full, downwards too, and no
  // ground is reported.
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
  o->transform().setPosition({kRoomMiddle.x, 0, 6});
  // The negative angle about x makes the slab rise towards +z, the way the capsule walks.
  o->transform().setRotation(glm::angleAxis(-angle, Vec3(1, 0, 0)));
  o->addComponent<BoxCollider>()->setSize({3, 0.2f, 8});
  CharacterController* cc = player({kRoomMiddle.x, 0, 0.8f});
  walker->speed = {0, 0, 3};
  steps(150);
  // The 150 steps would cover 9 m on flat ground. On a slope of 55 degrees the feet must stay near
  // its foot.
  EXPECT_LT(feetOf(*cc), 1.0f);
}

TEST_F(Controller, AFastMoveDoesNotTunnelThroughAThinWall) {
  box("Thin", {9.5f, 0, 0}, {9.55f, 4, 12});
  CharacterController* cc = player({kMiddleWest + 1.5f, 0, 6});
  steps(2);
  // Ten metres in one move against a wall 0.05 thick: the end point lies far beyond it, so only a
  // test along the whole way can find the wall.
  cc->move({10, 0, 0});
  EXPECT_LT(cc->transform().position().x, 9.5f - kPlayerRadius);
  EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);
}

}  // namespace
}  // namespace morva::test
