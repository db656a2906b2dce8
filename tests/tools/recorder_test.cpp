// A session recorded from the input replays headless to the same end.

#include "tools/recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/input.h"
#include "tests/game/game_fixture.h"
#include "tools/script.h"

namespace morva::testing {
namespace {

class Recording : public GameTest {};

// What a person might do in the window: walk with the keys, look with the mouse, drag the
// stick with the mouse pointer, with uneven frame times.
Vec3 playSession(World& world, Input& input) {
  const float frameTimes[] = {0.016f, 0.017f, 0.021f, 0.015f, 0.033f};
  int frame = 0;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) world.frame(frameTimes[frame++ % 5]);
  };
  input.setScreenSize({1280, 720});
  run(20);
  input.keyDown("W");
  run(30);
  input.mouseMotion({120, -40});
  run(1);
  input.keyUp("W");
  input.keyDown("D");
  run(25);
  input.keyUp("D");
  input.mouseButtonDown({200, 180});  // on the stick
  run(2);
  input.mouseMoveTo({200, 260});
  run(30);
  input.mouseButtonUp({200, 260});
  run(10);
  return world.find("Player")->transform().position();
}

TEST_F(Recording, AReplayEndsWhereTheSessionEnded) {
  std::string path = (settingsDir / "session.script").string();
  load("TestBlock");
  Vec3 end;
  {
    InputRecorder recorder(world(), *game->input, path, "test session");
    ASSERT_TRUE(recorder.ok());
    end = playSession(world(), *game->input);
  }
  Vec3 spawn{3.5f, 1.45f, 4.5f};
  ASSERT_GT(glm::length(end - spawn), 2.0f) << "the session should have moved the player";

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(parseScript(text.str(), lines, error)) << error;
  EXPECT_NE(text.str().find("key down W"), std::string::npos);
  EXPECT_NE(text.str().find("frame 0.0329"), std::string::npos);

  // A fresh game, the same scene and seed, the script instead of the person.
  game.reset();
  start();
  load("TestBlock");
  std::ostringstream out;
  ScriptResult result = runScript(
      world(), lines, path, [&] { world().frame(0.02f); }, out);
  ASSERT_TRUE(result.ok) << result.error;
  Vec3 replayed = world().find("Player")->transform().position();
  EXPECT_NEAR(glm::length(replayed - end), 0, 1e-4f);
}

}  // namespace
}  // namespace morva::testing
