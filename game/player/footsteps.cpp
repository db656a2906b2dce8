/*
 * Footsteps reads the walking and surface flags that FPSControllerNEW writes: walk() runs the
 * head-bob clip, and step() turns each footfall into one random clip for the surface. The falling
 * wind is separate: playerFalling() starts its clip, and update() moves the volume according to
 * the two flags.
 */
#include "game/player/footsteps.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

void Footsteps::declare(Declaration& d) {
  d.field("footstepConcrete", footstepConcrete);
  d.field("footstepConcreteSticky", footstepConcreteSticky);
  d.field("footstepGrus", footstepGrus);
  d.field("footstepWater", footstepWater);
  d.field("isWalking", isWalking);
  d.field("walkGrus", walkGrus);
  d.field("walkWater", walkWater);
  d.field("headBob", headBob);
  d.field("day2", day2);
  d.field("day3", day3);
  d.operation("walk", [this] { walk(); });
  d.operation("stopwalk", [this] { stopwalk(); });
  d.operation("step", [this] { step(); });
}

// day2 wins if both flags are set. FPSControllerNEW picks its clip by the same rule to set the
// bob's speed, so the two must agree or the speed lands on a clip that is not playing.
const char* Footsteps::headBobClip() const {
  if (day2) return "HeadBobAnimation2";
  if (day3) return "HeadBobAnimation3";
  return "HeadBobAnimation";
}

void Footsteps::walk() {
  useComponent<Animation>(headBob, [this](Animation& bob) {
    if (bob.isPlaying("playerHurt")) return;
    if (!isWalking) {
      bob.stop(headBobClip());
      return;
    }
    bob.play(headBobClip());
    // The clip still runs without moving the head: its footfall events are the steps' beat.
    if (settings().getInt(keys::kHeadBobOff) == 1)
      if (auto* state = bob.state(headBobClip())) state->setWeight(0);
  });
}

void Footsteps::stopwalk() {
  if (auto* source = object().getComponent<AudioSource>()) source->stop();
  useComponent<Animation>(headBob, [this](Animation& bob) { bob.stop(headBobClip()); });
}

void Footsteps::step() {
  if (!isWalking) return;
  const std::vector<ClipAsset>* clips = &footstepConcrete;
  // Surface comes before nightmare mode: the sticky steps replace only the concrete ones, never
  // gravel or water.
  if (walkGrus)
    clips = &footstepGrus;
  else if (walkWater)
    clips = &footstepWater;
  else if (settings().getInt(keys::kNightmare) == 1)
    clips = &footstepConcreteSticky;
  // An empty set makes the step silent and keeps the pick below from indexing nothing.
  if (clips->empty()) return;
  auto* source = object().getComponent<AudioSource>();
  if (!source) return;
  int pick = world().random().range(0, static_cast<int>(clips->size()));
  source->playOneShot((*clips)[static_cast<size_t>(pick)], 1.0f);
}

void playerFallingSound::declare(Declaration& d) {
  d.field("fallWindSound", fallWindSound);
  d.field("soundPlaying", soundPlaying);
  d.field("fadingSound", fadingSound);
  d.operation("playerFalling", [this] { playerFalling(); });
  d.operation("playerFallingNot", [this] { playerFallingNot(); });
}

void playerFallingSound::update() {
  auto* source = object().getComponent<AudioSource>();
  if (!source) return;
  float dt = time().deltaTime;
  if (!soundPlaying) source->setVolume(source->volume() - 2.0f * dt);
  // Rising at 2.2 per second, a silent source reaches full volume in about 0.45 s, which ends the
  // fade.
  if (fadingSound) {
    source->setVolume(source->volume() + 2.2f * dt);
    if (source->volume() >= 1) fadingSound = false;
  }
}

void playerFallingSound::playerFalling() {
  // FPSControllerNEW calls this on every physics step of a counted fall, so without this check the
  // clip would restart each time.
  if (soundPlaying) return;
  if (auto* source = object().getComponent<AudioSource>()) {
    source->setClip(fallWindSound);
    source->play();
  }
  soundPlaying = true;
  fadingSound = true;
}

}  // namespace morva::game
