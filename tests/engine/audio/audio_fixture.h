/*
 * Drives an Audio system through the frames of a World, so sound code can be tested without a
 * device or sound files. The clips come from JSON text, source() places an AudioSource in the
 * world, and run() steps the frames. Tests look at the backend through device. Audio has to
 * outlive the World, which holds plain pointers to it.
 */
#pragma once
// A world with the audio system on the silent backend and two known clips.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"

namespace morva::testing {

inline ClipLibrary twoTestClips() {
  ClipLibrary clips;
  clips.loadText(R"({"clips": {
      "beep": {"length": 1.0, "layers": [{"wave": "sine", "frequency": 440}]},
      "blip": {"length": 0.25, "layers": [{"wave": "square", "frequency": 880}]}}})",
                 "test_clips.json");
  return clips;
}

inline ClipAsset clip(const char* name) {
  return ClipAsset{{name}};
}

class AudioWorld : public ::testing::Test {
 protected:
  AudioWorld() {
    auto backend = std::make_unique<NullAudioBackend>();
    // Taken before the move below. Audio owns the backend, so this pointer is valid only while
    // audio lives.
    device = backend.get();
    audio = std::make_unique<Audio>(std::move(backend), twoTestClips());
    world = std::make_unique<World>();
    world->addSystem(audio.get());
    world->provide<Audio>(audio.get());
  }
  // The world goes first, while the Audio it points to still exists.
  ~AudioWorld() override { world.reset(); }

  // Runs frames of `dt` real seconds until `seconds` have passed.
  void run(float seconds, float dt = 0.05f) {
    // The small margin keeps rounding in the sum from adding an extra frame.
    for (float t = 0; t < seconds - 1e-4f; t += dt) world->frame(dt);
  }

  AudioSource* source(const char* name, const char* clipName = "beep", Vec3 at = {0, 0, 0}) {
    Object* o = world->create(name);
    o->transform().setPosition(at);
    auto* s = o->addComponent<AudioSource>();
    // Pass null to get a source without a clip.
    if (clipName) s->setClip(clip(clipName));
    return s;
  }

  NullAudioBackend* device = nullptr;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<World> world;
};

}  // namespace morva::testing
