/*
 * Small helpers for traps; the sound, clip and body helpers do nothing when the component they
 * need is absent.
 */
#include "game/house/trap_parts.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

namespace morva::game {

void playOnOwnSource(Object& holder, const ClipAsset& clip) {
  if (clip.empty()) return;
  if (auto* source = holder.getComponent<AudioSource>()) source->playOneShot(clip);
}

void playOwnClip(Object& holder, const char* clip) {
  if (auto* animation = holder.getComponent<Animation>()) animation->play(clip);
}

// The trap's own body wins over its parent's, and the search goes one level up, no further.
void holdStill(Object& trap) {
  auto* body = trap.getComponent<Rigidbody>();
  if (!body && trap.parent()) body = trap.parent()->getComponent<Rigidbody>();
  if (body) body->setKinematic(true);
}

// The pose is read at the call, so the noise stays where the trap lay then.
Sequence trapNoise(Behaviour& trap, noise::Rule rule, const Ref<Object>& morva,
                   const Ref<Object>& spawnObject) {
  noise::Noise here{morva, spawnObject, trap.transform().position(), trap.transform().rotation(),
                    nullptr};
  return noise::alert(trap.world(), rule, std::move(here));
}

}  // namespace morva::game
