// Instantiate: a deep copy of a tree with its components and field values, named with
// "(Clone)", whose references into the copied tree point at the copy.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

// Carries one field of every kind a scene may set, plus what its awake saw.
class Holder : public Behaviour {
 public:
  const char* typeName() const override { return "Holder"; }
  // Lists the fields by reference under the names a scene uses. The members pokes, awakeTarget and
  // awakePosition are left out on purpose: they record what happened to one particular Holder.
  void declare(Declaration& d) override {
    d.field("count", count);
    d.field("speed", speed);
    d.field("label", label);
    d.field("flag", flag);
    d.field("offset", offset);
    d.field("tint", tint);
    d.field("target", target);
    d.field("peer", peer);
    d.field("list", list);
    d.field("weights", weights);
    d.field("sound", sound);
    d.field("onClick", onClick);
    // The lambda captures this, so a poke is counted on the Holder whose declare made the
    // operation. That lets a test tell whether a copied reference reaches the copy or the
    // original.
    d.operation("poke", [this] { ++pokes; });
  }
  // Takes a snapshot of what is in place at wake time. An empty awakeTarget means awake has not
  // run, while "(none)" means it ran with no target set; several tests rely on that difference.
  void awake() override {
    awakeTarget = target ? target->name() : "(none)";
    awakePosition = transform().position();
  }

  int count = 0;
  float speed = 0;
  std::string label;
  bool flag = false;
  Vec3 offset{0, 0, 0};
  Color tint;
  Ref<Object> target;
  Ref<Holder> peer;
  std::vector<Ref<Object>> list;
  std::vector<float> weights;
  ClipAsset sound;
  std::vector<OperationRef> onClick;

  int pokes = 0;
  std::string awakeTarget;
  Vec3 awakePosition{0, 0, 0};
};

// A type the registry does not know, so instantiate cannot copy it.
class Stray : public Component {
 public:
  const char* typeName() const override { return "Stray"; }
};

// gtest builds a new fixture for every test, so each one gets its own world and tree and may add
// components to the template without touching another test.
class InstantiateTest : public testing::Test {
 protected:
  // Template "Crate" with children "Lid" (carrying a Holder) and an inactive "Hinge"; the
  // root's Holder points both inside the tree and at an outside object.
  void SetUp() override {
    // Holder and Probe are registered so that instantiate can make them; Stray is left out on
    // purpose for the last test.
    world.registry().add<Holder>();
    world.registry().add<test::Probe>();
    outside = world.create("Shelf");
    outsideHolder = outside->addComponent<Holder>();

    crate = world.createTemplate("Crate");
    crate->setTag("crate");
    crate->setLayer(8);
    lid = world.create("Lid", crate);
    lid->transform().setLocalPosition({0, 1, 0});
    // The hinge hangs under the lid, not directly under the crate, so its path from the root is
    // "Lid/Hinge" and the tree is three levels deep.
    hinge = world.create("Hinge", lid);
    hinge->setActive(false);
    lidHolder = lid->addComponent<Holder>();
    // Disabled so that a test can see the enabled flag carried over to the copy as well.
    lidHolder->setEnabled(false);

    rootHolder = crate->addComponent<Holder>();
    rootHolder->count = 7;
    rootHolder->speed = 2.5f;
    rootHolder->label = "wood";
    rootHolder->flag = true;
    rootHolder->offset = {1, 2, 3};
    rootHolder->tint = {0.5f, 0.25f, 1, 1};
    rootHolder->target = lid;
    rootHolder->peer = lidHolder;
    // One list mixes a reference into the tree with one out of it, so each entry has to be
    // resolved by itself.
    rootHolder->list = {Ref<Object>(hinge), Ref<Object>(outside)};
    rootHolder->weights = {0.5f, 1.5f};
    rootHolder->sound = ClipAsset{{"thud"}};
    // The operation is named by object, component type and operation name, so the strings must
    // match typeName() and the name given in declare().
    rootHolder->onClick = {OperationRef{Ref<Object>(lid), "Holder", "poke"}};
    lidHolder->target = outside;
    lidHolder->peer = outsideHolder;
  }

  World world;
  Object* outside = nullptr;
  Holder* outsideHolder = nullptr;
  Object* crate = nullptr;
  Object* lid = nullptr;
  Object* hinge = nullptr;
  Holder* rootHolder = nullptr;
  Holder* lidHolder = nullptr;
};

TEST_F(InstantiateTest, CopyIsNamedCloneAndKeepsTheTreeShape) {
  Object* copy = world.instantiate(*crate);
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(copy->tag(), "crate");
  EXPECT_EQ(copy->layer(), 8);
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_TRUE(copy->activeInHierarchy());
  Object* copyLid = copy->findChild("Lid");
  ASSERT_NE(copyLid, nullptr);
  ASSERT_NE(copy->findChild("Lid/Hinge"), nullptr);
  EXPECT_NE(copyLid, lid);
  EXPECT_FALSE(copy->findChild("Lid/Hinge")->activeSelf());
  EXPECT_EQ(copyLid->transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(world.find("Crate(Clone)"), copy);
  // The template's lid has the same name and was made first, yet the search returns the copy:
  // objects in a template are not found by name.
  EXPECT_EQ(world.find("Lid"), copyLid);
  // The suffix goes onto whatever name the source has, so a copy of a copy carries it twice.
  EXPECT_EQ(world.instantiate(*copy)->name(), "Crate(Clone)(Clone)");
}

TEST_F(InstantiateTest, FieldValuesAreCopied) {
  Object* copy = world.instantiate(*crate);
  auto* h = copy->getComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_NE(h, rootHolder);
  EXPECT_EQ(h->count, 7);
  EXPECT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->label, "wood");
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->offset, Vec3(1, 2, 3));
  // The extra parentheses keep the preprocessor from splitting the braced list into several macro
  // arguments at its commas.
  EXPECT_EQ(h->tint, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(h->weights, (std::vector<float>{0.5f, 1.5f}));
  EXPECT_EQ(h->sound.name, "thud");
  EXPECT_FALSE(copy->findChild("Lid")->getComponent<Holder>()->enabled());
}

TEST_F(InstantiateTest, ReferencesInsideTheTreePointAtTheCopy) {
  Object* copy = world.instantiate(*crate);
  Object* copyLid = copy->findChild("Lid");
  Object* copyHinge = copy->findChild("Lid/Hinge");
  auto* h = copy->getComponent<Holder>();
  auto* copyLidHolder = copyLid->getComponent<Holder>();
  EXPECT_EQ(h->target.get(), copyLid);
  EXPECT_EQ(h->peer.get(), copyLidHolder);
  // ASSERT ends the test here if the size is wrong, so the indexing below cannot run past the end.
  ASSERT_EQ(h->list.size(), 2u);
  EXPECT_EQ(h->list[0].get(), copyHinge);
  ASSERT_EQ(h->onClick.size(), 1u);
  // Running the operation shows where the reference leads: the copied lid's Holder counts one poke
  // and the template's stays at zero.
  EXPECT_TRUE(h->onClick[0].invoke());
  EXPECT_EQ(copyLidHolder->pokes, 1);
  EXPECT_EQ(lidHolder->pokes, 0);
}

TEST_F(InstantiateTest, ReferencesOutsideTheTreeKeepTheirTargets) {
  Object* copy = world.instantiate(*crate);
  auto* h = copy->getComponent<Holder>();
  EXPECT_EQ(h->list[1].get(), outside);
  auto* copyLidHolder = copy->findChild("Lid")->getComponent<Holder>();
  EXPECT_EQ(copyLidHolder->target.get(), outside);
  EXPECT_EQ(copyLidHolder->peer.get(), outsideHolder);
}

TEST_F(InstantiateTest, TemplateIsLeftUntouched) {
  world.instantiate(*crate);
  EXPECT_EQ(crate->name(), "Crate");
  EXPECT_EQ(rootHolder->target.get(), lid);
  EXPECT_EQ(rootHolder->peer.get(), lidHolder);
  // Still only the lid, so the copy was not hung under the template.
  EXPECT_EQ(crate->children().size(), 1u);
  EXPECT_EQ(world.find("Crate"), nullptr);
  EXPECT_EQ(rootHolder->awakeTarget, "");  // a template never wakes
}

TEST_F(InstantiateTest, CopyWakesAfterItsReferencesAndPoseAreInPlace) {
  // The quarter turn about y takes the forward axis from +z to +x. The lid sits on that axis at
  // local (0, 1, 0), so the turn does not shift it and it ends at (5, 1, -3).
  Object* copy = world.instantiate(*crate, {5, 0, -3}, quatFromEuler({0, 90, 0}));
  auto* h = copy->getComponent<Holder>();
  EXPECT_EQ(h->awakeTarget, "Lid");
  EXPECT_EQ(h->awakePosition, Vec3(5, 0, -3));
  Vec3 lidAt = copy->findChild("Lid")->transform().position();
  EXPECT_NEAR(lidAt.x, 5, 1e-5);
  EXPECT_NEAR(lidAt.y, 1, 1e-5);
  EXPECT_NEAR(copy->transform().forward().x, 1, 1e-5);
}

TEST_F(InstantiateTest, CopyCanBePlacedUnderAParent) {
  Object* room = world.create("Room");
  room->transform().setPosition({100, 0, 0});
  // The position is given in world space: with the room at x = 100, a copy placed at 101 has a
  // local x of 1.
  Object* copy = world.instantiate(*crate, {101, 0, 0}, Quat(1, 0, 0, 0), room);
  EXPECT_EQ(copy->parent(), room);
  EXPECT_NEAR(copy->transform().localPosition().x, 1, 1e-5);
  Object* hidden = world.create("Hidden");
  hidden->setActive(false);
  Object* sleeping = world.instantiate(*crate, hidden);
  EXPECT_FALSE(sleeping->activeInHierarchy());
  // The copy's own flag is on, but its parent is inactive, so awake has not run and the string is
  // still empty.
  EXPECT_EQ(sleeping->getComponent<Holder>()->awakeTarget, "");
}

TEST_F(InstantiateTest, CopyRunsTheLifecycleLikeAnyObject) {
  test::Journal journal;
  world.provide(&journal);
  // Added to the template after the journal is in place; the expected lines hold only the clone's
  // hooks, so the template's own Probe writes nothing.
  crate->addComponent<test::Probe>();
  world.instantiate(*crate);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"Crate(Clone).awake", "Crate(Clone).onEnable"}));
  world.frame(0.001f);
  EXPECT_EQ(journal.count("Crate(Clone).start"), 1);
  EXPECT_EQ(journal.count("Crate(Clone).update"), 1);
}

TEST_F(InstantiateTest, LiveObjectCanBeCopiedToo) {
  Object* copy = world.instantiate(*outside);
  EXPECT_EQ(copy->name(), "Shelf(Clone)");
  // The shelf's Holder has no target, so "(none)" shows that the copy's awake did run.
  EXPECT_EQ(copy->getComponent<Holder>()->awakeTarget, "(none)");
  Object* box = world.create("Box");
  Object* inner = world.create("Inner", box);
  auto* h = box->addComponent<Holder>();
  h->target = inner;
  Object* boxCopy = world.instantiate(*box);
  EXPECT_EQ(boxCopy->getComponent<Holder>()->target.get(), boxCopy->findChild("Inner"));
}

TEST_F(InstantiateTest, UnregisteredComponentIsReportedAndLeftOut) {
  // addComponent works without the registry because the type is known at compile time; copying has
  // to find the type at run time.
  lid->addComponent<Stray>();
  Object* copy = world.instantiate(*crate);
  EXPECT_EQ(copy->findChild("Lid")->findComponent("Stray"), nullptr);
  EXPECT_NE(copy->findChild("Lid")->getComponent<Holder>(), nullptr);
  EXPECT_TRUE(world.log().contains("Stray"));
  // The message must give the path in the source tree, "Crate/Lid", so that the component at fault
  // can be located.
  EXPECT_TRUE(world.log().contains("Crate/Lid"));
}

}  // namespace
}  // namespace morva
