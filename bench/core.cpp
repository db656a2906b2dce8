// Runtime core costs: look-ups by name and tag as the scene grows (they must stay flat),
// copying and removing a 20-object template, and a frame with 10,000 running timed sequences.
//
//   ninja -C build bench_core && ./build/bench/bench_core

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/world.h"

namespace {

using namespace morva;

// A world of `count` active objects named "Obj<i>", tagged with one of 16 tags, plus a few of
// the names the game looks up at run time.
std::unique_ptr<World> crowdedWorld(int count) {
  auto world = std::make_unique<World>();
  for (int i = 0; i < count; ++i) {
    Object* o = world->create("Obj" + std::to_string(i));
    o->setTag("tag" + std::to_string(i % 16));
  }
  world->create("Player")->setTag("Player");
  world->create("MorvaParent");
  return world;
}

void BM_FindByName(benchmark::State& state) {
  auto world = crowdedWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(world->find("Player"));
    benchmark::DoNotOptimize(world->find("MorvaParent"));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FindByName)->Arg(10)->Arg(1000)->Arg(100000);

void BM_FindMissingName(benchmark::State& state) {
  auto world = crowdedWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(world->find("TempNavObjects(Clone)"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindMissingName)->Arg(10)->Arg(1000)->Arg(100000);

void BM_FindWithTag(benchmark::State& state) {
  auto world = crowdedWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(world->findWithTag("Player"));
    benchmark::DoNotOptimize(world->findWithTag("tag7"));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FindWithTag)->Arg(10)->Arg(1000)->Arg(100000);

// Refers into its own tree, so every copy has references to remap.
class Wired : public Behaviour {
 public:
  const char* typeName() const override { return "Wired"; }
  void declare(Declaration& d) override {
    d.field("target", target);
    d.field("peer", peer);
    d.field("speed", speed);
    d.field("label", label);
  }
  Ref<Object> target;
  Ref<Wired> peer;
  float speed = 1;
  std::string label = "leg";
};

// A root with 19 descendants, two levels deep, each carrying a Wired pointing at the root.
Object* twentyObjectTemplate(World& world) {
  Object* root = world.createTemplate("Table");
  auto* rootWired = root->addComponent<Wired>();
  for (int i = 0; i < 19; ++i) {
    Object* parent = i < 4 ? root : root->children()[static_cast<size_t>(i % 4)];
    Object* part = world.create("Part" + std::to_string(i), parent);
    part->transform().setLocalPosition({0.1f * static_cast<float>(i), 0, 0});
    auto* w = part->addComponent<Wired>();
    w->target = root;
    w->peer = rootWired;
  }
  return root;
}

// state.range(0): other objects already in the scene.
void BM_InstantiateAndDestroy20(benchmark::State& state) {
  auto world = crowdedWorld(static_cast<int>(state.range(0)));
  world->registry().add<Wired>();
  Object* table = twentyObjectTemplate(*world);
  for (auto _ : state) {
    Object* copy = world->instantiate(*table, {1, 0, 2}, Quat(1, 0, 0, 0));
    world->destroy(copy);
    world->frame(0);  // the destroy is swept at the end of the frame
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_InstantiateAndDestroy20)->Arg(0)->Arg(1000)->Arg(10000);

// Owns state.range(1) sequences that wait one frame or a few seconds, over and over.
class Busy : public Behaviour {
 public:
  const char* typeName() const override { return "Busy"; }
  Sequence everyFrame() {
    for (;;) {
      ++steps;
      co_await nextFrame();
    }
  }
  Sequence everyFewSeconds(double s) {
    for (;;) {
      ++steps;
      co_await seconds(s);
    }
  }
  long steps = 0;
};

// 10,000 sequences; range(0) = 1: all resume every frame; 0: each waits 0.5..2.5 s.
void BM_FrameWith10000Sequences(benchmark::State& state) {
  World world;
  bool everyFrame = state.range(0) == 1;
  for (int i = 0; i < 1000; ++i) {
    auto* busy = world.create("Busy" + std::to_string(i))->addComponent<Busy>();
    for (int k = 0; k < 10; ++k)
      busy->startSequence(everyFrame ? busy->everyFrame() : busy->everyFewSeconds(0.5 + 0.2 * k));
  }
  world.frame(1 / 60.0f);
  for (auto _ : state) world.frame(1 / 60.0f);
  state.counters["sequences"] = static_cast<double>(world.sequences().running());
}
BENCHMARK(BM_FrameWith10000Sequences)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
