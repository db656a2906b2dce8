// Morva in the whole house, headless: what one of her physics steps costs (patrolling and
// hunting), what a simulated second of the house costs with her about and without her, and
// how that second grows when 1, 10 or 100 noises call her at once.
//
//   build/bench/bench_enemy                               everything
//   build/bench/bench_enemy --benchmark_filter=MorvaStep
//
// Every benchmark starts from the first morning played out (about 21 s of frames), so the
// player has his controls and she is awake, on normal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_setup.h"
#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/noise_alert.h"

namespace morva {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 0.02f;
constexpr int kFramesPerSecond = 50;

struct House {
  std::unique_ptr<Game> game;
  World* world = nullptr;
  game::EnemyAIMorva* morva = nullptr;
  Object* player = nullptr;
};

// The house loaded and its first morning played until the controls come, as a game starts.
House wokenHouse() {
  House h;
  GameOptions options;
  options.assets = fs::path(MORVA_SOURCE_DIR) / "assets";
  options.settings = fs::temp_directory_path() / ("morva-bench-enemy-" + std::to_string(getpid()));
  fs::create_directories(options.settings);
  h.game = std::make_unique<Game>(options);
  h.world = h.game->world.get();
  h.world->log().setSink([](Log::Level, const std::string&) {});
  h.world->settings().setInt("DiffData", 0);
  h.world->loadSceneNow("Scene");
  for (int i = 0; i < 30 * kFramesPerSecond && !h.world->find("JoystickParent"); ++i)
    h.world->frame(kFrame);
  if (Object* m = h.world->find("MorvaParent")) h.morva = m->getComponent<game::EnemyAIMorva>();
  h.player = h.world->find("Player");
  if (!h.morva || !h.player) std::fprintf(stderr, "bench_enemy: no Morva or no player\n");
  return h;
}

void second(World& world) {
  for (int i = 0; i < kFramesPerSecond; ++i) world.frame(kFrame);
}

// The player stands in the hall in front of her, and she has seen him.
void showHerThePlayer(House& h) {
  Vec3 her = h.morva->object().transform().position();
  Vec3 ahead = h.morva->object().transform().forward();
  h.player->transform().setPosition(her + ahead * 6.0f + Vec3(0, 1.4f, 0));
  h.morva->seePlayer = true;
}

// One of her physics steps, taken on its own again and again: on patrol she sends her agent
// to her waypoint each step; hunting, to the player.
void BM_MorvaStep(benchmark::State& state) {
  House h = wokenHouse();
  if (!h.morva) return state.SkipWithError("no Morva in the house");
  bool hunting = state.range(0) == 1;
  if (hunting) {
    showHerThePlayer(h);
    second(*h.world);
  }
  for (auto _ : state) {
    if (hunting) h.morva->seePlayer = true;
    h.morva->fixedUpdate();
  }
  state.counters["hunting"] = h.morva->morvaIsFollow;
  state.SetLabel(hunting ? "hunting" : "patrolling");
}

// A simulated second of the whole house (50 frames): without her (her behaviour and agent
// off), with her patrolling, and with her hunting the player. "realtime_x" is how many times
// faster than real time it runs.
void BM_HouseSecond(benchmark::State& state) {
  House h = wokenHouse();
  if (!h.morva) return state.SkipWithError("no Morva in the house");
  const char* labels[] = {"without her", "patrolling", "hunting"};
  int mode = int(state.range(0));
  if (mode == 0) {
    h.morva->setEnabled(false);
    if (auto* agent = h.morva->object().getComponent<NavMeshAgent>()) agent->setEnabled(false);
  }
  for (auto _ : state) {
    if (mode == 2) showHerThePlayer(h);
    second(*h.world);
  }
  state.counters["realtime_x"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(labels[mode]);
}

// N noises at once, each raised as a falling piece of furniture raises it (her flag, a marker
// where it fell, the older marker renamed and cleared away), spread over the house's
// waypoints; then the second in which she turns and runs to the newest.
void BM_HouseSecond_Noises(benchmark::State& state) {
  House h = wokenHouse();
  if (!h.morva) return state.SkipWithError("no Morva in the house");
  World& world = *h.world;
  Object* marker = world.findTemplate("TempNavObjects");
  if (!marker) return state.SkipWithError("no marker template TempNavObjects");
  std::vector<Vec3> spots;
  for (int i = 1; i <= 16; ++i)
    if (Object* nav = world.find("Nav" + std::to_string(i)))
      spots.push_back(nav->transform().position());
  if (spots.empty()) return state.SkipWithError("no waypoints");
  const int n = int(state.range(0));
  game::noise::Rule rule;
  rule.flags = game::noise::Flags::Five;
  rule.marker = game::noise::Marker::Always;
  rule.cleanUp = true;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      game::noise::Noise noise;
      noise.morva = &h.morva->object();
      noise.spawnObject = marker;
      float ring = 0.4f * float(i / int(spots.size()));
      noise.position = spots[size_t(i) % spots.size()] + Vec3(ring, 0.1f, -ring);
      world.sequences().start(game::noise::alert(world, rule, noise), *h.morva);
    }
    second(world);
  }
  state.counters["realtime_x"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goes_to_noise"] = h.morva->morvaHearObject || h.morva->MorvaSearching;
}

// The burst alone: N noises raised at once and the one frame in which she hears the newest
// and the older markers are renamed, without the rest of the second.
void BM_NoiseBurst(benchmark::State& state) {
  House h = wokenHouse();
  if (!h.morva) return state.SkipWithError("no Morva in the house");
  World& world = *h.world;
  Object* marker = world.findTemplate("TempNavObjects");
  if (!marker) return state.SkipWithError("no marker template TempNavObjects");
  Vec3 at = h.morva->object().transform().position() + Vec3(3, 0.1f, 0);
  const int n = int(state.range(0));
  game::noise::Rule rule;
  rule.flags = game::noise::Flags::Five;
  rule.marker = game::noise::Marker::Always;
  rule.cleanUp = true;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      game::noise::Noise noise;
      noise.morva = &h.morva->object();
      noise.spawnObject = marker;
      noise.position = at + Vec3(0.05f * float(i % 20), 0, 0.05f * float(i / 20));
      world.sequences().start(game::noise::alert(world, rule, noise), *h.morva);
    }
    world.frame(kFrame);
    // The old markers' clean-up (0.5 s) runs outside the timing, so each burst starts alike.
    state.PauseTiming();
    for (int i = 0; i < 30; ++i) world.frame(kFrame);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_MorvaStep)->Arg(0)->Arg(1)->ArgName("hunting")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseSecond)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseSecond_Noises)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->ArgName("noises")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoiseBurst)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->ArgName("noises")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morva

BENCHMARK_MAIN();
