#include "engine/anim/animator.h"

#include "engine/anim/clip_library.h"

namespace morva {

void Animator::declare(Declaration& d) {
  d.field("states", states);
  d.field("clips", clips);
  d.field("defaultState", defaultState);
  d.field("speed", speed);
}

void Animator::awake() {
  resolveStates();
}

void Animator::onEnable() {
  AnimatedComponent::onEnable();
  if (player().isPlaying()) return;
  std::string entry = !current_.empty() ? current_ : defaultState;
  if (entry.empty() && !player().states().empty()) entry = player().states().front()->name();
  if (!entry.empty()) play(entry);
}

AnimationState& Animator::addState(std::string stateName,
                                   std::shared_ptr<const AnimationClip> clip) {
  AnimationState& s = player().addClip(std::move(clip), std::move(stateName));
  if (s.wrap() == WrapMode::Once) s.setWrap(WrapMode::Clamp);
  return s;
}

void Animator::resolveStates() {
  auto* library = world().service<AnimationClipLibrary>();
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string& name = states[i];
    if (name.empty() || player().state(name)) continue;
    const std::string& clipName = i < clips.size() && !clips[i].empty() ? clips[i] : name;
    auto clip = library ? library->find(clipName) : nullptr;
    if (clip)
      addState(name, std::move(clip));
    else
      reportMissingClip(clipName);
  }
}

bool Animator::play(std::string_view stateName) {
  if (!player().play(stateName)) return false;
  current_ = std::string(stateName);
  return true;
}

bool Animator::crossFade(std::string_view stateName, float seconds) {
  if (!player().crossFade(stateName, seconds)) return false;
  current_ = std::string(stateName);
  return true;
}

}  // namespace morva
