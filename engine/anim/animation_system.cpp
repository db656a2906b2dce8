/*
 * Advances the world's live animations by the frame's scaled time. It keeps no member list:
 * animate, memberCount and describePlaying ask the world afresh, so enabling or disabling a
 * component needs no registration here. The last two read world_, which is set between attach and
 * detach, and give zero or no lines outside that span.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/animated_component.h"

namespace morva {

void AnimationSystem::attach(World& world) {
  world.addSystem(this);
  world.provide<AnimationSystem>(this);
  world_ = &world;
}

void AnimationSystem::detach(World& world) {
  world.removeSystem(this);
  // Another system may have taken over the service since attach; its entry must stay.
  if (world.service<AnimationSystem>() == this) world.provide<AnimationSystem>(nullptr);
  world_ = nullptr;
}

size_t AnimationSystem::memberCount() const {
  size_t n = 0;
  if (world_)
    for ([[maybe_unused]] AnimatedComponent* c : world_->live<AnimatedComponent>()) ++n;
  return n;
}

void AnimationSystem::animate(World& world) {
  float dt = world.time().deltaTime;
  // Events may enable, disable or add animations; those added take part from the next frame.
  for (AnimatedComponent* c : world.live<AnimatedComponent>()) c->animateFrame(dt);
}

}  // namespace morva

namespace morva {

std::vector<std::string> AnimationSystem::describePlaying() const {
  std::vector<std::string> lines;
  if (!world_) return lines;
  for (const AnimatedComponent* c : world_->live<AnimatedComponent>()) {
    for (const auto& s : c->player().states()) {
      if (!s->isPlaying()) continue;
      // Only the numbers go through the fixed buffer, where snprintf cuts text that is too long.
      // The path and clip name are joined as strings and keep their full length.
      char numbers[96];
      std::snprintf(numbers, sizeof numbers, " t %.2f/%.2f speed %.2f weight %.2f", s->time(),
                    s->length(), s->speed(), s->weight());
      lines.push_back(c->object().path() + ": " + s->name() + numbers);
    }
  }
  return lines;
}

}  // namespace morva
