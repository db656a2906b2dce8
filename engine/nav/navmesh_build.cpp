/*
 * Cuts the scene's triangles into square tiles on the ground plane and turns each into voxel
 * layers, serialised in the form Detour's tile cache reads. Metres become voxel counts first, then
 * every triangle gets its footprint and area once, and these are shared by all tiles. Each tile
 * then runs through Recast in a fixed order: rasterise, filter, compact, erode, split into layers.
 * Failures are quiet: a tile or layer that cannot be made is left out, and refused input gives a
 * result with no tiles.
 */
#include "engine/nav/navmesh_build.h"

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/nav/nav_budget.h"

namespace morva {
namespace {

// Stateless, so one instance can serve every user. The bytes are copied unchanged, so layers built
// with it must also be read back with it.
struct PassThroughCompressor : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Recast objects must go back through Recast's own free functions. The overloads pick the right
// one by type, which lets addTileLayers return early at any stage without leaking.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
  void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
  void operator()(rcHeightfieldLayerSet* h) const { rcFreeHeightfieldLayerSet(h); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

// Per triangle: its footprint on the ground plane, so a tile rasterises only what reaches it,
// and its area: floor when it is walkable and flat enough, else only solid.
struct TriangleFootprints {
  std::vector<float> minX, maxX, minZ, maxZ;
  std::vector<unsigned char> areas;
};

TriangleFootprints footprints(rcContext& ctx, const NavGeometry& geometry, float maxSlope) {
  TriangleFootprints out;
  const auto& v = geometry.vertices();
  const auto& t = geometry.triangles();
  size_t count = geometry.triangleCount();
  for (auto* list : {&out.minX, &out.maxX, &out.minZ, &out.maxZ}) list->resize(count);
  for (size_t i = 0; i < count; ++i) {
    // A triangle holds three vertex indices and a vertex three floats, hence both factors of 3.
    const float* a = &v[t[i * 3] * 3];
    const float* b = &v[t[i * 3 + 1] * 3];
    const float* c = &v[t[i * 3 + 2] * 3];
    out.minX[i] = std::min({a[0], b[0], c[0]});
    out.maxX[i] = std::max({a[0], b[0], c[0]});
    out.minZ[i] = std::min({a[2], b[2], c[2]});
    out.maxZ[i] = std::max({a[2], b[2], c[2]});
  }
  // Everything starts as solid only. The marking below raises just the triangles that are flagged
  // walkable and within the slope limit; the others are still rasterised, so walls and steep faces
  // block.
  out.areas.assign(count, RC_NULL_AREA);
  for (size_t i = 0; i < count; ++i) {
    if (geometry.walkable()[i])
      rcMarkWalkableTriangles(&ctx, maxSlope, v.data(), static_cast<int>(v.size() / 3), &t[i * 3],
                              1, &out.areas[i]);
  }
  return out;
}

struct TileJob {
  rcConfig config;
  int tx, tz;
};

void gatherTileTriangles(const NavGeometry& geometry, const TriangleFootprints& fp,
                         const rcConfig& tile, std::vector<int>& tris,
                         std::vector<unsigned char>& areas) {
  tris.clear();
  areas.clear();
  const auto& all = geometry.triangles();
  for (size_t i = 0; i < geometry.triangleCount(); ++i) {
    // This compares bounding boxes, and touching the edge counts as inside. A large triangle
    // therefore goes to every tile it may reach, and the rasteriser clips what lies outside.
    if (fp.maxX[i] < tile.bmin[0] || fp.minX[i] > tile.bmax[0] || fp.maxZ[i] < tile.bmin[2] ||
        fp.minZ[i] > tile.bmax[2])
      continue;
    tris.insert(tris.end(), {all[i * 3], all[i * 3 + 1], all[i * 3 + 2]});
    // Must stay in step with the triangle list: one area for every three indices.
    areas.push_back(fp.areas[i]);
  }
}

void addTileLayers(rcContext& ctx, const NavGeometry& geometry, const TriangleFootprints& fp,
                   const TileJob& job, NavTileLayers& out) {
  const rcConfig& cfg = job.config;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  gatherTileTriangles(geometry, fp, cfg, tris, areas);
  // A tile without triangles adds no layer, so not every grid coordinate has one.
  if (tris.empty()) return;

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return;
  rcRasterizeTriangles(&ctx, geometry.vertices().data(),
                       static_cast<int>(geometry.vertices().size() / 3), tris.data(), areas.data(),
                       static_cast<int>(areas.size()), *solid, cfg.walkableClimb);
  // This filter has to run first. It makes low obstacles such as kerbs walkable again, and run
  // later it could undo what the ledge and headroom filters have ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return;
  // The compact field holds its own data, so the larger heightfield can be freed before the
  // remaining steps allocate more.
  solid.reset();
  // Shrinks the floor by the agent's radius, so that later an agent can be treated as a point. The
  // field's outer edge is eroded like a wall, which is why the border must be wider than the
  // radius.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return;

  RecastPtr<rcHeightfieldLayerSet> layerSet(rcAllocHeightfieldLayerSet());
  // Floors above one another end up in separate layers. The border is cut off here, leaving layers
  // of the bare tile size.
  if (!layerSet ||
      !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layerSet))
    return;

  out.maxLayersPerTile = std::max(out.maxLayersPerTile, layerSet->nlayers);
  for (int i = 0; i < layerSet->nlayers; ++i) {
    const rcHeightfieldLayer& layer = layerSet->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = job.tx;
    // Detour's tile grid is x and y; its y is our z.
    header.ty = job.tz;
    header.tlayer = i;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    // The header keeps sizes and cell bounds in single bytes, so a tile may not exceed 255 cells a
    // side.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(&passThroughCompressor(), &header, layer.heights,
                                             layer.areas, layer.cons, &data, &size)))
      continue;
    // Detour allocated the buffer, so the bytes are copied out and the buffer is returned with
    // dtFree.
    out.layers.emplace_back(data, data + size);
    dtFree(data);
  }
}

// Holds what all tiles share. The bounds stay zero here, and rasterizeTileLayers fills them in for
// each tile.
rcConfig baseConfig(const NavConfig& config) {
  NavVoxelConfig voxels = voxelConfig(config);
  rcConfig cfg{};
  cfg.cs = config.cellSize;
  cfg.ch = config.cellHeight;
  cfg.walkableSlopeAngle = config.maxSlopeDegrees;
  cfg.walkableHeight = voxels.walkableHeight;
  cfg.walkableClimb = voxels.walkableClimb;
  cfg.walkableRadius = voxels.walkableRadius;
  cfg.maxEdgeLen = static_cast<int>(12.0f / config.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = config.tileSize;
  cfg.borderSize = voxels.borderSize;
  // With 48-cell tiles and a border of 5, the field is 58 cells wide.
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  return cfg;
}

}  // namespace

dtTileCacheCompressor& passThroughCompressor() {
  static PassThroughCompressor compressor;
  return compressor;
}

// Height and radius round up and climb rounds down, so the voxel agent is not smaller or nimbler
// than the configured one, beyond the tiny epsilons.
NavVoxelConfig voxelConfig(const NavConfig& config) {
  NavVoxelConfig v{};
  v.walkableHeight = static_cast<int>(std::ceil(config.agentHeight / config.cellHeight));
  // The small epsilon keeps 0.45 / 0.05 from flooring to 8 on float noise.
  v.walkableClimb = static_cast<int>(std::floor(config.maxClimb / config.cellHeight + 1e-3f));
  // Here the epsilon is subtracted, so a quotient a hair above 2 stays 2 instead of costing an
  // extra cell, while 2.4 still becomes 3.
  v.walkableRadius = static_cast<int>(std::ceil(config.agentRadius / config.cellSize - 1e-3f));
  v.borderSize = v.walkableRadius + 3;
  return v;
}

NavTileLayers rasterizeTileLayers(const NavGeometry& geometry, const NavConfig& config) {
  NavTileLayers out;
  if (geometry.empty() || !navBudgetProblem(geometry, config).empty()) return out;
  rcConfig cfg = baseConfig(config);
  Vec3 bmin = geometry.boundsMin();
  Vec3 bmax = geometry.boundsMax();
  float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  out.origin = bmin;
  out.boundsMax = bmax;
  // A last, partly filled tile still counts: 30 m of geometry with 12 m tiles gives 3. The minimum
  // of 1 covers geometry with no extent along an axis.
  out.tilesX = std::max(1, static_cast<int>(std::ceil((bmax.x - bmin.x) / tileWorld)));
  out.tilesZ = std::max(1, static_cast<int>(std::ceil((bmax.z - bmin.z) / tileWorld)));

  rcContext ctx(false);
  TriangleFootprints fp = footprints(ctx, geometry, config.maxSlopeDegrees);
  float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  for (int tz = 0; tz < out.tilesZ; ++tz) {
    for (int tx = 0; tx < out.tilesX; ++tx) {
      TileJob job{cfg, tx, tz};
      // Neighbouring tiles overlap by their borders, so both see the same geometry near the seam.
      // With 0.25 m cells, 48-cell tiles and a border of 5, tile 1 runs from 10.75 m to 25.25 m
      // past the origin, which is exactly 58 cells.
      job.config.bmin[0] = bmin.x + static_cast<float>(tx) * tileWorld - border;
      // Tiles divide only the ground plane; each spans the full height, so all its floors are
      // handled together.
      job.config.bmin[1] = bmin.y;
      job.config.bmin[2] = bmin.z + static_cast<float>(tz) * tileWorld - border;
      job.config.bmax[0] = bmin.x + static_cast<float>(tx + 1) * tileWorld + border;
      job.config.bmax[1] = bmax.y;
      job.config.bmax[2] = bmin.z + static_cast<float>(tz + 1) * tileWorld + border;
      addTileLayers(ctx, geometry, fp, job, out);
    }
  }
  return out;
}

}  // namespace morva
