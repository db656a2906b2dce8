#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/graphics.h"

namespace morva {

void Canvas::declare(Declaration& d) {
  d.field("referenceWidth", referenceWidth);
  d.field("referenceHeight", referenceHeight);
  d.field("matchWidthOrHeight", matchWidthOrHeight);
  d.field("sortOrder", sortOrder);
  d.field("screenMatchMode", screenMatchMode);
}

namespace {

// A text field that must hold one of a few names: a wrong one is reported with the object's
// path and replaced by the first name, so a typo in a scene shows as an error, not as a
// silently different layout.
void insistOn(std::string& value, std::initializer_list<const char*> allowed, const char* what,
              const Component& c) {
  for (const char* a : allowed)
    if (value == a) return;
  std::string names;
  for (const char* a : allowed) names += std::string(names.empty() ? "" : ", ") + a;
  c.world().log().error(std::string(c.typeName()) + " on '" + c.object().path() + "': " + what +
                        " '" + value + "' is none of " + names + "; using " + *allowed.begin());
  value = *allowed.begin();
}

}  // namespace

void Canvas::awake() {
  insistOn(screenMatchMode, {"MatchWidthOrHeight", "Expand", "Shrink"}, "screenMatchMode", *this);
}

float Canvas::scaleFactor(Vec2 screen) const {
  if (!(screen.x > 0 && screen.y > 0 && referenceWidth > 0 && referenceHeight > 0)) return 1;
  float byWidth = screen.x / referenceWidth;
  float byHeight = screen.y / referenceHeight;
  if (screenMatchMode == "Expand") return std::min(byWidth, byHeight);
  if (screenMatchMode == "Shrink") return std::max(byWidth, byHeight);
  float m = clamp01(matchWidthOrHeight);
  return std::exp2(std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * m);
}

void RectTransform::declare(Declaration& d) {
  d.field("anchorMin", anchorMin);
  d.field("anchorMax", anchorMax);
  d.field("pivot", pivot);
  d.field("anchoredPosition", anchoredPosition);
  d.field("sizeDelta", sizeDelta);
  d.field("aspectMode", aspectMode);
  d.field("aspectRatio", aspectRatio);
}

void RectTransform::awake() {
  insistOn(aspectMode, {"None", "FitInParent", "EnvelopeParent"}, "aspectMode", *this);
  if (!(aspectRatio > 0)) {
    world().log().error("RectTransform on '" + object().path() + "': aspectRatio " +
                        std::to_string(aspectRatio) + " must be positive; using 1");
    aspectRatio = 1;
  }
}

Rect RectTransform::layoutIn(const Rect& parent, float pixelsPerUnit) const {
  if (aspectMode != "None" && aspectRatio > 0) return keepAspectIn(parent, pixelsPerUnit);
  float w = (anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x * pixelsPerUnit;
  float h = (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y * pixelsPerUnit;
  // The anchor point sits between the two anchors as the pivot sits inside the rect, which
  // keeps stretched and point-anchored rects on the same formula.
  float ax = parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.width;
  float ay = parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.height;
  float px = ax + anchoredPosition.x * pixelsPerUnit;
  float py = ay + anchoredPosition.y * pixelsPerUnit;
  return Rect{px - pivot.x * w, py - pivot.y * h, std::max(0.0f, w), std::max(0.0f, h)};
}

Rect RectTransform::keepAspectIn(const Rect& parent, float pixelsPerUnit) const {
  // Width from the parent's height at this aspect; the fit takes the smaller of that and the
  // parent's width, the envelope the larger, so one side always matches the parent's.
  float widthAtParentHeight = parent.height * aspectRatio;
  float w = aspectMode == "EnvelopeParent" ? std::max(parent.width, widthAtParentHeight)
                                           : std::min(parent.width, widthAtParentHeight);
  float h = w / aspectRatio;
  float px = parent.x + pivot.x * parent.width + anchoredPosition.x * pixelsPerUnit;
  float py = parent.y + pivot.y * parent.height + anchoredPosition.y * pixelsPerUnit;
  return Rect{px - pivot.x * w, py - pivot.y * h, w, h};
}

const Canvas* canvasOf(const Object& object) {
  const Canvas* found = nullptr;
  // The outermost canvas is the one that owns the screen; nested ones only regroup.
  for (const Object* o = &object; o; o = o->parent())
    if (const auto* c = o->getComponent<Canvas>()) found = c;
  return found;
}

std::optional<Rect> screenRectOf(const Object& object, Vec2 screenSize) {
  if (const auto* st = object.getComponent<ScreenTexture>()) return st->rect();
  if (!object.getComponent<RectTransform>()) return std::nullopt;
  const Canvas* canvas = canvasOf(object);
  if (!canvas) return std::nullopt;
  std::vector<const Object*> chain;
  for (const Object* o = &object; o && o != &canvas->object(); o = o->parent()) chain.push_back(o);
  // Layout runs in pixels: canvas units scaled once, so rounding never piles up down the tree.
  float s = canvas->scaleFactor(screenSize);
  Rect r{0, 0, screenSize.x, screenSize.y};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (const auto* rt = (*it)->getComponent<RectTransform>()) r = rt->layoutIn(r, s);
  return r;
}

}  // namespace morva
