#pragma once
// Animation clips: keyframed local position, rotation and scale of an object and of its
// children (found by relative path), plus timed events. A clip is plain data shared by every
// animation that plays it; the playing state (time, speed, weight) lives in AnimationState.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace morva {

// What happens when playback runs past either end of a clip.
enum class WrapMode {
  Once,      ///< stops at the end and leaves the last sampled pose
  Loop,      ///< starts again from the other end
  Clamp,     ///< holds the end pose and keeps counting as playing
  PingPong,  ///< turns round at each end
};

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale };

const char* wrapModeName(WrapMode mode);
std::optional<WrapMode> wrapModeFromName(std::string_view name);
const char* animatedPropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> animatedPropertyFromName(std::string_view name);

// One animated property of one object of the animated tree.
class ClipCurve {
 public:
  ClipCurve(std::string path, AnimatedProperty property)
      : path_(std::move(path)), property_(property) {}

  // Rotation keys are Euler degrees; they are blended as quaternions along the shorter arc.
  // Keys stay sorted by time; a key at the time of an existing one goes after it, which makes
  // a jump at that instant.
  void addKey(float time, const Vec3& value);

  const std::string& path() const { return path_; }  ///< "" is the animated object itself
  AnimatedProperty property() const { return property_; }
  size_t keyCount() const { return times_.size(); }
  float keyTime(size_t i) const { return times_[i]; }
  float lastKeyTime() const { return times_.empty() ? 0 : times_.back(); }

  // Value at `time` seconds; before the first key the first value, after the last the last.
  // Position and scale only.
  Vec3 sampleVector(float time) const;
  // Rotation only.
  Quat sampleRotation(float time) const;

 private:
  // Index of the key at or before `time` and the blend towards the next one.
  size_t segment(float time, float& blend) const;

  std::string path_;
  AnimatedProperty property_;
  std::vector<float> times_;
  std::vector<Vec3> vectors_;
  std::vector<Quat> rotations_;
};

// A named call at a point of the clip's timeline, received by the behaviours of the animated
// object.
struct ClipEvent {
  float time = 0;
  std::string operation;
};

class AnimationClip {
 public:
  // A length of 0 or less (or not a number) becomes the shortest length, so playback never
  // divides by zero; clip files refuse such lengths outright.
  AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once)
      : name_(std::move(name)),
        length_(length > kShortestLength ? length : kShortestLength),
        wrap_(wrap) {}

  static constexpr float kShortestLength = 1e-4f;

  const std::string& name() const { return name_; }
  float length() const { return length_; }  ///< seconds. [Limit: > 0]
  WrapMode wrap() const { return wrap_; }

  // The curve for this path and property, made on first use. The reference lasts until the
  // next call.
  ClipCurve& curve(const std::string& path, AnimatedProperty property);
  const std::vector<ClipCurve>& curves() const { return curves_; }
  // Events stay sorted by time.
  void addEvent(float time, std::string operation);
  const std::vector<ClipEvent>& events() const { return events_; }

 private:
  std::string name_;
  float length_;
  WrapMode wrap_;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

}  // namespace morva
