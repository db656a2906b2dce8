// Navigation cost, ours against the same work done by bare Recast/Detour calls:
//   - building the tiled navmesh of the two-floor test block and of a synthetic 40 × 40 m,
//     three-floor, 60-room house (voxelise every tile, build its layers, build its polygons);
//   - a door of the house opening and closing (carve, rebuild the touched tiles, uncarve);
//   - one navigation step of 20 agents walking across the house (steer, move along the
//     corridor, find the next corners, turn and place the body).
// After the table it prints ours / bare for each pair.
//
//   ninja -C build bench_nav && ./build/bench/bench_nav

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "tests/engine/nav/nav_fixture.h"

namespace {

using namespace morva;
using navtest::SyntheticHouse;

// --- the bare pipeline, written out as a Detour user would

struct RawCompressor : dtTileCacheCompressor {
  // Enough for any input, because compress copies the bytes unchanged and its output is exactly as
  // long as its input.
  int maxCompressedSize(const int size) override { return size; }
  dtStatus compress(const unsigned char* in, const int n, unsigned char* out, const int,
                    int* m) override {
    std::memcpy(out, in, static_cast<size_t>(n));
    *m = n;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* in, const int n, unsigned char* out, const int,
                      int* m) override {
    std::memcpy(out, in, static_cast<size_t>(n));
    *m = n;
    return DT_SUCCESS;
  }
};

struct RawMeshProcess : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* p, unsigned char* areas, unsigned short* flags) override {
    // The comparison yields 1 for walkable polygons and 0 for the rest. The query filter set up in
    // bareBuild includes flag 1, so a polygon left at 0 cannot be searched or walked.
    for (int i = 0; i < p->polyCount; ++i) flags[i] = areas[i] == DT_TILECACHE_WALKABLE_AREA;
  }
};

// The cache keeps pointers to the allocator, compressor and mesh process stored beside it, so the
// whole set lives at one heap address and must not be moved while the cache exists.
struct BareMesh {
  RawCompressor compressor;
  RawMeshProcess process;
  dtTileCacheAlloc alloc;
  dtTileCache* cache = nullptr;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  // The query refers to the mesh, so it goes first. The body runs before the members are
  // destroyed, so the allocator and compressor still exist while the cache frees its tiles.
  ~BareMesh() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    dtFreeTileCache(cache);
  }
};

std::unique_ptr<BareMesh> bareBuild(const NavGeometry& g, const NavConfig& c) {
  auto out = std::make_unique<BareMesh>();
  rcContext ctx(false);
  const float* verts = g.vertices().data();
  const int nverts = static_cast<int>(g.vertices().size() / 3);
  const int ntris = static_cast<int>(g.triangleCount());
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  // Triangles are marked one at a time so that those the geometry calls unwalkable keep
  // RC_NULL_AREA whatever their slope. The others become walkable only if the slope limit allows
  // it.
  for (int i = 0; i < ntris; ++i)
    if (g.walkable()[i])
      rcMarkWalkableTriangles(&ctx, c.maxSlopeDegrees, verts, nverts, &g.triangles()[i * 3], 1,
                              &areas[i]);

  rcConfig cfg{};
  cfg.cs = c.cellSize;
  cfg.ch = c.cellHeight;
  cfg.walkableSlopeAngle = c.maxSlopeDegrees;
  // Height and radius round up and climb rounds down, so whole cells never grant the agent more
  // room than it has. The 1e-3 absorbs float error: a climb of 2.9999 cells still counts as 3, and
  // a radius of 2.0001 cells stays 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(c.agentHeight / c.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(c.maxClimb / c.cellHeight + 1e-3f));
  cfg.walkableRadius = static_cast<int>(std::ceil(c.agentRadius / c.cellSize - 1e-3f));
  cfg.tileSize = c.tileSize;
  // Each tile is voxelised with a margin wider than the agent's radius, so erosion at the
  // heightfield's edge does not eat into the tile itself. With a radius of 2 cells the border is
  // 5, and a 48-cell tile is built 58 cells wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  Vec3 bmin = g.boundsMin(), bmax = g.boundsMax();
  const float tw = static_cast<float>(cfg.tileSize) * cfg.cs;
  // Rounded up so that a partly covered strip still gets a tile: 10.2 m of 4 m tiles needs 3.
  const int tilesX = static_cast<int>(std::ceil((bmax.x - bmin.x) / tw));
  const int tilesZ = static_cast<int>(std::ceil((bmax.z - bmin.z) / tw));
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;

  std::vector<std::vector<unsigned char>> layers;
  std::vector<int> tileTris;
  std::vector<unsigned char> tileAreas;
  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      float lo[3] = {bmin.x + tx * tw - border, bmin.y, bmin.z + tz * tw - border};
      float hi[3] = {bmin.x + (tx + 1) * tw + border, bmax.y, bmin.z + (tz + 1) * tw + border};
      tileTris.clear();
      tileAreas.clear();
      for (int i = 0; i < ntris; ++i) {
        const int* t = &g.triangles()[i * 3];
        float x0 = std::min({verts[t[0] * 3], verts[t[1] * 3], verts[t[2] * 3]});
        float x1 = std::max({verts[t[0] * 3], verts[t[1] * 3], verts[t[2] * 3]});
        float z0 = std::min({verts[t[0] * 3 + 2], verts[t[1] * 3 + 2], verts[t[2] * 3 + 2]});
        float z1 = std::max({verts[t[0] * 3 + 2], verts[t[1] * 3 + 2], verts[t[2] * 3 + 2]});
        // A coarse test on the triangle's x/z bounding rectangle against the tile with its border.
        // A triangle can land in several tiles, and one that merely comes close is harmless
        // because rasterising clips it.
        if (x1 < lo[0] || x0 > hi[0] || z1 < lo[2] || z0 > hi[2]) continue;
        tileTris.insert(tileTris.end(), t, t + 3);
        tileAreas.push_back(areas[i]);
      }
      // An empty tile adds no layers, so the later mesh build finds nothing to do at its position.
      if (tileAreas.empty()) continue;
      rcHeightfield* hf = rcAllocHeightfield();
      rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, lo, hi, cfg.cs, cfg.ch);
      rcRasterizeTriangles(&ctx, verts, nverts, tileTris.data(), tileAreas.data(),
                           static_cast<int>(tileAreas.size()), *hf, cfg.walkableClimb);
      // This filter can turn spans walkable, such as a low step on the floor, so it runs before
      // the two that take walkability away at ledges and under low ceilings.
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
      rcCompactHeightfield* chf = rcAllocCompactHeightfield();
      rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
      rcFreeHeightField(hf);
      // Erosion keeps the agent's centre a radius away from walls. It must come before the layers
      // are built, since they copy the area of each cell.
      rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
      rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
      // A cache tile holds one height per cell, so floors lying above each other are split into
      // separate layers. The border is dropped here.
      rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset);
      rcFreeCompactHeightfield(chf);
      for (int i = 0; i < lset->nlayers; ++i) {
        const rcHeightfieldLayer& l = lset->layers[i];
        dtTileCacheLayerHeader h{};
        h.magic = DT_TILECACHE_MAGIC;
        h.version = DT_TILECACHE_VERSION;
        h.tx = tx;
        // The cache's second grid axis is world z, so ty takes tz, and miny and maxy below are
        // also cell rows along z.
        h.ty = tz;
        h.tlayer = i;
        dtVcopy(h.bmin, l.bmin);
        dtVcopy(h.bmax, l.bmax);
        // The header stores cell counts in bytes, so a tile must stay below 256 cells a side.
        h.width = static_cast<unsigned char>(l.width);
        h.height = static_cast<unsigned char>(l.height);
        h.minx = static_cast<unsigned char>(l.minx);
        h.maxx = static_cast<unsigned char>(l.maxx);
        h.miny = static_cast<unsigned char>(l.miny);
        h.maxy = static_cast<unsigned char>(l.maxy);
        h.hmin = static_cast<unsigned short>(l.hmin);
        h.hmax = static_cast<unsigned short>(l.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        dtBuildTileCacheLayer(&out->compressor, &h, l.heights, l.areas, l.cons, &data, &size);
        // The builder allocates the buffer with dtAlloc, so it is copied out and released with
        // dtFree. All layers are collected first because the cache and the mesh need their number
        // at init.
        layers.emplace_back(data, data + size);
        dtFree(data);
      }
      rcFreeHeightfieldLayerSet(lset);
    }
  }

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, &bmin.x);
  tcp.cs = cfg.cs;
  tcp.ch = cfg.ch;
  tcp.width = tcp.height = cfg.tileSize;
  // The tile cache takes these three in world units, unlike rcConfig, which wants cells.
  tcp.walkableHeight = c.agentHeight;
  tcp.walkableRadius = c.agentRadius;
  tcp.walkableClimb = c.maxClimb;
  tcp.maxSimplificationError = 1.3f;
  tcp.maxTiles = static_cast<int>(layers.size());
  tcp.maxObstacles = c.maxObstacles;
  out->cache = dtAllocTileCache();
  out->cache->init(&tcp, &out->alloc, &out->compressor, &out->process);
  // Rounds the layer count up to a power of two and counts the bits a tile index takes: 100 layers
  // give 128 tiles and 7 bits.
  unsigned maxTiles = 1, bits = 0;
  while (maxTiles < layers.size()) maxTiles <<= 1, ++bits;
  dtNavMeshParams nmp{};
  dtVcopy(nmp.orig, &bmin.x);
  nmp.tileWidth = nmp.tileHeight = tw;
  nmp.maxTiles = static_cast<int>(maxTiles);
  // Tile and polygon indices share 22 bits of a 32-bit reference, leaving Detour the 10 salt bits
  // it insists on. With 7 tile bits, a tile may hold 1 << 15 = 32768 polygons.
  nmp.maxPolys = 1 << (22 - bits);
  out->mesh = dtAllocNavMesh();
  out->mesh->init(&nmp);
  // The tile cache keeps pointers into the layers; copies it may free are handed over.
  for (auto& l : layers) {
    // Must come from dtAlloc, because the flag passed to addTile makes the cache release the
    // buffer with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(l.size()), DT_ALLOC_PERM));
    std::memcpy(data, l.data(), l.size());
    out->cache->addTile(data, static_cast<int>(l.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr);
  }
  for (int tz = 0; tz < tilesZ; ++tz)
    for (int tx = 0; tx < tilesX; ++tx) out->cache->buildNavMeshTilesAt(tx, tz, out->mesh);
  out->query = dtAllocNavMeshQuery();
  out->query->init(out->mesh, 4096);
  out->filter.setIncludeFlags(1);
  return out;
}

// --- builds

void buildOurs(benchmark::State& state, const std::vector<navtest::NavBox>& boxes) {
  World world;
  world.log().setSink([](Log::Level, const std::string&) {});
  navtest::addToWorld(world, boxes);
  Navigation nav;
  for (auto _ : state) {
    bool ok = nav.build(world);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["polys"] = nav.polygonCount();
}

void buildBare(benchmark::State& state, const std::vector<navtest::NavBox>& boxes) {
  NavGeometry g = navtest::toGeometry(boxes);
  NavConfig config;
  for (auto _ : state) {
    // The mesh is destroyed at the end of each pass, so the timed span covers freeing it as well
    // as building it.
    auto mesh = bareBuild(g, config);
    benchmark::DoNotOptimize(mesh->query);
  }
}

void BM_Build_TestBlock_Morva(benchmark::State& s) {
  buildOurs(s, navtest::TestBlock::boxes());
}
void BM_Build_TestBlock_Detour(benchmark::State& s) {
  buildBare(s, navtest::TestBlock::boxes());
}
void BM_Build_House_Morva(benchmark::State& s) {
  buildOurs(s, SyntheticHouse::boxes());
}
void BM_Build_House_Detour(benchmark::State& s) {
  buildBare(s, SyntheticHouse::boxes());
}
BENCHMARK(BM_Build_TestBlock_Morva)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build_TestBlock_Detour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build_House_Morva)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build_House_Detour)->Unit(benchmark::kMillisecond);

// --- a door of the house opening and closing: carve, rebuild its tiles, uncarve, rebuild

const Vec3 kDoor{8, 1.6f, 5};  // the gap between the first two ground-floor rooms

void BM_DoorCarveCycle_Morva(benchmark::State& state) {
  World world;
  world.log().setSink([](Log::Level, const std::string&) {});
  Navigation nav;
  world.provide<Navigation>(&nav);
  navtest::addToWorld(world, SyntheticHouse::boxes());
  nav.build(world);
  Object* o = world.create("Innerdoor");
  o->transform().setPosition(kDoor);
  auto* door = o->addComponent<NavMeshObstacle>();
  door->size = {0.3f, navtest::kDoorHeight, navtest::kDoorWidth};
  // Each pass ends with the door uncarved, so the next one starts from the same mesh.
  for (auto _ : state) {
    door->setCarving(true);
    nav.updateCarving();
    door->setCarving(false);
    nav.updateCarving();
  }
}

void BM_DoorCarveCycle_Detour(benchmark::State& state) {
  NavConfig c;
  auto mesh = bareBuild(navtest::toGeometry(SyntheticHouse::boxes()), c);
  // The layers were eroded before any obstacle existed, so the box itself must be widened by the
  // agent's radius to keep its centre clear. With a radius of 0.3 the half thickness becomes 0.45.
  const float half[3] = {0.15f + c.agentRadius, navtest::kDoorHeight / 2 + c.maxClimb,
                         navtest::kDoorWidth / 2 + c.agentRadius};
  // One update call rebuilds at most one tile, so it is repeated until the cache reports that no
  // request or tile is pending.
  auto settle = [&] {
    bool upToDate = false;
    while (!upToDate) mesh->cache->update(0, mesh->mesh, &upToDate);
  };
  for (auto _ : state) {
    dtObstacleRef ref = 0;
    mesh->cache->addBoxObstacle(&kDoor.x, half, 0, &ref);
    // Adding only queues a request. Settling before the removal makes sure the carved tiles are
    // really built.
    settle();
    mesh->cache->removeObstacle(ref);
    settle();
  }
}

BENCHMARK(BM_DoorCarveCycle_Morva)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DoorCarveCycle_Detour)->Unit(benchmark::kMicrosecond);

// --- 20 agents, one step

constexpr int kAgents = 20;
constexpr float kStep = 0.02f;
// 150 steps of 0.02 s are 3 s, in which an agent at 3.5 m/s covers at most 10.5 m.
constexpr int kStepsBeforeRestart = 150;  // before the first agent arrives

// Start and goal of agent i: a room on one floor to a far room two floors up or down.
Vec3 agentStart(int i) {
  // For the 20 agents the first two indices form 20 different pairs, so no two share a start.
  // Agent 7 starts in room (2, 1, 1), shifted by 0.3.
  return SyntheticHouse::roomCenter(i % 5, (i / 5) % 4, i % 3) + Vec3(0.3f * (i % 3), 0, 0);
}
Vec3 agentGoal(int i) {
  // Mirrors the start on all three indices: agent 0 goes from (0, 0, 0) to (4, 3, 2). Agents with
  // i % 3 == 1 stay on the middle floor.
  return SyntheticHouse::roomCenter(4 - i % 5, 3 - (i / 5) % 4, 2 - i % 3);
}

void BM_Agents20_Step_Morva(benchmark::State& state) {
  World world;
  world.log().setSink([](Log::Level, const std::string&) {});
  Navigation nav;
  world.addSystem(&nav);
  world.provide<Navigation>(&nav);
  navtest::addToWorld(world, SyntheticHouse::boxes());
  nav.build(world);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    Object* o = world.create("Rat");
    o->transform().setPosition(agentStart(i));
    agents.push_back(o->addComponent<NavMeshAgent>());
  }
  auto restart = [&] {
    for (int i = 0; i < kAgents; ++i) {
      agents[i]->warp(agentStart(i));
      agents[i]->setDestination(agentGoal(i));
    }
  };
  restart();
  // Set by hand because the loop calls navigate directly and no world frame advances the clock.
  world.time().deltaTime = kStep;
  int steps = 0;
  for (auto _ : state) {
    nav.navigate(world);  // the frame's navigation phase
    if (++steps == kStepsBeforeRestart) {
      // Restarting searches 20 new paths, which is not part of a step, so the clock stops
      // meanwhile.
      state.PauseTiming();
      restart();
      steps = 0;
      state.ResumeTiming();
    }
  }
  int moving = 0;
  for (auto* a : agents) moving += a->velocity() != Vec3(0);
  state.counters["moving"] = moving;
}

// The same walk with the corridor API and the same steering, written directly.
struct BareAgent {
  dtPathCorridor corridor;
  Vec3 position{0}, planar{0};
  Quat rotation{1, 0, 0, 0};
  float remaining = 0;
  Vec3 firstCorner{0};
  bool hasCorner = false;
};

// Refreshes the next corner and the distance left, summed from corner to corner. If the last
// corner is not the path's end, a straight line to the target is added: legs of 3 and 4 m plus 5 m
// to the target give 12. With no corners, firstCorner keeps its old value, so check hasCorner
// first.
void bareCorners(BareAgent& a, BareMesh& m) {
  float verts[16 * 3];
  unsigned char flags[16];
  dtPolyRef refs[16];
  int n = a.corridor.findCorners(verts, flags, refs, 16, m.query, &m.filter);
  a.remaining = 0;
  Vec3 from = a.position;
  for (int i = 0; i < n; ++i) {
    Vec3 c(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    a.remaining += glm::distance(from, c);
    from = c;
  }
  if (n > 0 && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
    const float* t = a.corridor.getTarget();
    a.remaining += glm::distance(from, Vec3(t[0], t[1], t[2]));
  }
  a.hasCorner = n > 0;
  if (n > 0) a.firstCorner = Vec3(verts[0], verts[1], verts[2]);
}

void bareStart(BareAgent& a, BareMesh& m, const Vec3& start, const Vec3& goal) {
  const float ext[3] = {2, 2.6f, 2};
  dtPolyRef s = 0, e = 0;
  float sp[3], ep[3];
  m.query->findNearestPoly(&start.x, ext, &m.filter, &s, sp);
  m.query->findNearestPoly(&goal.x, ext, &m.filter, &e, ep);
  dtPolyRef path[512];
  int n = 0;
  // The limit of 512 polygons matches the capacity given to corridor.init.
  m.query->findPath(s, e, sp, ep, &m.filter, path, &n, 512);
  a.position = Vec3(sp[0], sp[1], sp[2]);
  a.planar = Vec3(0);
  // The reset places the corridor at the start point; setCorridor then supplies only the target
  // and the path.
  a.corridor.reset(s, sp);
  a.corridor.setCorridor(ep, path, n);
  // bareStep steers by the corners before it refreshes them, so the first step needs them ready.
  bareCorners(a, m);
}

void bareStep(BareAgent& a, BareMesh& m, float dt) {
  const float speed = 3.5f, accel = 8.0f, stop = 0, turn = 120;
  float toStop = a.remaining - stop;
  Vec3 desired(0);
  if (a.hasCorner && toStop > 0.01f) {
    Vec3 d = a.firstCorner - a.position;
    d.y = 0;
    float len = glm::length(d);
    // The highest speed from which the agent can still brake in the distance left: with 0.25 m to
    // go, sqrt(2 * 8 * 0.25) = 2 m/s. Full speed is allowed from about 0.77 m.
    float sp = std::min(speed, std::sqrt(2 * accel * toStop));
    if (len > 1e-5f) desired = d / len * sp;
  }
  Vec3 change = desired - a.planar;
  float cl = glm::length(change);
  // Limits the change of velocity to 8 * 0.02 = 0.16 m/s per step, so reaching full speed from
  // rest takes 22 steps.
  if (cl > accel * dt) change *= accel * dt / cl;
  a.planar += change;
  // Capped by the distance left so the agent cannot overshoot. A positive step also means planar
  // is not zero, which normalize below relies on.
  float step = std::min(glm::length(a.planar) * dt, std::max(0.0f, toStop));
  if (step > 0) {
    Vec3 target = a.position + glm::normalize(a.planar) * step;
    // The corridor slides the move along the mesh and may stop short of the target, so the
    // position, height included, is read back from it.
    a.corridor.movePosition(&target.x, m.query, &m.filter);
    const float* p = a.corridor.getPos();
    a.position = Vec3(p[0], p[1], p[2]);
  }
  bareCorners(a, m);
  // When almost still, the velocity gives no usable direction, so the agent keeps its facing.
  if (glm::length(a.planar) > 1e-3f)
    a.rotation =
        rotateTowards(a.rotation, lookRotation(Vec3(a.planar.x, 0, a.planar.z)), turn * dt);
}

void BM_Agents20_Step_Detour(benchmark::State& state) {
  auto mesh = bareBuild(navtest::toGeometry(SyntheticHouse::boxes()), NavConfig{});
  // Held by pointer so that growing the vector never copies a corridor, which owns its path
  // buffer.
  std::vector<std::unique_ptr<BareAgent>> agents;
  for (int i = 0; i < kAgents; ++i) {
    agents.push_back(std::make_unique<BareAgent>());
    agents.back()->corridor.init(512);
  }
  auto restart = [&] {
    for (int i = 0; i < kAgents; ++i) bareStart(*agents[i], *mesh, agentStart(i), agentGoal(i));
  };
  restart();
  int steps = 0;
  std::vector<Vec3> placed(kAgents);
  for (auto _ : state) {
    for (int i = 0; i < kAgents; ++i) {
      bareStep(*agents[i], *mesh, kStep);
      placed[i] = agents[i]->position;
    }
    benchmark::DoNotOptimize(placed.data());
    if (++steps == kStepsBeforeRestart) {
      state.PauseTiming();
      restart();
      steps = 0;
      state.ResumeTiming();
    }
  }
  int moving = 0;
  // Restarting clears planar, so a run that ends exactly on a restart counts 0.
  for (auto& a : agents) moving += a->planar != Vec3(0);
  state.counters["moving"] = moving;
}

BENCHMARK(BM_Agents20_Step_Morva)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Agents20_Step_Detour)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return morva::bench::runWithRatios(argc, argv, "_Morva", "_Detour", "bare Detour");
}
