// The holders of values kept between scenes: one survivor of each kind however often their
// scene is entered, and class-wide values that belong to one World.

#include "game/flow/value_holders.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/flow/return_to_menu.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

template <class T>
std::vector<T*> everyLive(World& world) {
  std::vector<T*> out;
  for (Object* o : world.allObjects())
    if (auto* c = o->getComponent<T>()) out.push_back(c);
  return out;
}

class ValueHolders : public GameTest {};

TEST_F(ValueHolders, FiveRoundTripsToTheHouseKeepOneSavedValueTheSceneUses) {
  load("Menu");
  frames(1);
  for (int trip = 1; trip <= 5; ++trip) {
    SCOPED_TRACE(trip);
    world().loadScene("TestBlock");
    frames(2);
    auto holders = everyLive<game::saveSensitivityData>(world());
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(world().find("SavedValue"), &holders[0]->object());
    // The house's own references point at the one that is kept.
    auto backToMenu = everyLive<game::BackToMenu>(world());
    ASSERT_EQ(backToMenu.size(), 1u);
    EXPECT_EQ(backToMenu[0]->savedValue.get(), &holders[0]->object());
    world().loadScene("Menu");
    frames(2);
    EXPECT_EQ(everyLive<game::saveSensitivityData>(world()).size(), 1u) << "kept in the menu";
  }
}

TEST_F(ValueHolders, FindByNameAnswersTheNewcomerFromTheMomentItWakes) {
  load("TestBlock");
  frames(1);
  Object* first = world().find("SavedValue");
  ASSERT_TRUE(first);
  load("Menu");
  load("TestBlock");  // no frame in between: the earlier copy is not yet swept away
  Object* second = world().find("SavedValue");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  frames(1);
  EXPECT_EQ(everyLive<game::saveSensitivityData>(world()).size(), 1u);
  EXPECT_EQ(world().find("SavedValue"), second);
}

// Each kind of holder, added to a fresh object as a scene would bring it.
struct HolderKind {
  const char* name;
  std::function<void(Object&)> add;
  std::function<size_t(World&)> count;
};

template <class T>
HolderKind kind(const char* name) {
  return {name, [](Object& o) { o.addComponent<T>(); },
          [](World& w) { return everyLive<T>(w).size(); }};
}

TEST_F(ValueHolders, AHolderThatWakesReplacesTheSurvivorOfItsKindOnly) {
  const HolderKind kinds[] = {kind<game::saveSensitivityData>("saveSensitivityData"),
                              kind<game::SaveSensitivityData>("SaveSensitivityData"),
                              kind<game::BetweenScenesValues>("BetweenScenesValues")};
  load("Menu");
  for (const HolderKind& k : kinds) k.add(*world().create(std::string("old ") + k.name));
  frames(1);
  for (int visit = 0; visit < 3; ++visit) {
    load("Menu");
    for (const HolderKind& k : kinds) {
      SCOPED_TRACE(k.name);
      ASSERT_TRUE(world().find(std::string("old ") + k.name)) << "survived the load";
    }
  }
  // One newcomer of the first kind: only the survivor of that kind goes.
  kinds[0].add(*world().create("new"));
  frames(1);
  EXPECT_EQ(kinds[0].count(world()), 1u);
  EXPECT_TRUE(world().find("new"));
  EXPECT_FALSE(world().find(std::string("old ") + kinds[0].name));
  for (const HolderKind& k : {kinds[1], kinds[2]}) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.count(world()), 1u);
    EXPECT_TRUE(world().find(std::string("old ") + k.name));
  }
}

TEST_F(ValueHolders, TheClassWideValuesBelongToOneWorld) {
  auto* sensitivity = game::SaveSensitivityData::statics(world());
  auto* difficulty = game::BetweenScenesValues::statics(world());
  ASSERT_TRUE(sensitivity && difficulty);
  sensitivity->sliderValue = 42;
  difficulty->difficultyHard = true;

  // A second game in the same process starts from its own defaults and changes nothing here.
  std::unique_ptr<Game> first = std::move(game);
  start();
  auto* otherSensitivity = game::SaveSensitivityData::statics(world());
  auto* otherDifficulty = game::BetweenScenesValues::statics(world());
  ASSERT_TRUE(otherSensitivity && otherDifficulty);
  EXPECT_EQ(otherSensitivity->sliderValue, 0);
  EXPECT_FALSE(otherDifficulty->difficultyHard);
  otherSensitivity->sliderValue = 7;
  otherDifficulty->difficultyEasy = true;
  EXPECT_EQ(sensitivity->sliderValue, 42);
  EXPECT_FALSE(difficulty->difficultyEasy);
  EXPECT_EQ(game::SaveSensitivityData::statics(*first->world), sensitivity);
}

TEST(ValueHolderStatics, AWorldThatKeepsNoneAnswersNothing) {
  World world;
  EXPECT_EQ(game::SaveSensitivityData::statics(world), nullptr);
  EXPECT_EQ(game::BetweenScenesValues::statics(world), nullptr);
}

}  // namespace
}  // namespace morva::testing
