// Clip events: a named operation on the behaviours of the animated object, once per pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.h"

namespace morva::test {
namespace {

// Records the operations clip events call on it.
class Receiver : public Component {
 public:
  const char* typeName() const override { return "Receiver"; }
  void declare(Declaration& d) override {
    // Each operation appends its own name, so a test can compare the order of the calls as well as
    // their number. The lambda copies the pointer, which stays valid because it points to a string
    // literal.
    for (const char* name : {"a", "b", "c", "start", "end"})
      d.operation(name, [this, name] { calls.emplace_back(name); });
    // Adds nothing to calls, so a test that fires it can still expect an empty list.
    d.operation("hide", [this] { object().setActive(false); });
  }
  std::vector<std::string> calls;
};

class Events : public AnimWorld {
 protected:
  void SetUp() override {
    AnimWorld::SetUp();
    anim = &animated("Lever");
    receiver = anim->object().addComponent<Receiver>();
  }

  // The slide lasts one second, so event times are also fractions of the clip. Events are added in
  // the order given, which lets a test pass them unsorted.
  AnimationState& clipWith(std::vector<ClipEvent> events, WrapMode wrap = WrapMode::Once) {
    auto clip = slideClip("Pull", 1, 0, 1, wrap);
    for (auto& e : events) clip->addEvent(e.time, e.operation);
    return anim->addClip(clip);
  }

  using Calls = std::vector<std::string>;
  Animation* anim = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(Events, FireOncePerPassOfALoopingClip) {
  clipWith({{0.5f, "a"}}, WrapMode::Loop);
  anim->play("Pull");
  // Three passes in three seconds: the event is due at 0.5, 1.5 and 2.5.
  run(3.0f, 0.1f);  // also lands exactly on the event time on some frames
  EXPECT_EQ(receiver->calls, (Calls{"a", "a", "a"}));
}

TEST_F(Events, OneLargeStepFiresEveryEventItPassesOnceAndInOrder) {
  clipWith({{0.6f, "c"}, {0.2f, "a"}, {0.4f, "b"}});
  anim->play("Pull");
  world.frame(0.9f);
  EXPECT_EQ(receiver->calls, (Calls{"a", "b", "c"}));
  // This step starts at 0.9 and goes past the end, so no event time is left to cross.
  world.frame(0.9f);
  EXPECT_EQ(receiver->calls.size(), 3u);
}

TEST_F(Events, ALargeStepThroughSeveralLoopsFiresOncePerLoop) {
  clipWith({{0.25f, "a"}}, WrapMode::Loop);
  anim->play("Pull");
  world.frame(3.5f);
  EXPECT_EQ(receiver->calls.size(), 4u);  // at 0.25, 1.25, 2.25, 3.25
}

TEST_F(Events, PlayingBackwardsFiresInReverseOrder) {
  clipWith({{0.2f, "a"}, {0.8f, "b"}});
  // Set before play, so the clip starts at its end: "b" at 0.8 comes after 0.2 seconds, "a" at 0.2
  // after 0.8.
  anim->setSpeed("Pull", -1);
  anim->play("Pull");
  run(1.2f);
  EXPECT_EQ(receiver->calls, (Calls{"b", "a"}));
}

TEST_F(Events, EventsAtTheStartAndTheEndFireOnceEach) {
  // Both edges count: time 0 is where the first step begins, and time 1 is where a Once clip
  // stops.
  clipWith({{0, "start"}, {1, "end"}});
  anim->play("Pull");
  run(1.5f);
  EXPECT_EQ(receiver->calls, (Calls{"start", "end"}));

  // Played again from the start: both once more.
  anim->play("Pull");
  run(1.5f);
  EXPECT_EQ(receiver->calls, (Calls{"start", "end", "start", "end"}));
}

TEST_F(Events, TurningRoundOnAnEventDoesNotRepeatIt) {
  clipWith({{0.5f, "a"}}, WrapMode::Clamp);
  anim->play("Pull");
  run(0.5f, 0.125f);  // steps that land exactly on the event
  ASSERT_EQ(receiver->calls.size(), 1u);
  anim->setSpeed("Pull", -1);
  // Back from 0.5 to 0.25. The step leaves the event time but does not cross it, so the count
  // stays at one.
  run(0.25f, 0.125f);
  EXPECT_EQ(receiver->calls.size(), 1u);
  anim->setSpeed("Pull", 1);
  // Forward from 0.25 to 0.75, crossing 0.5 again, which is a new pass and a second call.
  run(0.5f, 0.125f);
  EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(Events, PingPongFiresOnTheWayOutAndOnTheWayBack) {
  clipWith({{0.25f, "a"}, {1, "end"}}, WrapMode::PingPong);
  anim->play("Pull");
  // "a" is due at 0.25 and again at 1.75; "end" lies on the turning point, which belongs to both
  // directions but fires once.
  run(2.0f);  // one round trip
  EXPECT_EQ(receiver->calls, (Calls{"a", "end", "a"}));
}

TEST_F(Events, AClampedClipHoldingItsEndFiresNothingMore) {
  clipWith({{1, "end"}}, WrapMode::Clamp);
  anim->play("Pull");
  run(3.0f);
  EXPECT_EQ(receiver->calls, (Calls{"end"}));
}

TEST_F(Events, AnEventNobodyReceivesIsReportedOnce) {
  clipWith({{0.1f, "nobodyHasThis"}}, WrapMode::Loop);
  anim->play("Pull");
  // The event comes up at 0.1, 1.1 and 2.1, yet the log must hold one line for it.
  run(2.5f);
  size_t lines = 0;
  for (const auto& line : world.log().recent())
    if (line.find("calls \"nobodyHasThis\"") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1u);
}

TEST_F(Events, AReceiverThatSwitchesTheObjectOffStopsTheRest) {
  clipWith({{0.2f, "hide"}, {0.4f, "a"}});
  anim->play("Pull");
  // Both events fall within this one frame, so the rest must be dropped in the middle of delivery,
  // not from the next frame on.
  world.frame(0.5f);
  EXPECT_FALSE(anim->object().activeInHierarchy());
  EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(Events, AReceiverMayPlayAnotherClip) {
  class Chain : public Component {
   public:
    const char* typeName() const override { return "Chain"; }
    void declare(Declaration& d) override {
      // Calls play on the same Animation that is delivering the event, so its playing clips change
      // during its own update.
      d.operation("next", [this] { object().getComponent<Animation>()->play("Back"); });
    }
  };
  auto pull = slideClip("Pull", 1, 0, 10);
  pull->addEvent(1, "next");
  anim->addClip(pull);
  anim->addClip(slideClip("Back", 1, 10, 0));
  anim->object().addComponent<Chain>();
  anim->play("Pull");
  // Passes the end of "Pull" at 1.0, where the event starts "Back"; the second run outlasts that
  // clip and brings x home to 0.
  run(1.1f);
  EXPECT_TRUE(anim->isPlaying("Back"));
  run(1.1f);
  EXPECT_FLOAT_EQ(x(*anim), 0);
}

}  // namespace
}  // namespace morva::test
