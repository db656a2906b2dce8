#pragma once
// The triangle soup a navmesh is built from. Scenes feed it through NavMeshSource boxes (and,
// later, the physics colliders); tests and tools may add boxes and triangles directly.

#include <vector>

#include "engine/core/math.h"

namespace morva {

class NavGeometry {
 public:
  // A box of edge lengths `size` centred at `center`, both in the frame of `transform`.
  // Walkable boxes give floor wherever a face is flat enough; the others only take space
  // away (walls, furniture, closed-off volumes).
  void addBox(const Mat4& transform, const Vec3& center, const Vec3& size, bool walkable = true);
  // Winding does not matter: the triangle is turned to face upwards.
  void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkable = true);
  void clear();

  bool empty() const { return triangles_.empty(); }
  size_t triangleCount() const { return triangles_.size() / 3; }
  // x, y, z per vertex; three vertex indices per triangle; one walkable flag per triangle.
  const std::vector<float>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<unsigned char>& walkable() const { return walkable_; }
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }

 private:
  int addVertex(const Vec3& v);
  void addOriented(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward, bool walkable);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<unsigned char> walkable_;
  Vec3 boundsMin_{0, 0, 0};
  Vec3 boundsMax_{0, 0, 0};
};

}  // namespace morva
