#pragma once
// "Animation": the legacy clip component. It plays named clips on the local position,
// rotation and scale of its object and of the object's children; see clip_player.h for the
// rules of play, cross-fade, stop, speed and wrap, and for clip events.
//
// Scene fields: "clips" (names in the clip library), "clip" (the default clip, which belongs
// to the animation too) and "playAutomatically" (play the default clip whenever the component
// is enabled while nothing plays; true unless the scene says otherwise, so a door or drawer
// whose clip must wait for a button names no default clip or turns this off).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"

namespace morva {

class Animation : public AnimatedComponent {
 public:
  const char* typeName() const override { return "Animation"; }
  void declare(Declaration& d) override;
  void awake() override;
  void onEnable() override;

  // False when the animation has no clip of that name; then nothing changes.
  bool play(std::string_view name);
  bool play() { return play(clip); }  ///< the default clip
  bool crossFade(std::string_view name, float fadeLength = 0.3f);
  void stop() { player().stop(); }
  bool stop(std::string_view name) { return player().stop(name); }
  bool isPlaying(std::string_view name) const { return player().isPlaying(name); }
  bool isPlaying() const { return player().isPlaying(); }
  // Null when the animation has no clip of that name.
  AnimationState* state(std::string_view name);
  // Shorthand for state(name)->setSpeed(speed); false when there is no such clip.
  bool setSpeed(std::string_view name, float speed);

  // A clip made in code (tests, procedural props). Copies made by instantiate get only the
  // clips named in their fields.
  AnimationState& addClip(std::shared_ptr<const AnimationClip> made);
  // Looks up the clip names of the fields in the world's AnimationClipLibrary again; awake does
  // this.
  void resolveClips();
  std::vector<std::string> clipsMissingFrom(const AnimationClipLibrary& library) const override;

  std::vector<std::string> clips;
  std::string clip;
  bool playAutomatically = true;

 private:
  // A name of the fields that is not a state yet is looked up once more, in case the library
  // was filled after this animation woke.
  AnimationState* findOrResolve(std::string_view name);
  bool names(std::string_view name) const;
  bool resolve(const std::string& name, bool report);
};

}  // namespace morva
