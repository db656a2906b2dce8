/*
 * Stores and samples keyframes, and maps the wrap modes and animated properties to the names used
 * for them in text. addKey and addEvent keep their lists sorted as entries arrive, and segment
 * relies on that order for its binary search. The two sample methods share segment and differ in
 * how they blend: straight lines for vectors, slerp for rotations.
 */
#include "engine/anim/clip.h"

#include <algorithm>

namespace morva {

namespace {
struct WrapName {
  WrapMode mode;
  const char* name;
};
// Both directions of the conversion read this table, so a mode without a row here prints as "?"
// and cannot be read back.
constexpr WrapName kWrapNames[] = {{WrapMode::Once, "once"},
                                   {WrapMode::Loop, "loop"},
                                   {WrapMode::Clamp, "clamp"},
                                   {WrapMode::PingPong, "pingpong"}};

struct PropertyName {
  AnimatedProperty property;
  const char* name;
};
constexpr PropertyName kPropertyNames[] = {{AnimatedProperty::LocalPosition, "localPosition"},
                                           {AnimatedProperty::LocalRotation, "localRotation"},
                                           {AnimatedProperty::LocalScale, "localScale"}};
}  // namespace

const char* wrapModeName(WrapMode mode) {
  for (const auto& w : kWrapNames)
    if (w.mode == mode) return w.name;
  return "?";
}

std::optional<WrapMode> wrapModeFromName(std::string_view name) {
  for (const auto& w : kWrapNames)
    if (name == w.name) return w.mode;
  return std::nullopt;
}

const char* animatedPropertyName(AnimatedProperty property) {
  for (const auto& p : kPropertyNames)
    if (p.property == property) return p.name;
  return "?";
}

std::optional<AnimatedProperty> animatedPropertyFromName(std::string_view name) {
  for (const auto& p : kPropertyNames)
    if (name == p.name) return p.property;
  return std::nullopt;
}

void ClipCurve::addKey(float time, const Vec3& value) {
  auto at = std::upper_bound(times_.begin(), times_.end(), time);
  // The position is kept as an index because inserting into times_ invalidates `at`. The same
  // index goes into the other lists, which keeps key i at the same place in each.
  size_t index = static_cast<size_t>(at - times_.begin());
  times_.insert(at, time);
  vectors_.insert(vectors_.begin() + static_cast<std::ptrdiff_t>(index), value);
  if (property_ == AnimatedProperty::LocalRotation)
    rotations_.insert(rotations_.begin() + static_cast<std::ptrdiff_t>(index),
                      quatFromEuler(value));
}

// A blend above 0 promises that a next key exists, which the callers rely on when they read i + 1.
// For keys at 0, 1 and 3, time 2 finds next = 2 and prev = 1, with blend (2 - 1) / 2 = 0.5. For
// keys at 0, 1, 1 and 2, time 1 gives index 2, the later of the pair, with blend 0.
size_t ClipCurve::segment(float time, float& blend) const {
  blend = 0;
  if (times_.size() < 2 || time <= times_.front()) return 0;
  if (time >= times_.back()) return times_.size() - 1;
  size_t next =
      static_cast<size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
  size_t prev = next - 1;
  float span = times_[next] - times_[prev];
  blend = span > 0 ? (time - times_[prev]) / span : 1;
  return prev;
}

Vec3 ClipCurve::sampleVector(float time) const {
  // A scale curve without keys gives 1, since a scale of 0 would collapse the object.
  if (vectors_.empty()) return property_ == AnimatedProperty::LocalScale ? Vec3(1) : Vec3(0);
  float blend;
  size_t i = segment(time, blend);
  if (blend <= 0) return vectors_[i];
  return vectors_[i] + (vectors_[i + 1] - vectors_[i]) * blend;
}

Quat ClipCurve::sampleRotation(float time) const {
  // rotations_ is filled for LocalRotation curves alone, so curves of the other properties end
  // here too.
  if (rotations_.empty()) return Quat(1, 0, 0, 0);
  float blend;
  size_t i = segment(time, blend);
  if (blend <= 0) return rotations_[i];
  return slerp(rotations_[i], rotations_[i + 1], blend);
}

// A new curve may move the others in memory, which is why an earlier reference must not be kept
// across calls.
ClipCurve& AnimationClip::curve(const std::string& path, AnimatedProperty property) {
  for (auto& c : curves_)
    if (c.path() == path && c.property() == property) return c;
  return curves_.emplace_back(path, property);
}

void AnimationClip::addEvent(float time, std::string operation) {
  // Events at the same time keep the order in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, ClipEvent{time, std::move(operation)});
}

}  // namespace morva
