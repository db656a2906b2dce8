// Transforms: left-handed, y up, z forward; Euler degrees applied z, x, y; local and world
// pose; look-at; rotate-towards; spherical blend.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"

namespace morva {
namespace {

constexpr float kPi = 3.14159265358979f;

// Each axis is checked alone, so a failure names the one that is off. The difference is absolute
// and does not wrap, so Euler angles expected near 0 need another comparison: 359.99 against 0
// fails here. Callers comparing degrees pass 0.01.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation whatever the sign of the quaternion.
void expectSameRotation(const Quat& a, const Quat& b, float degrees = 0.01f) {
  EXPECT_LT(angleBetween(a, b), degrees);
}

// The axis must have unit length, since glm::angleAxis takes it as given and expects radians.
Quat axisDegrees(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kPi / 180.0f, axis);
}

TEST(Euler, MapsTheAxesAsTheGameExpects) {
  struct Case {
    Vec3 euler, input, output;
    const char* what;
  };
  // The signs pin the convention down: a yaw of 90 takes (0, 0, 1) to (1, 0, 0), while a positive
  // pitch of 90 takes it to (0, -1, 0).
  const Case cases[] = {
      {{0, 90, 0}, kForward, {1, 0, 0}, "yaw 90 turns forward to the right"},
      {{0, -90, 0}, kForward, {-1, 0, 0}, "yaw -90 turns forward to the left"},
      {{0, 180, 0}, kForward, {0, 0, -1}, "yaw 180 turns around"},
      {{90, 0, 0}, kForward, {0, -1, 0}, "positive pitch looks down"},
      {{-90, 0, 0}, kForward, {0, 1, 0}, "negative pitch looks up"},
      {{0, 0, 90}, kRight, {0, 1, 0}, "roll 90 lifts the right side"},
      {{0, 0, 0}, kForward, {0, 0, 1}, "identity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectNear(quatFromEuler(c.euler) * c.input, c.output);
  }
}

TEST(Euler, AppliesRollThenPitchThenYaw) {
  for (Vec3 e : {Vec3(30, 45, 60), Vec3(-10, 200, 5), Vec3(80, -30, 170), Vec3(0, 0, 45)}) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    Quat qx = axisDegrees(e.x, {1, 0, 0});
    Quat qy = axisDegrees(e.y, {0, 1, 0});
    Quat qz = axisDegrees(e.z, {0, 0, 1});
    // A quaternion product applies its rightmost factor first, so roll comes before pitch and
    // pitch before yaw.
    expectSameRotation(quatFromEuler(e), qy * qx * qz);
    Vec3 v(0.3f, -0.5f, 0.8f);
    // The same order, one turn at a time. The vector lies on no axis, so each of the three turns
    // moves it.
    expectNear(quatFromEuler(e) * v, qy * (qx * (qz * v)));
  }
}

TEST(Euler, RoundTripsWithAnglesInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  // Angles come back wrapped: -10 returns as 350, 400 as 40 and -89 as 271. Pitches stay short of
  // 90 either way, because beyond that another triple describes the same rotation.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{45, 400, 0}, {45, 40, 0}},
      {{0, 359.5f, 0}, {0, 359.5f, 0}},
      {{89, 0, 0}, {89, 0, 0}},
      {{-89, 180, 90}, {271, 180, 90}},
      {{0, 720, -360}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    Vec3 e = eulerFromQuat(quatFromEuler(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The range is half open, so a full turn has to read as 0 and not as 360.
      EXPECT_LT(e[i], 360.0f);
      // 0 and 359.99 are the same angle; compare on the circle.
      float diff = std::fmod(std::abs(e[i] - c.out[i]), 360.0f);
      // For 359.99 against 0, diff is 359.99 and the other way round is 0.01, which passes.
      EXPECT_LT(std::min(diff, 360.0f - diff), 0.02f) << "axis " << i << " got " << e[i];
    }
  }
}

// At a pitch of 90 or -90, yaw and roll turn about the same vertical axis, so the triple is not
// unique: (90, 10, 20) and (90, 350, 0) are one rotation. Only the rotations are compared, with a
// wider bound for rounding near the pole.
TEST(Euler, StraightUpOrDownStillRoundTripsTheRotation) {
  for (Vec3 in : {Vec3(90, 30, 0), Vec3(-90, 0, 40), Vec3(90, 10, 20)}) {
    Vec3 e = eulerFromQuat(quatFromEuler(in));
    expectSameRotation(quatFromEuler(e), quatFromEuler(in), 0.1f);
  }
}

// Under this parent a child's local point (x, y, z) lands at world (10 + 2z, 2y, -2x), which is
// where the expected numbers below come from. Googletest builds a new fixture for each test, so a
// moved parent does not carry over.
class TransformTest : public testing::Test {
 protected:
  // A parent 10 m east, turned to face east, twice as big.
  void SetUp() override {
    parent = world.create("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child = world.create("child", parent);
  }
  World world;
  Object* parent = nullptr;
  Object* child = nullptr;
};

TEST_F(TransformTest, WorldPoseComposesTheParents) {
  child->transform().setLocalPosition({0, 0, 1});
  child->transform().setLocalEulerAngles({0, 90, 0});
  child->transform().setLocalScale({1, 3, 1});
  // Scale, then turn, then offset: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves to
  // (12, 0, 0).
  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(child->transform().forward(), {0, 0, -1});
  // The two yaws of 90 add up to 180, while scales multiply per axis: (2, 2, 2) by (1, 3, 1).
  expectNear(child->transform().eulerAngles(), {0, 180, 0}, 0.01f);
  expectNear(child->transform().lossyScale(), {2, 6, 2});
  expectNear(parent->transform().right(), {0, 0, -1});
  expectNear(parent->transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, SettingWorldPoseSolvesForTheLocalOne) {
  child->transform().setPosition({10, 4, 0});
  // The parent's pose is undone in reverse: less its position leaves (0, 4, 0), the yaw does not
  // touch y, and the scale halves it.
  expectNear(child->transform().localPosition(), {0, 2, 0});
  child->transform().setEulerAngles({0, 0, 0});
  // The local yaw has to cancel the parent's 90, and -90 reads back as 270.
  expectNear(child->transform().localEulerAngles(), {0, 270, 0}, 0.01f);
  expectNear(child->transform().forward(), kForward);
  child->transform().setPositionAndRotation({0, 0, 0}, quatFromEuler({0, 180, 0}));
  expectNear(child->transform().position(), {0, 0, 0});
  expectNear(child->transform().forward(), {0, 0, -1});
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
  Vec3 world = parent->transform().transformPoint({1, 0, 0});
  expectNear(world, {10, 0, -2});
  expectNear(parent->transform().inverseTransformPoint(world), {1, 0, 0});
  // Directions are only rotated: neither the offset of 10 nor the scale of 2 shows in the result.
  expectNear(parent->transform().transformDirection(kForward), {1, 0, 0});
  expectNear(parent->transform().inverseTransformDirection({1, 0, 0}), kForward);
  Mat4 toWorld = parent->transform().localToWorld();
  // With w at 1 the matrix applies its translation too, so it must agree with transformPoint.
  expectNear(Vec3(toWorld * Vec4(0, 0, 1, 1)), {12, 0, 0});
  expectNear(Vec3(parent->transform().worldToLocal() * Vec4(12, 0, 0, 1)), {0, 0, 1});
}

TEST_F(TransformTest, TranslateAndRotateInLocalOrWorldSpace) {
  Transform& t = parent->transform();
  // The step is in world units even in local space: x goes from 10 to 11, not 12, despite the
  // scale of 2.
  t.translate({0, 0, 1});  // along its own forward, which is east
  expectNear(t.position(), {11, 0, 0});
  t.translate({0, 0, 1}, /*worldSpace=*/true);
  expectNear(t.position(), {11, 0, 1});

  t.setLocalEulerAngles({0, 90, 0});
  // About the world's x axis the same pitch would leave an east-facing forward where it is, so
  // this tells the two spaces apart.
  t.rotate({90, 0, 0});  // pitch about its own right axis: looks down
  expectNear(t.forward(), {0, -1, 0});
  t.setLocalEulerAngles({0, 90, 0});
  // The reverse check: a roll about its own forward axis would not move forward at all.
  t.rotate({0, 0, 90}, /*worldSpace=*/true);  // roll about the world's z axis
  expectNear(t.forward(), {0, 1, 0});
}

TEST_F(TransformTest, LookAtAimsForwardAndKeepsUpRight) {
  Object* eye = world.create("eye");
  eye->transform().setPosition({1, 1, 1});
  eye->transform().lookAt({4, 1, 5});
  expectNear(eye->transform().forward(), glm::normalize(Vec3(3, 0, 4)));
  expectNear(eye->transform().up(), kUp);
  // Yaw is measured from z towards x, hence atan2(x, z): an offset of (3, 0, 4) gives about 36.87
  // degrees.
  EXPECT_NEAR(eye->transform().eulerAngles().y, std::atan2(3.0f, 4.0f) * 180 / kPi, 0.01f);

  // Here the view direction is parallel to the up vector, so up cannot settle the roll; only
  // forward is checked.
  eye->transform().lookAt({1, 5, 1});  // straight up: no degenerate rotation
  expectNear(eye->transform().forward(), kUp);
  Quat before = eye->transform().rotation();
  eye->transform().lookAt({1, 1, 1});  // onto itself: leaves it alone
  expectSameRotation(eye->transform().rotation(), before);

  // The target is a world point. Seen from the child at (10, 0, 0) it lies along +z, so the local
  // rotation must cancel the parent's yaw.
  child->transform().lookAt({10, 0, 10});  // under a rotated, scaled parent
  expectNear(child->transform().forward(), kForward);
}

// The quaternion overload takes its limit in degrees: 30 of a 90 degree gap leaves 60, and 120
// stops at the target.
TEST(RotateTowards, TurnsByAtMostTheGivenAngle) {
  Quat from = quatFromEuler({0, 0, 0});
  Quat to = quatFromEuler({0, 90, 0});
  Quat step = rotateTowards(from, to, 30);
  EXPECT_NEAR(angleBetween(from, step), 30, 0.01f);
  EXPECT_NEAR(angleBetween(step, to), 60, 0.01f);
  expectNear(step * kForward, quatFromEuler({0, 30, 0}) * kForward);
  expectSameRotation(rotateTowards(from, to, 120), to);  // never overshoots
  expectSameRotation(rotateTowards(to, to, 5), to);
  expectSameRotation(rotateTowards(from, to, 0), from);
}

TEST(RotateTowards, DirectionsTurnByRadiansAndChangeLengthByAtMostTheDelta) {
  // Angle and length are limited separately: kPi / 6 allows 30 of the 90 degrees, and 0.5 lets the
  // length go from 2 to 2.5 on its way to 3.
  Vec3 v = rotateTowards(Vec3(0, 0, 2), Vec3(3, 0, 0), kPi / 6, 0.5f);
  EXPECT_NEAR(glm::length(v), 2.5f, 1e-4f);
  EXPECT_NEAR(angleBetween(v, kForward), 30, 0.01f);
  expectNear(rotateTowards(Vec3(0, 0, 1), Vec3(1, 0, 0), kPi, 0), {1, 0, 0});
  // Opposite directions still turn by the step, in some perpendicular plane.
  Vec3 half = rotateTowards(Vec3(0, 0, 1), Vec3(0, 0, -1), kPi / 2, 0);
  // No single plane joins opposite vectors, so only the angle and the length are checked, not
  // which way it turned.
  EXPECT_NEAR(angleBetween(half, kForward), 90, 0.01f);
  EXPECT_NEAR(glm::length(half), 1, 1e-4f);
}

TEST(Slerp, BlendsAlongTheShortestArcWithClampedT) {
  Quat a = quatFromEuler({0, 0, 0});
  Quat b = quatFromEuler({0, 90, 0});
  expectSameRotation(slerp(a, b, 0.5f), quatFromEuler({0, 45, 0}));
  expectSameRotation(slerp(a, b, -1), a);
  expectSameRotation(slerp(a, b, 2), b);
  // Direction and length blend apart: halfway is 45 degrees and a length of 2, between 1 and 3. A
  // straight lerp would give (1.5, 0, 0.5), which is shorter.
  Vec3 mid = slerp(Vec3(0, 0, 1), Vec3(3, 0, 0), 0.5f);
  EXPECT_NEAR(glm::length(mid), 2, 1e-4f);
  EXPECT_NEAR(angleBetween(mid, kForward), 45, 0.01f);
  // t is clamped to 1 here as well, so the result stops at 10 instead of reaching 15.
  expectNear(lerp(Vec3(0), Vec3(10, 0, 0), 1.5f), {10, 0, 0});
}

// Versions are compared only by order, never by value. A parent's move has to show in the child's
// version though nothing was set on the child; a child's move must leave the parent's alone.
TEST_F(TransformTest, VersionGrowsWhenTheObjectOrAParentMoves) {
  auto v0 = child->transform().version();
  parent->transform().setLocalPosition({0, 1, 0});
  auto v1 = child->transform().version();
  EXPECT_GT(v1, v0);
  child->transform().setLocalScale({2, 2, 2});
  auto v2 = child->transform().version();
  EXPECT_GT(v2, v1);
  // Set to what it already is, it has not moved.
  child->transform().setLocalScale({2, 2, 2});
  child->transform().rotate({0, 0, 0});
  child->transform().translate({0, 0, 0});
  EXPECT_EQ(child->transform().version(), v2);
  auto p = parent->transform().version();
  child->transform().setLocalPosition({5, 5, 5});
  EXPECT_EQ(parent->transform().version(), p);
}

}  // namespace
}  // namespace morva
