// Legacy clip playback through the Animation component, stepped by the world's frames.

#include <gtest/gtest.h>

#include <cmath>

#include "anim_fixture.h"

namespace morva::test {
namespace {

// Gives each test an Animation with one clip, "Slide", that moves x from 0 to 10 in one second. At
// clip time t the pose is x = 10t, so tests can read the time from the position.
class Playback : public AnimWorld {
 protected:
  void SetUp() override {
    AnimWorld::SetUp();
    door = &animated();
    door->addClip(slideClip("Slide", 1, 0, 10));
  }
  Animation* door = nullptr;
};

// Back at 50 times the speed, a clip is at its first pose within a fiftieth of its length: one
// or two frames for the clips of the house.
TEST_F(Playback, ASpeedOneClipEndsAtItsLastPoseAndMinusFiftyReturnsAtOnceToItsFirst) {
  ASSERT_TRUE(door->play("Slide"));
  run(0.5f);
  EXPECT_NEAR(x(*door), 5, 1e-3f);
  EXPECT_TRUE(door->isPlaying("Slide"));
  // 1.1 seconds in total, past the one-second end: x stays at 10 instead of overshooting to 11,
  // and the clip stops by itself.
  run(0.6f);
  EXPECT_FLOAT_EQ(x(*door), 10);
  EXPECT_FALSE(door->isPlaying("Slide"));
  EXPECT_FALSE(door->isPlaying());
  run(0.5f);
  EXPECT_FLOAT_EQ(x(*door), 10);  // a stopped clip leaves its pose

  // As the game writes it: play, then set the speed.
  door->play("Slide");
  door->setSpeed("Slide", -50);
  // 0.04 seconds at speed −50 is two seconds backwards, twice the length of the clip, so it
  // reaches the first pose and stops.
  run(0.04f);
  EXPECT_FLOAT_EQ(x(*door), 0);
  EXPECT_FALSE(door->isPlaying("Slide"));
}

TEST_F(Playback, MinusFiftyAlsoSnapsBackAClipThatIsStillPlaying) {
  door->play("Slide");
  run(0.6f);
  door->play("Slide");  // already playing: keeps its time
  door->setSpeed("Slide", -50);
  // One frame goes back 0.02 × 50 = 1 second, more than the 0.6 played so far, so a single step is
  // enough.
  world.frame(0.02f);
  EXPECT_FLOAT_EQ(x(*door), 0);
  EXPECT_FALSE(door->isPlaying());
}

TEST_F(Playback, ANegativeSpeedStartsFromTheEndAndRunsBackwards) {
  door->setSpeed("Slide", -2);
  door->play("Slide");
  // Starts at time 1 and goes back 0.1 × 2 = 0.2, giving time 0.8 and x = 8. The next 0.5 seconds
  // would go back a whole second, so the clip stops at 0.
  run(0.1f);
  EXPECT_NEAR(x(*door), 8, 1e-3f);
  EXPECT_NEAR(door->state("Slide")->time(), 0.8f, 1e-4f);
  run(0.5f);
  EXPECT_FLOAT_EQ(x(*door), 0);
  EXPECT_FALSE(door->isPlaying());
}

TEST_F(Playback, ASpeedWrittenAfterAFadeInTheSameFrameDecidesWhereItStarts) {
  // The bed rig: snapped back at −50 at the end of a day, faded in the next morning and only
  // then set to speed 1; it must get up from the lying pose, not jump to the end.
  door->play("Slide");
  door->setSpeed("Slide", -50);
  run(0.04f);
  // The speed is still −50 here, which would mean a start from the end. The start must follow the
  // speed in force when the next frame runs, so the call below still counts.
  door->crossFade("Slide", 0.1f);
  door->setSpeed("Slide", 1);
  // Twice the fade time, so the clip has full weight and x is its own pose: time 0.2, x = 2.
  run(0.2f);
  EXPECT_NEAR(door->state("Slide")->time(), 0.2f, 1e-4f);
  EXPECT_NEAR(x(*door), 2, 1e-3f);
}

TEST_F(Playback, PlayingAPlayingClipEveryFrameDoesNotHoldItAtTheStart) {
  door->state("Slide")->setWrap(WrapMode::Loop);
  // Ten frames of 0.02 make 0.2 seconds, so x = 2. If play restarted the clip, x would not get
  // past the first frame's 0.2.
  for (int i = 0; i < 10; ++i) {
    door->play("Slide");
    world.frame(0.02f);
  }
  EXPECT_NEAR(x(*door), 2, 1e-3f);
}

TEST_F(Playback, PlayStopsTheOtherClipsAndUnknownNamesChangeNothing) {
  door->addClip(slideClip("Lift", 1, 0, 4));
  door->play("Lift");
  run(0.5f);
  // A failed play or crossFade returns false before it touches the clip that is running; looking
  // up an unknown state gives null.
  EXPECT_FALSE(door->play("NoSuchClip"));
  EXPECT_TRUE(door->isPlaying("Lift"));
  EXPECT_FALSE(door->crossFade("NoSuchClip", 0.3f));
  EXPECT_EQ(door->state("NoSuchClip"), nullptr);

  door->play("Slide");
  EXPECT_FALSE(door->isPlaying("Lift"));
  EXPECT_TRUE(door->isPlaying("Slide"));
  run(0.2f);
  EXPECT_NEAR(x(*door), 2, 1e-3f);
}

TEST_F(Playback, StopLeavesThePoseAndRewinds) {
  door->addClip(slideClip("Lift", 1, 0, 4));
  door->play("Slide");
  run(0.3f);
  // Stopping resets the time of the state to 0 but does not write the first pose: x stays at 3,
  // also after more frames.
  EXPECT_TRUE(door->stop("Slide"));
  EXPECT_FALSE(door->stop("NoSuchClip"));
  EXPECT_FALSE(door->isPlaying());
  EXPECT_FLOAT_EQ(door->state("Slide")->time(), 0);
  run(0.3f);
  EXPECT_NEAR(x(*door), 3, 1e-3f);

  door->play("Lift");
  // Without a name, stop applies to whatever is playing.
  door->stop();
  EXPECT_FALSE(door->isPlaying());
}

// One row of the table below: a wrap mode, how long to play, and the pose and playing flag
// expected then.
struct WrapCase {
  WrapMode wrap;
  float after;  // seconds played of the 1-second slide from 0 to 10
  float x;
  bool playing;
};

// Derives from Playback to reuse its door and clip, and adds only the parameter interface, since
// the fixture already is a gtest Test.
class Wrapping : public Playback, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, PoseAndPlayingAfterTheEnd) {
  const WrapCase& c = GetParam();
  // Set on the state of this Animation after the clip was added, so one clip serves every row.
  door->state("Slide")->setWrap(c.wrap);
  door->play("Slide");
  run(c.after);
  EXPECT_NEAR(x(*door), c.x, 1e-3f) << wrapModeName(c.wrap) << " after " << c.after;
  EXPECT_EQ(door->isPlaying("Slide"), c.playing) << wrapModeName(c.wrap);
}

// Loop drops whole passes: 1.3 becomes 0.3, so x = 3, and 2.5 becomes 0.5, so x = 5. PingPong runs
// back in its second pass: 1.3 becomes 2 − 1.3 = 0.7, so x = 7, and 2.2 is 0.2 into the next way
// out, so x = 2. Once ends; Clamp holds the last pose and still counts as playing.
INSTANTIATE_TEST_SUITE_P(Modes, Wrapping,
                         ::testing::Values(WrapCase{WrapMode::Once, 1.5f, 10, false},
                                           WrapCase{WrapMode::Clamp, 1.5f, 10, true},
                                           WrapCase{WrapMode::Clamp, 9.0f, 10, true},
                                           WrapCase{WrapMode::Loop, 1.3f, 3, true},
                                           WrapCase{WrapMode::Loop, 2.5f, 5, true},
                                           WrapCase{WrapMode::PingPong, 1.3f, 7, true},
                                           WrapCase{WrapMode::PingPong, 2.2f, 2, true}));

TEST_F(Playback, LoopTimeKeepsCountingPastTheLength) {
  door->state("Slide")->setWrap(WrapMode::Loop);
  door->play("Slide");
  run(2.5f);
  // The time is not wrapped to 0.5. The normalized time is the same number because the clip is one
  // second long.
  EXPECT_NEAR(door->state("Slide")->time(), 2.5f, 1e-3f);
  EXPECT_NEAR(door->state("Slide")->normalizedTime(), 2.5f, 1e-3f);
}

TEST_F(Playback, SettingTheTimeJumps) {
  door->play("Slide");
  // Half of one second is 0.5; the frame below adds 0.1, so x = 6. It comes after play so that the
  // jump replaces the start time.
  door->state("Slide")->setNormalizedTime(0.5f);
  world.frame(0.1f);
  EXPECT_NEAR(x(*door), 6, 1e-3f);
}

TEST_F(Playback, ACrossFadeBlendsTwoClips) {
  // Two poses held forever: x = 0 and x = 10.
  auto hold = [](const char* name, float at) {
    // A single key gives the same pose at any time, and Clamp keeps the clip playing past its
    // length, so the weights alone decide x.
    auto clip = std::make_shared<AnimationClip>(name, 1, WrapMode::Clamp);
    clip->curve("", AnimatedProperty::LocalPosition).addKey(0, Vec3(at, 0, 0));
    return clip;
  };
  door->addClip(hold("Left", 0));
  door->addClip(hold("Right", 10));
  door->play("Left");
  run(0.1f);
  ASSERT_FLOAT_EQ(x(*door), 0);

  ASSERT_TRUE(door->crossFade("Right", 1));
  // Halfway through a one-second fade both weights are 0.5, so x = 0 × 0.5 + 10 × 0.5 = 5.
  run(0.5f);
  EXPECT_NEAR(door->state("Left")->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(door->state("Right")->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(x(*door), 5, 1e-2f);
  EXPECT_TRUE(door->isPlaying("Left"));  // still fading out

  // The fade is complete: the old clip has no weight left and is stopped, which is why it no
  // longer counts as playing.
  run(0.5f);
  EXPECT_NEAR(x(*door), 10, 1e-3f);
  EXPECT_FALSE(door->isPlaying("Left"));
  EXPECT_TRUE(door->isPlaying("Right"));
  EXPECT_FLOAT_EQ(door->state("Right")->weight(), 1);
}

TEST_F(Playback, ACrossFadeBlendsRotationsAsQuaternions) {
  auto turn = [](const char* name, float yaw) {
    auto clip = std::make_shared<AnimationClip>(name, 1, WrapMode::Clamp);
    clip->curve("", AnimatedProperty::LocalRotation).addKey(0, Vec3(0, yaw, 0));
    return clip;
  };
  door->addClip(turn("North", 0));
  door->addClip(turn("East", 90));
  door->play("North");
  world.frame(0.02f);
  door->crossFade("East", 1);
  // Halfway between a yaw of 0 and one of 90 is 45.
  run(0.5f);
  EXPECT_NEAR(door->object().transform().localEulerAngles().y, 45, 0.5f);
}

TEST_F(Playback, FadingInFromRestStartsWhereTheObjectStands) {
  door->object().transform().setLocalPosition(Vec3(-10, 0, 0));
  auto hold = std::make_shared<AnimationClip>("Hold", 1, WrapMode::Clamp);
  hold->curve("", AnimatedProperty::LocalPosition).addKey(0, Vec3(10, 0, 0));
  door->addClip(hold);
  door->crossFade("Hold", 1);
  // With no clip to fade from, the blend starts at the object's own x of −10. One frame is a
  // weight of about 0.02, so x is about −10 + 20 × 0.02 = −9.6; without the blend it would jump to
  // 10.
  world.frame(0.02f);
  EXPECT_LT(x(*door), -9);
  run(1.0f);
  EXPECT_NEAR(x(*door), 10, 1e-3f);
}

TEST_F(Playback, ChildrenAreAnimatedByPathAndAMissingOneIsReported) {
  Object* arm = world.create("Arm", &door->object());
  Object* knob = world.create("Knob", arm);
  auto clip = std::make_shared<AnimationClip>("Turn", 1);
  clip->curve("Arm/Knob", AnimatedProperty::LocalScale).addKey(1, Vec3(2));
  // A path with no object behind it. It is reported when the clip is added, before play, and the
  // other two curves must still work.
  clip->curve("Arm/Gone", AnimatedProperty::LocalScale).addKey(1, Vec3(3));
  clip->curve("Arm", AnimatedProperty::LocalRotation).addKey(1, Vec3(0, 90, 0));
  door->addClip(clip);
  EXPECT_TRUE(world.log().contains("\"Arm/Gone\", which is not there"));
  door->play("Turn");
  run(1.1f);
  EXPECT_FLOAT_EQ(knob->transform().localScale().x, 2);
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 90, 1e-3f);
  // The scale curve went to the knob, so the root keeps its own scale.
  EXPECT_FLOAT_EQ(door->object().transform().localScale().x, 1);
}

TEST_F(Playback, AHeldPoseDoesNotCountAsMoving) {
  door->state("Slide")->setWrap(WrapMode::Clamp);
  door->play("Slide");
  run(1.1f);
  // Taken once the clip has passed its end at 1.0. The same number later shows that holding a pose
  // does not write the transform each frame, although the clip still counts as playing.
  auto version = door->object().transform().version();
  run(0.5f);
  EXPECT_TRUE(door->isPlaying());
  EXPECT_EQ(door->object().transform().version(), version);
}

TEST_F(Playback, ScaledTimeDrivesPlaybackAndTimeScaleZeroHoldsIt) {
  door->play("Slide");
  world.setTimeScale(0.5f);
  // 0.4 real seconds at scale 0.5 are 0.2 of clip time, so x = 2. At scale 0 the next second adds
  // nothing, and the clip is held, not stopped.
  run(0.4f);
  EXPECT_NEAR(x(*door), 2, 1e-3f);
  world.setTimeScale(0);
  run(1.0f);
  EXPECT_NEAR(x(*door), 2, 1e-3f);
  EXPECT_TRUE(door->isPlaying());
}

TEST_F(Playback, DisabledOrInactiveAnimationsDoNotMove) {
  door->play("Slide");
  // Switched off before the first frame, so x is still 0. Of the three runs of 0.3 seconds only
  // the last one counts, which gives x = 3; the clip resumes without another play.
  door->setEnabled(false);
  run(0.3f);
  EXPECT_FLOAT_EQ(x(*door), 0);
  door->setEnabled(true);
  door->object().setActive(false);
  run(0.3f);
  door->object().setActive(true);
  run(0.3f);
  EXPECT_NEAR(x(*door), 3, 1e-3f);
}

TEST_F(Playback, OddValuesFromCodeNeverBreakThePose) {
  // With a length of zero, wrapping or normalizing the time has nothing to divide by. The odd
  // speed, time and step below must still leave the one key's pose and a finite normalized time.
  auto zero = std::make_shared<AnimationClip>("Zero", 0, WrapMode::Loop);
  zero->curve("", AnimatedProperty::LocalPosition).addKey(0, Vec3(1, 2, 3));
  zero->addEvent(0, "tick");
  door->addClip(zero);
  door->play("Zero");
  door->setSpeed("Zero", std::nanf(""));
  // NaN is not kept: the speed reads 1.
  EXPECT_FLOAT_EQ(door->state("Zero")->speed(), 1);
  door->state("Zero")->setTime(INFINITY);
  world.frame(0.02f);
  world.frame(1e9f);  // millions of passes of a tiny loop in one step
  Vec3 p = door->object().transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.z, 3);
  EXPECT_TRUE(std::isfinite(door->state("Zero")->normalizedTime()));
}

TEST_F(Playback, ADestroyedObjectLeavesTheSystem) {
  door->play("Slide");
  world.frame(0.02f);
  // From here on door must not be used. The frame that follows lets the system drop its member,
  // and the last run checks that stepping without it works.
  world.destroy(&door->object());
  world.frame(0.02f);
  EXPECT_EQ(system.memberCount(), 0u);
  run(0.1f);
}

}  // namespace
}  // namespace morva::test
