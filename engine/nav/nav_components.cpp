/*
 * Links the navigation components to their world's Navigation service. Agents and obstacles
 * register when enabled and leave when disabled, and the agent's path requests are forwarded to
 * the service. Sources don't contact it: they append their box to whatever geometry the caller is
 * gathering. The service is looked up anew on each call, and a null result is handled every time.
 */
#include "engine/nav/nav_components.h"

#include "engine/core/world.h"
#include "engine/nav/navigation.h"

namespace morva {

// --- NavMeshSource

void NavMeshSource::declare(Declaration& d) {
  d.field("center", center);
  d.field("size", size);
  d.field("walkable", walkable);
}

// Doesn't test enabled(), so the caller must filter, as navBudgetProblem does. The box stays in
// local units; the matrix carries the object's placement.
void NavMeshSource::appendTo(NavGeometry& geometry) const {
  geometry.addBox(transform().localToWorld(), center, size, walkable);
}

// --- NavMeshAgent

void NavMeshAgent::declare(Declaration& d) {
  d.field("speed", speed);
  d.field("angularSpeed", angularSpeed);
  d.field("acceleration", acceleration);
  d.field("stoppingDistance", stoppingDistance);
  d.field("radius", radius);
  d.field("height", height);
  d.field("baseOffset", baseOffset);
  d.field("autoBraking", autoBraking);
  d.field("isStopped", isStopped);
  d.field("avoidOthers", avoidOthers);
}

Navigation* NavMeshAgent::navigation() const {
  return world().service<Navigation>();
}

void NavMeshAgent::onEnable() {
  if (Navigation* nav = navigation()) nav->addAgent(*this);
}

void NavMeshAgent::onDisable() {
  if (Navigation* nav = navigation()) nav->removeAgent(*this);
  // Destination and path status are left as they were; only motion and path data are cleared.
  velocity_ = Vec3(0);
  hasPath_ = false;
  remainingDistance_ = 0;
  corners_.clear();
}

bool NavMeshAgent::setDestination(const Vec3& target) {
  Navigation* nav = navigation();
  if (!nav || !isActiveAndEnabled()) {
    // Keeps the raw target, not placed on the mesh, so destination() reports it even though the
    // call returns false.
    destination_ = target;
    return false;
  }
  return nav->setAgentDestination(*this, target);
}

void NavMeshAgent::resetPath() {
  if (Navigation* nav = navigation()) {
    nav->resetAgentPath(*this);
    return;
  }
  // Without a service the path is dropped here; velocity and destination stay untouched.
  hasPath_ = false;
  remainingDistance_ = 0;
  corners_.clear();
}

bool NavMeshAgent::warp(const Vec3& position) {
  Navigation* nav = navigation();
  if (!nav || !isActiveAndEnabled()) return false;
  return nav->warpAgent(*this, position);
}

// --- NavMeshObstacle

void NavMeshObstacle::declare(Declaration& d) {
  d.field("center", center);
  d.field("size", size);
  d.field("carving", carving);
}

void NavMeshObstacle::onEnable() {
  if (auto* nav = world().service<Navigation>()) nav->addObstacle(*this);
}

void NavMeshObstacle::onDisable() {
  if (auto* nav = world().service<Navigation>()) nav->removeObstacle(*this);
}

// An obstacle that was already disabled reaches removeObstacle a second time through here.
void NavMeshObstacle::onDestroy() {
  onDisable();
}

void registerNavComponents(ComponentRegistry& registry) {
  registry.add<NavMeshSource>();
  registry.add<NavMeshAgent>();
  registry.add<NavMeshObstacle>();
}

}  // namespace morva
