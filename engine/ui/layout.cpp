#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/graphics.h"

namespace morva {

void Canvas::declare(Declaration& d) {
  d.field("referenceWidth", referenceWidth);
  d.field("referenceHeight", referenceHeight);
  d.field("matchWidthOrHeight", matchWidthOrHeight);
  d.field("sortOrder", sortOrder);
}

float Canvas::scaleFactor(Vec2 screen) const {
  if (!(screen.x > 0 && screen.y > 0 && referenceWidth > 0 && referenceHeight > 0)) return 1;
  float byWidth = std::log2(screen.x / referenceWidth);
  float byHeight = std::log2(screen.y / referenceHeight);
  float m = clamp01(matchWidthOrHeight);
  return std::exp2(byWidth + (byHeight - byWidth) * m);
}

void RectTransform::declare(Declaration& d) {
  d.field("anchorMin", anchorMin);
  d.field("anchorMax", anchorMax);
  d.field("pivot", pivot);
  d.field("anchoredPosition", anchoredPosition);
  d.field("sizeDelta", sizeDelta);
}

Rect RectTransform::layoutIn(const Rect& parent, float pixelsPerUnit) const {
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
