// Find by name and by tag: active objects only, kept right through renames, retags,
// reparenting and destruction.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"

namespace morva {
namespace {

// These tests check World's lookups by name and by tag against changes that could leave them out
// of date: switching off, renaming, retagging, reparenting and destroying. Each test builds its
// own small world and compares object pointers. Lookups by name and tag leave out inactive objects
// and templates, while eachObject does visit inactive ones. The helper here tests membership only,
// for results whose order is not being checked.
bool contains(const std::vector<Object*>& v, const Object* o) {
  return std::find(v.begin(), v.end(), o) != v.end();
}

TEST(Find, ByNameAndTagSeesOnlyActiveObjects) {
  World world;
  Object* morva = world.create("Morva");
  morva->setTag("morva");
  EXPECT_EQ(world.find("Morva"), morva);
  EXPECT_EQ(world.findWithTag("morva"), morva);

  morva->setActive(false);
  EXPECT_EQ(world.find("Morva"), nullptr);
  EXPECT_EQ(world.findWithTag("morva"), nullptr);
  EXPECT_TRUE(world.findAllWithTag("morva").empty());

  morva->setActive(true);
  EXPECT_EQ(world.find("Morva"), morva);
}

TEST(Find, ObjectUnderAnInactiveParentIsNotFound) {
  World world;
  Object* parent = world.create("MorvaParent");
  Object* child = world.create("Morva", parent);
  child->setTag("morva");
  parent->setActive(false);
  EXPECT_EQ(world.find("Morva"), nullptr);
  EXPECT_EQ(world.findWithTag("morva"), nullptr);
  // The child was never switched off itself; only its parent hid it. Moved to the root it is
  // active in the hierarchy again and must be found without any call to setActive.
  child->setParent(nullptr);
  EXPECT_EQ(world.find("Morva"), child);
  EXPECT_EQ(world.findWithTag("morva"), child);
}

TEST(Find, EachObjectVisitsInactiveOnesParentsFirstButNoTemplates) {
  World world;
  Object* house = world.create("House");
  Object* cellar = world.create("Cellar", house);
  Object* rat = world.create("Rat", cellar);
  cellar->setActive(false);
  Object* yard = world.create("Yard");
  // The template must be missing from the list below, while the switched-off cellar and the rat in
  // it are there.
  world.createTemplate("Teddy");
  std::vector<Object*> seen;
  world.eachObject([&](Object& o) { seen.push_back(&o); });
  // Each object is followed by its whole subtree before the next root: house, cellar, rat, then
  // yard.
  EXPECT_EQ(seen, (std::vector<Object*>{house, cellar, rat, yard}));
}

TEST(Find, UnknownNameOrTagFindsNothing) {
  World world;
  world.create("Player");
  EXPECT_EQ(world.find("player"), nullptr);  // names are case-sensitive
  EXPECT_EQ(world.find(""), nullptr);
  // Names and tags are looked up apart: an object named "Player" does not answer to the tag
  // "Player".
  EXPECT_EQ(world.findWithTag("Player"), nullptr);
  EXPECT_TRUE(world.findAllWithTag("nothing").empty());
}

TEST(Find, AnActiveOneAmongSeveralOfTheSameNameIsFound) {
  World world;
  Object* hidden = world.create("Nav1");
  hidden->setActive(false);
  Object* shown = world.create("Nav1");
  // The switched-off object was created first, so a lookup that stopped at the first match by name
  // would miss the active one.
  EXPECT_EQ(world.find("Nav1"), shown);
  shown->setActive(false);
  hidden->setActive(true);
  EXPECT_EQ(world.find("Nav1"), hidden);
}

TEST(Find, AllWithTagListsEveryActiveOne) {
  World world;
  std::vector<Object*> floors;
  for (int i = 0; i < 5; ++i) {
    floors.push_back(world.create("Golv"));
    floors.back()->setTag("golv");
  }
  world.create("Wall");
  floors[1]->setActive(false);
  floors[3]->setTag("grus");
  auto found = world.findAllWithTag("golv");
  // Of five, number 1 is switched off and number 3 has another tag, which leaves 0, 2 and 4.
  EXPECT_EQ(found.size(), 3u);
  for (int i : {0, 2, 4}) EXPECT_TRUE(contains(found, floors[i])) << i;
  EXPECT_EQ(world.findAllWithTag("grus"), std::vector<Object*>{floors[3]});
  // An object whose tag was never set counts as "Untagged"; here that is the wall alone.
  EXPECT_EQ(world.findAllWithTag("Untagged").size(), 1u);
}

TEST(Find, RenameAndRetagMoveTheObjectInTheIndexes) {
  World world;
  Object* marker = world.create("TempNavObjects(Clone)");
  marker->setTag("noise");
  marker->setName("TempNavObjects(Clone)Old");
  marker->setTag("old");
  EXPECT_EQ(world.find("TempNavObjects(Clone)"), nullptr);
  EXPECT_EQ(world.find("TempNavObjects(Clone)Old"), marker);
  EXPECT_EQ(world.findWithTag("noise"), nullptr);
  EXPECT_EQ(world.findWithTag("old"), marker);

  // The old name is free again after the rename, so the new object alone answers to it.
  Object* fresh = world.create("TempNavObjects(Clone)");
  EXPECT_EQ(world.find("TempNavObjects(Clone)"), fresh);
  marker->setName("TempNavObjects(Clone)");  // back again, twice in the index would be a bug
  // Once the other object gives up the name, marker is the only one left under it, so the lookup
  // has to find the entry made when it was renamed back.
  fresh->setName("other");
  EXPECT_EQ(world.find("TempNavObjects(Clone)"), marker);
}

TEST(Find, DestroyedObjectsLeaveTheIndexesAtTheEndOfTheFrame) {
  World world;
  Object* a = world.create("Vase");
  a->setTag("vase");
  Object* child = world.create("Shard", a);
  world.destroy(a);
  EXPECT_EQ(world.find("Vase"), a);  // still there until the frame ends
  world.frame(0.02f);
  EXPECT_EQ(world.find("Vase"), nullptr);
  // The child goes with its parent and leaves the name index too, although destroy was never
  // called on it.
  EXPECT_EQ(world.find("Shard"), nullptr);
  EXPECT_EQ(world.findWithTag("vase"), nullptr);
  // A new object under the old name must be found, with nothing left over from the destroyed one.
  Object* again = world.create("Vase");
  EXPECT_EQ(world.find("Vase"), again);
  (void)child;
}

TEST(Find, TemplatesAndTheirChildrenAreNeverFound) {
  World world;
  Object* tpl = world.createTemplate("Teddy");
  // An object created under a template becomes part of it, which isTemplate confirms below, so the
  // part is hidden from find as well.
  Object* part = world.create("Ear", tpl);
  part->setTag("teddy");
  // The tag is set after the object became a template; setting it must not bring the template into
  // the tag lookup.
  tpl->setTag("teddy");
  EXPECT_EQ(world.find("Teddy"), nullptr);
  EXPECT_EQ(world.find("Ear"), nullptr);
  EXPECT_EQ(world.findWithTag("teddy"), nullptr);
  // Templates have a lookup of their own, the way to reach one by name.
  EXPECT_EQ(world.findTemplate("Teddy"), tpl);
  EXPECT_TRUE(part->isTemplate());
  EXPECT_FALSE(tpl->activeInHierarchy());
}

}  // namespace
}  // namespace morva
