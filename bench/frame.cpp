// A whole headless frame of the house as the game runs it (input, behaviours, physics step,
// the idle player's controller move and surface ray, animation, navigation, UI, audio), against
// a bare Bullet loop doing the same physics work on the same colliders: one step, one contact
// test and one downward sweep of the player's capsule, one ray under its feet.
//
//   BM_HouseFrame_Morva/N    the house with N idle boxes added around it
//   BM_HouseFrame_Bullet/N   the same colliders and boxes in a bare Bullet world
//   BM_HouseFrameInert/N     the house with N extra objects that hold no component at all
//
// After the table it prints ours / bare for each pair; the inert rows compare with /0 by eye.
//
//   ninja -C build bench_frame && ./build/bench/bench_frame

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "bench/bare_bullet.h"
#include "bench/ratio_reporter.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"

namespace {

using namespace morva;
namespace fs = std::filesystem;

constexpr float kFrame = 0.02f;  // one physics step per frame, as at 50 frames a second

// Idle boxes stand in rows beside the house, outside its walls, so they only add to what
// exists and never to what the player touches.
Vec3 idleBoxPosition(int i) {
  return {200.0f + static_cast<float>(i % 100) * 2.0f, 0.5f, static_cast<float>(i / 100) * 2.0f};
}

fs::path benchSettings() {
  fs::path dir = fs::temp_directory_path() / "morva-bench-frame";
  fs::create_directories(dir);
  return dir;
}

std::unique_ptr<Game> houseGame() {
  GameOptions options;
  options.assets = fs::path(MORVA_SOURCE_DIR) / "assets";
  options.settings = benchSettings();
  auto game = std::make_unique<Game>(options);
  game->world->log().setSink([](Log::Level, const std::string&) {});
  game->world->loadSceneNow("TestBlock");
  return game;
}

void settle(World& world) {
  for (int i = 0; i < 100; ++i) world.frame(kFrame);
}

void addIdleBoxes(World& world, int count) {
  for (int i = 0; i < count; ++i) {
    Object* box = world.create("IdleBox");
    box->transform().setPosition(idleBoxPosition(i));
    box->addComponent<BoxCollider>()->size = Vec3(1);
  }
}

void BM_HouseFrame_Morva(benchmark::State& state) {
  auto game = houseGame();
  World& world = *game->world;
  addIdleBoxes(world, static_cast<int>(state.range(0)));
  settle(world);
  for (auto _ : state) world.frame(kFrame);
}

void addInertObjects(World& world, int count) {
  for (int i = 0; i < count; ++i)
    world.create("Inert")->transform().setPosition(idleBoxPosition(i));
}

void BM_HouseFrameInert(benchmark::State& state) {
  auto game = houseGame();
  World& world = *game->world;
  addInertObjects(world, static_cast<int>(state.range(0)));
  settle(world);
  for (auto _ : state) world.frame(kFrame);
}

// --- bare Bullet, written as a Bullet user would, with the house's colliders copied over

using bench::bt;

struct Bare : bench::BareBullet {
  std::unique_ptr<btCapsuleShape> capsuleShape;
  std::unique_ptr<btCapsuleShape> sweptShape;
  btCollisionObject* capsule = nullptr;
  btVector3 feet{0, 0, 0};  // where the footstep ray starts
  float reach = 0.3f;       // how far below the drop the capsule looks for the ground

  explicit Bare(int idleBoxes) {
    auto game = houseGame();
    settle(*game->world);  // the player stands where the game's own frames leave him
    for (BoxCollider* c : game->world->live<BoxCollider>()) {
      const Transform& t = c->transform();
      addStatic(c->size * glm::abs(t.lossyScale()), t.transformPoint(c->center), t.rotation());
    }
    for (int i = 0; i < idleBoxes; ++i) addStatic(Vec3(1), idleBoxPosition(i));
    CharacterController* cc = nullptr;
    for (CharacterController* c : game->world->live<CharacterController>()) cc = c;
    float radius = cc ? cc->radius : 0.5f;
    float height = cc ? cc->height : 2.76f;
    Vec3 center = cc ? cc->worldCenter() : Vec3(0, 2, 0);
    capsuleShape = std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
    sweptShape = std::make_unique<btCapsuleShape>(radius + (cc ? cc->skinWidth : 0.08f),
                                                  height - 2 * radius);
    auto body = std::make_unique<btCollisionObject>();
    body->setCollisionShape(capsuleShape.get());
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world.addCollisionObject(body.get());
    capsule = body.get();
    objects.push_back(std::move(body));
    reach = cc ? cc->stepOffset : 0.3f;
    Object* ground = game->world->find("checkGround");
    feet = ground ? bt(ground->transform().position()) : bt(center) - btVector3(0, height / 2, 0);
    for (int i = 0; i < 100; ++i) world.stepSimulation(kFrame, 0, kFrame);
  }
  struct Contacts : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      deepest = std::max(deepest, -cp.getDistance());
      return 0;
    }
    btScalar deepest = 0;
  };

  // A sweep of the capsule never stops at the capsule itself.
  struct NotSelf : btCollisionWorld::ClosestConvexResultCallback {
    NotSelf(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != self && ClosestConvexResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self;
  };

  // The work of one frame of an idle player: step, get out of anything, fall onto the floor
  // (the drop and a step's reach), find the surface underfoot.
  void frame() {
    world.stepSimulation(kFrame, 0, kFrame);
    Contacts contacts;
    world.contactTest(capsule, contacts);
    btTransform from = capsule->getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() - btVector3(0, reach + 9.81f * kFrame * kFrame, 0));
    NotSelf sweep(capsule, from.getOrigin(), to.getOrigin());
    world.convexSweepTest(sweptShape.get(), from, to, sweep);
    btCollisionWorld::ClosestRayResultCallback ray(feet, feet - btVector3(0, 5, 0));
    world.rayTest(feet, feet - btVector3(0, 5, 0), ray);
    benchmark::DoNotOptimize(contacts.deepest);
    benchmark::DoNotOptimize(sweep.m_closestHitFraction);
    benchmark::DoNotOptimize(ray.m_closestHitFraction);
  }
};

void BM_HouseFrame_Bullet(benchmark::State& state) {
  Bare bare(static_cast<int>(state.range(0)));
  for (auto _ : state) bare.frame();
}

BENCHMARK(BM_HouseFrame_Morva)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseFrame_Bullet)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseFrameInert)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// For instruction counts, which stay the same on a loaded machine: `--frames N [COUNT [inert]]`
// runs N frames of each side (with COUNT idle boxes, or COUNT inert objects, 0 by default) in a
// function of its own, so that
//   valgrind --tool=callgrind --toggle-collect='*framesOf*' build/bench/bench_frame --frames 500
// gives the instructions of both; --toggle-collect='*framesOfMorva*' or '*framesOfBullet*' one.
[[gnu::noinline]] void framesOfMorva(World& world, int n) {
  for (int i = 0; i < n; ++i) world.frame(kFrame);
}
[[gnu::noinline]] void framesOfBullet(Bare& bare, int n) {
  for (int i = 0; i < n; ++i) bare.frame();
}

int countFrames(int n, int idleBoxes, bool inert) {
  auto game = houseGame();
  if (inert)
    addInertObjects(*game->world, idleBoxes);
  else
    addIdleBoxes(*game->world, idleBoxes);
  settle(*game->world);
  framesOfMorva(*game->world, n);
  Bare bare(idleBoxes);
  framesOfBullet(bare, n);
  std::printf("ran %d frames of each with %d idle boxes\n", n, idleBoxes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--frames")
    return countFrames(std::atoi(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 0,
                       argc >= 5 && std::string(argv[4]) == "inert");
  return morva::bench::runWithRatios(argc, argv, "_Morva", "_Bullet", "bare Bullet");
}
