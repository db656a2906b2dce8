// Time: scaled delta, the fixed 0.02 s step, the global time scale.

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace morva {
namespace {

// Counts physics steps and remembers the deltas each hook saw.
class Clock : public Behaviour {
 public:
  const char* typeName() const override { return "Clock"; }
  void fixedUpdate() override {
    ++steps;
    fixedDelta = time().deltaTime;
    inStep = time().inFixedStep;
  }
  void update() override {
    updateDelta = time().deltaTime;
    inStepDuringUpdate = time().inFixedStep;
  }
  int steps = 0;
  float fixedDelta = -1, updateDelta = -1;
  bool inStep = false, inStepDuringUpdate = true;
};

TEST(Time, DeltaIsRealFrameTimeTimesScale) {
  World world;
  world.setTimeScale(0.5f);
  world.frame(0.1f);
  world.frame(0.3f);
  const Time& t = world.time();
  EXPECT_FLOAT_EQ(t.deltaTime, 0.15f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.3f);
  EXPECT_NEAR(t.time, 0.2, 1e-6);
  EXPECT_NEAR(t.unscaledTime, 0.4, 1e-6);
  EXPECT_EQ(t.frameCount, 2u);
  world.frame(-1);  // a clock going backwards counts as no time
  EXPECT_EQ(world.time().deltaTime, 0);
  EXPECT_NEAR(world.time().time, 0.2, 1e-6);
}

TEST(Time, ScaleIsNeverNegative) {
  World world;
  world.setTimeScale(-2);
  EXPECT_EQ(world.time().timeScale, 0);
}

TEST(Time, FixedStepsFollowTheAccumulatedScaledTime) {
  struct Case {
    float frame, scale;
    int frames, steps;
  };
  const Case cases[] = {
      {0.02f, 1, 10, 10},      // one step a frame
      {0.1f, 1, 3, 15},        // several steps in one frame
      {0.01f, 1, 10, 5},       // a step every other frame
      {1 / 60.0f, 1, 60, 50},  // 50 Hz whatever the frame rate
      {0.1f, 0.5f, 4, 10},     // scaled time drives them
      {0.02f, 2, 5, 10},
      {1.0f, 1, 1, 16},  // a long frame runs at most a third of a second of steps
      {0.1f, 0, 20, 0},  // time scale 0: no steps at all
  };
  for (const Case& c : cases) {
    World world;
    world.setTimeScale(c.scale);
    auto* clock = world.create("clock")->addComponent<Clock>();
    for (int i = 0; i < c.frames; ++i) world.frame(c.frame);
    EXPECT_EQ(clock->steps, c.steps)
        << "frame " << c.frame << " scale " << c.scale << " x" << c.frames;
  }
}

TEST(Time, FixedUpdateSeesTheStepAndUpdateTheFrame) {
  World world;
  auto* clock = world.create("clock")->addComponent<Clock>();
  world.frame(0.05f);
  EXPECT_FLOAT_EQ(clock->fixedDelta, 0.02f);
  EXPECT_TRUE(clock->inStep);
  EXPECT_FLOAT_EQ(clock->updateDelta, 0.05f);
  EXPECT_FALSE(clock->inStepDuringUpdate);
  EXPECT_NEAR(world.time().fixedTime, 0.04, 1e-6);
}

TEST(Time, ScaleSurvivesSceneLoads) {
  World world;
  world.setSceneLoader([](World& w, const std::string&) {
    w.create("root");
    return true;
  });
  world.setTimeScale(0);
  world.loadScene("Scene");
  world.frame(0.1f);
  EXPECT_EQ(world.sceneName(), "Scene");
  EXPECT_EQ(world.time().timeScale, 0);
  world.loadSceneNow("Menu");
  EXPECT_EQ(world.time().timeScale, 0);
}

TEST(Time, ScaleZeroHoldsStepsAndResumingCarriesOn) {
  World world;
  auto* clock = world.create("clock")->addComponent<Clock>();
  world.frame(0.02f);
  world.setTimeScale(0);
  for (int i = 0; i < 30; ++i) world.frame(0.02f);
  EXPECT_EQ(clock->steps, 1);
  EXPECT_EQ(clock->updateDelta, 0);  // updates still run, with no time
  EXPECT_NEAR(world.time().time, 0.02, 1e-6);
  world.setTimeScale(1);
  world.frame(0.02f);
  EXPECT_EQ(clock->steps, 2);
}

}  // namespace
}  // namespace morva
