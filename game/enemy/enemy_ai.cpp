// Morva's mind: her start, her waypoints, her hunt, and the physics step that runs it all in
// one fixed order each step. Her doors, the hiding places she checks and the barred sauna
// are in enemy_ai_doors.cpp, enemy_ai_hiding.cpp and enemy_ai_sauna.cpp; her knock-outs, her
// blindness and her side of a capture in morva_reactions.cpp.

#include <cmath>
#include <string>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"

#include <algorithm>
#include <cmath>
#include "game/enemy/morva_voice.h"
#include "game/ui/music_fades.h"

namespace morva::game {

namespace {

constexpr const char* kNoiseMarker = "TempNavObjects(Clone)";
constexpr const char* kOldNoiseMarker = "TempNavObjects(Clone)Old";
constexpr const char* kNoiseTag = "noiseobject";

constexpr int kDraws = 32;                 // the waypoint draw: 1..32, two numbers a waypoint
constexpr float kArrivalMetres = 5.0f;     // within this of her goal she has arrived
constexpr float kHalfAStorey = 2.15f;      // metres up or down: her goal is on another storey
constexpr float kWaypointWait = 10.0f;     // seconds she stands at a waypoint
constexpr float kSafetySeconds = 80.0f;    // without a new goal this long she picks one
constexpr float kLostSightSeconds = 6.0f;  // hunting without seeing him this long, she gives up
constexpr float kSearchSeconds = 8.0f;     // searching on the spot
constexpr float kRedEyesAfter = 7.0f;      // the eyes stay red this long after a provocation
constexpr float kHuntStoppingDistance = 2.0f;
constexpr float kCleaningDelay = 15.0f;
constexpr float kBearTrapDelay = 10.0f;
constexpr float kGroundRayLength = 5.0f;
constexpr float kAttackOnStairs = 4.5f;
constexpr float kAttackOnFloor = 4.0f;
constexpr float kNearFace = 4.0f;  // the hunted player this close: she turns to him
constexpr float kNearLost = 6.0f;  // further than this he is no longer near her

constexpr float kRedEye[3] = {0.2264151f, 0, 0};
constexpr float kGreyEye = 0.5882353f;

// Hunting speed and the walk clip's speed while hunting, by stored "DiffData"; a value not in
// the table keeps the scene's values.
struct HuntSpeed {
  int stored;
  float metresPerSecond;
  float clipSpeed;
};
constexpr HuntSpeed kHuntSpeeds[] = {
    {0, 4.3f, 2.0f}, {1, 3.0f, 1.5f}, {2, 5.0f, 2.7f},
    {3, 7.0f, 3.3f}, {4, 4.3f, 2.0f}, {5, 7.0f, 3.3f},
};

void setEyeColour(const Ref<Object>& eye, float r, float g, float b) {
  useComponent<MeshRenderer>(eye, [&](MeshRenderer& renderer) {
    if (Material* m = renderer.material(0)) m->setColor({r, g, b, m->color.a});
  });
}

}  // namespace

Animation* EnemyAIMorva::body() const {
  return animationOn(animationHolder);
}

float EnemyAIMorva::stepTime() const {
  return time().deltaTime;
}

bool EnemyAIMorva::isTargetThePlayer() const {
  return target && target->name() == "Player";
}

// --- start

void EnemyAIMorva::start() {
  hitByPepperStart = freeze = hitByArrow = hitByGun = hitByCar = false;
  hitByPepper = morvaPepperReact = MorvaGonnaSmack = bastuKilled = false;
  morvaStandBesideCar = playerInPrison = false;
  setActive(morvaLock, false);

  target = nav[0];
  drawNumber();
  if (Object* first = waypoint(static_cast<int>(number))) target.reset(first);
  // She sets out at once: a first waypoint already within reach is an arrival, not a goal she
  // never counts as under way to (she would stand there until the safety timer).
  waypointStart = true;

  navComponent = object().getComponent<NavMeshAgent>();
  player.reset(world().find("Player"));
  playerPos.reset(world().find("Main Camera"));
  for (size_t i = 0; i < nav.size(); ++i)
    if (Object* o = world().find("Nav" + std::to_string(i + 1))) nav[i].reset(o);

  setAgentSpeed(navComponent, kPatrolSpeed);
  int stored = storedDifficulty(world());
  for (const HuntSpeed& row : kHuntSpeeds)
    if (row.stored == stored) {
      morvasVarSpeed = row.metresPerSecond;
      morvasAnimSpeed = row.clipSpeed;
    }
}

// --- waypoints

void EnemyAIMorva::drawNumber() {
  number = static_cast<float>(world().random().range(1, kDraws + 1));
}

// Draws 1 and 2 are "Nav1", 31 and 32 "Nav16".
Object* EnemyAIMorva::waypoint(int draw) const {
  return world().find("Nav" + std::to_string((draw + 1) / 2));
}

void EnemyAIMorva::newNav() {
  if (knockedOut()) return;
  droppingBeartrap = false;
  if (!morvaHearObject) {
    NPoints.clear();
    for (Object* marker : world().findAllWithTag(kNoiseTag)) {
      NPoints.emplace_back(marker);
      world().destroy(marker);
    }
    startSequence(cleaning());
  }
  setClipSpeed(body(), kWalkClip, kPatrolClipSpeed);
  if (navComponent && target) navComponent->setDestination(target->transform().position());
  setAgentSpeed(navComponent, kPatrolSpeed);
  safeTimer = 0;
  // The next physics step sends the agent to the new waypoint.
  if (Object* next = waypoint(static_cast<int>(number))) target.reset(next);
}

// Fifteen seconds after she leaves a spot she tidies up what was knocked over.
Sequence EnemyAIMorva::cleaning() {
  co_await seconds(kCleaningDelay);
  Object* controller = gameController.get();
  auto* tidy = controller ? controller->getComponent<furnitureControlls>() : nullptr;
  if (tidy) startSequence(tidy->cleanUp());
}

Sequence EnemyAIMorva::dropBearTrap() {
  co_await seconds(kBearTrapDelay);
  if (morvaIsFollow || morvaInBastu || knockedOut()) co_return;
  setAgentSpeed(navComponent, 0);
  droppingBeartrap = true;
  co_await seconds(1.0f);
  const Ref<Object>& trap = storedNightmare(world()) == 0 ? bearTrap : bearTrapOrganic;
  if (trap && bearTrapSP)
    world().instantiate(*trap, bearTrapSP->transform().position(),
                        bearTrapSP->transform().rotation());
  co_await seconds(1.0f);
  droppingBeartrap = false;
  setAgentSpeed(navComponent, kPatrolSpeed);
  walkOrIdle(body(), navComponent);
}

// --- hunting

void EnemyAIMorva::followPlayer() {
  if (knockedOut()) return;
  droppingBeartrap = false;
  if (!atADoor()) setAgentSpeed(navComponent, morvasVarSpeed);
  setStoppingDistance(navComponent, kHuntStoppingDistance);
  walkOrIdle(body(), navComponent);
  setClipSpeed(body(), kWalkClip, morvasAnimSpeed);
  target = player;
  startTimerSearch = false;
  timerSearch = 0;
}

void EnemyAIMorva::MorvaDecisions() {
  if (knockedOut()) return;
  if (morvaIsFollow) {
    if (distance < kNearFace) facePlayer();
    if (distance > kNearLost) playerNearMorva = false;
  } else if (distance > kNearLost && !(target && target == player) && !MorvaGonnaSmack) {
    playerNearMorva = false;
  }
}

// Turns about the vertical axis only: she never leans toward what she faces.
void EnemyAIMorva::turnToward(const Vec3& point) {
  Transform& t = transform();
  Vec3 to = point - t.position();
  to.y = 0;
  Vec3 forward = t.forward();
  forward.y = 0;
  if (glm::length(to) < 1e-5f || glm::length(forward) < 1e-5f) return;
  Vec3 turned = rotateTowards(glm::normalize(forward), glm::normalize(to), speed * stepTime(), 0);
  t.setRotation(lookRotation(turned));
}

void EnemyAIMorva::facePlayer() {
  if (target) turnToward(target->transform().position());
}

void EnemyAIMorva::facePlayerBed() {
  const std::pair<bool, const Ref<Object>*> places[] = {
      {hidingUnderBed1, &bedtargetTemp1},      {hidingUnderBed2, &bedtargetTemp2},
      {hidingUnderBed3, &bedtargetTemp3},      {hidingInCoffin4, &coffintargetTemp4},
      {hidingInCoffinBY, &coffintargetTempBY}, {hidingInCar, &cartargetTemp},
  };
  for (const auto& [hiding, point] : places) {
    if (!hiding) continue;
    if (!*point) return;
    // She looks straight at the place (upright), then turns the usual way.
    Vec3 at = (*point)->transform().position();
    Vec3 to = at - transform().position();
    to.y = 0;
    if (glm::length(to) > 1e-5f) transform().setRotation(lookRotation(glm::normalize(to)));
    turnToward(at);
    return;
  }
}

// --- her trigger volume: only her own sphere's contacts reach here, since a child's trigger
// tells only its own object. The other contacts of her object are her solid capsule's, and
// those only meet other triggers, so a trigger on the far side is never the player in reach.

void EnemyAIMorva::onTriggerStay(Component& other) {
  if (knockedOut()) return;
  if (auto* collider = dynamic_cast<Collider*>(&other); collider && collider->isTrigger) return;
  if (!other.object().compareTag("Player") || playerHiding) return;
  playerNearMorva = true;
  MorvaGonnaSmack = true;
  target = player;
  log().debug("Plyaer near");
}

void EnemyAIMorva::onTriggerExit(Component& other) {
  if (auto* collider = dynamic_cast<Collider*>(&other); collider && collider->isTrigger) return;
  if (other.object().compareTag("Player")) MorvaGonnaSmack = false;
}

// --- the physics step

// Each part below reads the flags the parts before it (and the rest of the house, since her
// last step) have left; the order is what makes her what she is.
void EnemyAIMorva::fixedUpdate() {
  glowEyes();
  if (!knockedOut()) measure();
  if (!playerGetCaught) {
    if (!knockedOut() && !target) target = nav[0];
    runSafetyTimer();
    dispatchKnockOut();
    clipByMovement();
    walkToTarget();
    waitAtWaypoint();
    huntOnSight();
    loseSight();
    search();
    if (!isPractice(world())) lookForDoors();
    feelTheGround();
  } else if (playerFallDeath) {
    setAgentSpeed(navComponent, 0);
    crossFadeTo(body(), kIdleClip);
  }
  attackIfClose();
  if (!playerGetCaught && !knockedOut()) {
    checkHidingPlaces();
    goToNoise();
    aimAtSeenHidingPlace();
    MorvaDecisions();
  }
  turnToNearPlayer();
  sauna();
  pepperBlindness();
}

void EnemyAIMorva::setHuntMusicFade(bool on) {
  useComponent<fadeUpDownMorvaHunt>(MorvaHuntMusicHolder,
                                    [on](fadeUpDownMorvaHunt& music) { music.startFade = on; });
}

void EnemyAIMorva::setTeddyMusicFade(bool on) {
  useComponent<fadeUpDownTeddyMusic>(teddyMusicHolder,
                                     [on](fadeUpDownTeddyMusic& music) { music.startFade = on; });
}

// Provoked, her eyes glow red, and stay so a while after.
void EnemyAIMorva::glowEyes() {
  if (isPractice(world())) return;
  if (playerHaveTeddy && !freeze) {
    setEyeColour(morvaEyeColor, kRedEye[0], kRedEye[1], kRedEye[2]);
    morvaEyeColorTimer = 0;
    morvaEyeColorTimerOn = true;
    setTeddyMusicFade(true);
  } else if (morvaEyeColorTimerOn) {
    morvaEyeColorTimer += stepTime();
    if (morvaEyeColorTimer > kRedEyesAfter) {
      morvaEyeColorTimerOn = false;
      morvaEyeColorTimer = 0;
      setEyeColour(morvaEyeColor, kGreyEye, kGreyEye, kGreyEye);
      setTeddyMusicFade(false);
    }
  }
}

void EnemyAIMorva::measure() {
  Transform& t = transform();
  Quat upright = t.rotation();
  upright.x = 0;
  t.setRotation(upright);
  if (target) {
    Vec3 toGoal = target->transform().position() - t.position();
    distanceWaypoint = glm::length(toGoal);
    // The storeys are 4.3 m apart, so a goal straight above or below her would pass the
    // arrival test; on another storey she has not got there, whatever the straight line says.
    if (std::abs(toGoal.y) > kHalfAStorey)
      distanceWaypoint = std::max(distanceWaypoint, kArrivalMetres);
  }
  if (playerPos && morvaEye)
    distance = glm::distance(playerPos->transform().position(), morvaEye->transform().position());
}

// Nothing keeps her on one goal for long: without a new one for 80 s she walks on.
void EnemyAIMorva::runSafetyTimer() {
  if (morvaIsFollow || morvaLookUnderBed || knockedOut()) return;
  safeTimer += stepTime();
  if (safeTimer < kSafetySeconds) return;
  safeTimer = 0;
  if (isTargetThePlayer()) return;
  morvaHearObject = false;
  drawNumber();
  newNav();
}

void EnemyAIMorva::clipByMovement() {
  if (knockedOut() || morvaLookUnderBed) return;
  if (!agentMoving(navComponent)) {
    if (stopWalk) return;
    stopWalk = true;
    if (!attackingPlayer && !huntPlayer)
      crossFadeTo(body(), morvaHearObject ? kLookClip : kIdleClip);
    return;
  }
  stopWalk = false;
  if (!morvaIsFollow && !atADoor() && !droppingBeartrap) {
    crossFadeTo(body(), kWalkClip);
    setClipSpeed(body(), kWalkClip, kPatrolClipSpeed);
    setAgentSpeed(navComponent, kPatrolSpeed);
  }
  if (morvaIsFollow && seePlayer) {
    crossFadeTo(body(), kWalkClip);
    setClipSpeed(body(), kWalkClip, morvasAnimSpeed);
    setStoppingDistance(navComponent, kHuntStoppingDistance);
  }
}

void EnemyAIMorva::walkToTarget() {
  if (knockedOut()) return;
  if (target && !morvaLookUnderBed && navComponent)
    navComponent->setDestination(target->transform().position());
  if (seePlayer || morvaIsFollow || startTimerSearch) return;
  if (!prisondoorClosed && distanceWaypoint >= kArrivalMetres) {
    if (!waypointStop) waypointStart = true;
  } else if (waypointStart && !waypointStop) {
    waypointStop = true;
    waypointStart = false;
    timer = 0;
    if (target && target->name() == kNoiseMarker) {
      startTimerSearch = true;
      MorvaSearching = true;
      startSequence(cleaning());
    }
  }
}

void EnemyAIMorva::waitAtWaypoint() {
  if (!waypointStop || knockedOut() || startTimerSearch) return;
  timer += stepTime();
  if (timer < kWaypointWait || morvaLookUnderBed) return;
  waypointStop = false;
  waypointStart = true;
  timer = 0;
  if (!morvaIsFollow) {
    drawNumber();
    newNav();
  }
}

void EnemyAIMorva::huntOnSight() {
  if (morvaLookUnderBed || knockedOut()) return;
  bool practice = isPractice(world());
  if (!practice && playerStartCar) seePlayer = true;
  if (!(seePlayer || (!practice && playerHaveTeddy))) return;
  morvaHearObject = false;
  timerSee = 0;
  safeTimer = 0;
  if (!huntPlayer) {
    huntPlayer = true;
    if (nightmareOn(world())) setHuntMusicFade(true);
  }
  if (!morvaIsFollow) {
    morvaIsFollow = true;
    followPlayer();
  }
}

void EnemyAIMorva::loseSight() {
  if (knockedOut()) return;
  if (morvaIsFollow) {
    if (seePlayer) {
      seePlayerTimer = false;
      timerSee = 0;
      safeTimer = 0;
    } else {
      seePlayerTimer = true;
    }
  }
  if (!seePlayerTimer) return;
  timerSee += stepTime();
  if (timerSee < kLostSightSeconds) return;
  seePlayerTimer = huntPlayer = morvaIsFollow = false;
  if (nightmareOn(world())) setHuntMusicFade(false);
  timerSee = 0;
  safeTimer = 0;
  startTimerSearch = true;
  MorvaSearching = true;
}

void EnemyAIMorva::search() {
  if (!startTimerSearch || morvaLookUnderBed || knockedOut()) return;
  if (MorvaSearching) {
    setAgentSpeed(navComponent, 0);
    if (!agentMoving(navComponent)) crossFadeTo(body(), kLookClip);
  }
  timerSearch += stepTime();
  if (timerSearch < kSearchSeconds) return;
  walkOrIdle(body(), navComponent);
  setClipSpeed(body(), kWalkClip, kPatrolClipSpeed);
  morvaHearObject = false;
  if (morvaIsFollow) return;
  startTimerSearch = MorvaSearching = false;
  timerSearch = 0;
  if (!atADoor()) setAgentSpeed(navComponent, kPatrolSpeed);
  drawNumber();
  newNav();
  if (!isPractice(world())) startSequence(dropBearTrap());
  speak();
}

// At the end of a search she speaks; at the shut cell she laughs at the player inside.
void EnemyAIMorva::speak() {
  useComponent<MorvaSounds>(morvaSounds, [this](MorvaSounds& voice) {
    if (playerInPrison && prisondoorClosed)
      voice.morvaSkrattar();
    else
      voice.startMorvaSound();
  });
}

// What she stands on: the stairs give her a longer reach, gravel changes her steps.
void EnemyAIMorva::feelTheGround() {
  auto* physics = world().service<PhysicsWorld>();
  if (!physics || !checkGround) return;
  RaycastHit hit;
  if (!physics->raycast(checkGround->transform().position(), Vec3(0, -1, 0), kGroundRayLength,
                        hit) ||
      !hit.object)
    return;
  const Object& ground = *hit.object;
  auto setGravel = [this](bool on) {
    useComponent<MorvaFootstep>(animationHolder,
                                [on](MorvaFootstep& steps) { steps.walkGrus = on; });
  };
  if (ground.name() == "StairColliderC") {
    if (!seeStairs) {
      seeStairs = true;
      attackDistance = kAttackOnStairs;
    }
  } else if (ground.name() == "Golv" && seeStairs) {
    seeStairs = false;
    attackDistance = kAttackOnFloor;
    setGravel(false);
  }
  if (ground.compareTag("grus")) setGravel(true);
  if (ground.compareTag("golv")) setGravel(false);
}

// Close enough, seeing him, and him not shut in a coffin, the car or a hole: she strikes.
void EnemyAIMorva::attackIfClose() {
  if (!(distance < attackDistance) || !seePlayer || morvaLookUnderBed || knockedOut()) return;
  if (playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar || playerInHole)
    return;
  if (playerGetCaught) return;
  playerGetCaught = true;
  attackingPlayer = true;
  startSequence(Playercaught());
  if (playerPos) transform().lookAt(playerPos->transform().position());
}

// A noise waits for her: she runs to its marker.
void EnemyAIMorva::goToNoise() {
  if (!morvaHearObject || seePlayer || morvaIsFollow) return;
  Object* marker = world().find(kNoiseMarker);
  if (world().find(kOldNoiseMarker)) {
    target = marker ? Ref<Object>(marker) : nav[0];
  } else if (marker) {
    target.reset(marker);
  } else {
    // Nothing left to go to (an old-only source found only an old marker): she keeps her goal.
    morvaHearObject = false;
    return;
  }
  if (!atADoor()) setAgentSpeed(navComponent, morvasVarSpeed);
  setClipSpeed(body(), kWalkClip, morvasAnimSpeed);
  droppingBeartrap = false;
  if (!resetSafeTimer) {
    resetSafeTimer = true;
    safeTimer = 0;
  }
}

void EnemyAIMorva::turnToNearPlayer() {
  if (!playerNearMorva || playerGetCaught || playerHiding || !playerPos) return;
  turnToward(playerPos->transform().position());
}

}  // namespace morva::game
