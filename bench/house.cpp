// The whole house at its true size: how long it takes to load (the scene file read, its
// objects built, Morva's navmesh baked), how fast a headless second with the player walking
// runs against real time, and what a 1280x720 frame costs on the offscreen driver (llvmpipe
// without a GPU) at each quality level, from three eyes, with its draw calls and triangles.
//
//   build/bench/bench_house                      everything
//   build/bench/bench_house --benchmark_filter=Load
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "engine/nav/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "tools/script.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 0.02f;
constexpr int kWidth = 1280, kHeight = 720;

fs::path scenePath() {
  return fs::path(MORVA_SOURCE_DIR) / "assets/scenes/Scene.json";
}

std::unique_ptr<Game> newGame() {
  GameOptions options;
  options.assets = fs::path(MORVA_SOURCE_DIR) / "assets";
  options.settings = fs::temp_directory_path() / "morva-bench-house";
  fs::create_directories(options.settings);
  auto game = std::make_unique<Game>(options);
  game->world->log().setSink([](Log::Level, const std::string&) {});
  return game;
}

std::string sceneText() {
  std::ifstream in(scenePath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scene file read into a document, nothing built.
void BM_HouseLoad_Parse(benchmark::State& state) {
  std::string text = sceneText();
  for (auto _ : state) benchmark::DoNotOptimize(readJsonText(text, "Scene.json"));
  state.counters["bytes"] = double(text.size());
}

// The whole load a scene change pays: read, build, wake, colliders, navmesh.
void BM_HouseLoad_Whole(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = newGame();
    state.ResumeTiming();
    game->world->loadSceneNow("Scene");
    state.PauseTiming();
    state.counters["objects"] = double(game->world->objectCount());
    game.reset();
    state.ResumeTiming();
  }
}

// The navmesh alone, baked again from the loaded house's sources.
void BM_HouseLoad_Navmesh(benchmark::State& state) {
  auto game = newGame();
  game->world->loadSceneNow("Scene");
  Navigation& nav = *game->navigation;
  for (auto _ : state) benchmark::DoNotOptimize(nav.build(*game->world));
  state.counters["polygons"] = nav.polygonCount();
}

// The house as the first morning leaves it: the stick shown and held forward, so the player
// walks from his bedroom door down the corridor.
void startWalking(World& world) {
  std::vector<ScriptLine> lines;
  std::string error;
  parseScript(
      "activate UI/JoystickParent true\n"
      "teleport Player 19.8 5.7 10.5\n"
      "frames 2\n"
      "hold joystickTexture -0.9 0.1\n"
      "frames 2\n",
      lines, error);
  std::ostringstream printed;
  std::function<void()> step = [&world] { world.frame(kFrame); };
  ScriptResult r = runScript(world, lines, "bench", step, printed);
  if (!r.ok) std::fprintf(stderr, "bench_house: %s\n", r.error.c_str());
}

// A simulated second (50 frames) of the house with the player walking. The counter
// "realtime_x" is how many times faster than real time it runs.
void BM_HouseSecond_Walking(benchmark::State& state) {
  auto game = newGame();
  World& world = *game->world;
  world.loadSceneNow("Scene");
  startWalking(world);
  for (auto _ : state)
    for (int i = 0; i < 50; ++i) world.frame(kFrame);
  state.counters["realtime_x"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

Window* window() {
  static std::unique_ptr<Window> w = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowConfig c;
    c.width = kWidth;
    c.height = kHeight;
    c.offscreen = true;
    std::string error;
    auto opened = Window::open(c, error);
    if (!opened) std::fprintf(stderr, "bench_house: %s\n", error.c_str());
    return opened;
  }();
  return w.get();
}

struct Eye {
  Vec3 position;
  float yaw, pitch;
};
// The player's bedroom from its door, the hall from the exit door, the yard from the well.
const Eye kEyes[] = {
    {{19.8f, 6.5f, 11.0f}, 180, 8}, {{12.7f, 2.2f, 1.0f}, 0, 5}, {{6.0f, 2.2f, 27.5f}, 150, 5}};

void BM_HouseFrame(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen window");
    return;
  }
  auto game = newGame();
  World& world = *game->world;
  world.loadSceneNow("Scene");
  world.frame(kFrame);
  std::vector<Object*> screens;
  for (Canvas* c : world.live<Canvas>()) screens.push_back(&c->object());
  for (Object* o : screens) o->setActive(false);
  const Eye& eye = kEyes[state.range(1)];
  Object* o = world.create("BenchEye");
  auto* camera = o->addComponent<Camera>();
  camera->depth = 1000;
  camera->farClipPlane = 35;
  o->transform().setPosition(eye.position);
  o->transform().setEulerAngles({eye.pitch, eye.yaw, 0});
  game->render->setQualityLevel(int(state.range(0)));
  world.frame(kFrame);
  Renderer renderer(*game->textures);
  renderer.render(world, kWidth, kHeight);  // meshes and textures are made on the first frame
  renderer.finish();
  for (auto _ : state) {
    renderer.render(world, kWidth, kHeight);
    renderer.finish();
  }
  state.counters["draws"] = renderer.stats().drawCalls;
  state.counters["triangles"] = double(renderer.stats().triangles);
  state.counters["lights"] = renderer.stats().lightsUsed;
}

BENCHMARK(BM_HouseLoad_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseLoad_Whole)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HouseLoad_Navmesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseSecond_Walking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"quality", "eye"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morva

BENCHMARK_MAIN();
