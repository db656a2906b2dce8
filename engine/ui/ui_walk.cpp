#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <cstring>

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace morva {

namespace {

template <class T>
void keepFirst(T*& slot, Component* c) {
  if (!slot) slot = static_cast<T*>(c);
}

void classify(Component* c, UiParts& p) {
  const char* n = c->typeName();
  switch (n[0]) {
    case 'C':
      if (!std::strcmp(n, "Canvas")) keepFirst(p.canvas, c);
      return;
    case 'R':
      if (!std::strcmp(n, "RectTransform")) keepFirst(p.rect, c);
      return;
    case 'S':
      if (!std::strcmp(n, "ScreenTexture")) keepFirst(p.screen, c);
      return;
    case 'I':
      if (!std::strcmp(n, "Image")) keepFirst(p.image, c);
      return;
    case 'T':
      if (!std::strcmp(n, "Text")) keepFirst(p.text, c);
      return;
    default:
      return;
  }
}

// The first enabled canvas, rect, screen texture, image and text of an object.
UiParts classified(const Object& o) {
  UiParts p;
  for (const auto& c : o.components())
    if (c->enabled()) classify(c.get(), p);
  return p;
}

}  // namespace

UiParts uiPartsOf(const Object& o) {
  UiParts p = classified(o);
  // Controls may be subclassed by whoever needs a new one, so they are found by casting; only
  // objects that are UI at all pay for it.
  if (!p.rect && !p.image && !p.screen) return p;
  for (const auto& c : o.components()) {
    auto* ctl = c->enabled() ? dynamic_cast<UiControl*>(c.get()) : nullptr;
    if (!ctl) continue;
    p.control = ctl;
    p.dropdown = dynamic_cast<Dropdown*>(ctl);
    break;
  }
  return p;
}

namespace {

Rect ownRect(const UiParts& p, const Rect& parent, float ppu) {
  if (p.screen) return p.screen->rect();
  if (p.rect) return p.rect->layoutIn(parent, ppu);
  return parent;
}

void walkCanvasTree(Object& o, const Rect& parent, float ppu, bool root,
                    std::vector<UiElement>& out) {
  if (!o.activeInHierarchy()) return;
  UiParts parts = uiPartsOf(o);
  Rect r = root ? parent : ownRect(parts, parent, ppu);  // the canvas always covers the screen
  out.push_back({&o, r, ppu, true, parts});
  for (Object* child : o.children()) walkCanvasTree(*child, r, ppu, false, out);
}

// Whether an enabled canvas on an active ancestor already draws this object.
bool underCanvas(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent())
    if (classified(*p).canvas) return true;
  return false;
}

}  // namespace

void collectUiElements(World& world, Vec2 screenSize, std::vector<UiElement>& out) {
  out.clear();
  // From the world's live canvases and screen textures, not from every object: a scene full
  // of objects that draw nothing costs the UI nothing.
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.live<Canvas>())
    if (classified(c->object()).canvas == c && !underCanvas(c->object())) canvases.push_back(c);
  for (ScreenTexture* t : world.live<ScreenTexture>()) {
    Object& o = t->object();
    if (underCanvas(o)) continue;
    UiParts parts = classified(o);
    if (parts.canvas || parts.screen != t) continue;  // a canvas's own, or a second one
    out.push_back({&o, t->rect(), 1, false, parts});
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  Rect screen{0, 0, screenSize.x, screenSize.y};
  for (Canvas* c : canvases)
    walkCanvasTree(c->object(), screen, c->scaleFactor(screenSize), true, out);
}

}  // namespace morva
