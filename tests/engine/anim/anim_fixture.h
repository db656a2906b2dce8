#pragma once
// A world with the animation system and a clip library, stepped in fixed frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_library.h"
#include "engine/core/world.h"

namespace morva::test {

// A clip moving the animated object along x from `from` to `to` over `length` seconds.
inline std::shared_ptr<AnimationClip> slideClip(const std::string& name, float length, float from,
                                                float to, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  auto& curve = clip->curve("", AnimatedProperty::LocalPosition);
  curve.addKey(0, Vec3(from, 0, 0));
  curve.addKey(length, Vec3(to, 0, 0));
  return clip;
}

class AnimWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().setSink([](Log::Level, const std::string&) {});
    world.provide<AnimationClipLibrary>(&library);
    system.attach(world);
  }

  // Frames of `dt` seconds until `seconds` have passed.
  void run(float seconds, float dt = 0.02f) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) world.frame(dt);
  }

  Animation& animated(const std::string& name = "Door") {
    Object* o = world.create(name);
    return *o->addComponent<Animation>();
  }

  float x(const Animation& a) const { return a.object().transform().localPosition().x; }

  World world;
  AnimationClipLibrary library;
  AnimationSystem system;
};

}  // namespace morva::test
