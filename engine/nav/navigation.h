#pragma once
// The navigation service: a tiled navmesh built from the scene's static geometry, queries on it,
// carving obstacles and the agents' steering. Added to the world as a System, it rebuilds the
// mesh when a scene has loaded and moves agents in the navigation phase of every frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_config.h"
#include "engine/nav/nav_geometry.h"

namespace morva {

struct NavHit {
  Vec3 position{0, 0, 0};  ///< the nearest point on the mesh
  float distance = 0;      ///< from the query point, in metres
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;  ///< from the start to the (reachable) end, both included
  float length() const;
};

class Navigation : public System {
 public:
  Navigation();
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  const NavConfig& config() const { return config_; }
  // Takes effect at the next build. A config with a problem is refused: logged, and false.
  bool setConfig(const NavConfig& config, Log* log = nullptr);

  // Extra geometry for every build from the world (the physics colliders, for instance).
  using GeometryFeed = std::function<void(World&, NavGeometry&)>;
  void addGeometryFeed(GeometryFeed feed) { feeds_.push_back(std::move(feed)); }
  // Gathers every active NavMeshSource and the feeds; false when nothing walkable came of it.
  bool build(World& world);
  bool build(const NavGeometry& geometry);
  bool isBuilt() const;
  int polygonCount() const;
  // Bumped each time the mesh changes (a build or carving); paths planned before are stale.
  unsigned revision() const { return revision_; }

  // The nearest point on the mesh within `maxDistance` of `point` (a sphere), on any floor.
  bool samplePosition(const Vec3& point, float maxDistance, NavHit& out) const;
  // A path over the mesh; Partial ends at the reachable point nearest to `to`.
  NavPath findPath(const Vec3& from, const Vec3& to) const;
  // Applies obstacle changes now rather than in the next navigation phase.
  void updateCarving();
  // The mesh as a triangle list, three points each, for the debug view.
  std::vector<Vec3> debugTriangles() const;
  // Debug switch: every path an agent plans is written to the log (who, where to, how it ends).
  bool logPaths = false;

  // System hooks.
  void navigate(World& world) override;
  void sceneLoaded(World& world) override;
  // Moves every agent by `dt` seconds (navigate does this with the frame's scaled time).
  void stepAgents(float dt);

  // Used by the components.
  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  bool setAgentDestination(NavMeshAgent& agent, const Vec3& target);
  bool warpAgent(NavMeshAgent& agent, const Vec3& position);
  void resetAgentPath(NavMeshAgent& agent);
  void addObstacle(NavMeshObstacle& obstacle);
  void removeObstacle(NavMeshObstacle& obstacle);

 private:
  struct Impl;
  struct AgentSlot;
  struct ObstacleSlot;
  AgentSlot* slotOf(const NavMeshAgent& agent);
  void placeAgent(AgentSlot& slot, const Vec3& position);
  void keepOnMesh(AgentSlot& slot);
  bool planPath(AgentSlot& slot);
  void logPlan(const AgentSlot& slot, bool planned) const;
  void stepAgent(AgentSlot& slot, float dt);
  void followExternalMove(AgentSlot& slot);
  void refreshCorners(AgentSlot& slot);
  Vec3 steer(AgentSlot& slot, float dt) const;
  bool isNeighbour(const AgentSlot& slot, const AgentSlot& other) const;
  Vec3 turnAside(const AgentSlot& slot, const Vec3& velocity) const;
  bool keepOutOfOthers(const AgentSlot& slot, const Vec3& from, Vec3& target) const;
  void moveAlong(AgentSlot& slot, const Vec3& velocity, float dt);
  bool syncObstacle(ObstacleSlot& slot);
  void drainCarving();
  std::unique_ptr<Impl> makeMesh(const NavGeometry& geometry) const;
  void dropDeadSlots();

  NavConfig config_;
  std::unique_ptr<Impl> impl_;
  std::vector<GeometryFeed> feeds_;
  std::vector<std::unique_ptr<AgentSlot>> agents_;
  std::vector<std::unique_ptr<ObstacleSlot>> obstacles_;
  unsigned revision_ = 0;
  Log* log_ = nullptr;
};

}  // namespace morva
