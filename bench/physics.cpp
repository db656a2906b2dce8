// Physics cost, ours against the same work done by bare Bullet calls, in a house-sized
// world of 2,000 static boxes and 200 dynamic crates on a floor:
//   - one physics step followed by 1,000 ray casts, with the crates asleep (a house at rest)
//     and with every crate woken before the step (all of them resting on contacts);
//   - the 1,000 ray casts alone.
// After the table it prints ours / bare for each pair.
//
// Our step is timed as the physics system's own step (what World::frame calls once per fixed
// step), so the figures leave out the behaviour callbacks of the runtime.
//
//   ninja -C build bench_physics && ./build/bench/bench_physics

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include "bench/bare_bullet.h"
#include "bench/ratio_reporter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace morva;
using bench::bt;

constexpr int kStatics = 2000;
constexpr int kCrates = 200;
constexpr int kRays = 1000;
constexpr float kStep = 0.02f;

struct Box {
  Vec3 center, size;
};

// The same layout for both worlds: a floor, a 40 x 50 grid of pillars (minus one for the
// floor) and crates between them.
struct Layout {
  std::vector<Box> statics, crates;
  struct Ray {
    Vec3 from, to;
  };
  std::vector<Ray> rays;

  Layout() {
    statics.push_back({{40, -0.15f, 50}, {80, 0.3f, 100}});
    for (int i = 0; static_cast<int>(statics.size()) < kStatics; ++i)
      statics.push_back({{(i % 40) * 2.0f + 1, 1, (i / 40) * 2.0f + 1}, {0.5f, 2, 0.5f}});
    for (int i = 0; i < kCrates; ++i)
      crates.push_back({{(i % 20) * 4.0f + 2, 0.2f, (i / 20) * 4.0f + 2}, {0.4f, 0.4f, 0.4f}});
    unsigned seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kRays; ++i) {
      Vec3 from(next() * 80, 0.3f + next() * 1.5f, next() * 100);
      float angle = next() * 6.2831853f;
      rays.push_back({from, from + Vec3(std::cos(angle), -0.05f, std::sin(angle)) * 20.0f});
    }
  }
};

const Layout& layout() {
  static const Layout l;
  return l;
}

// --- ours

struct Ours {
  World world;
  PhysicsWorld physics{world};
  std::vector<Rigidbody*> crates;

  Ours() {
    world.addSystem(&physics);
    world.provide<PhysicsWorld>(&physics);
    for (const Box& b : layout().statics) {
      Object* o = world.create("Static");
      o->transform().setPosition(b.center);
      o->addComponent<BoxCollider>()->size = b.size;
    }
    for (const Box& b : layout().crates) {
      Object* o = world.create("Crate");
      o->transform().setPosition(b.center);
      o->addComponent<BoxCollider>()->size = b.size;
      crates.push_back(o->addComponent<Rigidbody>());
    }
    for (int i = 0; i < 400; ++i) world.frame(kStep);  // settle and fall asleep
  }
  int rays() {
    int hits = 0;
    RaycastHit hit;
    for (const auto& r : layout().rays)
      hits += physics.linecast(r.from, r.to, kAllLayers, hit) ? 1 : 0;
    return hits;
  }
};

// --- bare Bullet, written out as a Bullet user would

struct Bare : bench::BareBullet {
  std::vector<btRigidBody*> crates;

  Bare() {
    for (const Box& b : layout().statics) addStatic(b.size, b.center);
    for (const Box& b : layout().crates) {
      auto* shape = box(b.size);
      btVector3 inertia;
      shape->calculateLocalInertia(1, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
      auto rb = std::make_unique<btRigidBody>(info);
      rb->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(b.center)));
      // The settings our Rigidbody gives a crate: its default angular drag and swept motion
      // for fast bodies.
      rb->setDamping(0, 1 - std::exp(-0.05f));
      rb->setCcdMotionThreshold(0.2f);
      rb->setCcdSweptSphereRadius(0.16f);
      world.addRigidBody(rb.get());
      crates.push_back(rb.get());
      objects.push_back(std::move(rb));
    }
    for (int i = 0; i < 400; ++i) world.stepSimulation(kStep, 0, kStep);
  }
  int rays() {
    int hits = 0;
    for (const auto& r : layout().rays) {
      btCollisionWorld::ClosestRayResultCallback cb(bt(r.from), bt(r.to));
      world.rayTest(bt(r.from), bt(r.to), cb);
      hits += cb.hasHit() ? 1 : 0;
    }
    return hits;
  }
};

// Each benchmark gets a world of its own, built once, so no run inherits another's state.
template <class W, int Slot>
W& shared() {
  static W w;
  return w;
}

void BM_StepRestAndRays_Morva(benchmark::State& state) {
  Ours& w = shared<Ours, 1>();
  int hits = 0;
  for (auto _ : state) {
    w.physics.physicsStep(w.world, kStep);
    hits = w.rays();
  }
  state.counters["hits"] = hits;
}

void BM_StepRestAndRays_Bullet(benchmark::State& state) {
  Bare& w = shared<Bare, 2>();
  int hits = 0;
  for (auto _ : state) {
    w.world.stepSimulation(kStep, 0, kStep);
    hits = w.rays();
  }
  state.counters["hits"] = hits;
}

void BM_StepAwakeAndRays_Morva(benchmark::State& state) {
  Ours& w = shared<Ours, 3>();
  int hits = 0;
  for (auto _ : state) {
    for (Rigidbody* rb : w.crates) rb->wakeUp();
    w.physics.physicsStep(w.world, kStep);
    hits = w.rays();
  }
  state.counters["hits"] = hits;
}

void BM_StepAwakeAndRays_Bullet(benchmark::State& state) {
  Bare& w = shared<Bare, 4>();
  int hits = 0;
  for (auto _ : state) {
    for (btRigidBody* rb : w.crates) rb->activate(true);
    w.world.stepSimulation(kStep, 0, kStep);
    hits = w.rays();
  }
  state.counters["hits"] = hits;
}

void BM_Rays_Morva(benchmark::State& state) {
  Ours& w = shared<Ours, 5>();
  for (auto _ : state) benchmark::DoNotOptimize(w.rays());
}

void BM_Rays_Bullet(benchmark::State& state) {
  Bare& w = shared<Bare, 6>();
  for (auto _ : state) benchmark::DoNotOptimize(w.rays());
}

void BM_StepAwake_Morva(benchmark::State& state) {
  Ours& w = shared<Ours, 7>();
  for (auto _ : state) {
    for (Rigidbody* rb : w.crates) rb->wakeUp();
    w.physics.physicsStep(w.world, kStep);
  }
}

void BM_StepAwake_Bullet(benchmark::State& state) {
  Bare& w = shared<Bare, 8>();
  for (auto _ : state) {
    for (btRigidBody* rb : w.crates) rb->activate(true);
    w.world.stepSimulation(kStep, 0, kStep);
  }
}

BENCHMARK(BM_StepRestAndRays_Morva)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRestAndRays_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAwakeAndRays_Morva)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAwakeAndRays_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAwake_Morva)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAwake_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rays_Morva)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rays_Bullet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return morva::bench::runWithRatios(argc, argv, "_Morva", "_Bullet", "bare Bullet");
}
