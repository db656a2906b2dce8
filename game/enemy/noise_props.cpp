/*
 * Three small reactions: a flag that becomes one clock strike, an object that schedules its own
 * end, and a volume that drops the attic floor once and then removes itself.
 */
#include "game/enemy/noise_props.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound_effects.h"
#include "game/items/plank_hole.h"

namespace morva::game {

// --- the clock

void klockaRinger::declare(Declaration& d) {
  d.field("startKlock", startKlock);
  d.field("klockljud", klockljud);
}

void klockaRinger::update() {
  if (!startKlock) return;
  // Cleared before anything plays, so several requests within one frame still give a single
  // strike.
  startKlock = false;
  if (auto* source = object().getComponent<AudioSource>(); source && !klockljud.empty())
    source->playOneShot(klockljud);
  if (auto* animation = object().getComponent<Animation>()) animation->play(kStrikeClip);
}

// --- copies that clear themselves

void destroyTempNav::start() {
  world().destroy(&object(), kLifetime);
}

// --- the collapsing attic floor

void triggerFallFloor::declare(Declaration& d) {
  d.field("bit1", bit1);
  d.field("bit2", bit2);
  d.field("bit3", bit3);
  d.field("bit4", bit4);
  d.field("placePlankTrigger", placePlankTrigger);
  d.field("soundHolder", soundHolder);
}

void triggerFallFloor::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Player")) return;
  // Once no longer kinematic, the boards are moved by the physics simulation and can fall.
  for (Ref<Object>* board : {&bit1, &bit2, &bit3, &bit4})
    useComponent<Rigidbody>(*board, [](Rigidbody& body) { body.setKinematic(false); });
  useComponent<placePlanka>(placePlankTrigger, [](placePlanka& hole) { hole.holeOpen = true; });
  useComponent<soundEffects>(soundHolder, [](soundEffects& sounds) { sounds.playerFallFloor(); });
  // Destroying the volume keeps a second entry from replaying the sound and opening the hole
  // again.
  world().destroy(&object());
}

}  // namespace morva::game
