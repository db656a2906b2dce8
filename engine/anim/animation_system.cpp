#include "engine/anim/animation_system.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/animated_component.h"

namespace morva {

void AnimationSystem::attach(World& world) {
  world.addSystem(this);
  world.provide<AnimationSystem>(this);
  for (Object* o : world.allObjects())
    for (const auto& c : o->components())
      if (auto* animated = dynamic_cast<AnimatedComponent*>(c.get()))
        if (animated->isActiveAndEnabled()) add(*animated);
}

void AnimationSystem::detach(World& world) {
  world.removeSystem(this);
  if (world.service<AnimationSystem>() == this) world.provide<AnimationSystem>(nullptr);
  for (auto& m : members_)
    if (AnimatedComponent* c = m.get()) c->system_ = nullptr;
  members_.clear();
}

void AnimationSystem::add(AnimatedComponent& component) {
  if (component.system_ == this) return;
  component.system_ = this;
  members_.emplace_back(&component);
}

void AnimationSystem::remove(AnimatedComponent& component) {
  if (component.system_ != this) return;
  component.system_ = nullptr;
  members_.erase(
      std::remove_if(members_.begin(), members_.end(),
                     [&](const Ref<AnimatedComponent>& m) { return !m || m.get() == &component; }),
      members_.end());
}

void AnimationSystem::animate(World& world) {
  float dt = world.time().deltaTime;
  // Events may enable, disable or add animations; they take part from the next frame.
  pass_ = members_;
  for (auto& m : pass_) {
    AnimatedComponent* c = m.get();
    if (c && c->system_ == this && c->isActiveAndEnabled()) c->animateFrame(dt);
  }
  pass_.clear();
}

}  // namespace morva

namespace morva {

std::vector<std::string> AnimationSystem::describePlaying() const {
  std::vector<std::string> lines;
  for (const auto& m : members_) {
    const AnimatedComponent* c = m.get();
    if (!c) continue;
    for (const auto& s : c->player().states()) {
      if (!s->isPlaying()) continue;
      char numbers[96];
      std::snprintf(numbers, sizeof numbers, " t %.2f/%.2f speed %.2f weight %.2f", s->time(),
                    s->length(), s->speed(), s->weight());
      lines.push_back(c->object().path() + ": " + s->name() + numbers);
    }
  }
  return lines;
}

}  // namespace morva
