/*
 * Stateless helpers over Morva's animation, navmesh agent and stored settings; nothing is cached,
 * so a changed setting or velocity shows at the next call.
 */
#include "game/enemy/morva_body.h"

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

bool isMorvasBody(const Component& other) {
  if (!other.object().compareTag("morva")) return false;
  const auto* collider = dynamic_cast<const Collider*>(&other);
  // A component that is no collider leaves the cast null and passes on its tag alone; only trigger
  // colliders are turned away.
  return !(collider && collider->isTrigger);
}

Animation* animationOn(const Ref<Object>& holder) {
  return holder ? holder->getComponent<Animation>() : nullptr;
}

bool agentMoving(const NavMeshAgent* agent) {
  if (!agent) return false;
  Vec3 v = agent->velocity();
  // Any axis counts: a velocity of (0, 0.01, 0) is already moving.
  return v.x != 0 || v.y != 0 || v.z != 0;
}

void setAgentSpeed(NavMeshAgent* agent, float metresPerSecond) {
  if (agent) agent->speed = metresPerSecond;
}

void setStoppingDistance(NavMeshAgent* agent, float metres) {
  if (agent) agent->stoppingDistance = metres;
}

void walkOrIdle(Animation* body, const NavMeshAgent* agent) {
  // A null agent reads as standing, so she gets the idle clip.
  crossFadeTo(body, agentMoving(agent) ? kWalkClip : kIdleClip);
}

void crossFadeTo(Animation* body, const char* clip, float fadeLength) {
  if (body) body->crossFade(clip, fadeLength);
}

void setClipSpeed(Animation* body, const char* clip, float speed) {
  if (body) body->setSpeed(clip, speed);
}

int storedDifficulty(World& world) {
  return world.settings().getInt(keys::kDifficulty);
}

bool isPractice(World& world) {
  // An absent key reads 0, the normal difficulty, so never practice.
  return storedDifficulty(world) == kPractice;
}

int storedNightmare(World& world) {
  return world.settings().getInt(keys::kNightmare);
}

bool nightmareOn(World& world) {
  return storedNightmare(world) == 1;
}

}  // namespace morva::game
