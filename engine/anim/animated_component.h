#pragma once
// What the Animation and Animator components share: a ClipPlayer on their object, their place
// in the AnimationSystem while they are enabled, and the delivery of clip events to the
// behaviours of their object.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/world.h"

namespace morva {

class AnimationSystem;
class AnimationClipLibrary;

class AnimatedComponent : public Component {
 public:
  // One frame of playback: advances by `dt` scaled seconds, writes the pose and delivers the
  // events passed. The AnimationSystem calls it in the animation phase of the frame; tests may
  // call it directly.
  void animateFrame(float dt);

  // Made on first use, since the object is not known while the component is constructed.
  ClipPlayer& player();
  const ClipPlayer& player() const { return const_cast<AnimatedComponent*>(this)->player(); }

  // The clip names of the scene fields that `library` lacks, for the scene validator.
  virtual std::vector<std::string> clipsMissingFrom(const AnimationClipLibrary& library) const = 0;

 protected:
  // Multiplies the frame time (the Animator's speed).
  virtual float playbackRate() const { return 1; }
  // Warns once per name.
  void reportMissingClip(const std::string& name);

 private:
  friend class AnimationSystem;
  void deliver(const FiredEvent& event);

  std::unique_ptr<ClipPlayer> player_;
  std::vector<FiredEvent> fired_;
  std::set<std::string> warned_;
};

}  // namespace morva
