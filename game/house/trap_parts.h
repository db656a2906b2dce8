#pragma once
// What every trap of the house does when it goes off, written once: its own clip and sound,
// the rigid body that stops where the trap snapped, and the noise that calls Morva to it.

#include "engine/core/world.h"
#include "game/enemy/noise_alert.h"

namespace morva::game {

// Plays `clip` once on the object's own audio source; nothing without a clip or a source.
void playOnOwnSource(Object& holder, const ClipAsset& clip);
// Plays the named clip of the object's own Animation, if it has one.
void playOwnClip(Object& holder, const char* clip);
// The trap's rigid body (its own, or its parent's when the trap is a part of the body) stops
// falling and lies where it is.
void holdStill(Object& trap);
// Calls Morva to the trap: the alert with `rule`, a marker copied from `spawnObject` where
// the trap lies, and no sound of the alert's own (each trap plays its sounds itself).
Sequence trapNoise(Behaviour& trap, noise::Rule rule, const Ref<Object>& morva,
                   const Ref<Object>& spawnObject);

}  // namespace morva::game
