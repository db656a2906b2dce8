#pragma once
// "Animator": a small state player for the creatures and a few props. Each state plays one
// clip; play(state) switches at once, crossFade(state, seconds) blends over. A state whose
// clip runs once holds its last pose and stays the current state until told otherwise.
//
// Scene fields: "states" (state names), "clips" (the clip of each state, by index; a missing
// or empty entry means the clip named like the state), "defaultState" (entered when the
// component is enabled with no state playing; the first state when empty) and "speed"
// (multiplies the playback of every state).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"

namespace morva {

class Animator : public AnimatedComponent {
 public:
  const char* typeName() const override { return "Animator"; }
  void declare(Declaration& d) override;
  void awake() override;
  void onEnable() override;

  // False when there is no such state; then nothing changes.
  bool play(std::string_view stateName);
  bool crossFade(std::string_view stateName, float seconds);
  // The state last entered; empty before any.
  const std::string& currentState() const { return current_; }
  bool isPlaying(std::string_view stateName) const { return player().isPlaying(stateName); }
  // Per-state speed and time; null when there is no such state.
  AnimationState* state(std::string_view stateName);

  // A state made in code (tests, procedural props).
  AnimationState& addState(std::string stateName, std::shared_ptr<const AnimationClip> clip);
  // Builds the states of the fields from the world's AnimationClipLibrary; awake does this.
  void resolveStates();
  std::vector<std::string> clipsMissingFrom(const AnimationClipLibrary& library) const override;

  std::vector<std::string> states;
  std::vector<std::string> clips;
  std::string defaultState;
  float speed = 1;  ///< [Limit: any; negative plays backwards]

 protected:
  float playbackRate() const override { return speed; }

 private:
  // A state of the fields that was not built yet is tried once more, in case the library was
  // filled after this animator woke (or it has not woken yet).
  AnimationState* findOrResolve(std::string_view stateName);
  const std::string& clipOf(size_t index) const;

  std::string current_;
};

}  // namespace morva
