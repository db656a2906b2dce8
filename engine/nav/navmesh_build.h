#pragma once
// Voxelises the geometry tile by tile into the compact walkable layers the tile cache keeps.
// Only the navigation part includes this; no library type appears here but by name.

#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_config.h"
#include "engine/nav/nav_geometry.h"

struct dtTileCacheCompressor;

namespace morva {

struct NavTileLayers {
  Vec3 origin{0, 0, 0};     ///< low corner of the tile grid in metres
  Vec3 boundsMax{0, 0, 0};  ///< high corner of the geometry in metres
  int tilesX = 0;
  int tilesZ = 0;
  int maxLayersPerTile = 0;
  // One tile-cache layer each (a floor, a ramp, the floor under a ramp...), header included.
  std::vector<std::vector<unsigned char>> layers;
};

// Layers are stored as they are; the tile cache's copies live in memory anyway.
dtTileCacheCompressor& passThroughCompressor();

// Voxel counts that Recast and the tile cache both take, derived from metres.
struct NavVoxelConfig {
  int walkableHeight;
  int walkableClimb;
  int walkableRadius;
  int borderSize;
};
NavVoxelConfig voxelConfig(const NavConfig& config);

NavTileLayers rasterizeTileLayers(const NavGeometry& geometry, const NavConfig& config);

}  // namespace morva
