/*
 * Checks curves and clips built directly in code, without a library or a world. Curves are sampled
 * between, at and outside their keys. Clips are checked for event order and for keeping one curve
 * per path and property, and wrap and property names are converted both ways.
 */
#include <gtest/gtest.h>

#include "engine/anim/clip.h"

namespace morva {
namespace {

TEST(ClipCurve, SamplesBetweenAndBeyondItsKeys) {
  ClipCurve curve("", AnimatedProperty::LocalPosition);
  curve.addKey(2, Vec3(10, 0, 10));  // out of order on purpose: keys sort themselves
  curve.addKey(0, Vec3(0, 0, 0));
  curve.addKey(1, Vec3(10, 0, 0));
  struct Case {
    float time;
    Vec3 expected;
  };
  // Outside the keys the end values hold. At 1.25 the sample is a quarter of the way from z 0 to z
  // 10, hence 2.5.
  const Case cases[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}},         {0.5f, {5, 0, 0}},
                        {1, {10, 0, 0}}, {1.25f, {10, 0, 2.5f}}, {2, {10, 0, 10}},
                        {3, {10, 0, 10}}};
  for (const auto& c : cases) {
    Vec3 v = curve.sampleVector(c.time);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << "t=" << c.time;
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << "t=" << c.time;
  }
}

TEST(ClipCurve, KeysAtTheSameTimeMakeAJump) {
  ClipCurve curve("", AnimatedProperty::LocalScale);
  curve.addKey(0, Vec3(1));
  curve.addKey(1, Vec3(1));
  curve.addKey(1, Vec3(3));
  curve.addKey(2, Vec3(3));
  EXPECT_NEAR(curve.sampleVector(0.999f).x, 1, 1e-4f);
  // At the shared time the key added last wins, so the step to 3 shows at exactly 1.
  EXPECT_NEAR(curve.sampleVector(1.0f).x, 3, 1e-5f);
}

TEST(ClipCurve, RotationKeysBlendAlongTheShorterArc) {
  ClipCurve curve("", AnimatedProperty::LocalRotation);
  curve.addKey(0, Vec3(0, 0, 0));
  curve.addKey(1, Vec3(0, 270, 0));  // the same as −90: halfway is −45, not 135
  // Halfway is -45 degrees about y, which turns forward to x -0.707 and z 0.707.
  Vec3 forward = curve.sampleRotation(0.5f) * kForward;
  EXPECT_NEAR(forward.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
}

TEST(AnimationClip, KeepsEventsInTimeOrderAndOneCurvePerTarget) {
  AnimationClip clip("Door", 1);
  clip.addEvent(0.8f, "late");
  clip.addEvent(0.2f, "early");
  clip.addEvent(0.8f, "later");
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].operation, "early");
  // Events at an equal time keep the order they were added in.
  EXPECT_EQ(clip.events()[1].operation, "late");
  EXPECT_EQ(clip.events()[2].operation, "later");

  clip.curve("Hinge", AnimatedProperty::LocalRotation).addKey(0, Vec3(0));
  // This returns the curve the previous call made, so three calls leave two curves, the first
  // holding two keys.
  clip.curve("Hinge", AnimatedProperty::LocalRotation).addKey(1, Vec3(0, 90, 0));
  clip.curve("Hinge", AnimatedProperty::LocalPosition).addKey(0, Vec3(0));
  ASSERT_EQ(clip.curves().size(), 2u);
  EXPECT_EQ(clip.curves()[0].keyCount(), 2u);
}

TEST(ClipNames, WrapAndPropertyNamesReadBack) {
  for (WrapMode w : {WrapMode::Once, WrapMode::Loop, WrapMode::Clamp, WrapMode::PingPong})
    EXPECT_EQ(wrapModeFromName(wrapModeName(w)), w);
  for (auto p : {AnimatedProperty::LocalPosition, AnimatedProperty::LocalRotation,
                 AnimatedProperty::LocalScale})
    EXPECT_EQ(animatedPropertyFromName(animatedPropertyName(p)), p);
  // The enumerator's own spelling is not a valid name.
  EXPECT_FALSE(wrapModeFromName("Loop"));
  EXPECT_FALSE(animatedPropertyFromName("position"));
}

}  // namespace
}  // namespace morva
