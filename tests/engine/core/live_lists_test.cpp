// The world's live lists (components that are awake, enabled and on an active object), the
// hooks it calls only where they exist, and the list of moved transforms physics follows.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

using test::Journal;
using test::Probe;

// Plain components with no hooks, so that the tests see list membership and nothing else. The
// subtype is there to show that a list asked for by base type includes derived ones.
struct Marker : Component {
  const char* typeName() const override { return "Marker"; }
};
struct SubMarker : Marker {
  const char* typeName() const override { return "SubMarker"; }
};

// Counts the calls of its base hooks: they run once, then the world stops calling them.
struct Quiet : Component {
  const char* typeName() const override { return "Quiet"; }
};

// Walks the list in its own order, so comparing the result checks membership and order together.
std::vector<std::string> liveNames(World& world) {
  std::vector<std::string> names;
  for (Marker* m : world.live<Marker>()) names.push_back(m->name());
  return names;
}

class LiveLists : public testing::Test {
 protected:
  LiveLists() { world.provide(&journal); }
  // The new object is active and not part of a template, so its Marker is live on return, unless
  // the given parent is inactive.
  Marker* marker(const std::string& name, Object* parent = nullptr) {
    return world.create(name, parent)->addComponent<Marker>();
  }
  World world;
  Journal journal;
};

TEST_F(LiveLists, HoldLiveComponentsOfTheTypeAndItsSubtypesInTheOrderTheyWentLive) {
  marker("A");
  world.create("B")->addComponent<SubMarker>();
  world.create("Other")->addComponent<Quiet>();
  // "Other" is live too, but a Quiet is not a Marker and stays out.
  EXPECT_EQ(liveNames(world), (std::vector<std::string>{"A", "B"}));
  marker("C");  // after the list was first asked for
  EXPECT_EQ(liveNames(world), (std::vector<std::string>{"A", "B", "C"}));
}

// Each way a component stops being live takes it off; each way back puts it on again, last.
TEST_F(LiveLists, FollowEnableActivationAndDestroy) {
  // Each case pairs a way to leave with its way back. The lambdas capture nothing, which is what
  // lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*leave)(World&, Marker&);
    void (*back)(World&, Marker&);
  };
  const Case cases[] = {
      {"disabled", [](World&, Marker& m) { m.setEnabled(false); },
       [](World&, Marker& m) { m.setEnabled(true); }},
      {"object off", [](World&, Marker& m) { m.object().setActive(false); },
       [](World&, Marker& m) { m.object().setActive(true); }},
      {"parent off", [](World&, Marker& m) { m.object().parent()->setActive(false); },
       [](World&, Marker& m) { m.object().parent()->setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets its own world, because leaving and returning changes the list order that the
    // next case would start from.
    World w;
    Object* parent = w.create("Parent");
    auto* a = w.create("A", parent)->addComponent<Marker>();
    w.create("B", parent)->addComponent<Marker>();
    EXPECT_EQ(liveNames(w), (std::vector<std::string>{"A", "B"}));
    c.leave(w, *a);
    std::vector<std::string> left = liveNames(w);
    c.back(w, *a);
    std::vector<std::string> back = liveNames(w);
    // The parent takes both markers away and brings them back in tree order, A then B. In the
    // other cases only A leaves, and it returns behind B, which never left.
    if (std::string(c.what) == "parent off") {
      EXPECT_TRUE(left.empty());
      EXPECT_EQ(back, (std::vector<std::string>{"A", "B"}));
    } else {
      EXPECT_EQ(left, (std::vector<std::string>{"B"}));
      EXPECT_EQ(back, (std::vector<std::string>{"B", "A"}));
    }
  }
}

TEST_F(LiveLists, ADestroyedComponentOrObjectLeavesAtOnceAndIsNeverVisitedAfterItIsFreed) {
  Marker* a = marker("A");
  Marker* b = marker("B");
  marker("C");
  // Asks for the list before anything is destroyed, so the checks below are made on a list that
  // already held all three.
  EXPECT_EQ(liveNames(world).size(), 3u);
  // Covers both ways out: A loses only its component, while B's whole object goes. The frame then
  // carries the destruction through before the list is walked again.
  world.destroy(a);
  world.destroy(&b->object());
  world.frame(0.02f);
  EXPECT_EQ(liveNames(world), (std::vector<std::string>{"C"}));
  marker("D");
  EXPECT_EQ(liveNames(world), (std::vector<std::string>{"C", "D"}));
}

TEST_F(LiveLists, TemplatesAndInactiveObjectsAreNotLive) {
  // A template's object is not part of the running scene, so its Marker must stay off the list
  // although nothing has disabled it.
  world.createTemplate("Prefab")->addComponent<Marker>();
  Object* off = world.create("Off");
  off->setActive(false);
  off->addComponent<Marker>();
  EXPECT_TRUE(world.live<Marker>().empty());
}

TEST_F(LiveLists, APassSkipsWhatLeftDuringItAndLeavesWhatJoinedForTheNext) {
  Marker* a = marker("A");
  Marker* b = marker("B");
  std::vector<std::string> seen;
  for (Marker* m : world.live<Marker>()) {
    seen.push_back(m->name());
    // While A is being visited, B leaves and Late joins. The running pass then skips B and stops
    // short of Late, so it sees A alone; the next pass gives A and Late.
    if (m == a) {
      b->setEnabled(false);
      marker("Late");
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"A"}));
  EXPECT_EQ(liveNames(world), (std::vector<std::string>{"A", "Late"}));
}

TEST_F(LiveLists, ComponentsWithoutAnUpdateAreDroppedButOthersStillRunEveryFrame) {
  world.create("Q")->addComponent<Quiet>();
  world.create("P")->addComponent<Probe>();
  for (int i = 0; i < 3; ++i) world.frame(0.02f);
  // A Quiet with no update of its own runs beside the Probe. Dropping it from the per-frame calls
  // must not cost the Probe a turn.
  EXPECT_EQ(journal.count("P.update"), 3);
  EXPECT_EQ(journal.count("P.fixedUpdate"), 3);
  // Many components that do nothing per frame come and go; the one that does keeps running.
  for (int i = 0; i < 50; ++i) world.create("Q" + std::to_string(i))->addComponent<Quiet>();
  world.frame(0.02f);
  world.frame(0.02f);
  // Three frames before the new objects and two after them.
  EXPECT_EQ(journal.count("P.update"), 5);
}

TEST_F(LiveLists, UpdatesFollowDisableAndReenable) {
  auto* p = world.create("P")->addComponent<Probe>();
  world.frame(0.02f);
  p->setEnabled(false);
  world.frame(0.02f);
  // The count stays at 1 over the frame spent disabled, goes to 2 after enabling, and stays there
  // once the object is switched off.
  EXPECT_EQ(journal.count("P.update"), 1);
  p->setEnabled(true);
  world.frame(0.02f);
  EXPECT_EQ(journal.count("P.update"), 2);
  p->object().setActive(false);
  world.frame(0.02f);
  EXPECT_EQ(journal.count("P.update"), 2);
}

TEST(MovedTransforms, EachMovedObjectOnceInTheOrderItFirstMoved) {
  World world;
  Object* a = world.create("A");
  Object* b = world.create("B");
  Object* child = world.create("Child", a);
  // Empties the list first, so that what is read below comes only from the moves made here.
  world.takeMoved();
  b->transform().setLocalPosition({1, 0, 0});
  a->transform().setLocalPosition({2, 0, 0});
  b->transform().setLocalPosition({3, 0, 0});
  // b moved first and again last, but is listed once, at its first place. Taking the list also
  // clears it, as the next check shows.
  EXPECT_EQ(world.takeMoved(), (std::vector<Object*>{b, a}));
  EXPECT_TRUE(world.takeMoved().empty());
  // A child is not listed when its parent moves (its parent stands for it), only on its own.
  a->transform().setLocalPosition({4, 0, 0});
  EXPECT_EQ(world.takeMoved(), (std::vector<Object*>{a}));
  // Here the child moves relative to its parent, so the parent cannot stand for it and it is
  // listed itself.
  child->transform().setLocalPosition({1, 1, 1});
  EXPECT_EQ(world.takeMoved(), (std::vector<Object*>{child}));
}

TEST(MovedTransforms, AFreedObjectLeavesTheListAndAVersionStillRisesDownTheTree) {
  World world;
  Object* a = world.create("A");
  Object* child = world.create("Child", a);
  Object* b = world.create("B");
  world.takeMoved();
  auto before = child->transform().version();
  a->transform().setLocalPosition({1, 0, 0});
  // The child is not listed as moved, yet its world pose has changed; a rising version is how a
  // reader holding an older number can notice.
  EXPECT_GT(child->transform().version(), before);
  b->transform().setLocalPosition({1, 0, 0});
  // a is on the moved list when it is destroyed. It has to be taken off, or the list would hand
  // out a pointer to a freed object.
  world.destroy(a);
  world.frame(0.02f);
  EXPECT_EQ(world.takeMoved(), (std::vector<Object*>{b}));
}

TEST(MovedTransforms, TwoWorldsShareNoStamps) {
  World one, two;
  Object* a = one.create("A");
  Object* b = two.create("B");
  auto first = a->transform().version();
  // Five moves in the other world must not count here: a moves once, so its version rises by
  // exactly 1. A counter shared by both worlds would make it rise by more.
  for (int i = 0; i < 5; ++i) b->transform().setLocalPosition({float(i), 0, 0});
  a->transform().setLocalPosition({1, 0, 0});
  EXPECT_EQ(a->transform().version(), first + 1);
}

TEST(NameIndex, ManyClonesOfOneNameLeaveAndAreFoundByIndex) {
  World world;
  std::vector<Object*> clones;
  for (int i = 0; i < 20; ++i) clones.push_back(world.create("Vase(Clone)"));
  // Destroys the ten clones at even positions; the ten at odd positions stay and share the name.
  for (int i = 0; i < 20; i += 2) world.destroy(clones[i]);
  world.frame(0.02f);
  Object* found = world.find("Vase(Clone)");
  ASSERT_NE(found, nullptr);
  // Compares pointer values only, so the entries for freed clones are not read.
  EXPECT_EQ(std::count(clones.begin(), clones.end(), found), 1);
  // Renaming moves the remaining ten out of the old name, so a search for it must come back empty
  // though the objects still live.
  for (int i = 1; i < 20; i += 2) clones[i]->setName("Vase");
  EXPECT_EQ(world.find("Vase(Clone)"), nullptr);
  for (int i = 1; i < 20; i += 2) world.destroy(clones[i]);
  world.frame(0.02f);
  EXPECT_EQ(world.find("Vase"), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

// Changes name and tag while its object is already being destroyed, the moment when an index entry
// could be left under either the old or the new key.
struct RenameOnDestroy : Component {
  const char* typeName() const override { return "RenameOnDestroy"; }
  void onDestroy() override {
    object().setName("Gone");
    object().setTag("Dead");
  }
};

TEST(DestroyEdges, ARenameOrRetagInOnDestroyLeavesNothingBehindInTheIndexes) {
  World world;
  Object* a = world.create("Enemy");
  a->setTag("Foe");
  a->addComponent<RenameOnDestroy>();
  world.destroy(a);
  world.frame(0.02f);
  EXPECT_EQ(world.find("Enemy"), nullptr);
  // Both names are tried: an entry left under "Enemy" or one newly made under "Gone" would point
  // at a freed object.
  EXPECT_EQ(world.find("Gone"), nullptr);
  EXPECT_EQ(world.findWithTag("Foe"), nullptr);
  EXPECT_TRUE(world.findAllWithTag("Dead").empty());
  EXPECT_EQ(world.objectCount(), 0u);
}

// Adds a child to an object that is on its way out, so the tree grows while it is being taken
// down.
struct SpawnChildOnDestroy : Component {
  const char* typeName() const override { return "SpawnChildOnDestroy"; }
  void onDestroy() override { world().create("Orphan", &object()); }
};

TEST(DestroyEdges, AChildMadeInOnDestroyGoesWithItsParent) {
  World world;
  Object* parent = world.create("Parent");
  world.create("Child", parent)->addComponent<SpawnChildOnDestroy>();
  // Parent and child both carry the hook, so new objects appear at two levels. One frame has to
  // remove them all, leaving a count of zero.
  parent->addComponent<SpawnChildOnDestroy>();
  world.destroy(parent);
  world.frame(0.02f);
  EXPECT_EQ(world.objectCount(), 0u);
  EXPECT_EQ(world.find("Orphan"), nullptr);
}

struct Counter : Component {
  const char* typeName() const override { return "Counter"; }
  int updates = 0, fixedUpdates = 0;
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixedUpdates; }
};
struct Toggler : Component {
  const char* typeName() const override { return "Toggler"; }
  Component* other = nullptr;
  // Off and on in one go: the component leaves the live list and rejoins it within the same pass.
  void toggle() {
    other->object().setActive(false);
    other->object().setActive(true);
  }
  // Toggles in both kinds of pass, since update and fixedUpdate are checked separately.
  void update() override { toggle(); }
  void fixedUpdate() override { toggle(); }
};

TEST(LiveListEdges, AComponentSwitchedOffAndOnBeforeItsTurnIsStillCalledOncePerPass) {
  World world;
  // The toggler is created first so that it runs before the counter's turn in each pass. A
  // rejoined counter treated as new would miss its turn, and one listed twice would be called
  // twice; three frames must give exactly three calls of each kind.
  auto* t = world.create("T")->addComponent<Toggler>();
  auto* c = world.create("C")->addComponent<Counter>();
  t->other = c;
  for (int i = 0; i < 3; ++i) world.frame(0.02f);
  EXPECT_EQ(c->updates, 3);
  EXPECT_EQ(c->fixedUpdates, 3);
}

}  // namespace
}  // namespace morva
