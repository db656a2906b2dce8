// Scene loads: requested during a frame, done at its end; they replace everything but the
// objects marked to survive.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace morva {
namespace {

using test::Journal;
using test::Probe;

// Reads a reference in awake, so a test can tell whether the scene was complete by then.
class Linker : public Behaviour {
 public:
  const char* typeName() const override { return "Linker"; }
  void declare(Declaration& d) override { d.field("partner", partner); }
  // Keeps the answer as it was during awake; looking at `partner` later would find it set whenever
  // it had been filled in.
  void awake() override { sawPartner = static_cast<bool>(partner); }
  Ref<Object> partner;
  bool sawPartner = false;
};

class SceneLoadTest : public testing::Test {
 protected:
  // Each scene is a root named after it with a Probe, plus a template "<scene>Template".
  void SetUp() override {
    world.provide(&journal);
    // Stands in for the game's scene builder. It counts a call before deciding the outcome, so a
    // failed load shows in `loads` too, and false is how it tells the world that the scene could
    // not be built.
    world.setSceneLoader([this](World& w, const std::string& name) {
      ++loads[name];
      if (name == "Broken") return false;
      Object* root = w.create(name);
      root->addComponent<Probe>();
      w.createTemplate(name + "Template");
      if (name == "Linked") {
        // If awake ran inside addComponent, `partner` would still be empty there. The flag comes
        // out true only when waking waits for the loader to return.
        auto* linker = root->addComponent<Linker>();
        linker->partner = w.create("Partner");  // created after the component that needs it
      }
      return true;
    });
    // Every test of this fixture therefore starts with Menu loaded, and that load is entry 0 of
    // sceneChanges().
    ASSERT_TRUE(world.loadSceneNow("Menu"));
  }
  World world;
  Journal journal;
  std::map<std::string, int> loads;
};

TEST_F(SceneLoadTest, RequestDuringAFrameTakesEffectAtItsEnd) {
  struct Requester : Probe {
    const char* typeName() const override { return "Requester"; }
    // The request comes before the name is read, so the note shows whether loadScene switches on
    // the spot. This override also writes no "update" line, which leaves the one "Menu.update"
    // below to the plain Probe.
    void update() override {
      world().loadScene("Scene");
      note(world().sceneName() == "Menu" ? "still Menu" : "already switched");
    }
  };
  // A Ref and not a raw pointer, because the load destroys the object and the test must still be
  // able to ask whether it is alive.
  Ref<Object> menu(world.find("Menu"));
  menu->addComponent<Requester>();
  EXPECT_FALSE(world.sceneLoadPending());
  world.frame(0.02f);
  EXPECT_EQ(journal.count("Menu.still Menu"), 1);
  EXPECT_EQ(world.sceneName(), "Scene");
  EXPECT_FALSE(menu);
  EXPECT_EQ(world.find("Menu"), nullptr);
  EXPECT_NE(world.find("Scene"), nullptr);
  EXPECT_EQ(journal.count("Menu.update"), 1);
  EXPECT_EQ(journal.count("Menu.onDestroy"), 2);  // both of its behaviours
  EXPECT_EQ(journal.count("Scene.awake"), 1);
  EXPECT_EQ(journal.count("Scene.update"), 0);  // the new scene starts next frame
  world.frame(0.02f);
  EXPECT_EQ(journal.count("Scene.start"), 1);
  EXPECT_EQ(journal.count("Scene.update"), 1);
}

// Here the request is made between frames, with no update running. It still waits for the end of
// the next frame.
TEST_F(SceneLoadTest, SceneDuringTheRequestingFrameIsStillTheOldOne) {
  world.loadScene("Scene");
  EXPECT_TRUE(world.sceneLoadPending());
  EXPECT_EQ(world.sceneName(), "Menu");
  EXPECT_NE(world.find("Menu"), nullptr);
  world.frame(0.02f);
  EXPECT_FALSE(world.sceneLoadPending());
  EXPECT_EQ(world.sceneName(), "Scene");
}

TEST_F(SceneLoadTest, LastRequestOfTheFrameWins) {
  world.loadScene("Scene");
  world.loadScene("EndScene");
  world.frame(0.02f);
  EXPECT_EQ(world.sceneName(), "EndScene");
  // The overtaken request never reaches the loader, though it still counts in sceneLoadRequests().
  // Entry 1 is the first change after the Menu load of SetUp.
  EXPECT_EQ(loads["Scene"], 0);
  EXPECT_EQ(loads["EndScene"], 1);
  ASSERT_EQ(world.sceneChanges().size(), 2u);
  EXPECT_EQ(world.sceneChanges()[1].name, "EndScene");
  EXPECT_EQ(world.sceneChanges()[1].frame, 1u);
  EXPECT_EQ(world.sceneLoadRequests(), 2u);
}

TEST_F(SceneLoadTest, MarkedObjectsSurviveWithTheirChildrenAndState) {
  Object* keeper = world.create("saveSensitivityData");
  Object* child = world.create("child", keeper);
  child->addComponent<Probe>();
  // Only the child of this pair is marked. Since survival is decided for whole trees, the mark has
  // to reach the root, or the child would go down with its parent.
  Object* other = world.create("other");
  Object* otherChild = world.create("otherChild", other);
  world.markSurvivesLoad(otherChild);  // marks its root
  world.markSurvivesLoad(keeper);
  keeper->setTag("keeper");
  // Gets awake, onEnable and the first update out of the way, so the counts below belong to the
  // loading frame alone.
  world.frame(0.02f);
  journal.clear();

  world.loadScene("Scene");
  world.frame(0.02f);
  // Comparing pointers shows that the same object came through, not a copy under the same name.
  EXPECT_EQ(world.find("saveSensitivityData"), keeper);
  EXPECT_EQ(world.find("child"), child);
  EXPECT_EQ(world.find("other"), other);
  EXPECT_EQ(world.findWithTag("keeper"), keeper);
  EXPECT_TRUE(keeper->survivesLoad());
  EXPECT_EQ(journal.count("child.onDisable"), 0);
  // The load comes after the update pass, so the survivor is updated once in that frame, with no
  // disabling or second start in between.
  EXPECT_EQ(journal.count("child.update"), 1);
  // A second load shows that the mark is not used up by the first.
  world.loadScene("Menu");
  world.frame(0.02f);
  EXPECT_EQ(world.find("child"), child);  // and again
}

// Leaves something behind when it goes, as a dying prop might.
class Litterer : public Probe {
 public:
  const char* typeName() const override { return "Litterer"; }
  // Replaces the hook of Probe without calling it, so no "onDestroy" line is written for these
  // objects.
  void onDestroy() override {
    for (int i = 0; i < 64; ++i) world().create("litter");
  }
};

TEST_F(SceneLoadTest, ObjectsMadeWhileTheOldSceneIsTornDownAreSafe) {
  // Eight props leave 64 objects each, so 512 are created while the teardown is under way. Walking
  // a list that grows like this needs care with iterators and references.
  for (int i = 0; i < 8; ++i) world.create("prop")->addComponent<Litterer>();
  world.loadScene("Scene");
  world.frame(0.02f);
  EXPECT_EQ(world.sceneName(), "Scene");
  EXPECT_EQ(world.find("prop"), nullptr);
  EXPECT_EQ(world.find("litter"), nullptr);  // it belonged to the old scene
  EXPECT_NE(world.find("Scene"), nullptr);
}

TEST_F(SceneLoadTest, TemplatesBelongToTheSceneThatMadeThem) {
  // Makes sure the template was there to begin with; otherwise its absence after the load would
  // say nothing.
  EXPECT_NE(world.findTemplate("MenuTemplate"), nullptr);
  world.loadScene("Scene");
  world.frame(0.02f);
  EXPECT_EQ(world.findTemplate("MenuTemplate"), nullptr);
  EXPECT_NE(world.findTemplate("SceneTemplate"), nullptr);
}

TEST_F(SceneLoadTest, LoadedSceneWakesOnceAllItsObjectsExist) {
  ASSERT_TRUE(world.loadSceneNow("Linked"));
  auto* linker = world.find("Linked")->getComponent<Linker>();
  ASSERT_NE(linker, nullptr);
  EXPECT_TRUE(linker->sawPartner);
}

TEST_F(SceneLoadTest, PendingDestroysOfTheOldSceneDoNotReachTheNewOne) {
  Object* keeper = world.create("keeper");
  world.markSurvivesLoad(keeper);
  // The destroy is due in 5 s, but the load removes Menu first. The ten long frames then let the
  // delay run out, and the leftover entry must not hit an object of the new scene.
  world.destroy(world.find("Menu"), 5);
  world.loadScene("Scene");
  world.frame(0.02f);
  for (int i = 0; i < 10; ++i) world.frame(1);
  EXPECT_NE(world.find("Scene"), nullptr);
  EXPECT_EQ(world.find("keeper"), keeper);
}

TEST_F(SceneLoadTest, FailedLoadIsReportedAndEndsTheRun) {
  world.loadScene("Broken");
  world.frame(0.02f);
  EXPECT_TRUE(world.quitRequested());
  EXPECT_TRUE(world.log().contains("Broken"));
  // The immediate load reports failure by its return value; the requested one above has no caller
  // left to tell, so it shows in the log and in the quit request.
  EXPECT_FALSE(world.loadSceneNow("Broken"));
}

// Uses no fixture, since SceneLoadTest would install a loader.
TEST(SceneLoad, WithoutALoaderIsAnErrorNotACrash) {
  World world;
  world.create("o");
  EXPECT_FALSE(world.loadSceneNow("Menu"));
  EXPECT_TRUE(world.log().contains("no scene loader"));
  EXPECT_TRUE(world.quitRequested());
}

class LoadWatcher : public System {
 public:
  // Stores the name the world gives at the time of the call, which shows that the switch is
  // complete before systems are told.
  void sceneLoaded(World& w) override { names.push_back(w.sceneName()); }
  std::vector<std::string> names;
};

// Covers both routes, the load at the end of a frame and the immediate one. The Menu load of SetUp
// comes before addSystem and the last one after removeSystem, so neither is in the list.
TEST_F(SceneLoadTest, SystemsHearOfEachLoadedScene) {
  LoadWatcher watcher;
  world.addSystem(&watcher);
  world.loadScene("Scene");
  world.frame(0.02f);
  ASSERT_TRUE(world.loadSceneNow("EndScene"));
  world.removeSystem(&watcher);
  world.loadSceneNow("Menu");
  EXPECT_EQ(watcher.names, (std::vector<std::string>{"Scene", "EndScene"}));
}

TEST_F(SceneLoadTest, ClearEndsTheRunWithEveryCallback) {
  Object* keeper = world.create("keeper");
  keeper->addComponent<Probe>();
  // The mark protects from scene loads only; clear() has to take this object as well, and the
  // template too.
  world.markSurvivesLoad(keeper);
  Ref<Object> menu(world.find("Menu"));
  Ref<Object> tpl(world.findTemplate("MenuTemplate"));
  world.frame(0.02f);
  journal.clear();

  world.clear();
  EXPECT_FALSE(menu);
  EXPECT_FALSE(tpl);
  EXPECT_EQ(world.objectCount(), 0u);
  EXPECT_EQ(world.sequences().running(), 0u);
  for (const char* line :
       {"keeper.onDisable", "keeper.onDestroy", "Menu.onDisable", "Menu.onDestroy"})
    EXPECT_EQ(journal.count(line), 1) << line;
}

TEST_F(SceneLoadTest, ClearCopesWithObjectsMadeWhileItRuns) {
  for (int i = 0; i < 8; ++i) world.create("prop")->addComponent<Litterer>();
  // Clearing just the objects present at the start would leave 512 pieces of litter, so the count
  // reaches 0 only if clear() deals with newcomers too.
  world.clear();
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace morva
