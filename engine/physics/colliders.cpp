/*
 * Turns collider components into the shape descriptions the physics builds from, and tells the
 * physics service when one changes. Setters and onEnable end in changed(), which hands
 * PhysicsWorld the owning object rather than the collider; without that service they do no more
 * than set fields. Disabling and destroying use calls of their own, because trigger pairs have to
 * end as well. shape() copies plain fields into a ColliderShape, while a mesh hands out pointers
 * to lists that it parses on demand and caches until its source fields differ.
 */
#include "engine/physics/colliders.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace morva {

namespace {

void changed(Component& c) {
  if (auto* physics = c.world().service<PhysicsWorld>()) physics->objectChanged(c.object());
}

// Twelve triangles of a box of `size` around `center`, wound outwards.
void boxMesh(const Vec3& center, const Vec3& size, std::vector<Vec3>& vertices,
             std::vector<int>& triangles) {
  // A negative size would swap opposite corners and turn the winding inwards, so the sign is
  // dropped first.
  Vec3 h = glm::abs(size) * 0.5f;
  vertices.clear();
  // Bit 0 of the index picks the x side, bit 1 the y side and bit 2 the z side: corner 5 (binary
  // 101) is +x, -y, +z. The triangle list below depends on this numbering.
  for (int i = 0; i < 8; ++i)
    vertices.push_back(center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
               2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
}

}  // namespace

// --- Collider

void Collider::declareCommon(Declaration& d) {
  d.field("center", center);
  d.field("isTrigger", isTrigger);
}

void Collider::setTrigger(bool on) {
  // The field itself is compared, so after assigning isTrigger directly, calling this with the
  // same value notifies nobody; refresh() does.
  if (isTrigger == on) return;
  isTrigger = on;
  refresh();
}

void Collider::setCenter(const Vec3& c) {
  center = c;
  refresh();
}

void Collider::refresh() {
  changed(*this);
}

void Collider::onEnable() {
  changed(*this);
}

void Collider::onDisable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderDisabled(*this);
}

void Collider::onDestroy() {
  // Set before the physics is told, since colliderDestroyed runs exit callbacks and removed() must
  // already be true while they run.
  removed_ = true;
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderDestroyed(*this);
}

// --- shapes

void BoxCollider::declare(Declaration& d) {
  declareCommon(d);
  d.field("size", size);
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

void BoxCollider::setSize(const Vec3& s) {
  size = s;
  refresh();
}

void SphereCollider::declare(Declaration& d) {
  declareCommon(d);
  d.field("radius", radius);
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

void SphereCollider::setRadius(float r) {
  radius = r;
  refresh();
}

void CapsuleCollider::declare(Declaration& d) {
  declareCommon(d);
  d.field("radius", radius);
  d.field("height", height);
  d.field("direction", direction);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

// --- MeshCollider

void MeshCollider::declare(Declaration& d) {
  d.field("isTrigger", isTrigger);
  d.field("center", center);
  d.field("convex", convex);
  d.field("vertices", vertices);
  d.field("triangles", triangles);
  d.field("size", size);
}

void MeshCollider::setConvex(bool on) {
  if (convex == on) return;
  convex = on;
  refresh();
}

// Parses the flat lists into the cached mesh, or does nothing while the sources equal the copies
// kept from the last build. The check compares whole lists, so its cost grows with the mesh.
void MeshCollider::rebuildMesh() const {
  if (built_ && builtFrom_ == vertices && builtTriangles_ == triangles && builtSize_ == size)
    return;
  // The copies are taken before validation, so a malformed mesh keeps its error and is not parsed
  // again until a field changes.
  built_ = true;
  builtFrom_ = vertices;
  builtTriangles_ = triangles;
  builtSize_ = size;
  meshError_.clear();
  meshVertices_.clear();
  meshTriangles_.clear();
  if (vertices.empty()) {
    // The mesh is placed by the collider's centre like every other shape.
    boxMesh(Vec3(0), size, meshVertices_, meshTriangles_);
    return;
  }
  if (vertices.size() % 3 != 0) {
    meshError_ = "field \"vertices\" has " + std::to_string(vertices.size()) +
                 " numbers, not three per vertex";
    return;
  }
  if (triangles.empty() || triangles.size() % 3 != 0) {
    meshError_ = "field \"triangles\" has " + std::to_string(triangles.size()) +
                 " indices, not three per triangle";
    return;
  }
  // Twelve numbers make 4 vertices, so indices 0 to 3 pass and 4 is reported. The output lists are
  // filled after the whole check, which leaves both empty on failure.
  int count = static_cast<int>(vertices.size() / 3);
  for (size_t i = 0; i < triangles.size(); ++i)
    if (triangles[i] < 0 || triangles[i] >= count) {
      meshError_ = "field \"triangles\" entry " + std::to_string(i) + " is " +
                   std::to_string(triangles[i]) + ", outside the " + std::to_string(count) +
                   " vertices";
      return;
    }
  for (size_t i = 0; i + 2 < vertices.size(); i += 3)
    meshVertices_.emplace_back(vertices[i], vertices[i + 1], vertices[i + 2]);
  meshTriangles_ = triangles;
}

const std::vector<Vec3>& MeshCollider::meshVertices() const {
  rebuildMesh();
  return meshVertices_;
}

const std::vector<int>& MeshCollider::meshTriangles() const {
  rebuildMesh();
  return meshTriangles_;
}

const std::string& MeshCollider::meshError() const {
  rebuildMesh();
  return meshError_;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.center = center;
  s.size = size;
  // These point into this component's cache: they go stale when the component dies, and their
  // contents change when a later call rebuilds.
  s.vertices = &meshVertices();
  s.triangles = &meshTriangles();
  s.convex = convex;
  return s;
}

}  // namespace morva
