#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace morva {

namespace {

Rect ownRect(const Object& o, const Rect& parent, float ppu) {
  if (const auto* st = o.getComponent<ScreenTexture>()) return st->rect();
  if (const auto* rt = o.getComponent<RectTransform>()) return rt->layoutIn(parent, ppu);
  return parent;
}

void walkCanvasTree(Object& o, const Rect& parent, float ppu, bool root,
                    std::vector<UiElement>& out) {
  if (!o.activeInHierarchy()) return;
  Rect r = parent;  // the canvas itself always covers the screen
  if (!root) r = ownRect(o, parent, ppu);
  out.push_back({&o, r, ppu, true});
  for (Object* child : o.children()) walkCanvasTree(*child, r, ppu, false, out);
}

void walkOutside(Object& o, std::vector<Canvas*>& canvases, std::vector<UiElement>& out) {
  if (!o.activeInHierarchy()) return;
  if (auto* c = o.getComponent<Canvas>()) {
    canvases.push_back(c);
    return;
  }
  if (const auto* st = o.getComponent<ScreenTexture>()) out.push_back({&o, st->rect(), 1, false});
  for (Object* child : o.children()) walkOutside(*child, canvases, out);
}

}  // namespace

void collectUiElements(World& world, Vec2 screenSize, std::vector<UiElement>& out) {
  out.clear();
  std::vector<Canvas*> canvases;
  for (Object* root : world.roots()) walkOutside(*root, canvases, out);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  Rect screen{0, 0, screenSize.x, screenSize.y};
  for (Canvas* c : canvases) {
    if (!c->enabled()) continue;
    walkCanvasTree(c->object(), screen, c->scaleFactor(screenSize), true, out);
  }
}

}  // namespace morva
