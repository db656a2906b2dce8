// The touch model: phases frame by frame, movement, tap counts, keys and pads.

#include <gtest/gtest.h>

#include "engine/ui/input.h"

namespace morva {
namespace {

// Feeds raw finger, key, pad and mouse events to the input model and checks what game code reads
// back frame by frame. Touch events are queued by the finger calls and become visible when the
// clock is advanced, at most one step of a finger's life per frame, so a quick tap is spread over
// several frames. Held keys and axes change at once, without waiting for a frame. The tests keep
// their own clock, because tap counting depends on real time between events.
class InputTest : public testing::Test {
 protected:
  // Moves the clock on and starts a frame. A dt of 0 takes in the queued events without letting
  // time pass, which the tap tests need to hit their limits exactly.
  void next(double dt = 1.0 / 60) {
    now += dt;
    in.advance(now);
  }
  Input in;
  double now = 0;
};

TEST_F(InputTest, AFingerGoesThroughBeganMovedStationaryEndedAndIsGone) {
  in.fingerDown(3, {10, 20});
  next();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, Vec2(10, 20));
  EXPECT_EQ(in.touches()[0].fingerId, 3);

  in.fingerMove(3, {15, 20});
  // Both moves fall into one frame: the position is the last one, and the delta runs from (10, 20)
  // to (18, 25).
  in.fingerMove(3, {18, 25});
  next();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].position, Vec2(18, 25));
  EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(8, 5)) << "moves of one frame add up";

  next();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(0, 0));

  // The lift carries a position of its own, so the ending touch still reports the last 2 pixels.
  in.fingerUp(3, {20, 25});
  next();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(2, 0));

  // An ended touch is readable for one frame and then leaves the list.
  next();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, ATouchThatBeginsAndEndsInOneFrameShowsBothPhases) {
  in.fingerDown(1, {5, 5});
  in.fingerMove(1, {7, 5});
  in.fingerUp(1, {9, 5});
  next();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  // The first frame takes in the move but not the lift, so the touch begins at the moved position
  // (7, 5); the lift's (9, 5) appears a frame later.
  EXPECT_EQ(in.touches()[0].position, Vec2(7, 5));
  next();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].position, Vec2(9, 5));
  next();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, TwoQuickTapsOfOneFingerInOneFrameAreBothSeenInOrder) {
  in.fingerDown(1, {5, 5});
  in.fingerUp(1, {5, 5});
  in.fingerDown(1, {6, 5});
  in.fingerUp(1, {6, 5});
  std::vector<TouchPhase> phases;
  // The four phases need four frames; the fifth shows that nothing is left over, since touchById
  // then returns null.
  for (int i = 0; i < 5; ++i) {
    next();
    if (const Touch* t = in.touchById(1)) phases.push_back(t->phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended,
                                             TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDownIn) {
  in.fingerDown(7, {1, 1});
  in.fingerDown(2, {2, 2});
  next();
  in.fingerUp(7, {1, 1});
  in.fingerDown(9, {3, 3});
  next();
  // Finger 7 has ended but keeps its slot for this frame, and 9 joins at the end. One frame later
  // 7 is gone and 2 moves up to index 0, so an index does not identify a finger across frames.
  ASSERT_EQ(in.touchCount(), 3);
  EXPECT_EQ(in.touches()[0].fingerId, 7);
  EXPECT_EQ(in.touches()[1].fingerId, 2);
  EXPECT_EQ(in.touches()[2].fingerId, 9);
  next();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touches()[0].fingerId, 2);
}

TEST_F(InputTest, ACancelledTouchEndsAsCanceledAndCountsNoTap) {
  in.fingerDown(1, {5, 5});
  next();
  in.fingerCancel(1);
  next();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
  next();
  // The finger returns to the same place well within the time for a second tap, so a count of 1
  // shows that the cancelled touch was not counted.
  in.fingerDown(1, {5, 5});
  next();
  EXPECT_EQ(in.touches()[0].tapCount, 1);
}

TEST_F(InputTest, StrayMovesAndLiftsOfUnknownFingersAreIgnored) {
  // The finger never went down, so neither event may create a touch, not even an ended one; the
  // second frame would reveal one that was held back.
  in.fingerMove(4, {1, 1});
  in.fingerUp(4, {1, 1});
  next();
  EXPECT_EQ(in.touchCount(), 0);
  next();
  EXPECT_EQ(in.touchCount(), 0);
}

struct TapCase {
  const char* name;
  double pause;  // real seconds between the end of the first tap and the second touch-down
  Vec2 second;   // where the second tap lands; the first is at (100, 100)
  int expected;
};

class TapCountTest : public InputTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapCountTest, SecondTapCountsWhenSoonAndNear) {
  const TapCase& c = GetParam();
  in.fingerDown(1, {100, 100});
  next();
  in.fingerUp(1, {100, 100});
  next();
  // The pause is added here and the touch-down is then taken in with a dt of 0, so the time since
  // the lift is exactly c.pause.
  next(c.pause);
  // The second tap uses another finger id, so taps are joined by time and place and not by finger.
  in.fingerDown(2, c.second);
  next(0);
  EXPECT_EQ(in.touchById(2)->tapCount, c.expected);
}

// The window of 0.3 s is inclusive, while 0.35 s is too late. (110, 95) is about 11 pixels from
// the first tap and counts as near; 100 pixels away does not.
INSTANTIATE_TEST_SUITE_P(Taps, TapCountTest,
                         testing::Values(TapCase{"soon_and_near", 0.1, {110, 95}, 2},
                                         TapCase{"at_the_end_of_the_window", 0.3, {100, 100}, 2},
                                         TapCase{"too_late", 0.35, {100, 100}, 1},
                                         TapCase{"too_far", 0.05, {200, 100}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, ThirdQuickTapCountsThree) {
  for (int i = 0; i < 3; ++i) {
    in.fingerDown(1, {50, 50});
    next(0.05);
    // The third touch is left down, so that it is still in the list when its count is read.
    if (i < 2) {
      in.fingerUp(1, {50, 50});
      next(0.05);
    }
  }
  EXPECT_EQ(in.touchById(1)->tapCount, 3);
}

// Only a short touch that barely moves is a tap: a thumb that rested on the stick, or slid,
// and is put back soon after starts a new count.
struct TouchCase {
  const char* name;
  double held;   // real seconds from touch-down to lift
  float travel;  // pixels the finger strays and comes back from
  int expected;  // tap count of the next touch, soon after and at the same place
};

// Runs one touch of a given length and travel, then a second touch soon after, whose count tells
// whether the first was accepted as a tap.
class TapRuleTest : public InputTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(TapRuleTest, OnlyAShortStillTouchIsATap) {
  const TouchCase& c = GetParam();
  in.fingerDown(1, {100, 100});
  next(0);
  if (c.travel > 0) {
    in.fingerMove(1, {100 + c.travel, 100});
    // The strayed position gets a frame of its own before the finger comes back. It lifts where it
    // started, so the farthest distance matters and not the one between touch-down and lift.
    next(0);
    in.fingerMove(1, {100, 100});
  }
  // The whole holding time passes here, since the other frames of this touch use a dt of 0.
  next(c.held);
  in.fingerUp(1, {100, 100});
  next(0);
  // 0.1 s is well inside the window between taps, so a count of 1 can come only from the first
  // touch being rejected.
  next(0.1);
  in.fingerDown(2, {100, 100});
  next(0);
  EXPECT_EQ(in.touchById(2)->tapCount, c.expected);
}

// Both limits are inclusive: 0.25 s and 20 pixels still make a tap, 0.26 s or 21 pixels do not.
INSTANTIATE_TEST_SUITE_P(Touches, TapRuleTest,
                         testing::Values(TouchCase{"quick_and_still", 0.1, 0, 2},
                                         TouchCase{"as_long_as_a_tap_may_be", 0.25, 0, 2},
                                         TouchCase{"a_little_too_long", 0.26, 0, 1},
                                         TouchCase{"a_thumb_resting", 2.0, 0, 1},
                                         TouchCase{"as_far_as_a_tap_may_stray", 0.1, 20, 2},
                                         TouchCase{"a_little_too_far", 0.1, 21, 1},
                                         TouchCase{"a_slide", 0.1, 120, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, ATouchThatIsNoTapEndsTheCount) {
  in.fingerDown(1, {50, 50});
  next(0.05);
  in.fingerUp(1, {50, 50});
  next(0.05);
  in.fingerDown(1, {50, 50});  // a second tap ...
  next(0.05);
  EXPECT_EQ(in.touchById(1)->tapCount, 2);
  // The second touch already shows a count of 2 while it is down, but held this long it is no tap,
  // so the next touch starts at 1 and not at 3.
  next(1.0);  // ... held down
  in.fingerUp(1, {50, 50});
  next(0.05);
  in.fingerDown(1, {50, 50});
  next(0.05);
  EXPECT_EQ(in.touchById(1)->tapCount, 1);
}

TEST_F(InputTest, ACancelledTouchWhileAnotherFingerIsDownCountsNoTap) {
  in.fingerDown(1, {100, 100});
  in.fingerDown(2, {900, 300});
  next(0.05);
  // Cancelling one finger must leave the other untouched: finger 2 stays stationary throughout.
  in.fingerCancel(1);
  next(0.05);
  EXPECT_EQ(in.touchById(1)->phase, TouchPhase::Canceled);
  EXPECT_EQ(in.touchById(2)->phase, TouchPhase::Stationary);
  next(0.05);
  in.fingerDown(1, {100, 100});
  next(0.05);
  EXPECT_EQ(in.touchById(1)->tapCount, 1);
  EXPECT_EQ(in.touchById(2)->phase, TouchPhase::Stationary);
}

// Names are resolved once to codes; a frame asks by code.
TEST_F(InputTest, KeyAndPadNamesResolveToCodesWhateverTheirCase) {
  EXPECT_EQ(Input::keyCode("Left Shift"), Input::keyCode("left shift"));
  EXPECT_NE(Input::keyCode("W"), Input::kNoCode);
  EXPECT_NE(Input::keyCode("W"), Input::keyCode("S"));
  // An unknown name resolves to kNoCode, which is a valid argument to the queries and reads as not
  // active, so callers need no check of their own.
  EXPECT_EQ(Input::keyCode("Hyper"), Input::kNoCode);
  EXPECT_EQ(Input::gamepadButtonCode("Start"), Input::gamepadButtonCode("start"));
  EXPECT_EQ(Input::gamepadButtonCode("z"), Input::kNoCode);
  EXPECT_NE(Input::gamepadAxisCode("RightY"), Input::kNoCode);
  in.keyDown("space");
  in.gamepadAxis("righty", -0.5f);
  // No frame has run since keyDown: a held key is active at once.
  EXPECT_TRUE(in.keyActive(Input::keyCode("Space")));
  EXPECT_FLOAT_EQ(in.gamepadAxisValue(Input::gamepadAxisCode("RIGHTY")), -0.5f);
  EXPECT_FALSE(in.keyActive(Input::kNoCode));
  in.keyDown("Hyper");  // unknown keys are not tracked, and harm nothing
  EXPECT_FALSE(in.isKeyHeld("Hyper"));
}

// A key that goes down and up between two frames is active for exactly the next frame.
TEST_F(InputTest, AKeyPressedAndReleasedBetweenFramesIsActiveForOneFrame) {
  int e = Input::keyCode("E"), a = Input::gamepadButtonCode("a");
  in.keyDown("E");
  in.keyUp("E");
  in.gamepadButtonDown("a");
  in.gamepadButtonUp("a");
  // Held and active differ: held ends with the release, while active lasts through the next frame,
  // so game code that asks once a frame does not miss a short press.
  EXPECT_FALSE(in.isKeyHeld("E"));
  next();
  EXPECT_TRUE(in.keyActive(e));
  EXPECT_TRUE(in.gamepadButtonActive(a));
  next();
  EXPECT_FALSE(in.keyActive(e));
  EXPECT_FALSE(in.gamepadButtonActive(a));
  in.keyDown("E");
  next();
  next();
  EXPECT_TRUE(in.keyActive(e)) << "a held key stays active";
  // releaseAll takes effect at once, without a frame in between.
  in.releaseAll();
  EXPECT_FALSE(in.keyActive(e));
}

TEST_F(InputTest, KeysAndPadButtonsAreHeldByCaseInsensitiveName) {
  in.keyDown("W");
  in.gamepadButtonDown("A");
  EXPECT_TRUE(in.isKeyHeld("w"));
  EXPECT_TRUE(in.isGamepadButtonHeld("a"));
  in.keyUp("w");
  EXPECT_FALSE(in.isKeyHeld("W"));
  in.gamepadAxis("LeftX", 3);
  EXPECT_EQ(in.gamepadAxisValue("leftx"), 1) << "axes are clamped to -1..1";
  // An axis that has reported nothing reads as 0, its rest position.
  EXPECT_EQ(in.gamepadAxisValue("righty"), 0);
}

TEST_F(InputTest, MouseMotionIsSummedPerFrame) {
  in.mouseMotion({3, 1});
  in.mouseMotion({2, -4});
  // The two motions add up to (3 + 2, 1 - 4) = (5, -3); the next frame starts from zero again.
  next();
  EXPECT_EQ(in.mouseMotionThisFrame(), Vec2(5, -3));
  next();
  EXPECT_EQ(in.mouseMotionThisFrame(), Vec2(0, 0));
}

TEST_F(InputTest, LosingFocusCancelsFingersAndLetsGoOfEverything) {
  in.fingerDown(1, {5, 5});
  next();
  in.fingerDown(2, {9, 9});  // not yet seen
  in.keyDown("W");
  in.gamepadButtonDown("a");
  in.gamepadAxis("leftx", 1);
  // Keys, buttons and axes are cleared immediately, but touches still go through their phases.
  // Finger 1 has been seen and is cancelled in the next frame; finger 2 must first begin and is
  // cancelled one frame later.
  in.releaseAll();
  EXPECT_FALSE(in.isKeyHeld("W"));
  EXPECT_FALSE(in.isGamepadButtonHeld("a"));
  EXPECT_EQ(in.gamepadAxisValue("leftx"), 0);
  next();
  EXPECT_EQ(in.touchById(1)->phase, TouchPhase::Canceled);
  EXPECT_EQ(in.touchById(2)->phase, TouchPhase::Began) << "a touch is always seen beginning";
  next();
  EXPECT_EQ(in.touchById(2)->phase, TouchPhase::Canceled);
  next();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, TheMouseButtonIsAFinger) {
  in.mouseButtonDown({40, 30});
  next();
  // The mouse uses a reserved finger id, so code that reads touches handles it without a separate
  // path.
  ASSERT_NE(in.touchById(Input::kMouseFingerId), nullptr);
  in.mouseMoveTo({45, 30});
  in.mouseButtonUp({45, 30});
  next();
  EXPECT_EQ(in.touchById(Input::kMouseFingerId)->phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

TEST(InputCoordinatesTest, WindowAndTouchScreenPositionsAreTurnedToLowerLeftPixels) {
  Input in;
  in.setScreenSize({1280, 720});
  // The y axis is flipped against the screen height: 720 - 20 = 700.
  EXPECT_EQ(in.fromTopLeftPixels({10, 20}), Vec2(10, 700));
  // Normalized positions are scaled as well as flipped: 0.5 * 1280 = 640 and (1 - 0.25) * 720 =
  // 540. The screen size must therefore be set before converting.
  EXPECT_EQ(in.fromNormalizedTopLeft({0.5f, 0.25f}), Vec2(640, 540));
  EXPECT_EQ(in.fromNormalizedTopLeft({0, 1}), Vec2(0, 0));
}

}  // namespace
}  // namespace morva
