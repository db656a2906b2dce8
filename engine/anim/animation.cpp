/*
 * Connects the clip names in the scene fields to playable states. Names are looked up in the
 * world's clip library by resolve, which awake runs for the fields and findOrResolve runs again
 * for a field name that has no state yet. Playing, fading and speed changes go through
 * findOrResolve first, so an unknown name fails before the player is touched.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/clip_library.h"

namespace morva {

void Animation::declare(Declaration& d) {
  d.field("clips", clips);
  d.field("clip", clip);
  d.field("playAutomatically", playAutomatically);
  d.operation("playDefaultClip", [this] { play(); });
  d.operation("stopAllClips", [this] { stop(); });
}

void Animation::awake() {
  resolveClips();
}

void Animation::onEnable() {
  if (playAutomatically && !clip.empty() && !isPlaying()) play(clip);
}

// True means there is nothing left to do: the name is empty, has a state already, or was just
// added. With `report` false a failed lookup stays silent, which lets play be tried with a missing
// clip without an error in the log.
bool Animation::resolve(const std::string& name, bool report) {
  if (name.empty() || player().state(name)) return true;
  auto* library = world().service<AnimationClipLibrary>();
  auto found = library ? library->find(name) : nullptr;
  if (!found) {
    if (report) reportMissingClip(name);
    return false;
  }
  player().addClip(std::move(found));
  return true;
}

void Animation::resolveClips() {
  for (const auto& name : clips) resolve(name, true);
  resolve(clip, true);
}

std::vector<std::string> Animation::clipsMissingFrom(const AnimationClipLibrary& library) const {
  std::vector<std::string> missing;
  for (const auto& name : clips)
    if (!name.empty() && !library.has(name)) missing.push_back(name);
  // The default clip may also stand in `clips`. With clips {"a", "b"}, clip "b" and a library
  // holding just "a", "b" is listed once.
  if (!clip.empty() && !library.has(clip) &&
      std::find(missing.begin(), missing.end(), clip) == missing.end())
    missing.push_back(clip);
  return missing;
}

bool Animation::names(std::string_view name) const {
  return name == clip || std::find(clips.begin(), clips.end(), name) != clips.end();
}

AnimationState* Animation::findOrResolve(std::string_view name) {
  if (AnimationState* s = player().state(name)) return s;
  // An empty name equals an unset default clip in names(), so it is turned away separately.
  if (name.empty() || !names(name)) return nullptr;
  resolve(std::string(name), false);
  return player().state(name);
}

bool Animation::play(std::string_view name) {
  return findOrResolve(name) && player().play(name);
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
  return findOrResolve(name) && player().crossFade(name, fadeLength);
}

AnimationState* Animation::state(std::string_view name) {
  return findOrResolve(name);
}

bool Animation::setSpeed(std::string_view name, float speed) {
  AnimationState* s = state(name);
  if (s) s->setSpeed(speed);
  return s != nullptr;
}

AnimationState& Animation::addClip(std::shared_ptr<const AnimationClip> made) {
  return player().addClip(std::move(made));
}

}  // namespace morva
