// Deferred destroy (optionally after a delay) and handles that read null afterwards.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

using test::Journal;
using test::Probe;
using Lines = std::vector<std::string>;

// These tests check that World::destroy only marks an object or component, and that the removal
// itself comes at the end of a frame, after the updates. The fixture provides a Journal to the
// world, in which Probe components leave a line for each callback, so tests can compare counts and
// order. Ref handles stand beside it to show when a target is gone. The Handles tests at the end
// need no journal and use a world of their own.
class DestroyTest : public testing::Test {
 protected:
  DestroyTest() { world.provide(&journal); }
  World world;
  Journal journal;
};

TEST_F(DestroyTest, TakesEffectAtTheEndOfTheFrame) {
  struct Destroyer : Behaviour {
    const char* typeName() const override { return "Destroyer"; }
    void update() override {
      // On a later frame the handle reads null, so destroy is not called again on a dead object.
      if (!victim) return;
      world().destroy(victim.get());
      // Taken right after the destroy call and inside the same update: both the handle and find
      // must still see the vase.
      stillThere = victim && world().find("Vase") != nullptr;
    }
    Ref<Object> victim;
    bool stillThere = false;
  };
  Object* vase = world.create("Vase");
  vase->addComponent<Probe>();
  auto* destroyer = world.create("Hand")->addComponent<Destroyer>();
  destroyer->victim = vase;
  Ref<Object> handle(vase);
  Ref<Probe> probe(vase->getComponent<Probe>());

  world.frame(0.02f);
  EXPECT_TRUE(destroyer->stillThere);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(world.find("Vase"), nullptr);
  EXPECT_EQ(journal.count("Vase.onDestroy"), 1);
  EXPECT_LT(journal.indexOf("Vase.update"), journal.indexOf("Vase.onDisable"));
  EXPECT_LT(journal.indexOf("Vase.onDisable"), journal.indexOf("Vase.onDestroy"));
}

TEST_F(DestroyTest, TakesTheWholeSubtreeAndLeavesTheParentsChildList) {
  Object* table = world.create("Table");
  Object* vase = world.create("Vase", table);
  Object* flower = world.create("Flower", vase);
  flower->addComponent<Probe>();
  Ref<Object> flowerHandle(flower);
  world.destroy(vase);
  world.frame(0.02f);
  EXPECT_FALSE(flowerHandle);
  EXPECT_TRUE(table->children().empty());
  // Destroyed before its first frame, the flower still gets start and both updates, since removal
  // waits for the end of that frame. Only then do onDisable and onDestroy follow.
  EXPECT_EQ(journal.lines,
            (Lines{"Flower.awake", "Flower.onEnable", "Flower.start", "Flower.fixedUpdate",
                   "Flower.update", "Flower.onDisable", "Flower.onDestroy"}));
  // Only the table is left; the vase and the flower went together.
  EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(DestroyTest, DestroyingTheNewestObjectIsSafe) {
  world.create("a");
  world.create("b");
  Object* newest = world.create("c");
  world.destroy(newest);
  world.frame(0.02f);
  EXPECT_EQ(world.objectCount(), 2u);
  EXPECT_EQ(world.find("c"), nullptr);
  EXPECT_NE(world.find("a"), nullptr);
  EXPECT_NE(world.find("b"), nullptr);
}

TEST_F(DestroyTest, ManyObjectsInAnyOrderLeaveTheRestIntact) {
  std::vector<Ref<Object>> all;
  for (int i = 0; i < 20; ++i) all.emplace_back(world.create("o" + std::to_string(i)));
  // The list mixes the last and first objects, the neighbours 7 and 8, and an order that is not
  // sorted, so removing one must not upset where the others are kept.
  for (int i : {19, 0, 7, 8, 18, 3}) world.destroy(all[i].get());
  world.frame(0.02f);
  for (int i = 0; i < 20; ++i) {
    bool gone = i == 19 || i == 0 || i == 7 || i == 8 || i == 18 || i == 3;
    EXPECT_EQ(!all[i], gone) << i;
    if (!gone) {
      EXPECT_EQ(world.find("o" + std::to_string(i)), all[i].get());
    }
  }
  // The survivors' bookkeeping must still work for a second sweep.
  for (auto& r : all)
    if (r) world.destroy(r.get());
  world.frame(0.02f);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(DestroyTest, DelayCountsScaledSeconds) {
  struct Case {
    // The delay is in game seconds: each frame counts 0.1 times the scale.
    float delay, scale;
    int framesAlive;  // frames of 0.1 s that end with the object still there
  };
  // With 0.25 the object outlives the frames ending at 0.1 and 0.2 and goes at 0.3, so 2. With 1.0
  // at scale 2 each frame counts 0.2, so it outlives four and goes in the fifth. A negative delay
  // acts like zero.
  for (Case c : {Case{0, 1, 0}, Case{0.05f, 1, 0}, Case{0.1f, 1, 0}, Case{0.25f, 1, 2},
                 Case{1.0f, 1, 9}, Case{1.0f, 2, 4}, Case{-3, 1, 0}}) {
    World w;
    w.setTimeScale(c.scale);
    Ref<Object> o(w.create("o"));
    w.destroy(o.get(), c.delay);
    int alive = 0;
    // The cap of 30 frames turns an object that is never removed into a failed count instead of an
    // endless loop.
    for (int i = 0; i < 30 && o; ++i) {
      w.frame(0.1f);
      if (o) ++alive;
    }
    EXPECT_EQ(alive, c.framesAlive) << "delay " << c.delay << " scale " << c.scale;
  }
}

TEST_F(DestroyTest, WaitsForeverWhileTimeStandsStill) {
  Ref<Object> o(world.create("o"));
  world.destroy(o.get(), 0.5f);
  world.setTimeScale(0);
  // Five real seconds pass here but no game time, so the whole 0.5 seconds is still to come when
  // the scale returns to 1.
  for (int i = 0; i < 50; ++i) world.frame(0.1f);
  EXPECT_TRUE(o);
  world.setTimeScale(1);
  for (int i = 0; i < 5; ++i) world.frame(0.1f);
  EXPECT_FALSE(o);
}

TEST_F(DestroyTest, DestroyingTwiceOrNothingIsHarmless) {
  Object* o = world.create("o");
  o->addComponent<Probe>();
  world.destroy(o);
  // The second call, with a delay, must neither put off the first nor lead to a second onDestroy.
  world.destroy(o, 2);
  // The casts pick the overload; a bare nullptr would fit both Object* and Component*.
  world.destroy(static_cast<Object*>(nullptr));
  world.destroy(static_cast<Component*>(nullptr));
  // Three seconds in all, well past the two-second delay of the second call.
  for (int i = 0; i < 30; ++i) world.frame(0.1f);
  EXPECT_EQ(journal.count("o.onDestroy"), 1);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsTheObject) {
  Object* o = world.create("Door");
  auto* probe = o->addComponent<Probe>();
  Ref<Probe> handle(probe);
  world.frame(0.02f);
  // Drops the lines of waking and the first frame, so that only the frame of the destruction is
  // compared.
  journal.clear();
  world.destroy(probe);
  // Components wait for the end of the frame just as objects do, and so still get their updates in
  // it.
  EXPECT_TRUE(handle);
  world.frame(0.02f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(o->getComponent<Probe>(), nullptr);
  EXPECT_EQ(world.find("Door"), o);
  EXPECT_EQ(journal.lines,
            (Lines{"Door.fixedUpdate", "Door.update", "Door.onDisable", "Door.onDestroy"}));
  world.frame(0.02f);
  // One more frame adds no line: the component is out of the update lists too.
  EXPECT_EQ(journal.lines.size(), 4u);
}

TEST_F(DestroyTest, InactiveObjectIsDestroyedWithoutDisableCallbacks) {
  Object* o = world.create("o");
  o->addComponent<Probe>();
  o->setActive(false);
  // The onDisable from switching off is cleared here. Destruction must not send another, since the
  // component is already disabled.
  journal.clear();
  world.destroy(o);
  world.frame(0.02f);
  EXPECT_EQ(journal.lines, (Lines{"o.onDestroy"}));
}

TEST_F(DestroyTest, NeverWokenComponentGetsNoOnDestroy) {
  Object* o = world.create("o");
  // The object is off before the Probe is added, so awake never runs; a component that never woke
  // has nothing to undo and gets no onDestroy.
  o->setActive(false);
  o->addComponent<Probe>();
  world.destroy(o);
  world.frame(0.02f);
  EXPECT_TRUE(journal.lines.empty());
}

TEST(Handles, ReadNullOnceTheTargetIsGone) {
  World world;
  Object* o = world.create("Morva");
  auto* probe = o->addComponent<Probe>();
  Ref<Object> object(o);
  Ref<Probe> typed(probe);
  // A handle to a component also converts to one of its base type and follows the same target.
  Ref<Component> base(typed);
  Ref<Object> copy = object;
  EXPECT_TRUE(base);
  EXPECT_EQ(base.get(), probe);
  EXPECT_TRUE(copy == object);
  EXPECT_TRUE(object == o);

  int calls = 0;
  // use() runs the function only when the target is alive and returns whether it did, which is why
  // calls stays at 1 after the second use below.
  EXPECT_TRUE(use(object, [&](Object& target) { calls += target.name() == "Morva"; }));
  world.destroy(o);
  world.frame(0.02f);
  for (bool alive : {bool(object), bool(typed), bool(base), bool(copy)}) EXPECT_FALSE(alive);
  EXPECT_FALSE(use(typed, [&](Probe&) { ++calls; }));
  EXPECT_EQ(calls, 1);
  // A handle whose target is gone compares equal to an empty one, so callers need not tell the two
  // apart.
  EXPECT_TRUE(object == Ref<Object>());
  EXPECT_TRUE(object == nullptr);
}

TEST(Handles, EmptyAndResetHandlesReadNull) {
  World world;
  Ref<Object> empty;
  Ref<Object> fromNull(nullptr);
  EXPECT_FALSE(empty);
  EXPECT_FALSE(fromNull);
  Ref<Object> r(world.create("o"));
  // reset() lets go of the handle only; the object itself stays in the world.
  r.reset();
  EXPECT_FALSE(r);
}

}  // namespace
}  // namespace morva
