/*
 * Bakes walkable geometry into a tiled Detour navmesh, cuts obstacles out of it while the scene
 * runs, answers position and path queries, and walks agents over it. A build turns geometry into
 * tile layers, the layers into a tile cache and navmesh, and puts a query on top; all of these
 * live in one Impl that is replaced as a whole. A build or a carving pass with pending work raises
 * revision_, and an agent with a destination planned under another number plans again when
 * stepped. navigate() carves before it steps agents, so they move on the mesh as it stands that
 * frame. Slots refer to components that may be gone, so empty ones are dropped before that work.
 */
#include "engine/nav/navigation.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/nav/nav_budget.h"
#include "engine/nav/navmesh_build.h"

namespace morva {
namespace {

// FloorFlags sets this on floor polygons and the query filter demands it, so a polygon left at 0
// is never searched or walked.
constexpr unsigned short kWalkFlag = 0x01;
// A route through more polygons than this is cut off at its far end and is then reported as
// partial, because its last polygon is not the goal's.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 16;
// Size of the path search's node pool. A search that uses it up yields the best route found so
// far.
constexpr int kMaxNodes = 4096;
constexpr float kArriveSlack = 0.01f;  // metres short of the stop point that count as arrived
constexpr float kMovedSlack = 1e-3f;   // metres an object may drift before it counts as moved
// Agents that keep apart start turning aside at this many times their bodies' touching
// distance; the turn grows to its full strength as they come to touch.
constexpr float kApartReach = 2.5f;
// Bounds the loop in drainCarving. One update call rebuilds at most one tile, so a large carve
// needs many calls.
constexpr int kMaxCarveUpdates = 1 << 16;

// Detour objects come from its own allocator and have to go back through the matching free
// function, not through delete.
struct DetourDeleter {
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
template <class T>
using DetourPtr = std::unique_ptr<T, DetourDeleter>;

// Every polygon the tile cache makes is plain floor.
struct FloorFlags : dtTileCacheMeshProcess {
  // The tile cache calls this for a tile just before turning it into navmesh data, on the first
  // build and again after carving, so flags set elsewhere on a polygon would be lost on a rebuild.
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
  }
};

// Keeps the polygon whose closest point is nearest to the query point.
struct NearestPolygon : dtPolyQuery {
  NearestPolygon(const dtNavMeshQuery& q, const float* p) : query(q), point(p) {}
  // Polygons may arrive in several batches during one query, so the best candidate is kept in the
  // members between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query.closestPointOnPoly(refs[i], point, closest, nullptr))) continue;
      float d = dtVdistSqr(closest, point);
      // A ref of 0 means nothing was found yet, which lets the first usable polygon in at whatever
      // distance; on a tie the earlier one stays.
      if (ref == 0 || d < distanceSqr) {
        ref = refs[i];
        distanceSqr = d;
        dtVcopy(nearest, closest);
      }
    }
  }
  const dtNavMeshQuery& query;
  // Borrowed from the caller, like the query, and must outlive the search.
  const float* point;
  dtPolyRef ref = 0;
  float distanceSqr = 0;
  float nearest[3] = {0, 0, 0};
};

// Smallest power of two not below v: 5 gives 8, 8 gives 8, and both 0 and 1 give 1.
unsigned nextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Logarithm rounded down: 8 gives 3, 9 gives 3, and both 0 and 1 give 0.
unsigned log2u(unsigned v) {
  unsigned r = 0;
  while (v >>= 1) ++r;
  return r;
}

// Detour wants three floats in a row, which relies on x, y and z lying next to each other in Vec3.
// The pointer is good only as long as v is.
const float* ptr(const Vec3& v) {
  return &v.x;
}
float* ptr(Vec3& v) {
  return &v.x;
}
Vec3 vec(const float* p) {
  return {p[0], p[1], p[2]};
}
Vec3 flat(const Vec3& v) {
  return {v.x, 0, v.z};
}

}  // namespace

float NavPath::length() const {
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
  return sum;
}

// The tests are written as negated comparisons so that a NaN float fails them too. The first
// problem found is the one reported.
const char* NavConfig::problem() const {
  if (!(agentHeight > 0)) return "agentHeight must be above 0";
  if (!(agentRadius >= 0)) return "agentRadius must not be negative";
  if (!(maxClimb >= 0)) return "maxClimb must not be negative";
  if (!(maxSlopeDegrees >= 0 && maxSlopeDegrees < 90)) return "maxSlopeDegrees must be in 0..89";
  if (!(cellSize > 0) || !(cellHeight > 0)) return "cellSize and cellHeight must be above 0";
  if (tileSize < 8 || tileSize > 250) return "tileSize must be in 8..250";
  if (maxObstacles < 1) return "maxObstacles must be at least 1";
  if (!(searchExtents.x >= 0 && searchExtents.y >= 0 && searchExtents.z >= 0))
    return "searchExtents must not be negative";
  return "";
}

// Members are destroyed from the bottom up, so the query goes before the mesh it reads, and the
// tile cache before the layers, allocator and flag setter it points to. Keep that order when
// adding members.
struct Navigation::Impl {
  NavTileLayers layers;  // the tile cache reads its layers in place
  dtTileCacheAlloc alloc;
  FloorFlags floorFlags;
  DetourPtr<dtTileCache> tileCache;
  DetourPtr<dtNavMesh> navMesh;
  DetourPtr<dtNavMeshQuery> query;
  dtQueryFilter filter;
  // Set when a request was handed to the tile cache and the navmesh does not show it yet;
  // updateCarving applies the requests and clears it.
  bool carvePending = false;

  Impl() {
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
  }
  // The query is created last, so having one means the tile cache and navmesh exist as well.
  bool built() const { return query != nullptr; }

  // The polygon nearest to `point` inside the box of half size `extents`; 0 when there is none.
  dtPolyRef nearest(const Vec3& point, const Vec3& extents, Vec3& onMesh) const {
    // Without a hit, onMesh is left as it was, so callers must test the returned reference before
    // using it.
    if (!built()) return 0;
    NearestPolygon search(*query, ptr(point));
    query->queryPolygons(ptr(point), ptr(extents), &filter, &search);
    if (search.ref) onMesh = vec(search.nearest);
    return search.ref;
  }
};

struct Navigation::AgentSlot {
  Ref<NavMeshAgent> agent;
  // The polygon route from the agent to its target. It is trimmed and extended as the agent moves,
  // so a step needs no new search.
  dtPathCorridor corridor;
  // Polygon the agent stands on, 0 while it is off the mesh.
  dtPolyRef ref = 0;
  Vec3 position{0, 0, 0};  // on the mesh
  Vec3 written{0, 0, 0};   // where the object was put, to notice when someone else moves it
  Vec3 planar{0, 0, 0};    // steering velocity on the ground plane
  // The target as it was asked for, before snapping, so that planning again after a rebuild snaps
  // it afresh.
  Vec3 requested{0, 0, 0};
  bool hasDestination = false;
  // Value of revision_ at the last planning attempt; a difference makes stepAgent plan again.
  unsigned plannedRevision = 0;
};

struct Navigation::ObstacleSlot {
  Ref<NavMeshObstacle> obstacle;
  // Means something only while carved is true.
  dtObstacleRef ref = 0;
  bool carved = false;
  // A refused obstacle is tried again at every carving pass; this keeps the error from being
  // logged each time.
  bool refusalLogged = false;
  // The box as last carved, with halfExtents and yaw; syncObstacle compares against it to notice
  // movement.
  Vec3 center{0, 0, 0};
  Vec3 halfExtents{0, 0, 0};
  float yaw = 0;
};

// An Impl is there from the start, and makeMesh returns an empty one on failure, so the other
// methods can use impl_ without a null test.
Navigation::Navigation() : impl_(std::make_unique<Impl>()) {}

// Defined here because the slots and Impl are complete types only in this file, and their
// unique_ptrs need that to delete them.
Navigation::~Navigation() = default;

// A refused config leaves the old one in force. An accepted one is only stored: the mesh keeps its
// baked shape until the next build, while searchExtents and the carving margins are read from
// config_ whenever they are used.
bool Navigation::setConfig(const NavConfig& config, Log* log) {
  const char* problem = config.problem();
  if (*problem != '\0') {
    if (log) log->error(std::string("navigation: config refused: ") + problem);
    return false;
  }
  config_ = config;
  return true;
}

bool Navigation::isBuilt() const {
  return impl_->built();
}

int Navigation::polygonCount() const {
  if (!impl_->built()) return 0;
  const dtNavMesh& mesh = *impl_->navMesh;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // A tile without a header is a free place in the tile array.
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

// --- building

bool Navigation::build(World& world) {
  // Kept because later calls, such as addAgent or the path log, get no world to take a log from.
  log_ = &world.log();
  NavGeometry geometry;
  for (NavMeshSource* source : world.live<NavMeshSource>()) source->appendTo(geometry);
  for (auto& feed : feeds_) feed(world, geometry);
  if (std::string problem = navBudgetProblem(geometry, config_); !problem.empty()) {
    world.log().error("navigation: " + problem + "; no navmesh is built");
    // Going on with empty geometry instead of returning here replaces the former mesh too, so
    // agents do not keep walking on the floor of an earlier scene.
    return build(NavGeometry{});
  }
  bool ok = build(geometry);
  if (!ok && !geometry.empty())
    world.log().warning("navigation: the scene's sources gave no walkable floor");
  return ok;
}

bool Navigation::build(const NavGeometry& geometry) {
  // Raised before the agents plan below, so that their plans carry the new number and are not
  // repeated on the next step.
  ++revision_;
  // The obstacle references belong to the tile cache about to be replaced. With the marks cleared,
  // updateCarving adds the obstacles to the new cache instead of trying to move or remove them
  // there.
  for (auto& slot : obstacles_) slot->carved = false;
  impl_ = makeMesh(geometry);
  bool ok = impl_->built();
  // Carving comes before the agents are placed, so none is put on floor that an obstacle is about
  // to take away.
  if (ok) updateCarving();
  for (auto& slot : agents_) {
    if (!slot->agent) continue;
    const NavMeshAgent& agent = *slot->agent;
    // Polygon references from the old mesh mean nothing in the new one, so every live agent is
    // looked up again. The object sits baseOffset above its mesh point, hence the subtraction. If
    // the build failed, the lookup finds nothing and the agents are marked as off the mesh.
    placeAgent(*slot, agent.transform().position() - Vec3(0, agent.baseOffset, 0));
    if (slot->ref && slot->hasDestination) planPath(*slot);
  }
  return ok;
}

// A fresh mesh from the geometry; an empty one (no query) when nothing walkable came of it.
std::unique_ptr<Navigation::Impl> Navigation::makeMesh(const NavGeometry& geometry) const {
  auto mesh = std::make_unique<Impl>();
  mesh->layers = rasterizeTileLayers(geometry, config_);
  NavTileLayers& layers = mesh->layers;
  if (layers.layers.empty()) return mesh;

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, ptr(layers.origin));
  tcp.cs = config_.cellSize;
  tcp.ch = config_.cellHeight;
  tcp.width = config_.tileSize;
  tcp.height = config_.tileSize;
  // The tile cache takes height, radius and climb in metres, not in voxels as Recast's own config
  // does.
  tcp.walkableHeight = config_.agentHeight;
  tcp.walkableRadius = config_.agentRadius;
  tcp.walkableClimb = config_.maxClimb;
  // How far, in cells, a simplified outline may stray from the voxel border: with cells of 0.25 m
  // that is 1.3 * 0.25 = 0.325 m.
  tcp.maxSimplificationError = 1.3f;
  tcp.maxTiles = static_cast<int>(layers.layers.size());
  tcp.maxObstacles = config_.maxObstacles;
  mesh->tileCache.reset(dtAllocTileCache());
  if (!mesh->tileCache || dtStatusFailed(mesh->tileCache->init(
                              &tcp, &mesh->alloc, &passThroughCompressor(), &mesh->floorFlags)))
    return std::make_unique<Impl>();

  unsigned maxTiles = nextPow2(static_cast<unsigned>(layers.layers.size()));
  // With 32-bit references, tile and polygon numbers share 22 bits and the rest is a salt that
  // exposes stale references. 100 layers give 128 tiles, so 7 tile bits and 1 << 15 = 32768
  // polygons per tile. The cap of 14 leaves at least 1 << 8 = 256 polygons per tile.
  unsigned tileBits = std::min(log2u(maxTiles), 14u);
  dtNavMeshParams nmp{};
  dtVcopy(nmp.orig, ptr(layers.origin));
  nmp.tileWidth = static_cast<float>(config_.tileSize) * config_.cellSize;
  nmp.tileHeight = nmp.tileWidth;
  nmp.maxTiles = static_cast<int>(maxTiles);
  nmp.maxPolys = 1 << (22 - tileBits);
  mesh->navMesh.reset(dtAllocNavMesh());
  if (!mesh->navMesh || dtStatusFailed(mesh->navMesh->init(&nmp))) return std::make_unique<Impl>();

  for (auto& layer : layers.layers) {
    // Flags of 0 leave the bytes owned by mesh->layers. The cache reads them again whenever it
    // rebuilds a tile, so the layers must neither be resized nor freed while it lives.
    if (dtStatusFailed(
            mesh->tileCache->addTile(layer.data(), static_cast<int>(layer.size()), 0, nullptr)))
      return std::make_unique<Impl>();
  }
  // Runs after all layers are in the cache; a single call builds every layer stacked in that
  // column, such as the floors of a building.
  for (int tz = 0; tz < layers.tilesZ; ++tz)
    for (int tx = 0; tx < layers.tilesX; ++tx)
      mesh->tileCache->buildNavMeshTilesAt(tx, tz, mesh->navMesh.get());

  mesh->query.reset(dtAllocNavMeshQuery());
  if (!mesh->query || dtStatusFailed(mesh->query->init(mesh->navMesh.get(), kMaxNodes)))
    return std::make_unique<Impl>();
  return mesh;
}

void Navigation::sceneLoaded(World& world) {
  build(world);
}

std::vector<Vec3> Navigation::debugTriangles() const {
  std::vector<Vec3> out;
  if (!impl_->built()) return out;
  const dtNavMesh& mesh = *impl_->navMesh;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      // Cuts the convex polygon into a fan around its first vertex: five corners give (0,1,2),
      // (0,2,3) and (0,3,4).
      for (int v = 2; v < poly.vertCount; ++v) {
        out.push_back(vec(&tile->verts[poly.verts[0] * 3]));
        out.push_back(vec(&tile->verts[poly.verts[v - 1] * 3]));
        out.push_back(vec(&tile->verts[poly.verts[v] * 3]));
      }
    }
  }
  return out;
}

// --- queries

bool Navigation::samplePosition(const Vec3& point, float maxDistance, NavHit& out) const {
  // Written so that a NaN distance is refused along with a negative one.
  if (!impl_->built() || !(maxDistance >= 0)) return false;
  Vec3 onMesh;
  if (!impl_->nearest(point, Vec3(maxDistance), onMesh)) return false;
  float distance = glm::distance(point, onMesh);
  // The search covers a box, whose corners lie beyond the radius: with maxDistance 1 a hit could
  // be up to about 1.73 m away. On failure out is not touched.
  if (distance > maxDistance) return false;
  out.position = onMesh;
  out.distance = distance;
  return true;
}

NavPath Navigation::findPath(const Vec3& from, const Vec3& to) const {
  NavPath path;
  Vec3 start, end;
  dtPolyRef startRef = impl_->nearest(from, config_.searchExtents, start);
  dtPolyRef endRef = impl_->nearest(to, config_.searchExtents, end);
  // This also covers a mesh that is not built, since nearest then returns 0; the query below is
  // therefore never null.
  if (!startRef || !endRef) return path;
  const dtNavMeshQuery& query = *impl_->query;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtStatus status = query.findPath(startRef, endRef, ptr(start), ptr(end), &impl_->filter, polys,
                                   &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return path;
  // The second test catches routes that were cut short by the size of the buffer.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
  // Pulls the end back to the closest spot on the last polygon reached, so the corners stop where
  // the route does and not at the unreachable goal.
  if (partial) query.closestPointOnPoly(polys[count - 1], ptr(end), ptr(end), nullptr);

  float corners[kMaxPathPolys * 3];
  int cornerCount = 0;
  // Pulls the polygon route tight into the points where it bends. The start and the end are among
  // the corners.
  query.findStraightPath(ptr(start), ptr(end), polys, count, corners, nullptr, nullptr,
                         &cornerCount, kMaxPathPolys);
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(vec(&corners[i * 3]));
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

// --- obstacles

void Navigation::addObstacle(NavMeshObstacle& obstacle) {
  // Adding an obstacle twice has no effect. The hole itself is cut at the next updateCarving.
  for (auto& slot : obstacles_)
    if (slot->obstacle.get() == &obstacle) return;
  auto slot = std::make_unique<ObstacleSlot>();
  slot->obstacle.reset(&obstacle);
  obstacles_.push_back(std::move(slot));
}

void Navigation::removeObstacle(NavMeshObstacle& obstacle) {
  for (size_t i = 0; i < obstacles_.size(); ++i) {
    ObstacleSlot& slot = *obstacles_[i];
    if (slot.obstacle.get() != &obstacle) continue;
    if (slot.carved && impl_->tileCache) {
      impl_->tileCache->removeObstacle(slot.ref);
      impl_->carvePending = true;
    }
    obstacles_.erase(obstacles_.begin() + static_cast<long>(i));
    return;
  }
}

// Brings the tile cache in line with the obstacle. False means the cache refused a request; the
// slot still records what was accepted, so a second call carries on from there. If the removal
// went through and the adding did not, for example, the next call only adds.
bool Navigation::syncObstacle(ObstacleSlot& slot) {
  dtTileCache* cache = impl_->tileCache.get();
  NavMeshObstacle* obstacle = slot.obstacle.get();
  bool want = obstacle && obstacle->wantsCarve();
  Vec3 center{0}, half{0};
  float yaw = 0;
  if (want) {
    const Transform& t = obstacle->transform();
    center = t.transformPoint(obstacle->center);
    // The agent's centre must stay a radius away; a door standing on the floor must reach
    // below it by a climb so the quantised floor always lies inside the box.
    Vec3 scaled = glm::abs(obstacle->size * t.lossyScale()) * 0.5f;
    // With the default config, an unscaled 1 x 2 x 0.2 door gets half extents of 0.5 + 0.5 = 1.0,
    // 1 + 0.45 = 1.45 and 0.1 + 0.5 = 0.6.
    half = scaled + Vec3(config_.agentRadius, config_.maxClimb, config_.agentRadius);
    Vec3 forward = t.forward();
    // The carved box turns only about the vertical axis, so a tilted obstacle is carved upright.
    // Facing +z gives 0, facing +x a quarter turn.
    yaw = std::atan2(forward.x, forward.z);
  }
  bool moved = glm::distance(center, slot.center) > kMovedSlack ||
               glm::distance(half, slot.halfExtents) > kMovedSlack ||
               std::abs(yaw - slot.yaw) > 1e-3f;
  // The cache cannot move an obstacle, so one that moved is removed here and added again below at
  // its new place.
  if (slot.carved && (!want || moved)) {
    if (dtStatusFailed(cache->removeObstacle(slot.ref))) return false;
    slot.carved = false;
    impl_->carvePending = true;
  }
  if (want && !slot.carved) {
    if (dtStatusFailed(cache->addBoxObstacle(ptr(center), ptr(half), yaw, &slot.ref))) return false;
    slot.carved = true;
    slot.center = center;
    slot.halfExtents = half;
    slot.yaw = yaw;
    impl_->carvePending = true;
  }
  return true;
}

// Applies queued requests and rebuilds the touched tiles until the cache reports nothing left.
// Needs a built mesh.
void Navigation::drainCarving() {
  bool upToDate = false;
  for (int i = 0; i < kMaxCarveUpdates && !upToDate; ++i)
    impl_->tileCache->update(0, impl_->navMesh.get(), &upToDate);
}

void Navigation::updateCarving() {
  if (!impl_->built()) return;
  dropDeadSlots();
  for (auto& slot : obstacles_) {
    if (syncObstacle(*slot)) continue;
    // The tile cache queues few requests at a time: apply those and ask again.
    drainCarving();
    // The queue is empty by now, so a second refusal is taken to mean that the obstacle limit is
    // reached.
    if (syncObstacle(*slot) || slot->refusalLogged || !log_) continue;
    slot->refusalLogged = true;
    log_->error("navigation: " + slot->obstacle->object().path() +
                " cannot carve: no room for another obstacle (maxObstacles " +
                std::to_string(config_.maxObstacles) + ")");
  }
  // Leaving early keeps revision_ unchanged, so agents do not plan again in frames where no
  // obstacle changed.
  if (!impl_->carvePending) return;
  drainCarving();
  impl_->carvePending = false;
  ++revision_;
}

void Navigation::dropDeadSlots() {
  // Goes backwards so that erasing a slot does not shift those still to be visited.
  for (size_t i = obstacles_.size(); i-- > 0;) {
    ObstacleSlot& slot = *obstacles_[i];
    if (slot.obstacle) continue;
    if (slot.carved && impl_->tileCache) {
      impl_->tileCache->removeObstacle(slot.ref);
      impl_->carvePending = true;
    }
    obstacles_.erase(obstacles_.begin() + static_cast<long>(i));
  }
  std::erase_if(agents_, [](const std::unique_ptr<AgentSlot>& s) { return !s->agent; });
}

// --- agents

Navigation::AgentSlot* Navigation::slotOf(const NavMeshAgent& agent) {
  for (auto& slot : agents_)
    if (slot->agent.get() == &agent) return slot.get();
  return nullptr;
}

void Navigation::addAgent(NavMeshAgent& agent) {
  if (slotOf(agent)) return;
  // Paths keep only the baked radius from walls, so a wider agent is let in but warned about.
  if (log_ &&
      (agent.height > config_.agentHeight + 1e-3f || agent.radius > config_.agentRadius + 1e-3f))
    log_->warning("navigation: agent on " + agent.object().path() +
                  " is larger than the body the mesh was built for; it will brush walls");
  auto slot = std::make_unique<AgentSlot>();
  slot->agent.reset(&agent);
  slot->corridor.init(kMaxPathPolys);
  // The slot lives on the heap, so this reference stays good after the pointer moves into agents_
  // and when that vector grows.
  AgentSlot& s = *slot;
  agents_.push_back(std::move(slot));
  agent.velocity_ = Vec3(0);
  agent.hasPath_ = false;
  agent.pathStatus_ = NavPathStatus::Invalid;
  agent.remainingDistance_ = 0;
  agent.corners_.clear();
  placeAgent(s, agent.transform().position() - Vec3(0, agent.baseOffset, 0));
}

void Navigation::removeAgent(NavMeshAgent& agent) {
  std::erase_if(agents_, [&](const std::unique_ptr<AgentSlot>& s) {
    return s->agent.get() == &agent || !s->agent;
  });
  agent.velocity_ = Vec3(0);
  agent.hasPath_ = false;
  agent.onNavMesh_ = false;
  agent.remainingDistance_ = 0;
  agent.corners_.clear();
}

// Puts the agent on the mesh near `position` and its object with it; off the mesh it stays
// where it is and waits to be moved or for a mesh to be built.
void Navigation::placeAgent(AgentSlot& slot, const Vec3& position) {
  NavMeshAgent* agent = slot.agent.get();
  if (!agent) return;
  Vec3 onMesh;
  slot.ref = impl_->nearest(position, config_.searchExtents, onMesh);
  // Being placed counts as a standstill, so the agent speeds up again from rest.
  slot.planar = Vec3(0);
  agent->velocity_ = Vec3(0);
  agent->onNavMesh_ = slot.ref != 0;
  Transform& t = agent->transform();
  if (!slot.ref) {
    // Remembering the spot means the mesh is searched again only once the object moves or a build
    // happens. The slot's hasDestination survives, so the agent can resume its journey then.
    slot.written = t.position();
    agent->hasPath_ = false;
    agent->corners_.clear();
    return;
  }
  slot.position = onMesh;
  // This shrinks the route to a single polygon, so callers with a destination have to plan again
  // afterwards.
  slot.corridor.reset(slot.ref, ptr(onMesh));
  t.setPosition(onMesh + Vec3(0, agent->baseOffset, 0));
  // Read back instead of reusing the value set, so that a rounding difference in the transform is
  // not mistaken for someone moving the object.
  slot.written = t.position();
}

// Carving rebuilds tiles and so retires the polygons under agents; put such an agent back on
// the nearest floor (out of the hole, if one opened under it).
void Navigation::keepOnMesh(AgentSlot& slot) {
  if (slot.ref && impl_->navMesh && !impl_->navMesh->isValidPolyRef(slot.ref))
    placeAgent(slot, slot.position);
}

bool Navigation::planPath(AgentSlot& slot) {
  NavMeshAgent& agent = *slot.agent;
  slot.plannedRevision = revision_;
  // The search must start from a valid polygon, and carving may have retired the agent's own.
  keepOnMesh(slot);
  Vec3 end;
  dtPolyRef endRef = impl_->nearest(slot.requested, config_.searchExtents, end);
  if (!slot.ref || !endRef) {
    // The destination is given up, so a failed search is not repeated every frame; the caller has
    // to ask again.
    slot.hasDestination = false;
    resetAgentPath(agent);
    logPlan(slot, false);
    return false;
  }
  const dtNavMeshQuery& query = *impl_->query;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtStatus status = query.findPath(slot.ref, endRef, ptr(slot.position), ptr(end), &impl_->filter,
                                   polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) {
    slot.hasDestination = false;
    resetAgentPath(agent);
    logPlan(slot, false);
    return false;
  }
  // This is the goal snapped to the mesh, even when the route is partial; the corridor gets the
  // reachable point as its target instead.
  agent.destination_ = end;
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
  Vec3 reachable = end;
  if (partial) query.closestPointOnPoly(polys[count - 1], ptr(end), ptr(reachable), nullptr);
  // The reset sets where the corridor starts, as setCorridor replaces only the target and the
  // polygons.
  slot.corridor.reset(slot.ref, ptr(slot.position));
  slot.corridor.setCorridor(ptr(reachable), polys, count);
  agent.hasPath_ = true;
  agent.pathStatus_ = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  // Has to come before logPlan, which prints the corner count and the remaining distance.
  refreshCorners(slot);
  logPlan(slot, true);
  return true;
}

void Navigation::logPlan(const AgentSlot& slot, bool planned) const {
  if (!logPaths || !log_) return;
  const NavMeshAgent& agent = *slot.agent;
  char line[200];
  const Vec3& to = slot.requested;
  if (!planned) {
    std::snprintf(line, sizeof line, "no path to (%.2f, %.2f, %.2f)", to.x, to.y, to.z);
  } else {
    std::snprintf(line, sizeof line, "path to (%.2f, %.2f, %.2f): %s, %zu corners, %.2f m", to.x,
                  to.y, to.z, agent.pathStatus_ == NavPathStatus::Complete ? "complete" : "partial",
                  agent.corners_.size(), agent.remainingDistance_);
  }
  log_->info("navigation: " + agent.object().path() + " " + line);
}

bool Navigation::setAgentDestination(NavMeshAgent& agent, const Vec3& target) {
  AgentSlot* slot = slotOf(agent);
  // Done before ref is tested, because an agent whose polygon was carved away may find floor close
  // by.
  if (slot && impl_->built()) keepOnMesh(*slot);
  if (!slot || !slot->ref) {
    // Off the mesh the target is only shown on the agent. It is not stored as a request, so the
    // caller must ask again once the agent stands on the mesh.
    agent.destination_ = target;
    return false;
  }
  // Makes it cheap to set the same target every frame. The comparison uses the target as
  // requested, since destination_ has been snapped and may differ from it.
  bool same = slot->hasDestination && agent.hasPath_ && slot->plannedRevision == revision_ &&
              glm::distance(target, slot->requested) < 1e-4f;
  if (same) return true;
  slot->requested = target;
  slot->hasDestination = true;
  return planPath(*slot);
}

bool Navigation::warpAgent(NavMeshAgent& agent, const Vec3& position) {
  AgentSlot* slot = slotOf(agent);
  if (!slot) return false;
  placeAgent(*slot, position);
  if (!slot->ref) return false;
  // The old destination survives a warp. The result speaks only of the placement, so it is true
  // even if no path is found from the new spot.
  if (slot->hasDestination) planPath(*slot);
  return true;
}

void Navigation::resetAgentPath(NavMeshAgent& agent) {
  agent.hasPath_ = false;
  agent.pathStatus_ = NavPathStatus::Invalid;
  agent.remainingDistance_ = 0;
  agent.corners_.clear();
  // The steering velocity is left alone, so a moving agent brakes at its acceleration instead of
  // stopping dead.
  if (AgentSlot* slot = slotOf(agent)) {
    slot->hasDestination = false;
    if (slot->ref) slot->corridor.reset(slot->ref, ptr(slot->position));
  }
}

void Navigation::refreshCorners(AgentSlot& slot) {
  NavMeshAgent& agent = *slot.agent;
  agent.corners_.clear();
  if (!agent.hasPath_) {
    agent.remainingDistance_ = 0;
    return;
  }
  float verts[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int n = slot.corridor.findCorners(verts, flags, refs, kMaxCorners, impl_->query.get(),
                                    &impl_->filter);
  float remaining = 0;
  Vec3 from = slot.position;
  for (int i = 0; i < n; ++i) {
    Vec3 corner = vec(&verts[i * 3]);
    agent.corners_.push_back(corner);
    // Sums the legs from the agent onwards: standing at the origin with corners at (3,0,0) and
    // (3,0,4) gives 3 + 4 = 7 m.
    remaining += glm::distance(from, corner);
    from = corner;
  }
  // Only the first corners are looked up; the rest of the way counts as a straight line.
  if (n > 0 && !(flags[n - 1] & DT_STRAIGHTPATH_END))
    remaining += glm::distance(from, vec(slot.corridor.getTarget()));
  agent.remainingDistance_ = remaining;
}

void Navigation::followExternalMove(AgentSlot& slot) {
  NavMeshAgent& agent = *slot.agent;
  Vec3 now = agent.transform().position();
  // Moves within the slack are ignored; a larger one means other code moved the object, and the
  // agent follows it to the mesh there.
  if (glm::distance(now, slot.written) <= kMovedSlack) return;
  placeAgent(slot, now - Vec3(0, agent.baseOffset, 0));
  if (slot.ref && slot.hasDestination) planPath(slot);
}

// The velocity wanted on the ground plane: towards the next corner at the agent's speed,
// braking so as to come to rest at the stopping distance, changed by at most its acceleration.
Vec3 Navigation::steer(AgentSlot& slot, float dt) const {
  const NavMeshAgent& agent = *slot.agent;
  float toStop = agent.remainingDistance_ - std::max(0.0f, agent.stoppingDistance);
  Vec3 desired(0);
  // Without a path, when stopped or when close enough, the wanted velocity stays zero and the
  // agent slows down within its acceleration.
  if (agent.hasPath_ && !agent.isStopped && !agent.corners_.empty() && toStop > kArriveSlack) {
    Vec3 direction = flat(agent.corners_.front() - slot.position);
    float length = glm::length(direction);
    float speed = std::max(0.0f, agent.speed);
    // Braking evenly at a from speed v takes v * v / (2a) metres, so sqrt(2 * a * toStop) is the
    // fastest speed that can still stop in time: 8 m/s2 with 1 m left allows 4 m/s.
    if (agent.autoBraking)
      speed = std::min(speed, std::sqrt(2.0f * std::max(0.0f, agent.acceleration) * toStop));
    if (length > 1e-5f) desired = direction / length * speed;
  }
  Vec3 change = desired - slot.planar;
  float maxChange = std::max(0.0f, agent.acceleration) * dt;
  float changeLength = glm::length(change);
  // From rest, wanting 3 m/s with an acceleration of 10 and a dt of 0.02, the agent gets 0.2 m/s
  // this step. A change of zero does not reach the division.
  if (changeLength > maxChange) change *= maxChange / changeLength;
  return slot.planar + change;
}

// Another agent that keeps apart, on the same floor, which this one must keep clear of.
bool Navigation::isNeighbour(const AgentSlot& slot, const AgentSlot& other) const {
  if (&other == &slot || !other.agent || !other.ref) return false;
  const NavMeshAgent& them = *other.agent;
  if (!them.avoidOthers || !them.isActiveAndEnabled()) return false;
  // Agents further apart in height than the taller one is tall are on different floors and ignore
  // each other.
  float headroom = std::max(slot.agent->height, them.height);
  return std::abs(other.position.y - slot.position.y) < headroom;
}

// The velocity turned aside from the neighbours ahead: each within reach pulls it to its own
// right and away from itself, more the closer it is; the speed stays.
Vec3 Navigation::turnAside(const AgentSlot& slot, const Vec3& velocity) const {
  float speed = glm::length(velocity);
  if (speed < 1e-4f) return velocity;
  Vec3 heading = velocity / speed;
  // Heading along +z gives +x. Since both agents of a head-on pair use their own right, they pass
  // each other instead of dodging to the same side.
  Vec3 right(heading.z, 0, -heading.x);
  Vec3 turn(0);
  for (const auto& other : agents_) {
    if (!isNeighbour(slot, *other)) continue;
    Vec3 offset = flat(other->position - slot.position);
    float distance = glm::length(offset);
    float contact = slot.agent->radius + other->agent->radius;
    float reach = contact * kApartReach;
    // With radii of 0.5 each, contact is 1 m and reach 2.5 m. Two radii of zero give a reach of 0
    // and leave here, before the division by reach - contact.
    if (distance >= reach) continue;
    // One standing on the goal is walked up to, not circled.
    if (glm::length(flat(other->position - slot.agent->destination())) < contact) continue;
    Vec3 toOther = distance > 1e-4f ? offset / distance : heading;
    float ahead = glm::dot(toOther, heading);
    if (ahead <= 0) continue;  // behind it or beside it: not in the way
    // 1 at contact or nearer, falling to 0 at reach: at 1.75 m it is 1 - 0.75 / 1.5 = 0.5.
    float closeness = 1 - std::max(0.0f, distance - contact) / (reach - contact);
    // For a neighbour dead ahead this adds right minus heading, so closeness 0.5 turns the agent
    // by 45 degrees and closeness 1 by a full 90.
    turn += (right * ahead - toOther) * closeness;
  }
  Vec3 turned = velocity + turn * speed;
  float length = glm::length(turned);
  // Scales back to the original speed; if the pulls cancel the velocity out, the agent waits.
  return length > 1e-4f ? turned * (speed / length) : Vec3(0);
}

// Moves `target` out of the body of every neighbour it would step into (only closer than it
// stands now, so two already touching can still part). True when it had to.
bool Navigation::keepOutOfOthers(const AgentSlot& slot, const Vec3& from, Vec3& target) const {
  bool pushed = false;
  for (const auto& other : agents_) {
    if (!isNeighbour(slot, *other)) continue;
    float contact = slot.agent->radius + other->agent->radius;
    Vec3 offset = flat(target - other->position);
    float distance = glm::length(offset);
    if (distance >= contact || distance >= glm::length(flat(from - other->position))) continue;
    // Right on top of the other there is no direction between the two, so it is pushed back the
    // way it came.
    Vec3 away = distance > 1e-4f ? offset / distance : glm::normalize(flat(from - target));
    // Puts the target on the contact circle at its own height: with the other at x = 2 and contact
    // 1, a target at x = 1.5 coming from x = 0 becomes x = 1.
    target = Vec3(other->position.x, target.y, other->position.z) + away * contact;
    pushed = true;
  }
  return pushed;
}

void Navigation::moveAlong(AgentSlot& slot, const Vec3& velocity, float dt) {
  NavMeshAgent& agent = *slot.agent;
  float step = glm::length(velocity) * dt;
  bool arriving = false;
  if (agent.hasPath_) {
    // Never past the stopping point in one step, however fast.
    float toStop =
        std::max(0.0f, agent.remainingDistance_ - std::max(0.0f, agent.stoppingDistance));
    // Without a path there is no stopping point, and the step is just the velocity left over from
    // braking.
    if (step >= toStop) {
      step = toStop;
      arriving = true;
    }
  }
  Vec3 before = slot.position;
  bool pushed = false;
  if (step > 0) {
    Vec3 target = before + glm::normalize(velocity) * step;
    if (agent.avoidOthers) pushed = keepOutOfOthers(slot, before, target);
    // Slides the agent along the mesh and stops it at the borders, so it may end short of the
    // target. Position and polygon are read back together to stay in step.
    slot.corridor.movePosition(ptr(target), impl_->query.get(), &impl_->filter);
    slot.position = vec(slot.corridor.getPos());
    slot.ref = slot.corridor.getFirstPoly();
  }
  // Held back by another body it goes as fast as it got on, so one blocked stands.
  slot.planar = pushed ? flat(slot.position - before) / dt : velocity;
  // Takes out the tiny leftover speed of a blocked agent, which would otherwise keep it turning.
  if (pushed && glm::length(slot.planar) < kArriveSlack) slot.planar = Vec3(0);
  // Without braking the agent arrives at full speed and would carry that velocity on past the
  // stopping point.
  if (arriving && !agent.autoBraking) slot.planar = Vec3(0);
  // Taken from the height actually gained, so velocity_ shows the climb on a ramp although
  // steering is flat.
  float rise = dt > 0 && step > 0 ? (slot.position.y - before.y) / dt : 0;
  agent.velocity_ = Vec3(slot.planar.x, glm::length(slot.planar) > 0 ? rise : 0, slot.planar.z);
}

void Navigation::stepAgent(AgentSlot& slot, float dt) {
  NavMeshAgent& agent = *slot.agent;
  followExternalMove(slot);
  keepOnMesh(slot);
  // Comes after the two calls above, which may have placed the agent anew or already planned for
  // this revision.
  if (slot.ref && slot.hasDestination && slot.plannedRevision != revision_) planPath(slot);
  if (!slot.ref) return;
  // With no time passing, placement and planning are still brought up to date, but moveAlong,
  // which divides by dt, is not reached.
  if (dt <= 0) return;

  Vec3 velocity = steer(slot, dt);
  if (agent.avoidOthers) velocity = turnAside(slot, velocity);
  moveAlong(slot, velocity, dt);
  // Runs after the move, because the next steer and moveAlong rely on the remaining distance from
  // the new position.
  refreshCorners(slot);

  Transform& t = agent.transform();
  Vec3 facing = flat(slot.planar);
  // A nearly still agent keeps its facing, as so small a velocity gives no dependable direction.
  if (glm::length(facing) > 1e-3f)
    t.setRotation(
        rotateTowards(t.rotation(), lookRotation(facing), std::max(0.0f, agent.angularSpeed) * dt));
  t.setPosition(slot.position + Vec3(0, agent.baseOffset, 0));
  slot.written = t.position();
}

void Navigation::stepAgents(float dt) {
  dropDeadSlots();
  if (!impl_->built()) return;
  // Agents move one after another, so a later one already sees the new positions of those before
  // it.
  for (size_t i = 0; i < agents_.size(); ++i) {
    AgentSlot& slot = *agents_[i];
    if (slot.agent && slot.agent->isActiveAndEnabled()) stepAgent(slot, dt);
  }
}

void Navigation::navigate(World& world) {
  log_ = &world.log();
  updateCarving();
  stepAgents(world.time().deltaTime);
}

}  // namespace morva
