#pragma once
// Scene components of navigation: the geometry sources the mesh is built from, the agents that
// walk it and the obstacles that carve holes in it. Each finds the Navigation service of its
// world and does nothing when there is none (headless runs without navigation).

#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/nav/nav_geometry.h"

namespace morva {

class Navigation;

// A box of static geometry for the navmesh, in its object's frame. Floors and stair ramps are
// walkable sources; walls, furniture and anything the agent must not stand on are sources with
// `walkable` off, so their tops never become islands of floor.
class NavMeshSource : public Component {
 public:
  const char* typeName() const override { return "NavMeshSource"; }
  void declare(Declaration& d) override;
  void appendTo(NavGeometry& geometry) const;

  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  bool walkable = true;
};

enum class NavPathStatus { Complete, Partial, Invalid };

// Walks its object over the navmesh towards a destination, in the navigation phase of the frame.
// It moves its object's transform itself; when someone else moves the object (also while the
// agent was inactive) the agent warps to the new spot and carries on from there.
class NavMeshAgent : public Component {
 public:
  const char* typeName() const override { return "NavMeshAgent"; }
  void declare(Declaration& d) override;
  void onEnable() override;
  void onDisable() override;

  // Plans a path from where the agent stands; false when the agent is off the mesh or no mesh
  // lies near `target`. An unreachable target gives a partial path to the nearest spot.
  bool setDestination(const Vec3& target);
  // Where the agent is heading: the target as placed on the mesh.
  Vec3 destination() const { return destination_; }
  void resetPath();
  // Puts the agent on the mesh at `position` at once, keeping its destination.
  bool warp(const Vec3& position);

  Vec3 velocity() const { return velocity_; }
  // Along the path from the agent to its destination, in metres; 0 without a path.
  float remainingDistance() const { return remainingDistance_; }
  bool hasPath() const { return hasPath_; }
  NavPathStatus pathStatus() const { return pathStatus_; }
  bool isOnNavMesh() const { return onNavMesh_; }
  // The corners still ahead, for the debug view of the path.
  const std::vector<Vec3>& pathCorners() const { return corners_; }

  float speed = 3.5f;           ///< top speed in m/s [Limit: >= 0]
  float angularSpeed = 120.0f;  ///< turn rate in degrees per second [Limit: >= 0]
  float acceleration = 8.0f;    ///< m/s² of speeding up and braking [Limit: > 0]
  float stoppingDistance = 0;   ///< stops this far short of the destination, in metres
  float radius = 0.5f;          ///< body radius in metres; the mesh keeps its own from walls
  float height = 2.0f;          ///< body height in metres; checked against the mesh's headroom
  float baseOffset = 0;         ///< height of the object's origin above the mesh, in metres
  bool autoBraking = true;      ///< slows down to stop at the destination instead of overrunning
  bool isStopped = false;       ///< brakes to a stand while set; the path is kept
  // Keeps clear of the other agents that have it on while it walks: one ahead turns it aside
  // (to its right, so two meeting head on pass each other) and it never steps into one's body.
  // Standing agents are not pushed. Off, agents walk through each other.
  bool avoidOthers = false;

 private:
  friend class Navigation;
  Navigation* navigation() const;

  Vec3 destination_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
  float remainingDistance_ = 0;
  bool hasPath_ = false;
  bool onNavMesh_ = false;
  NavPathStatus pathStatus_ = NavPathStatus::Invalid;
  std::vector<Vec3> corners_;
};

// A box that cuts its footprint (widened by the agent's radius) out of the navmesh while its
// carving is on and it is active and enabled. Doors carve while they stand open.
class NavMeshObstacle : public Component {
 public:
  const char* typeName() const override { return "NavMeshObstacle"; }
  void declare(Declaration& d) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  bool carvingOn() const { return carving; }
  void setCarving(bool on) { carving = on; }
  // Carves or not from now on: active, enabled and carving.
  bool wantsCarve() const { return carving && isActiveAndEnabled(); }

  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  bool carving = false;
};

void registerNavComponents(ComponentRegistry& registry);

}  // namespace morva
