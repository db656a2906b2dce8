/*
 * Turns elapsed time into a blended pose and a list of passed clip events. play(), crossFade() and
 * the stop calls change only clocks, weights and fades; transforms are written by advance() alone.
 * It empties the shared pose list, lets each playing state move its clock, collect events, step
 * its fade and add weighted samples, then writes the totals at the end. State time runs on
 * unwrapped, and is folded into the clip's length only for sampling, so events can be counted over
 * several passes.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace morva {

namespace {

// A huge step through a short looping clip would otherwise call each event thousands of
// times in one frame; past this many passes the earliest ones are dropped.
constexpr double kMaxPassesPerStep = 16;

double wrapInto(double t, double period) {
  // fmod keeps the sign of its first argument: −0.25 with a period of 1 gives −0.25, which is
  // moved up to 0.75 so that backward playback samples the right place.
  double r = std::fmod(t, period);
  return r < 0 ? r + period : r;
}

double localTime(WrapMode wrap, double time, double length) {
  switch (wrap) {
    case WrapMode::Loop:
      return wrapInto(time, length);
    case WrapMode::PingPong: {
      // A round trip lasts two lengths. With length 2, time 3 is past the turn and maps to 4 − 3 =
      // 1 on the way back.
      double r = wrapInto(time, 2 * length);
      return r <= length ? r : 2 * length - r;
    }
    case WrapMode::Once:
    case WrapMode::Clamp:
      break;
  }
  return std::clamp(time, 0.0, length);
}

// Whether playback from `from` to `to` passes `x`; the start point counts only on the first
// pass, so back-to-back steps never share a point.
bool passes(double x, double from, double to, bool includeStart) {
  if (x == from) return includeStart;
  return to > from ? (x > from && x <= to) : (x < from && x >= to);
}

// `at` is unwrapped playback time, so occurrences from different passes can be sorted against each
// other; `event` indexes the clip's event list.
struct Occurrence {
  double at;
  size_t event;
};

// Times c + k·period passed by the step.
void periodicOccurrences(double c, double period, double from, double to, bool includeStart,
                         size_t event, std::vector<Occurrence>& out) {
  double lo = std::min(from, to), hi = std::max(from, to);
  // The rounding may take in a pass too many at either end, and passes() then decides exactly. For
  // c = 0.5, period 1 and a step from 0.2 to 2.6, k runs from −1 to 3, but only 0.5, 1.5 and 2.5
  // are kept.
  double kLo = std::floor((lo - c) / period);
  double kHi = std::ceil((hi - c) / period);
  // Past about 2^53 passes the pass numbers themselves are no longer exact.
  if (!std::isfinite(kLo) || !std::isfinite(kHi) || std::abs(kLo) > 9e15 || std::abs(kHi) > 9e15)
    return;
  if (kHi - kLo + 1 > kMaxPassesPerStep) {
    // The passes nearest `to` survive, which are the high numbers going forward and the low ones
    // going backward. Forward over −1 to 100, only 85 to 100 remain.
    if (to > from)
      kLo = kHi - kMaxPassesPerStep + 1;
    else
      kHi = kLo + kMaxPassesPerStep - 1;
  }
  for (double k = kLo; k <= kHi; ++k) {
    double x = c + k * period;
    if (passes(x, from, to, includeStart)) out.push_back({x, event});
  }
}

}  // namespace

void AnimationState::setSpeed(float speed) {
  if (std::isfinite(speed)) speed_ = speed;
}

void AnimationState::setTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  time_ = seconds;
  // Without this, the first advance after play() would overwrite the chosen time with the clip's
  // start or end.
  startPending_ = false;
}

void AnimationState::setWeight(float weight) {
  // The argument order matters: when `weight` is not a number the comparison fails and the result
  // is 0.
  weight_ = std::max(0.0f, weight);
  // A weight set by hand ends a running fade, which would otherwise pull it on towards the fade
  // target.
  fadeRate_ = 0;
}

AnimationState& ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (name.empty()) name = clip->name();
  auto fresh = std::unique_ptr<AnimationState>(new AnimationState(name, std::move(clip)));
  resolveTargets(*fresh);
  for (auto& s : states_)
    if (s->name() == name) {
      // Replacing destroys the old state, so pointers and references to it become invalid, and the
      // new one is stopped with weight 0. Other states keep their addresses because each is
      // allocated on its own.
      s = std::move(fresh);
      return *s;
    }
  return *states_.emplace_back(std::move(fresh));
}

AnimationState* ClipPlayer::state(std::string_view name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

const AnimationState* ClipPlayer::state(std::string_view name) const {
  return const_cast<ClipPlayer*>(this)->state(name);
}

void ClipPlayer::start(AnimationState& s) {
  // Looks again on every start, so that children added since addClip() are found.
  resolveTargets(s);
  s.playing_ = true;
  s.startPending_ = true;
  s.includeStart_ = true;
  // Provisional: the first advance picks 0 or the clip's length from the speed it finds then.
  s.time_ = 0;
}

void ClipPlayer::halt(AnimationState& s) {
  s.playing_ = false;
  s.startPending_ = false;
  s.time_ = 0;
  s.weight_ = 0;
  s.fadeRate_ = 0;
}

bool ClipPlayer::play(std::string_view name) {
  AnimationState* target = state(name);
  if (!target) return false;
  for (auto& s : states_)
    if (s.get() != target && s->playing_) halt(*s);
  // start() would rewind the clock, so it is skipped for a playing target. The two lines below
  // still bring it to full weight and cancel any fade-out.
  if (!target->playing_) start(*target);
  target->weight_ = 1;
  target->fadeRate_ = 0;
  return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) return play(name);
  AnimationState* target = state(name);
  if (!target) return false;
  // The rate is for a full change from 0 to 1. A fade length of 0.5 gives 2 per second, so a clip
  // already at weight 0.5 arrives in 0.25 seconds.
  float rate = 1 / fadeLength;
  for (auto& s : states_) {
    if (s.get() == target || !s->playing_) continue;
    s->fadeTarget_ = 0;
    s->fadeRate_ = rate;
  }
  if (!target->playing_) {
    start(*target);
    // Only a newly started clip begins at 0; one that was fading out turns round from the weight
    // it has.
    target->weight_ = 0;
  }
  target->fadeTarget_ = 1;
  target->fadeRate_ = rate;
  return true;
}

void ClipPlayer::stop() {
  for (auto& s : states_) halt(*s);
}

bool ClipPlayer::stop(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return false;
  halt(*s);
  return true;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->playing_;
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

void ClipPlayer::resolveTargets(AnimationState& s) {
  const auto& curves = s.clip().curves();
  s.targets_.resize(curves.size());
  bool missing = false;
  for (size_t i = 0; i < curves.size(); ++i) {
    // Only empty slots are looked up, so targets already found are kept.
    if (!s.targets_[i]) s.targets_[i].reset(owner_.findChild(curves[i].path()));
    if (!s.targets_[i]) missing = true;
  }
  if (missing && !s.warnedMissing_) {
    // Limits the warnings to one round per state, since start() comes through here on each new
    // play.
    s.warnedMissing_ = true;
    for (size_t i = 0; i < curves.size(); ++i)
      if (!s.targets_[i])
        owner_.world().log().warning("animation on \"" + owner_.path() + "\": clip \"" +
                                     s.clip().name() + "\" animates child \"" + curves[i].path() +
                                     "\", which is not there");
  }
}

void ClipPlayer::advance(float dt, std::vector<FiredEvent>& events) {
  pose_.clear();
  for (auto& s : states_)
    if (s->playing_) advanceState(*s, dt, events);
  // Has to follow all the states, because the share of each clip depends on the total weight.
  applyPose();
}

void ClipPlayer::advanceState(AnimationState& s, float dt, std::vector<FiredEvent>& events) {
  const double length = s.length();
  if (s.startPending_) {
    s.time_ = s.speed_ < 0 ? length : 0;
    s.startPending_ = false;
  }
  double from = s.time_;
  s.time_ += static_cast<double>(dt) * s.speed_;
  bool once = s.wrap_ == WrapMode::Once;
  // Only Once can end, and only in the direction its speed points.
  bool ended = once && ((s.speed_ > 0 && s.time_ >= length) || (s.speed_ < 0 && s.time_ <= 0));
  if (ended) s.time_ = std::clamp(s.time_, 0.0, length);
  // While the clock stands still, includeStart_ stays set, so an event at the start point waits
  // for the first step that moves.
  if (s.time_ != from) {
    collectEvents(s, from, s.time_, events);
    s.includeStart_ = false;
  }

  if (s.fadeRate_ > 0) {
    float step = s.fadeRate_ * std::abs(dt);  // a reversed animator still fades forward
    // The slack keeps float sums of frame times from leaving a fade one frame short.
    if (std::abs(s.fadeTarget_ - s.weight_) <= step + 1e-5f) {
      s.weight_ = s.fadeTarget_;
      s.fadeRate_ = 0;
    } else {
      s.weight_ += s.weight_ < s.fadeTarget_ ? step : -step;
    }
    if (s.fadeRate_ == 0 && s.fadeTarget_ <= 0) {
      // Returns before sampling, so a faded-out clip adds nothing to the pose, though events
      // passed in this step are already collected.
      halt(s);
      return;
    }
  }

  accumulate(s, static_cast<float>(localTime(s.wrap_, s.time_, length)));
  // Must come after accumulate(), as halt() zeroes the weight and the final pose would then be
  // skipped.
  if (ended) halt(s);
}

void ClipPlayer::collectEvents(const AnimationState& s, double from, double to,
                               std::vector<FiredEvent>& events) const {
  const auto& list = s.clip().events();
  if (list.empty()) return;
  const double length = s.length();
  std::vector<Occurrence> found;
  for (size_t i = 0; i < list.size(); ++i) {
    double e = list[i].time;
    switch (s.wrap_) {
      case WrapMode::Once:
      case WrapMode::Clamp: {
        double a = std::clamp(from, 0.0, length), b = std::clamp(to, 0.0, length);
        // Time beyond the ends fires nothing. On a Clamp clip of length 1, a step from 1.5 to 1.6
        // clamps to a = b = 1, and without the first test a pending start could fire an event at
        // 1.
        if (a != b && passes(e, a, b, s.includeStart_)) found.push_back({e, i});
        break;
      }
      case WrapMode::Loop:
        periodicOccurrences(e, length, from, to, s.includeStart_, i, found);
        break;
      case WrapMode::PingPong:
        // With length 2, an event at 0.5 is met at 0.5, 4.5 and so on here, and at 3.5, 7.5 and so
        // on by the second call.
        periodicOccurrences(e, 2 * length, from, to, s.includeStart_, i, found);
        // The backward half of each round trip; the ends belong to both halves at once.
        if (e > 0 && e < length)
          periodicOccurrences(2 * length - e, 2 * length, from, to, s.includeStart_, i, found);
        break;
    }
  }
  bool forward = to > from;
  // Occurrences were gathered event by event, so they are put in playback order here. Being
  // stable, the sort leaves events at the same time in the clip's own order.
  std::stable_sort(found.begin(), found.end(), [forward](const Occurrence& a, const Occurrence& b) {
    return forward ? a.at < b.at : a.at > b.at;
  });
  for (const auto& o : found) events.push_back({s.clip().name(), list[o.event].operation});
}

ClipPlayer::Accumulator& ClipPlayer::accumulator(Object* target, AnimatedProperty property) {
  for (auto& a : pose_)
    if (a.target == target && a.property == property) return a;
  // The returned reference holds only until the next entry is added, since growth may move the
  // list.
  return pose_.emplace_back(Accumulator{target, property});
}

void ClipPlayer::accumulate(AnimationState& s, float localTime) {
  if (s.weight_ <= 0) return;
  const auto& curves = s.clip().curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    Object* target = s.targets_[i].get();
    if (!target) continue;
    const ClipCurve& curve = curves[i];
    Accumulator& a = accumulator(target, curve.property());
    if (curve.property() == AnimatedProperty::LocalRotation) {
      Quat q = curve.sampleRotation(localTime);
      // q and −q are the same rotation, but adding opposite signs would cancel out, so each sample
      // is turned to the side of the sum so far.
      if (a.weight > 0 && glm::dot(a.rotation, q) < 0) q = -q;
      a.rotation += q * s.weight_;
    } else {
      a.vector += curve.sampleVector(localTime) * s.weight_;
    }
    a.weight += s.weight_;
  }
}

void ClipPlayer::applyPose() {
  for (auto& a : pose_) {
    Transform& t = a.target->transform();
    // Below full weight the rest of the blend is the pose the object already has, so fading a
    // clip in from rest starts where the object stands.
    float rest = std::max(0.0f, 1 - a.weight);
    // With weight 0.25, position 4 and sample 8, the result is (2 + 4 · 0.75) / 1 = 5. Weights of
    // 1 and 0.5 leave no rest and are divided by 1.5.
    float total = std::max(a.weight, 1.0f);
    // A pose that did not change is not written, so a held clip does not count as moving the
    // object for the caches that watch transform versions.
    switch (a.property) {
      case AnimatedProperty::LocalPosition: {
        Vec3 p = (a.vector + t.localPosition() * rest) / total;
        if (p != t.localPosition()) t.setLocalPosition(p);
        break;
      }
      case AnimatedProperty::LocalScale: {
        Vec3 s = (a.vector + t.localScale() * rest) / total;
        if (s != t.localScale()) t.setLocalScale(s);
        break;
      }
      case AnimatedProperty::LocalRotation: {
        Quat current = t.localRotation();
        if (glm::dot(a.rotation, current) < 0) current = -current;
        Quat blended = a.rotation + current * rest;
        // Rotations that cancel leave a sum too short to normalize, so the object keeps the one it
        // has.
        if (glm::dot(blended, blended) <= 1e-12f) break;
        blended = glm::normalize(blended);
        Quat now = t.localRotation();
        // Both signs are compared because either one stands for the same rotation.
        if (blended != now && -blended != now) t.setLocalRotation(blended);
        break;
      }
    }
  }
}

}  // namespace morva
