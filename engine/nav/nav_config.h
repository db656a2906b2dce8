#pragma once
// The one agent body the navmesh is baked for, and how finely it is sampled.

#include "engine/core/math.h"

namespace morva {

struct NavConfig {
  float agentHeight = 2.6f;  ///< metres of headroom the agent needs [Limit: > 0]
  float agentRadius = 0.5f;  ///< metres the mesh keeps from walls [Limit: >= 0]
  float maxClimb =
      0.45f;  ///< highest ledge stepped up in metres; a storey needs a ramp [Limit: >= 0]
  float maxSlopeDegrees = 42.0f;  ///< steepest walkable ramp [Limit: 0 .. 89]
  float cellSize = 0.25f;         ///< horizontal voxel edge in metres [Limit: > 0]
  float cellHeight = 0.05f;       ///< vertical voxel edge in metres [Limit: > 0]
  int tileSize = 32;  ///< voxels per tile edge; smaller tiles re-carve faster [Limit: 8 .. 250]
  int maxObstacles = 256;  ///< carving obstacles alive at once [Limit: >= 1]
  /// Half size of the box in which a destination, a warp or a moved agent looks for the mesh.
  Vec3 searchExtents{2.0f, 2.6f, 2.0f};

  // Empty when usable, else what is wrong with it.
  const char* problem() const;
};

}  // namespace morva
