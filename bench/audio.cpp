// Audio costs: synthesizing the game's clips (paid once per clip, the first time it plays on a
// device) and the per-frame bookkeeping of a busy house (many sources, some moving).
//
//   ninja -C build bench_audio && ./build/bench/bench_audio

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"

namespace {

using namespace morva;

void synthesizeGameClip(benchmark::State& state, const std::string& name) {
  ClipLibrary clips = ClipLibrary::loadGameClips();
  for (auto _ : state) {
    state.PauseTiming();  // a fresh library each time, so the samples are really made
    ClipLibrary fresh = ClipLibrary::loadGameClips();
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.pcm(name));
  }
  state.counters["clip_s"] = clips.length(name);
}
BENCHMARK_CAPTURE(synthesizeGameClip, stepWood1, std::string("stepWood1"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(synthesizeGameClip, doorOpen, std::string("doorOpen"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(synthesizeGameClip, menuMusic, std::string("menuMusic"))
    ->Unit(benchmark::kMillisecond);

void loadGameRecipes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ClipLibrary::loadGameClips());
}
BENCHMARK(loadGameRecipes)->Unit(benchmark::kMillisecond);

void synthesizeAllGameClips(benchmark::State& state) {
  for (auto _ : state) {
    ClipLibrary clips = ClipLibrary::loadGameClips();
    for (const std::string& name : clips.names()) benchmark::DoNotOptimize(clips.pcm(name));
  }
}
BENCHMARK(synthesizeAllGameClips)->Unit(benchmark::kMillisecond);

// One frame of the house with `range(0)` playing sources, a quarter of them moving, plus a
// steady trickle of one-shot emitters.
void frameWithSources(benchmark::State& state) {
  World world;
  Audio audio(std::make_unique<NullAudioBackend>());
  world.addSystem(&audio);
  world.provide<Audio>(&audio);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    Object* o = world.create("Source " + std::to_string(i));
    o->transform().setPosition({float(i % 10), 0, float(i / 10)});
    auto* s = o->addComponent<AudioSource>();
    s->setClip(ClipAsset{{"ambience"}});
    s->setLoop(true);
    s->setSpatialBlend(1);
    s->play();
    sources.push_back(s);
  }
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < sources.size(); i += 4)
      sources[i]->transform().setPosition({float(frame % 7), 0, float(i)});
    if (frame % 10 == 0) audio.playClipAtPoint(world, ClipAsset{{"click1"}}, {1, 0, 1});
    world.frame(1.0f / 60);
    ++frame;
  }
}
BENCHMARK(frameWithSources)->Arg(8)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
