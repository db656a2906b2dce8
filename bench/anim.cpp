// Clip sampling cost: a room's worth of animated props (doors with a hinge child, looping fans)
// advanced and written every frame, as the animation phase does.
//
//   ninja -C build bench_anim && ./build/bench/bench_anim

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/core/world.h"

namespace {

using namespace morva;

std::shared_ptr<AnimationClip> swingClip() {
  auto clip = std::make_shared<AnimationClip>("Swing", 2.0f, WrapMode::PingPong);
  auto& hinge = clip->curve("Hinge", AnimatedProperty::LocalRotation);
  hinge.addKey(0, Vec3(0, 0, 0));
  hinge.addKey(1, Vec3(0, 60, 0));
  hinge.addKey(2, Vec3(0, 90, 0));
  auto& slide = clip->curve("", AnimatedProperty::LocalPosition);
  slide.addKey(0, Vec3(0, 0, 0));
  slide.addKey(2, Vec3(0, 0.5f, 0));
  clip->addEvent(1.0f, "creak");
  return clip;
}

std::shared_ptr<AnimationClip> holdClip(const char* name, float yaw) {
  auto clip = std::make_shared<AnimationClip>(name, 1.0f, WrapMode::Loop);
  clip->curve("Hinge", AnimatedProperty::LocalRotation).addKey(0, Vec3(0, yaw, 0));
  clip->curve("Hinge", AnimatedProperty::LocalRotation).addKey(1, Vec3(0, yaw + 30, 0));
  return clip;
}

// `objects` props, each an Animation on a root with a "Hinge" child.
struct Room {
  explicit Room(int objects, bool fading) {
    world.log().setSink([](Log::Level, const std::string&) {});
    system.attach(world);
    auto swing = swingClip();
    auto left = holdClip("Left", 0), right = holdClip("Right", 90);
    for (int i = 0; i < objects; ++i) {
      Object* prop = world.create("Prop");
      world.create("Hinge", prop);
      auto* a = prop->addComponent<Animation>();
      a->addClip(swing);
      a->addClip(left);
      a->addClip(right);
      if (fading) {
        a->play("Left");
        a->crossFade("Right", 1e6f);  // stays half-way: two clips blended every frame
      } else {
        a->play("Swing");
      }
      a->state("Swing")->setTime(static_cast<float>(i) * 0.01f);
    }
  }
  World world;
  AnimationSystem system;
};

void sampleObjects(benchmark::State& state, bool fading) {
  const int objects = static_cast<int>(state.range(0));
  Room room(objects, fading);
  room.world.time().deltaTime = 1.0f / 60;
  for (auto _ : state) {
    room.system.animate(room.world);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * objects);
  state.counters["objects"] = objects;
}

void BM_SampleOneClip(benchmark::State& state) {
  sampleObjects(state, false);
}
void BM_SampleCrossFade(benchmark::State& state) {
  sampleObjects(state, true);
}

}  // namespace

BENCHMARK(BM_SampleOneClip)->Arg(100)->Arg(1000);
BENCHMARK(BM_SampleCrossFade)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
