#pragma once
// Sound holders as the house has them: an object with a looping audio source at a starting
// volume and the behaviour that fades it, in a headless game stepped at 50 frames a second.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {

class Atmosphere : public GameTest {
 protected:
  template <class T>
  T* holder(const std::string& name, const std::string& clip, float volume) {
    Object* o = world().create(name);
    auto* source = o->addComponent<AudioSource>();
    source->setClip(clip);
    source->setLoop(true);
    source->setVolume(volume);
    return o->addComponent<T>();
  }
  static AudioSource& sourceOf(const Component& c) {
    return *c.object().getComponent<AudioSource>();
  }
  static float volumeOf(const Component& c) { return sourceOf(c).volume(); }
  // A body that sets trigger volumes off, tagged as the player's or as someone else's.
  Collider& body(const std::string& name, const std::string& tag) {
    Object* o = world().create(name);
    o->setTag(tag);
    return *o->addComponent<BoxCollider>();
  }
};

}  // namespace morva::testing
