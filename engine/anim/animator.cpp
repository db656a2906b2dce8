/*
 * Builds named states from parallel lists of state and clip names, and remembers the last one
 * entered. resolveStates fills the player from the clip library; play and crossFade find a state,
 * building missing ones if needed, and record it in current_ only once the player has accepted it.
 * onEnable uses that record to return to the same state.
 */
#include "engine/anim/animator.h"

#include <algorithm>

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
  if (player().isPlaying()) return;
  // The order is the state last entered, then the default, then the first state built. With none
  // of these nothing plays.
  std::string entry = !current_.empty() ? current_ : defaultState;
  if (entry.empty() && !player().states().empty()) entry = player().states().front()->name();
  if (!entry.empty()) play(entry);
}

AnimationState& Animator::addState(std::string stateName,
                                   std::shared_ptr<const AnimationClip> clip) {
  AnimationState& s = player().addClip(std::move(clip), std::move(stateName));
  // Under Once the state would stop counting as playing at its end, and onEnable would start it
  // again. Just this state is changed; the clip is const and may be shared.
  if (s.wrap() == WrapMode::Once) s.setWrap(WrapMode::Clamp);
  return s;
}

// With states {"idle", "walk"} and clips {"idle_a"}, index 0 gives "idle_a" and index 1 gives
// "walk". `index` must be within `states`.
const std::string& Animator::clipOf(size_t index) const {
  return index < clips.size() && !clips[index].empty() ? clips[index] : states[index];
}

void Animator::resolveStates() {
  auto* library = world().service<AnimationClipLibrary>();
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string& name = states[i];
    if (name.empty() || player().state(name)) continue;
    const std::string& clipName = clipOf(i);
    auto clip = library ? library->find(clipName) : nullptr;
    if (clip)
      addState(name, std::move(clip));
    else
      reportMissingClip(clipName);
  }
}

std::vector<std::string> Animator::clipsMissingFrom(const AnimationClipLibrary& library) const {
  std::vector<std::string> missing;
  for (size_t i = 0; i < states.size(); ++i)
    if (!states[i].empty() && !library.has(clipOf(i))) missing.push_back(clipOf(i));
  return missing;
}

AnimationState* Animator::findOrResolve(std::string_view stateName) {
  if (AnimationState* s = player().state(stateName)) return s;
  if (std::find(states.begin(), states.end(), stateName) == states.end()) return nullptr;
  // This retries all unbuilt states, not just the one asked for; a clip still missing is not
  // logged a second time.
  resolveStates();
  return player().state(stateName);
}

AnimationState* Animator::state(std::string_view stateName) {
  return findOrResolve(stateName);
}

bool Animator::play(std::string_view stateName) {
  if (!findOrResolve(stateName) || !player().play(stateName)) return false;
  current_ = std::string(stateName);
  return true;
}

bool Animator::crossFade(std::string_view stateName, float seconds) {
  if (!findOrResolve(stateName) || !player().crossFade(stateName, seconds)) return false;
  current_ = std::string(stateName);
  return true;
}

}  // namespace morva
