// Behaviour lifecycle (awake, onEnable, start before the first update, update, fixed update,
// onDisable) and the order of one frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

using test::Journal;
using test::Probe;
using Lines = std::vector<std::string>;

class LifecycleTest : public testing::Test {
 protected:
  // The journal is provided before a test creates its first object, because awake and onEnable are
  // written as soon as a Probe is added.
  LifecycleTest() { world.provide(&journal); }
  // Only the hooks of one object, in order.
  Lines of(const std::string& object) const {
    Lines out;
    // Searching backwards from position 0 matches only at the start of the line, so this is a
    // prefix test. The dot keeps "o" from matching a longer name, and substr then drops name and
    // dot: "o.awake" becomes "awake".
    for (const auto& line : journal.lines)
      if (line.rfind(object + ".", 0) == 0) out.push_back(line.substr(object.size() + 1));
    return out;
  }
  World world;
  Journal journal;
};

TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Object* o = world.create("o");
  o->addComponent<Probe>();
  EXPECT_EQ(of("o"), (Lines{"awake", "onEnable"}));
  world.frame(0.02f);
  // A frame of 0.02 is long enough for one fixed step, and start comes before that step as well as
  // before update.
  EXPECT_EQ(of("o"), (Lines{"awake", "onEnable", "start", "fixedUpdate", "update"}));
  world.frame(0.02f);
  world.frame(0.02f);
  EXPECT_EQ(journal.count("o.start"), 1);
  EXPECT_EQ(journal.count("o.update"), 3);
  EXPECT_EQ(journal.count("o.awake"), 1);
}

TEST_F(LifecycleTest, StartComesBeforeUpdateEvenWithoutAPhysicsStep) {
  world.create("o")->addComponent<Probe>();
  world.frame(0.001f);  // too short for a fixed step
  EXPECT_EQ(of("o"), (Lines{"awake", "onEnable", "start", "update"}));
}

TEST_F(LifecycleTest, InactiveObjectsBehavioursGetNothingUntilActivated) {
  Object* o = world.create("o");
  // Switched off before the Probe is added; on an active object, addComponent would wake it at
  // once.
  o->setActive(false);
  o->addComponent<Probe>();
  for (int i = 0; i < 3; ++i) world.frame(0.02f);
  EXPECT_TRUE(of("o").empty());
  o->setActive(true);
  // awake and onEnable run inside setActive, without a frame; start waits for the next frame.
  EXPECT_EQ(of("o"), (Lines{"awake", "onEnable"}));
  world.frame(0.02f);
  EXPECT_EQ(of("o"), (Lines{"awake", "onEnable", "start", "fixedUpdate", "update"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWhenTheParentIsActivated) {
  Object* parent = world.create("parent");
  parent->setActive(false);
  // The child's own flag stays on. Only the parent holds it back, so activating the parent is
  // enough to wake it.
  Object* child = world.create("child", parent);
  child->addComponent<Probe>();
  world.frame(0.02f);
  EXPECT_TRUE(of("child").empty());
  parent->setActive(true);
  world.frame(0.02f);
  EXPECT_EQ(journal.count("child.start"), 1);
  EXPECT_EQ(journal.count("child.update"), 1);
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButNeitherStartsNorUpdates) {
  Object* o = world.create("o");
  // The object is off while the Probe is added, which leaves time to disable it before it wakes.
  // Otherwise onEnable would already have been written by addComponent.
  o->setActive(false);
  auto* probe = o->addComponent<Probe>();
  probe->setEnabled(false);
  o->setActive(true);
  for (int i = 0; i < 3; ++i) world.frame(0.02f);
  // Waking depends on the object being active, not on the behaviour being enabled, so awake comes
  // alone.
  EXPECT_EQ(of("o"), (Lines{"awake"}));

  probe->setEnabled(true);
  world.frame(0.02f);
  EXPECT_EQ(of("o"), (Lines{"awake", "onEnable", "start", "fixedUpdate", "update"}));
}

TEST_F(LifecycleTest, EnableAndDisableCallbacksComeInPairs) {
  Object* o = world.create("o");
  auto* probe = o->addComponent<Probe>();
  world.frame(0.02f);
  // Drops the lines from waking and the first frame, so the counts below cover only the switches
  // that follow.
  journal.clear();

  probe->setEnabled(false);
  probe->setEnabled(false);  // no change, no callback
  world.frame(0.02f);
  probe->setEnabled(true);
  o->setActive(false);
  probe->setEnabled(false);  // on an inactive object: silent
  o->setActive(true);        // still disabled: silent
  probe->setEnabled(true);
  // The four lines come from the first disable, the enable after the frame, the object going off
  // and the last enable. The other three switches do not change whether the behaviour is both
  // enabled and on an active object.
  EXPECT_EQ(of("o"), (Lines{"onDisable", "onEnable", "onDisable", "onEnable"}));
  // The only frame since the clear ran while the Probe was disabled.
  EXPECT_EQ(journal.count("o.update"), 0);
  EXPECT_EQ(journal.count("o.start"), 0);  // started once, never again
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesEveryBehaviourBelowIt) {
  Object* root = world.create("root");
  Object* mid = world.create("mid", root);
  Object* leaf = world.create("leaf", mid);
  for (Object* o : {root, mid, leaf}) o->addComponent<Probe>();
  world.frame(0.02f);
  journal.clear();

  root->setActive(false);
  world.frame(0.02f);
  // Parents come before their children, and the frame in between adds no update for any of the
  // three.
  EXPECT_EQ(journal.lines, (Lines{"root.onDisable", "mid.onDisable", "leaf.onDisable"}));
  // Switching the root off does not change the flags below it, which is why switching it on again
  // brings the whole branch back.
  EXPECT_TRUE(leaf->activeSelf());
  journal.clear();
  root->setActive(true);
  EXPECT_EQ(journal.lines, (Lines{"root.onEnable", "mid.onEnable", "leaf.onEnable"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsAndUpdatesNextFrame) {
  struct Spawner : Probe {
    const char* typeName() const override { return "Spawner"; }
    void update() override {
      // The guard makes one object in the first update and none later, so "spawned" names a single
      // object in the journal.
      if (!spawned) spawned = world().create("spawned")->addComponent<Probe>();
    }
    Probe* spawned = nullptr;
  };
  world.create("spawner")->addComponent<Spawner>();
  world.frame(0.001f);
  // Waking happens inside the spawner's update, but the newcomer's start and update are held over
  // to the next frame.
  EXPECT_EQ(of("spawned"), (Lines{"awake", "onEnable"}));
  world.frame(0.001f);
  EXPECT_EQ(of("spawned"), (Lines{"awake", "onEnable", "start", "update"}));
}

// A component whose awake reads a reference set while the scene was being built.
class Reader : public Behaviour {
 public:
  const char* typeName() const override { return "Reader"; }
  void declare(Declaration& d) override { d.field("other", other); }
  // As "(none)" is written when the reference is empty, an empty string can only mean that awake
  // has not run yet.
  void awake() override { seen = other ? other->name() : "(none)"; }
  Ref<Object> other;
  std::string seen;
};

TEST_F(LifecycleTest, BuildWakesTogetherOnceEveryReferenceIsInPlace) {
  Reader* reader = nullptr;
  {
    // While this object lives, waking is held back; the end of the block releases it. The checks
    // inside the block therefore see no hooks at all.
    World::Build build(world);
    reader = world.create("first")->addComponent<Reader>();
    Object* second = world.create("second");
    second->addComponent<Probe>();
    reader->other = second;
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(reader->seen, "");
  }
  // The reader was created before the object it refers to, and still sees it in awake.
  EXPECT_EQ(reader->seen, "second");
  EXPECT_EQ(journal.lines, (Lines{"second.awake", "second.onEnable"}));
}

// Looks another object up by name while waking.
class Seeker : public Behaviour {
 public:
  const char* typeName() const override { return "Seeker"; }
  void awake() override { foundInAwake = world().find("Player") != nullptr; }
  void start() override { foundInStart = world().find("Player") != nullptr; }
  bool foundInAwake = false, foundInStart = false;
};

TEST_F(LifecycleTest, ObjectsBuiltTogetherFindEachOtherWhenTheyStart) {
  Seeker* seeker = nullptr;
  {
    World::Build build(world);
    // The camera is made before the player. Without the build around both, its awake would run
    // inside addComponent, when there is no player to find.
    seeker = world.create("Camera")->addComponent<Seeker>();
    world.create("Player");
  }
  EXPECT_TRUE(seeker->foundInAwake);
  world.frame(0.02f);
  EXPECT_TRUE(seeker->foundInStart);
}

// Records where in the frame each engine hook falls.
class FrameRecorder : public System {
 public:
  // Writes to the same journal as the Probes, so engine steps and behaviour hooks end up in one
  // sequence whose order can be compared.
  explicit FrameRecorder(Journal& j) : journal_(j) {}
  void input(World&) override { journal_.add("input"); }
  void physicsStep(World&, float) override { journal_.add("physicsStep"); }
  void animate(World&) override { journal_.add("animate"); }
  void navigate(World&) override { journal_.add("navigate"); }
  void present(World&) override { journal_.add("present"); }
  void sceneLoaded(World&) override { journal_.add("sceneLoaded"); }

 private:
  Journal& journal_;
};

class Worker : public Probe {
 public:
  const char* typeName() const override { return "Worker"; }
  // Replaces the Probe's own start, so a Worker writes no "start" line; it sets its sequence going
  // instead.
  void start() override { startSequence(waitAFrame()); }
  void update() override {
    note("update");
    // Acts on the second update only, the frame the test examines. Both requests are made during
    // update, but their effects show up later in that frame.
    if (++frames == 2) {
      world().destroy(world().find("doomed"));
      world().loadScene("next");
    }
  }

 private:
  Sequence waitAFrame() {
    // The loop has no end of its own. It waits before each note, so every resume writes one line.
    for (;;) {
      co_await nextFrame();
      note("sequence");
    }
  }
  int frames = 0;
};

TEST_F(LifecycleTest, OneFrameRunsItsStepsInTheFixedOrder) {
  FrameRecorder recorder(journal);
  world.addSystem(&recorder);
  // Stands in for reading a scene: it fills the world with one object and reports success by
  // returning true.
  world.setSceneLoader([](World& w, const std::string&) {
    w.create("fresh");
    return true;
  });
  Object* keeper = world.create("w");
  keeper->addComponent<Worker>();
  // Without this mark the load would take the worker away with the old scene, and its closing
  // hooks would turn up in the expected list.
  world.markSurvivesLoad(keeper);
  world.create("doomed")->addComponent<Probe>();
  // Gets starting out of the way and brings the worker's count to 1, so the next frame shows the
  // regular steps plus the destroy and the load.
  world.frame(0.02f);
  journal.clear();

  world.frame(0.02f);
  // The worker asks for the destroy in its update, yet "doomed" still gets its own update
  // afterwards. Its onDisable and onDestroy come after navigate, then the new scene is loaded, and
  // present closes the frame.
  Lines expected{"input",    "w.fixedUpdate",    "doomed.fixedUpdate", "physicsStep",
                 "w.update", "doomed.update",    "w.sequence",         "animate",
                 "navigate", "doomed.onDisable", "doomed.onDestroy",   "sceneLoaded",
                 "present"};
  EXPECT_EQ(journal.lines, expected);
}

}  // namespace
}  // namespace morva
