#include "engine/nav/nav_geometry.h"

#include <algorithm>

namespace morva {
namespace {

// Recast takes a triangle's normal as (b - a) x (c - a) and calls it floor when that points up,
// so every face is wound to make this cross product point out of the solid.
Vec3 recastNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
  return glm::cross(b - a, c - a);
}

struct BoxFace {
  int corners[4];  // indices into the box's eight corners, in order round the face
  Vec3 outward;    // in the box's own frame
};

// Corner i has x = bit 0, y = bit 1, z = bit 2 (0 = low side, 1 = high side).
constexpr BoxFace kBoxFaces[6] = {
    {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}},  {{0, 1, 5, 4}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}},
};

}  // namespace

int NavGeometry::addVertex(const Vec3& v) {
  if (vertices_.empty()) {
    boundsMin_ = boundsMax_ = v;
  } else {
    boundsMin_ = glm::min(boundsMin_, v);
    boundsMax_ = glm::max(boundsMax_, v);
  }
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavGeometry::addOriented(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward,
                              bool walkable) {
  bool flip = glm::dot(recastNormal(a, b, c), outward) < 0;
  int ia = addVertex(a);
  int ib = addVertex(flip ? c : b);
  int ic = addVertex(flip ? b : c);
  triangles_.insert(triangles_.end(), {ia, ib, ic});
  walkable_.push_back(walkable ? 1 : 0);
}

void NavGeometry::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkable) {
  addOriented(a, b, c, kUp, walkable);
}

void NavGeometry::addBox(const Mat4& transform, const Vec3& center, const Vec3& size,
                         bool walkable) {
  Vec3 half = glm::abs(size) * 0.5f;
  Vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    Vec3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    corners[i] = Vec3(transform * Vec4(center + local, 1));
  }
  // Normals go through the inverse transpose so a scaled or mirrored box keeps them outward.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const BoxFace& face : kBoxFaces) {
    Vec3 outward = normalMatrix * face.outward;
    const Vec3& p0 = corners[face.corners[0]];
    const Vec3& p1 = corners[face.corners[1]];
    const Vec3& p2 = corners[face.corners[2]];
    const Vec3& p3 = corners[face.corners[3]];
    addOriented(p0, p1, p2, outward, walkable);
    addOriented(p0, p2, p3, outward, walkable);
  }
}

void NavGeometry::clear() {
  vertices_.clear();
  triangles_.clear();
  walkable_.clear();
  boundsMin_ = boundsMax_ = Vec3(0);
}

}  // namespace morva
