#pragma once
// Procedural meshes. Every visible shape in the game is built from a small recipe (a kind and
// a few sizes), so the repository holds no binary models and a scene file can describe any
// piece of the house in a line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace morva {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec4 color{1, 1, 1, 1};
};

// Indices [first, first + count) drawn with one material slot.
struct SubMesh {
  uint32_t first = 0;
  uint32_t count = 0;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  // Triangles wound so that cross(b - a, c - a) points out of the surface.
  std::vector<uint32_t> indices;
  // Material slots: a box's top face and a wall's back face are slot 1, so a table can have
  // its own top and a wall a different paper on each side; everything else is slot 0.
  std::vector<SubMesh> subMeshes;
  Vec3 boundsMin{0, 0, 0};
  Vec3 boundsMax{0, 0, 0};
  size_t triangleCount() const { return indices.size() / 3; }
};

enum class MeshKind { Box, Plane, Cylinder, Sphere, Capsule, Cone, Wall };

// Sizes are metres. Every shape is centred on its origin except the wall, which stands on it
// (y from 0 to its height) so walls line up with the floor they are placed on.
struct MeshRecipe {
  MeshKind kind = MeshKind::Box;
  Vec3 size{1, 1, 1};   ///< box extents; plane x and z; wall width (x), height (y), thickness (z)
  float radius = 0.5f;  ///< cylinder, sphere, capsule, cone
  float height = 1;     ///< cylinder, capsule (total, caps included), cone
  int segments = 24;    ///< around the axis [Limit: 3..128]
  // Wall openings, four numbers each: left edge measured from the wall's left end, bottom
  // edge from the floor, width, height. A door is an opening whose bottom is 0.
  std::vector<float> openings;
  float uvMetres = 2;  ///< metres of surface per texture repeat [Limit: > 0]
  Vec4 vertexColor{1, 1, 1, 1};
  // Darkens vertex colours towards the bottom of the shape by this much (0..1), a cheap
  // stand-in for the dirt and shadow at the foot of walls and furniture.
  float bottomShade = 0;
};

const char* meshKindName(MeshKind kind);
// "box", "plane", "cylinder", "sphere", "capsule", "cone", "wall"; "cube" and "quad" are
// accepted for box and plane.
std::optional<MeshKind> meshKindFromName(const std::string& name);

MeshData buildMesh(const MeshRecipe& recipe);

// Equal for recipes that build the same mesh, so the renderer can share buffers.
std::string meshRecipeKey(const MeshRecipe& recipe);

}  // namespace morva
