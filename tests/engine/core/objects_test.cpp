// Scene objects: name, tag, layer, active flag, hierarchy and active-in-hierarchy.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

TEST(Objects, FreshObjectHasDefaults) {
  World world;
  Object* o = world.create("Vase");
  EXPECT_EQ(o->name(), "Vase");
  // A new object has a real tag value rather than an empty string, and compareTag matches it like
  // any other.
  EXPECT_EQ(o->tag(), "Untagged");
  EXPECT_TRUE(o->compareTag("Untagged"));
  EXPECT_EQ(o->layer(), 0);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_FALSE(o->survivesLoad());
  EXPECT_FALSE(o->isTemplate());
}

// Values outside the range are moved to the nearer end instead of being refused: -1 is stored as
// 0, while 32 and 1000 become 31.
TEST(Objects, LayerStaysWithinZeroToThirtyOne) {
  struct Case {
    int requested, stored;
  };
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{8, 8}, Case{10, 10}, Case{31, 31}, Case{32, 31},
                 Case{1000, 31}}) {
    World world;
    Object* o = world.create("o");
    o->setLayer(c.requested);
    EXPECT_EQ(o->layer(), c.stored) << "requested " << c.requested;
  }
}

TEST(Objects, ActiveInHierarchyNeedsSelfAndEveryParent) {
  struct Case {
    bool grandparent, parent, child;
  };
  // The three low bits run through all eight combinations. With bits = 5, for example, grandparent
  // and child are on and the parent is off, so the child's own flag is true but it is not active
  // in the hierarchy.
  for (int bits = 0; bits < 8; ++bits) {
    Case c{(bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0};
    World world;
    Object* g = world.create("g");
    Object* p = world.create("p", g);
    Object* ch = world.create("c", p);
    g->setActive(c.grandparent);
    p->setActive(c.parent);
    ch->setActive(c.child);
    SCOPED_TRACE(testing::Message()
                 << "g=" << c.grandparent << " p=" << c.parent << " c=" << c.child);
    EXPECT_EQ(ch->activeSelf(), c.child);
    EXPECT_EQ(p->activeInHierarchy(), c.grandparent && c.parent);
    EXPECT_EQ(ch->activeInHierarchy(), c.grandparent && c.parent && c.child);
  }
}

TEST(Objects, ChildCreatedUnderInactiveParentIsInactiveInHierarchy) {
  World world;
  Object* p = world.create("p");
  p->setActive(false);
  // Creating under an inactive parent leaves the child's own flag on, so activating the parent
  // later is all it takes.
  Object* c = world.create("c", p);
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  p->setActive(true);
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST(Objects, ReparentingFollowsTheNewParentsActivity) {
  World world;
  test::Journal journal;
  world.provide(&journal);
  Object* off = world.create("off");
  off->setActive(false);
  Object* o = world.create("o");
  o->addComponent<test::Probe>();
  // Removes the lines written when the Probe woke, so the single onEnable counted below can only
  // come from the move back out.
  journal.clear();

  o->setParent(off);
  EXPECT_FALSE(o->activeInHierarchy());
  EXPECT_EQ(journal.count("o.onDisable"), 1);
  o->setParent(nullptr);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(journal.count("o.onEnable"), 1);
}

TEST(Objects, ReparentingKeepsWorldPoseUnlessAskedNot) {
  World world;
  Object* parent = world.create("parent");
  // The parent is shifted, turned and scaled, so keeping a world pose means making up for all
  // three.
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalEulerAngles({0, 90, 0});
  parent->transform().setLocalScale({2, 2, 2});
  Object* kept = world.create("kept");
  kept->transform().setLocalPosition({1, 2, 3});
  Object* moved = world.create("moved");
  moved->transform().setLocalPosition({1, 2, 3});

  kept->setParent(parent);
  // Here the local numbers are kept instead, and the object takes on the parent's shift, turn and
  // scale.
  moved->setParent(parent, /*keepWorldPose=*/false);

  Vec3 p = kept->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(kept->transform().lossyScale().x, 1, 1e-5);
  // Compared by angle because a quaternion and its negative describe the same rotation, so
  // comparing components could fail on an equal pose.
  EXPECT_LT(angleBetween(kept->transform().rotation(), Quat(1, 0, 0, 0)), 0.01f);
  Vec3 local = moved->transform().localPosition();
  EXPECT_EQ(local, Vec3(1, 2, 3));
  // The parent's quarter turn about y takes local z to world x, and its scale doubles it: 10 + 2 *
  // 3 = 16.
  EXPECT_NEAR(moved->transform().position().x, 10 + 2 * 3, 1e-4);
}

TEST(Objects, ReparentingUnderAMirroredParentKeepsTheScale) {
  World world;
  Object* mirror = world.create("mirrored shelf");
  // A negative scale is the hard case: working from axis lengths alone would lose the sign. To
  // keep a world scale of 1, each local value is 1 divided by the parent's, giving -1, 1 and 0.5.
  mirror->transform().setLocalScale({-1, 1, 2});
  Object* book = world.create("book");
  book->setParent(mirror);
  Vec3 local = book->transform().localScale();
  EXPECT_NEAR(local.x, -1, 1e-5);
  EXPECT_NEAR(local.y, 1, 1e-5);
  EXPECT_NEAR(local.z, 0.5f, 1e-5);
  EXPECT_NEAR(book->transform().lossyScale().x, 1, 1e-5);
}

TEST(Objects, ReparentingRefusesCycles) {
  World world;
  Object* a = world.create("a");
  Object* b = world.create("b", a);
  Object* c = world.create("c", b);
  // Hanging a under its own grandchild, or under itself, would close a loop in which a walk up the
  // parents has no end. Both calls leave the tree as it was, with a still the root.
  a->setParent(c);
  a->setParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->root(), a);
  EXPECT_TRUE(c->isDescendantOf(a));
  EXPECT_FALSE(a->isDescendantOf(c));
}

TEST(Objects, ReparentingMovesTheObjectBetweenChildLists) {
  World world;
  Object* a = world.create("a");
  Object* b = world.create("b");
  Object* c = world.create("c", a);
  // The move must change both lists: the old parent forgets the child and the new one gains it.
  c->setParent(b);
  EXPECT_TRUE(a->children().empty());
  ASSERT_EQ(b->children().size(), 1u);
  EXPECT_EQ(b->children()[0], c);
}

TEST(Objects, ChildrenAreFoundByPathAndPrintTheirPath) {
  World world;
  Object* player = world.create("Player");
  Object* head = world.create("Head", player);
  Object* cam = world.create("Main Camera", head);
  EXPECT_EQ(player->findChild("Head/Main Camera"), cam);
  EXPECT_EQ(player->findChild("Head"), head);
  // The empty path means the object itself.
  EXPECT_EQ(player->findChild(""), player);
  EXPECT_EQ(player->findChild("Head/Nope"), nullptr);
  // Each part of a path is looked up among direct children only, so a grandchild is not found by
  // its bare name.
  EXPECT_EQ(player->findChild("Main Camera"), nullptr);
  // The printed path includes the root's name, while findChild takes a path that begins below the
  // object it is called on.
  EXPECT_EQ(cam->path(), "Player/Head/Main Camera");
}

TEST(Objects, ComponentSearchInChildrenSkipsInactiveUnlessAsked) {
  World world;
  Object* root = world.create("root");
  Object* hidden = world.create("hidden", root);
  hidden->setActive(false);
  auto* probe = hidden->addComponent<test::Probe>();
  EXPECT_EQ(root->getComponentInChildren<test::Probe>(), nullptr);
  // Passing true takes in inactive objects; without it, the search behaves as if the hidden branch
  // had no Probe.
  EXPECT_EQ(root->getComponentInChildren<test::Probe>(true), probe);
  EXPECT_TRUE(root->getComponentsInChildren<test::Probe>().empty());
  EXPECT_EQ(root->getComponentsInChildren<test::Probe>(true).size(), 1u);
  // Looking on the object itself works although it is inactive, and goes by the component's type
  // name.
  EXPECT_EQ(hidden->findComponent("Probe"), probe);
  EXPECT_EQ(hidden->findComponent("Other"), nullptr);
}

TEST(Objects, ComponentKnowsItsObject) {
  World world;
  Object* o = world.create("Morva");
  o->setTag("morva");
  auto* probe = o->addComponent<test::Probe>();
  EXPECT_EQ(&probe->object(), o);
  EXPECT_EQ(&probe->world(), &world);
  EXPECT_EQ(probe->name(), "Morva");
  EXPECT_EQ(probe->tag(), "morva");
  // Compares addresses: the component hands out its object's own transform, not a copy, so a move
  // made through either is seen by both.
  EXPECT_EQ(&probe->transform(), &o->transform());
  EXPECT_TRUE(probe->isActiveAndEnabled());
  probe->setEnabled(false);
  // The object is still active; disabling the component is enough to make this false.
  EXPECT_FALSE(probe->isActiveAndEnabled());
}

}  // namespace
}  // namespace morva
