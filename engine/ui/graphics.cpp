/*
 * Reports and repairs bad field values in awake(), and computes fades and pixel rects on request
 * instead of updating them each frame. Image and Text each own an AlphaFade and reach it through
 * two shared helpers that choose the world's scaled or unscaled clock. Starting a fade stores its
 * end points and start time; reading it interpolates from the current time. ScreenTexture adds its
 * inset to an anchor point taken from the Input service's screen size.
 */
#include "engine/ui/graphics.h"

#include "engine/ui/input.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"

namespace morva {

// `now` must come from the clock that `unscaled` selects, because value() subtracts it from that
// same clock.
void AlphaFade::start(float from, float to, float duration, bool unscaled, double now) {
  from_ = from;
  to_ = to;
  duration_ = duration;
  unscaled_ = unscaled;
  start_ = now;
}

float AlphaFade::value(double scaledNow, double unscaledNow) const {
  // Also guards the division below. A fade that was never started has duration 0 and so reads its
  // initial target, 1.
  if (duration_ <= 0) return to_;
  double now = unscaled_ ? unscaledNow : scaledNow;
  // Clamping holds the target once the time is up. From 1 to 0 over 2 s, started at 10: at 10.5 t
  // is 0.25 and the result 0.75.
  float t = clamp01(static_cast<float>((now - start_) / duration_));
  return from_ + (to_ - from_) * t;
}

namespace {
float fadeValue(const AlphaFade& fade, const World& w) {
  return fade.value(w.time().time, w.time().unscaledTime);
}
void startFade(AlphaFade& fade, float current, float alpha, float duration, bool ignoreTimeScale,
               const World& w) {
  double now = ignoreTimeScale ? w.time().unscaledTime : w.time().time;
  fade.start(current, alpha, duration, ignoreTimeScale, now);
}
}  // namespace

void Image::declare(Declaration& d) {
  d.field("color", color);
  d.field("sprite", sprite);
  d.field("fillAmount", fillAmount);
  d.field("fillOrigin", fillOrigin);
  d.field("raycastTarget", raycastTarget);
}

void Image::awake() {
  static const std::vector<std::string> origins{"Left", "Right", "Bottom", "Top"};
  if (std::find(origins.begin(), origins.end(), fillOrigin) != origins.end()) return;
  world().log().error("Image on '" + object().path() + "': fillOrigin '" + fillOrigin +
                      "' is none of Left, Right, Bottom, Top; using Left");
  fillOrigin = "Left";
}

void Image::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The current multiplier is read before the fade is overwritten, so a fade started halfway
  // through another continues without a jump.
  startFade(fade_, crossFadeValue(), alpha, duration, ignoreTimeScale, world());
}

float Image::crossFadeValue() const {
  return fadeValue(fade_, world());
}

void Text::declare(Declaration& d) {
  d.field("text", text);
  d.field("fontSize", fontSize);
  d.field("color", color);
  d.field("alignment", alignment);
  d.field("raycastTarget", raycastTarget);
  d.field("wrap", wrap);
}

void Text::awake() {
  static const std::vector<std::string> alignments{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};
  if (std::find(alignments.begin(), alignments.end(), alignment) == alignments.end()) {
    world().log().error("Text on '" + object().path() + "': alignment '" + alignment +
                        "' is not one of UpperLeft .. LowerRight; using UpperLeft");
    alignment = "UpperLeft";
  }
  if (fontSize <= 0) {
    world().log().error("Text on '" + object().path() + "': fontSize " + std::to_string(fontSize) +
                        " must be positive; using 14");
    fontSize = 14;
  }
}

void Text::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  startFade(fade_, crossFadeValue(), alpha, duration, ignoreTimeScale, world());
}

float Text::crossFadeValue() const {
  return fadeValue(fade_, world());
}

void ScreenTexture::declare(Declaration& d) {
  d.field("pixelInset", pixelInset);
  d.field("anchor", anchor);
  d.field("sprite", sprite);
  d.field("color", color);
}

void ScreenTexture::awake() {
  if (pixelInset.size() == 4) return;
  world().log().error("ScreenTexture on '" + object().path() +
                      "': pixelInset needs 4 numbers (x, y, width, height), got " +
                      std::to_string(pixelInset.size()) + "; using an empty rect");
  // Replaces the whole list, so numbers from a list of the wrong length are dropped too.
  pixelInset.assign(4, 0.0f);
}

namespace {
Vec2 anchorPixels(const ScreenTexture& st) {
  // A zero anchor needs no screen size, so the service lookup is skipped.
  if (st.anchor == Vec2(0, 0)) return {0, 0};
  const Input* input = st.world().service<Input>();
  return input ? st.anchor * input->screenSize() : Vec2(0, 0);
}
}  // namespace

Rect ScreenTexture::rect() const {
  if (pixelInset.size() != 4) return Rect{};
  Vec2 at = anchorPixels(*this);
  // Anchor (1, 1) on a 1280x720 screen with inset (-80, -80, 64, 64) gives x 1200, y 640 and size
  // 64x64.
  return Rect{at.x + pixelInset[0], at.y + pixelInset[1], pixelInset[2], pixelInset[3]};
}

void ScreenTexture::setRect(const Rect& r) {
  Vec2 at = anchorPixels(*this);
  // The inverse of rect(): the anchor is taken off here because rect() adds it back.
  pixelInset = {r.x - at.x, r.y - at.y, r.width, r.height};
}

}  // namespace morva
