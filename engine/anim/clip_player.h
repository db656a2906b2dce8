#pragma once
// The playing side of clips: one AnimationState per clip an object can play, and a ClipPlayer
// that advances them, blends their poses onto the transforms of the object's tree and reports
// the clip events that playback passed. The Animation and Animator components wrap one each.
//
// Rules the game relies on:
// - play() stops every other clip at once. A clip that is not playing starts from its start,
//   or from its end when its speed is negative; one already playing keeps its time, so a
//   behaviour may call play() every frame (the head-bob does).
// - The start point is fixed when the clip is first advanced, so a speed written right after
//   play() in the same frame decides the direction. Playing and then setting the speed to −50
//   runs a clip back to its first pose within length/50 seconds.
// - A "once" clip stops at its end and leaves the last sampled pose; a stopped clip is rewound
//   but nothing is written, so the pose stays. "clamp" holds its end pose and keeps counting
//   as playing. Loop and ping-pong time keeps counting past the length.
// - crossFade(name, length) fades the named clip's weight up to 1 and every other playing
//   clip's down to 0 over `length` seconds; a clip that reaches 0 stops.
// - Events fire once for every pass of playback over their time, in either direction, also
//   when one large step passes several of them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/handle.h"

namespace morva {

class Object;

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }

  float speed() const { return speed_; }  ///< 1 = as authored; negative runs backwards
  // A speed that is not a finite number is ignored.
  void setSpeed(float speed);
  // Seconds into the clip. Setting it jumps without firing the events in between; a time that
  // is not a finite number is ignored.
  float time() const { return static_cast<float>(time_); }
  void setTime(float seconds);
  float normalizedTime() const { return static_cast<float>(time_ / length()); }
  void setNormalizedTime(float t) { setTime(t * length()); }
  float weight() const { return weight_; }  ///< share in the blend. [Limit: >= 0]
  void setWeight(float weight);
  WrapMode wrap() const { return wrap_; }
  void setWrap(WrapMode wrap) { wrap_ = wrap; }
  bool isPlaying() const { return playing_; }

 private:
  friend class ClipPlayer;
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)), wrap_(clip_->wrap()) {}

  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  WrapMode wrap_;
  float speed_ = 1;
  double time_ = 0;
  float weight_ = 0;
  bool playing_ = false;
  bool startPending_ = false;  // start point chosen at the first advance
  bool includeStart_ = false;  // events exactly at the start point belong to the first pass
  float fadeTarget_ = 1;
  float fadeRate_ = 0;                // weight per second; 0 = not fading
  std::vector<Ref<Object>> targets_;  // one per curve of the clip
  bool warnedMissing_ = false;
};

// A clip event that playback passed, to be delivered to the animated object.
struct FiredEvent {
  std::string clip;
  std::string operation;
};

class ClipPlayer {
 public:
  explicit ClipPlayer(Object& owner) : owner_(owner) {}
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;

  // Adds a state for `clip` under `name` (the clip's own name when empty); a state of that
  // name is replaced.
  AnimationState& addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // False (and nothing changes) when there is no state of that name.
  bool play(std::string_view name);
  bool crossFade(std::string_view name, float fadeLength);
  void stop();
  bool stop(std::string_view name);
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Moves every playing state on by `dt` scaled seconds times its speed, writes the blended
  // pose and appends the events passed, in the order playback met them.
  void advance(float dt, std::vector<FiredEvent>& events);

 private:
  struct Accumulator {
    Object* target;
    AnimatedProperty property;
    Vec3 vector{0};
    Quat rotation{0, 0, 0, 0};
    float weight = 0;
  };

  void start(AnimationState& s);
  static void halt(AnimationState& s);
  void resolveTargets(AnimationState& s);
  void advanceState(AnimationState& s, float dt, std::vector<FiredEvent>& events);
  void collectEvents(const AnimationState& s, double from, double to,
                     std::vector<FiredEvent>& events) const;
  void accumulate(AnimationState& s, float localTime);
  Accumulator& accumulator(Object* target, AnimatedProperty property);
  void applyPose();

  Object& owner_;
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Accumulator> pose_;  // reused every advance
};

}  // namespace morva
