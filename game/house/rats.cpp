/*
 * Lets rats roam the navmesh and bite. A rat's update runs two clocks: timer counts towards the
 * next goal, and Waittimer holds the rat still after a goal has been drawn. Changes between moving
 * and standing are read from the agent's velocity and switch the animation, speed and box collider
 * once each. The bite volume reacts to what enters it and reaches into the rat to cut its pause
 * short.
 */
#include "game/house/rats.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/navigation.h"
#include "engine/physics/colliders.h"
#include "game/house/player_in_beartrap.h"

namespace morva::game {

// --- ratController

void ratController::declare(Declaration& d) {
  d.field("wanderRadius", wanderRadius);
  d.field("wanderTimer", wanderTimer);
  d.field("waitingTimer", waitingTimer);
  d.field("ratAnim", ratAnim);
  d.field("agent", agent);
  d.field("timer", timer);
  d.field("Waittimer", Waittimer);
  d.field("wait", wait);
  d.field("ratS", ratS);
  d.field("ratR", ratR);
  d.field("ratNoise", ratNoise);
  d.field("boxCol", boxCol);
  d.operation("getShoot", [this] { getShoot(); });
}

void ratController::awake() {
  if (!agent) agent.reset(object().getComponent<NavMeshAgent>());
  // Two rats running at once go round each other rather than through.
  use(agent, [](NavMeshAgent& a) { a.avoidOthers = true; });
}

void ratController::start() {
  play("Idle");
  setSpeed(kRunSpeed);
  // The + 1 makes kLastWander itself possible: whole seconds from 10 to 29.
  wanderTimer = float(world().random().range(kFirstWander, kLastWander + 1));
  // With both flags down the first update calls ratRunning or ratStopped, whichever fits. A
  // standing rat thus gets its first goal one update later.
  ratS = false;
  ratR = false;
}

void ratController::onEnable() {
  // For a rat switched on again later, this makes the next update draw a goal without waiting.
  timer = wanderTimer;
}

void ratController::update() {
  float dt = time().deltaTime;
  if (wait)
    pause(dt);
  else
    timer += dt;
  if (timer >= wanderTimer) pickGoal();
  // ratR and ratS remember which change was handled last, so each clip starts once and not every
  // frame.
  if (moving() && !ratR) {
    ratRunning();
    ratR = true;
    ratS = false;
  } else if (!moving() && !ratS) {
    ratStopped();
    ratS = true;
    ratR = false;
  }
}

// It stands still for `waitingTimer` seconds after a goal is drawn, then runs.
void ratController::pause(float dt) {
  Waittimer += dt;
  // Set on every frame of the pause, as the agent already has its new destination and would set
  // off.
  setSpeed(0);
  if (Waittimer < waitingTimer) return;
  wait = false;
  Waittimer = 0;
  setSpeed(kRunSpeed);
}

void ratController::pickGoal() {
  Vec3 here = transform().position();
  Vec3 goal = randomPointNear(here);
  if (auto* nav = world().service<Navigation>()) {
    NavHit hit;
    // Moves the point onto the navmesh when a place lies within wanderRadius; otherwise the raw
    // point is used.
    if (nav->samplePosition(goal, wanderRadius, hit)) goal = hit.position;
  }
  use(agent, [&](NavMeshAgent& a) { a.setDestination(goal); });
  timer = 0;
  wait = true;
  wanderTimer = float(world().random().range(kFirstWander, kLastWander + 1));
}

// Uniform in the ball of `wanderRadius`: drawn in its cube until one falls inside.
Vec3 ratController::randomPointNear(const Vec3& centre) {
  Random& random = world().random();
  for (int tries = 0; tries < 32; ++tries) {
    Vec3 p(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
    // (0.9, 0.9, 0) gives 1.62 and is drawn again; (0.5, 0.5, 0.5) gives 0.75 and, with a radius
    // of 6, lies 3 m off on each axis. About half the draws pass, so 32 misses in a row are next
    // to impossible; the rat's own place is then the goal.
    if (glm::dot(p, p) <= 1) return centre + p * wanderRadius;
  }
  return centre;
}

void ratController::ratRunning() {
  setSpeed(kRunSpeed);
  play("Run");
  use(boxCol, [](BoxCollider& box) { box.setEnabled(false); });
}

void ratController::ratStopped() {
  // The speed comes back in pause, after the goal that the next line brings on.
  setSpeed(0);
  play("Idle");
  // 50 is above the longest wander time of 29, so the next update draws a goal. Keep it above
  // kLastWander.
  timer = kStoppedTimer;
  use(boxCol, [](BoxCollider& box) { box.setEnabled(true); });
}

void ratController::getShoot() {
  if (ratNoise.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(ratNoise);
}

void ratController::setSpeed(float speed) {
  use(agent, [speed](NavMeshAgent& a) { a.speed = speed; });
}

void ratController::play(const char* state) {
  use(ratAnim, [state](Animator& a) { a.play(state); });
}

bool ratController::moving() const {
  const NavMeshAgent* a = agent.get();
  // A rat without an agent counts as standing.
  return a && a->velocity() != Vec3(0);
}

// --- ratBite

void ratBite::declare(Declaration& d) {
  d.field("playerAnim", playerAnim);
  d.field("noiseobject", noiseobject);
  d.field("noiseDropPoint", noiseDropPoint);
  d.field("gameController", gameController);
  d.field("ratController", ratController);
  d.field("ratNoise", ratNoise);
  d.field("ratNoise2", ratNoise2);
}

void ratBite::onTriggerEnter(Component& other) {
  const Object& who = other.object();
  if (who.compareTag("Player")) {
    bitePlayer();
  } else if (who.compareTag("arrow") || who.compareTag("morva")) {
    endThePause();
    squeak(ratNoise2);
  }
}

void ratBite::bitePlayer() {
  useComponent<Animation>(playerAnim, [](Animation& a) { a.play("playerHurt"); });
  useComponent<playerInBeartrap>(gameController, [](playerInBeartrap& b) { b.playerStuck(); });
  // The noise is made only when both the object to copy and the place to put it are set.
  use(noiseobject, [this](Object& noise) {
    use(noiseDropPoint, [&](Object& spot) {
      world().instantiate(noise, spot.transform().position(), spot.transform().rotation());
    });
  });
  endThePause();
  squeak(ratNoise);
}

void ratBite::endThePause() {
  // The member ratController hides the class of that name here, hence the game:: prefix. During a
  // pause, 100 is far past a waitingTimer of 1, so the rat's next update ends it.
  useComponent<game::ratController>(ratController,
                                    [](game::ratController& rat) { rat.Waittimer = kPauseOver; });
}

// On the rat's own source, where its other sounds come from.
void ratBite::squeak(const ClipAsset& clip) {
  if (clip.empty()) return;
  // With no rat named, the volume's own object stands in; its source is also the fallback when the
  // rat has none.
  Object* rat = ratController ? ratController.get() : &object();
  auto* source = rat->getComponent<AudioSource>();
  if (!source) source = object().getComponent<AudioSource>();
  if (source) source->playOneShot(clip);
}

}  // namespace morva::game
