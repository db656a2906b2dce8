// The components as a scene file gives them: fields by name, a door whose hinge swings, a
// creature entering its state.

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/register.h"
#include "engine/io/scene_file.h"

namespace morva::test {
namespace {

// Makes the component types and the clips known before a test loads its scene, since the scene
// text refers to both by name.
class SceneFile : public AnimWorld {
 protected:
  void SetUp() override {
    AnimWorld::SetUp();
    registerAnimComponents(world.registry());
    ClipLoadReport report = library.loadText(R"({"clips": [
        {"name": "InnerdoorOpen", "curves": [{"path": "Hinge", "property": "localRotation",
                                               "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]},
        {"name": "SpiderIdle", "wrap": "loop", "curves": [{"property": "localScale",
                                               "keys": [[0, 1, 1, 1], [1, 1, 2, 1]]}]}]})",
                                             "house.json");
    // A fatal failure here makes gtest skip the test body. The message is evaluated only on
    // failure, so front() is not called on an empty list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
  }
};

TEST_F(SceneFile, FieldsLoadByNameAndPlay) {
  SceneLoadResult result = loadSceneText(world, R"({"scene": "Scene", "objects": [
      {"name": "doorRoom2", "tag": "innerdoorClosed",
       "components": [{"type": "Animation", "fields": {
           "clips": ["InnerdoorOpen"], "clip": "", "playAutomatically": false}}],
       "children": [{"name": "Hinge"}]},
      {"name": "Spider",
       "components": [{"type": "Animator", "fields": {
           "states": ["idle"], "clips": ["SpiderIdle"], "defaultState": "idle", "speed": 2}}]}
  ]})",
                                         "scene.json");
  ASSERT_TRUE(result.ok);
  // Turns each diagnostic into a failure, so a scene that loads with complaints does not pass.
  for (const auto& d : result.diagnostics) ADD_FAILURE() << d.text();

  Object* door = world.find("doorRoom2");
  ASSERT_TRUE(door);
  auto* animation = door->getComponent<Animation>();
  ASSERT_TRUE(animation);
  // The scene sets playAutomatically to false, so nothing may run until play is called.
  EXPECT_FALSE(animation->isPlaying());
  ASSERT_TRUE(animation->play("InnerdoorOpen"));
  // Longer than the one-second clip, so the hinge stands at its last key. The curve finds it by
  // the path "Hinge", relative to the door.
  run(1.1f);
  EXPECT_NEAR(door->findChild("Hinge")->transform().localEulerAngles().y, 90, 1e-3f);

  auto* spider = world.find("Spider")->getComponent<Animator>();
  // No test code picks this state; it comes from defaultState in the scene.
  EXPECT_EQ(spider->currentState(), "idle");
  EXPECT_FLOAT_EQ(spider->speed, 2);
}

}  // namespace
}  // namespace morva::test
