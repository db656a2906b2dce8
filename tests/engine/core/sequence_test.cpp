// Timed sequences: coroutines owned by a behaviour; first step at once, waits in scaled
// seconds or one frame, stopped by deactivation or destruction of the owner's object.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

using test::Journal;
using Lines = std::vector<std::string>;

// A behaviour whose sequences write "<label>@<frame>" at every step they reach.
class Runner : public Behaviour {
 public:
  const char* typeName() const override { return "Runner"; }
  void update() override {
    mark("update");
    // Runs the callback once. It is moved out and the member reset before the call, since a
    // moved-from std::function is left in an unspecified state, and a callback that sets
    // `onUpdate` again keeps its new value for the next update.
    if (onUpdate) {
      auto f = std::move(onUpdate);
      onUpdate = nullptr;
      f(*this);
    }
  }

  Sequence waitSeconds(double s) {
    mark("begin");
    co_await seconds(s);
    mark("end");
  }
  Sequence waitFrames(int n) {
    mark("begin");
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      mark("frame");
    }
  }
  // Never ends by itself, so in the tests it is the owner, a stop call or the world that has to
  // end it.
  Sequence ticking() {
    for (;;) {
      co_await nextFrame();
      mark("tick");
    }
  }
  Sequence child(double s) {
    mark("child begin");
    // With 0 the body reaches its end without suspending once, which is the case where the parent
    // must not lose a frame.
    if (s > 0) co_await seconds(s);
    mark("child end");
  }
  Sequence parent(double childSeconds) {
    mark("parent begin");
    co_await child(childSeconds);
    mark("parent after child");
    co_await nextFrame();
    mark("parent end");
  }
  Sequence throwing() {
    mark("begin");
    co_await nextFrame();
    throw std::runtime_error("broken step");
  }
  Sequence hidingItsObject() {
    co_await nextFrame();
    // Stopping a sequence from inside its own step cannot cut that step short: the body runs on to
    // its next co_await, so the mark below is still written, and the one after it is not.
    object().setActive(false);
    mark("after hiding");
    co_await nextFrame();
    mark("never");
  }
  Sequence startingAnother() {
    mark("outer");
    // Started, not awaited: the new sequence runs beside this one, which goes on at once.
    startSequence(waitSeconds(0.5));
    co_await nextFrame();
    mark("outer end");
  }

  void mark(const std::string& label) {
    if (auto* j = world().service<Journal>())
      j->add(label + "@" + std::to_string(world().time().frameCount));
  }
  std::function<void(Runner&)> onUpdate;
};

class SequenceTest : public testing::Test {
 protected:
  SequenceTest() {
    world.provide(&journal);
    owner = world.create("owner");
    runner = owner->addComponent<Runner>();
  }
  // Runs frames of `dt` and keeps only the sequence's own marks.
  Lines run(int frames, float dt = 0.1f) {
    // Gives back everything marked since the journal was last cleared, not just what these frames
    // added, so expected lists begin with the marks from before the call.
    for (int i = 0; i < frames; ++i) world.frame(dt);
    return marks();
  }
  Lines marks() const {
    Lines out;
    // Leaves out lines that start with "update@", which the behaviour itself writes each frame
    // while enabled.
    for (const auto& l : journal.lines)
      if (l.rfind("update@", 0) != 0) out.push_back(l);
    return out;
  }
  World world;
  Journal journal;
  Object* owner = nullptr;
  Runner* runner = nullptr;
};

TEST_F(SequenceTest, FirstStepRunsAtOnce) {
  SequenceId id = runner->startSequence(runner->waitSeconds(1));
  EXPECT_TRUE(id);
  // No frame has run yet, hence the 0: startSequence itself runs the body up to its first wait.
  EXPECT_EQ(marks(), Lines{"begin@0"});
  EXPECT_TRUE(world.sequences().isRunning(id));
}

TEST_F(SequenceTest, SecondsWaitResumesAfterTheUpdateOfTheFrameItEndsIn) {
  runner->startSequence(runner->waitSeconds(1));
  // Nine frames of 0.1 s come to 0.9 s, short of the 1 s asked for; the tenth ends it.
  EXPECT_EQ(run(9), Lines{"begin@0"});
  run(1);
  EXPECT_EQ(marks(), (Lines{"begin@0", "end@10"}));
  // Both marks carry frame 10, so only their place in the journal shows that waits are resumed
  // after the update pass.
  EXPECT_LT(journal.indexOf("update@10"), journal.indexOf("end@10"));
  EXPECT_EQ(world.sequences().running(), 0u);
}

TEST_F(SequenceTest, SecondsAreCountedFromWhenTheWaitBegan) {
  run(3);
  // The callback runs in the update of frame 4. Counting from the end of frame 3 instead would
  // make the wait due at 0.55 s and give end@6.
  runner->onUpdate = [](Runner& r) { r.startSequence(r.waitSeconds(0.25)); };
  // Begun at 0.4 s, due at 0.65 s: the frames end at 0.5, 0.6, 0.7.
  EXPECT_EQ(run(4), (Lines{"begin@4", "end@7"}));
}

TEST_F(SequenceTest, SecondsWaitStretchesWithTheTimeScale) {
  struct Case {
    float scale;
    int frame;  // frame of 0.1 s real time in which a 1 s wait ends
  };
  for (Case c : {Case{1, 10}, Case{2, 5}, Case{0.5f, 20}}) {
    // The loop below stops at two marks, begin and end, so those of the previous case have to go.
    // Frame and time are likewise measured from this case's start, as the world is shared.
    journal.clear();
    world.setTimeScale(c.scale);
    double start = world.time().time;
    uint64_t first = world.time().frameCount;
    runner->startSequence(runner->waitSeconds(1));
    while (marks().size() < 2 && world.time().frameCount < first + 100) world.frame(0.1f);
    // At scale 0.5 a frame of 0.1 s adds 0.05 s, so 1 s takes 20 frames. The limit of 100 in the
    // loop turns a wait that never ends into a failure here instead of a hang.
    EXPECT_EQ(world.time().frameCount - first, static_cast<uint64_t>(c.frame)) << c.scale;
    EXPECT_NEAR(world.time().time - start, 1.0, 1e-4);
  }
}

TEST_F(SequenceTest, SecondsWaitHoldsWhileTimeStandsStill) {
  runner->startSequence(runner->waitSeconds(0.5));
  run(2);
  world.setTimeScale(0);
  // Frames keep counting while scaled time stays at 0.2 s. After them three more frames bring it
  // to 0.5 s, in frame 2 + 100 + 3 = 105.
  EXPECT_EQ(run(100), Lines{"begin@0"});
  world.setTimeScale(1);
  EXPECT_EQ(run(3), (Lines{"begin@0", "end@105"}));
}

TEST_F(SequenceTest, NextFrameResumesOnTheFollowingFrameOnly) {
  // The sequence begins in the update of frame 1, ahead of that frame's resume pass. That pass
  // must leave it alone, or the first mark would be frame@1.
  runner->onUpdate = [](Runner& r) { r.startSequence(r.waitFrames(3)); };
  EXPECT_EQ(run(5), (Lines{"begin@1", "frame@2", "frame@3", "frame@4"}));
}

TEST_F(SequenceTest, DeactivatingTheOwnersObjectStopsItForGood) {
  SequenceId id = runner->startSequence(runner->ticking());
  run(2);
  owner->setActive(false);
  EXPECT_FALSE(world.sequences().isRunning(id));
  run(2);
  // Activating again does not bring the sequence back; it was ended, not paused.
  owner->setActive(true);
  EXPECT_EQ(run(3), (Lines{"tick@1", "tick@2"}));
}

TEST_F(SequenceTest, DeactivatingAParentStopsItToo) {
  Object* house = world.create("house");
  owner->setParent(house);
  runner->startSequence(runner->ticking());
  run(1);
  // Off and on again with no frame in between: the stop has to happen in setActive itself, because
  // a check at the next resume would find the owner active.
  house->setActive(false);
  house->setActive(true);
  EXPECT_EQ(run(3), Lines{"tick@1"});
}

TEST_F(SequenceTest, DestroyingTheOwnerStopsIt) {
  runner->startSequence(runner->ticking());
  run(1);
  world.destroy(owner);  // at the end of the next frame, whose resume pass still runs
  run(3);
  EXPECT_EQ(marks(), (Lines{"tick@1", "tick@2"}));
  EXPECT_EQ(world.sequences().running(), 0u);
}

TEST_F(SequenceTest, DestroyingJustTheBehaviourStopsIt) {
  runner->startSequence(runner->ticking());
  run(1);
  // The object stays and only its component goes. As with a whole object, the removal waits for
  // the end of the frame, hence tick@2.
  world.destroy(runner);
  EXPECT_EQ(run(3), (Lines{"tick@1", "tick@2"}));
}

TEST_F(SequenceTest, DisablingTheBehaviourDoesNotStopIt) {
  runner->startSequence(runner->ticking());
  runner->setEnabled(false);
  EXPECT_EQ(run(3), (Lines{"tick@1", "tick@2", "tick@3"}));
  // Shows that disabling took effect and only the sequence carried on. The journal is asked
  // directly because marks() drops update lines.
  EXPECT_EQ(journal.count("update@1"), 0);
}

TEST_F(SequenceTest, CannotStartOnAnInactiveObject) {
  owner->setActive(false);
  // Calling waitSeconds only makes the coroutine; its body first runs in startSequence. A refused
  // start therefore leaves no "begin" and returns an id that tests false.
  SequenceId id = runner->startSequence(runner->waitSeconds(0));
  EXPECT_FALSE(id);
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(world.sequences().running(), 0u);
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesWhenItEnds) {
  runner->startSequence(runner->parent(0.3));
  EXPECT_EQ(marks(), (Lines{"parent begin@0", "child begin@0"}));
  run(4);
  // The child ends in frame 3 and the parent goes on in that same step. Its own nextFrame then
  // takes it to frame 4.
  EXPECT_EQ(marks(), (Lines{"parent begin@0", "child begin@0", "child end@3",
                            "parent after child@3", "parent end@4"}));
  EXPECT_EQ(world.sequences().running(), 0u);
}

TEST_F(SequenceTest, AwaitedSequenceThatNeverWaitsLetsTheParentGoOnAtOnce) {
  // With nothing to wait for, child and parent both run inside startSequence, up to the parent's
  // own nextFrame.
  runner->startSequence(runner->parent(0));
  EXPECT_EQ(marks(),
            (Lines{"parent begin@0", "child begin@0", "child end@0", "parent after child@0"}));
  EXPECT_EQ(run(1), (Lines{"parent begin@0", "child begin@0", "child end@0", "parent after child@0",
                           "parent end@1"}));
}

TEST_F(SequenceTest, DeactivationStopsParentAndAwaitedChild) {
  runner->startSequence(runner->parent(0.3));
  run(1);
  // The parent is suspended on the child, which waits on time. Both have to go: a child left
  // behind would write "child end" in one of the five frames that follow.
  owner->setActive(false);
  owner->setActive(true);
  run(5);
  EXPECT_EQ(marks(), (Lines{"parent begin@0", "child begin@0"}));
}

TEST_F(SequenceTest, StartedSequenceRunsOnItsOwn) {
  runner->startSequence(runner->startingAnother());
  // The outer one ends in frame 1 while the inner wait of 0.5 s goes on to frame 5, so the end of
  // the starter does not stop what it started.
  EXPECT_EQ(run(5), (Lines{"outer@0", "begin@0", "outer end@1", "end@5"}));
}

TEST_F(SequenceTest, StoppedByIdOrAllAtOnce) {
  SequenceId a = runner->startSequence(runner->ticking());
  SequenceId b = runner->startSequence(runner->waitSeconds(0.2));
  runner->stopSequence(a);
  EXPECT_FALSE(world.sequences().isRunning(a));
  EXPECT_TRUE(world.sequences().isRunning(b));
  runner->stopAllSequences();
  // Both were stopped before the first frame, so the ticking one never wrote anything and the
  // other got no further than its first step.
  EXPECT_EQ(run(5), (Lines{"begin@0"}));
}

TEST_F(SequenceTest, FailingStepIsLoggedAndEndsOnlyThatSequence) {
  // Without a sink the log still remembers its lines, which is what contains() searches below.
  world.log().setSink(nullptr);
  runner->startSequence(runner->throwing());
  // Started after the failing one, so it shows that the exception thrown in frame 1 does not cut
  // off the rest of the resume pass.
  runner->startSequence(runner->waitFrames(2));
  EXPECT_EQ(run(3), (Lines{"begin@0", "begin@0", "frame@1", "frame@2"}));
  EXPECT_TRUE(world.log().contains("owner"));
  EXPECT_TRUE(world.log().contains("broken step"));
}

TEST_F(SequenceTest, SequenceMayHideItsOwnObject) {
  runner->startSequence(runner->hidingItsObject());
  run(3);
  EXPECT_EQ(marks(), (Lines{"after hiding@1"}));
  EXPECT_FALSE(owner->activeSelf());
}

TEST_F(SequenceTest, SurvivesASceneLoadWithItsOwner) {
  world.setSceneLoader([](World& w, const std::string&) {
    w.create("fresh");
    return true;
  });
  world.markSurvivesLoad(owner);
  runner->startSequence(runner->waitSeconds(0.3));
  Object* other = world.create("other");
  auto* doomed = other->addComponent<Runner>();
  doomed->startSequence(doomed->ticking());
  // The load is carried out at the end of frame 1, after the resume pass. The doomed sequence
  // therefore ticks once, while the 0.3 s wait of the survivor runs on to frame 3 undisturbed.
  world.loadScene("Scene");
  EXPECT_EQ(run(4), (Lines{"begin@0", "tick@1", "end@3"}));
}

TEST_F(SequenceTest, ManyTimedSequencesEndInTheirOwnFrames) {
  for (int i = 1; i <= 5; ++i) runner->startSequence(runner->waitSeconds(i * 0.2));
  // Drops the five "begin@0" lines. The waits of 0.2 s to 1.0 s then end two frames apart.
  journal.clear();
  EXPECT_EQ(run(10), (Lines{"end@2", "end@4", "end@6", "end@8", "end@10"}));
}

}  // namespace
}  // namespace morva
