#pragma once
// Collider components. A collider on an object without a Rigidbody is static: it follows its
// object when the object moves but never moves by itself. Sizes are in the object's local
// units and are scaled by the object's scale when the collider is built.
//
// Fields may be changed at run time through the setters (or by assigning the field and
// calling refresh()); the change takes effect before the next physics step or cast.

#include <vector>

#include "engine/core/object.h"

namespace morva {

class PhysicsWorld;

// What a collider's shape is, in its object's local space, for the physics and debug views.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};                           ///< box: full extents
  float radius = 0.5f;                          ///< sphere, capsule
  float height = 2;                             ///< capsule: end to end, caps included
  int direction = 1;                            ///< capsule axis: 0 x, 1 y, 2 z
  const std::vector<Vec3>* vertices = nullptr;  ///< mesh
  const std::vector<int>* triangles = nullptr;  ///< mesh: three vertex indices per triangle
  bool convex = false;                          ///< mesh
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0, 0, 0};  ///< offset from the object's origin, local units

  virtual ColliderShape shape() const = 0;
  void setTrigger(bool on);
  void setCenter(const Vec3& c);
  // Rebuilds after fields were assigned directly.
  void refresh();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Gone for good (destroyed); the physics skips it while its rebuild is pending.
  bool removed() const { return removed_; }

 protected:
  void declareCommon(Declaration& d);

 private:
  bool removed_ = false;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};

  const char* typeName() const override { return "BoxCollider"; }
  void declare(Declaration& d) override;
  ColliderShape shape() const override;
  void setSize(const Vec3& s);
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  const char* typeName() const override { return "SphereCollider"; }
  void declare(Declaration& d) override;
  ColliderShape shape() const override;
  void setRadius(float r);
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;   ///< end to end, caps included; below 2·radius it is a sphere
  int direction = 1;  ///< 0 x, 1 y, 2 z

  const char* typeName() const override { return "CapsuleCollider"; }
  void declare(Declaration& d) override;
  ColliderShape shape() const override;
};

// A triangle mesh, or its convex hull when `convex` is set. The triangles come from `vertices`
// and `triangles` (flat lists: x y z per vertex, three indices per triangle); with no vertices
// the mesh is a box of `size` around `center`, the simple recipe most props use. A non-convex
// mesh cannot move under its own mass: on a dynamic body its convex hull is used instead.
class MeshCollider : public Collider {
 public:
  bool convex = false;
  std::vector<float> vertices;
  std::vector<int> triangles;
  Vec3 size{1, 1, 1};

  const char* typeName() const override { return "MeshCollider"; }
  void declare(Declaration& d) override;
  ColliderShape shape() const override;
  void setConvex(bool on);

  // The mesh after parsing; empty (with the reason in `meshError`) when the lists are malformed.
  const std::vector<Vec3>& meshVertices() const;
  const std::vector<int>& meshTriangles() const;
  const std::string& meshError() const;

 private:
  void rebuildMesh() const;
  mutable std::vector<Vec3> meshVertices_;
  mutable std::vector<int> meshTriangles_;
  mutable std::string meshError_;
  mutable std::vector<float> builtFrom_;
  mutable std::vector<int> builtTriangles_;
  mutable Vec3 builtSize_{0, 0, 0};
  mutable bool built_ = false;
};

}  // namespace morva
