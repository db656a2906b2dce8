#pragma once
// Small things Morva's mind and her reactions both do to her body: pick the walking or the
// standing clip by how her agent moves, set the agent's speed, and read the two settings that
// change her (the difficulty and the nightmare option). Each does nothing when the part it
// needs is missing.

#include "engine/core/world.h"

namespace morva {
class Animation;
class NavMeshAgent;
}  // namespace morva

namespace morva::game {

// The clips of her body ("animationHolder").
inline constexpr const char* kWalkClip = "Walk";
inline constexpr const char* kIdleClip = "idle";
inline constexpr const char* kLookClip = "Look";
inline constexpr const char* kLookBedClip = "lookBed";

// Stored "DiffData" values that change her (the others: normal 0, easy 1, hard 2).
inline constexpr int kExtreme = 3;
inline constexpr int kPractice = 4;

// Her body itself: the volumes around her (her reach, her sight) carry her tag too, but a
// volume they touch has not met her yet.
bool isMorvasBody(const Component& other);

// The legacy animation on an object, or null.
Animation* animationOn(const Ref<Object>& holder);

// True while the agent's velocity is not exactly zero (a standing agent reads exactly zero).
bool agentMoving(const NavMeshAgent* agent);
void setAgentSpeed(NavMeshAgent* agent, float metresPerSecond);
void setStoppingDistance(NavMeshAgent* agent, float metres);

// Cross-fades to "Walk" while the agent moves, else to "idle".
void walkOrIdle(Animation* body, const NavMeshAgent* agent);
void crossFadeTo(Animation* body, const char* clip, float fadeLength = 0.3f);
void setClipSpeed(Animation* body, const char* clip, float speed);

// "DiffData" as stored (0 when absent), and whether it is practice.
int storedDifficulty(World& world);
bool isPractice(World& world);
// "NightMareOnOff" as stored (0 when absent), and whether it reads exactly 1.
int storedNightmare(World& world);
bool nightmareOn(World& world);

}  // namespace morva::game
