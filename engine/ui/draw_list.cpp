#include "engine/ui/draw_list.h"

#include <algorithm>
#include <sstream>

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_walk.h"

namespace morva {

namespace {

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool visible(const UiQuad& q) {
  return q.color.a > 0 && q.max.x > q.min.x && q.max.y > q.min.y;
}

// Fill cuts the quad and its texture coordinates together, so a bar's sprite is revealed,
// not squeezed.
void applyFill(UiQuad& q, float amount, const std::string& origin) {
  float f = clamp01(amount);
  if (f >= 1) return;
  if (origin == "Right") {
    q.min.x = q.max.x - (q.max.x - q.min.x) * f;
    q.uvMin.x = q.uvMax.x - (q.uvMax.x - q.uvMin.x) * f;
  } else if (origin == "Bottom") {
    q.max.y = q.min.y + (q.max.y - q.min.y) * f;
    q.uvMax.y = q.uvMin.y + (q.uvMax.y - q.uvMin.y) * f;
  } else if (origin == "Top") {
    q.min.y = q.max.y - (q.max.y - q.min.y) * f;
    q.uvMin.y = q.uvMax.y - (q.uvMax.y - q.uvMin.y) * f;
  } else {
    q.max.x = q.min.x + (q.max.x - q.min.x) * f;
    q.uvMax.x = q.uvMin.x + (q.uvMax.x - q.uvMin.x) * f;
  }
}

class Builder {
 public:
  Builder(UiDrawList& out, const Font* font) : out_(out), font_(font) {}

  void element(const UiElement& e) {
    for (const auto& c : e.object->components()) {
      if (!c->enabled()) continue;
      if (auto* st = dynamic_cast<const ScreenTexture*>(c.get())) screenTexture(*st);
      if (auto* img = dynamic_cast<const Image*>(c.get())) image(*img, e);
      if (auto* txt = dynamic_cast<const Text*>(c.get()))
        text(txt->text, txt->fontSize * e.pixelsPerUnit, txt->alignment, e.rect,
             withAlpha(txt->color, txt->color.a * txt->crossFadeValue()));
      if (auto* dd = dynamic_cast<const Dropdown*>(c.get()); dd && dd->isOpen())
        openLists_.push_back({dd, e});
    }
  }

  // Open option lists lie over everything else.
  void finish() {
    for (const auto& [dd, e] : openLists_) optionList(*dd, e);
    if (font_) {
      out_.fontAtlas = font_->atlas();
      out_.fontAtlasWidth = font_->atlasWidth();
      out_.fontAtlasHeight = font_->atlasHeight();
    }
  }

 private:
  static Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
  }

  void push(const UiQuad& q) {
    if (visible(q)) out_.quads.push_back(q);
  }

  void screenTexture(const ScreenTexture& st) {
    Rect r = st.rect();
    Color c{std::min(1.0f, st.color.r * 2), std::min(1.0f, st.color.g * 2),
            std::min(1.0f, st.color.b * 2), std::min(1.0f, st.color.a * 2)};
    push(UiQuad{r.min(), r.max(), c, st.sprite.name});
  }

  void image(const Image& img, const UiElement& e) {
    Color c = img.color;
    if (const auto* ctl = img.object().getComponent<UiControl>()) c = times(c, ctl->tint());
    c.a *= img.crossFadeValue();
    UiQuad q{e.rect.min(), e.rect.max(), c, img.sprite.name};
    if (img.fillAmount <= 0) return;
    applyFill(q, img.fillAmount, img.fillOrigin);
    push(q);
  }

  void text(const std::string& s, float pixelHeight, const std::string& alignment, const Rect& rect,
            Color color) {
    if (!font_ || s.empty() || pixelHeight <= 0 || color.a <= 0) return;
    std::vector<std::string> lines;
    std::stringstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    float block = pixelHeight * static_cast<float>(lines.size());
    float top = rect.y + rect.height;
    if (alignment.rfind("Middle", 0) == 0) top = rect.y + (rect.height + block) * 0.5f;
    if (alignment.rfind("Lower", 0) == 0) top = rect.y + block;
    float ascent = font_->ascentShare() * pixelHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
      float baseline = top - ascent - pixelHeight * static_cast<float>(i);
      float width = font_->lineWidth(lines[i], pixelHeight);
      float x = rect.x;
      if (alignment.find("Center") != std::string::npos) x = rect.x + (rect.width - width) * 0.5f;
      if (alignment.find("Right") != std::string::npos) x = rect.x + rect.width - width;
      for (const GlyphQuad& g : font_->layoutLine(lines[i], pixelHeight)) {
        UiQuad q{g.min + Vec2{x, baseline},
                 g.max + Vec2{x, baseline},
                 color,
                 "",
                 g.uvMin,
                 g.uvMax,
                 true};
        push(q);
      }
    }
  }

  void optionList(const Dropdown& dd, const UiElement& e) {
    auto rects = dd.itemRects(e.rect, e.pixelsPerUnit);
    for (size_t i = 0; i < rects.size(); ++i) {
      bool chosen = static_cast<int>(i) == dd.value;
      Color back = chosen ? Color{0.8f, 0.8f, 0.8f, 1} : Color{1, 1, 1, 1};
      push(UiQuad{rects[i].min(), rects[i].max(), back, ""});
      Rect label = rects[i];
      label.x += 10 * e.pixelsPerUnit;
      label.width -= 10 * e.pixelsPerUnit;
      text(dd.options[i], rects[i].height * 0.6f, "MiddleLeft", label, Color{0.2f, 0.2f, 0.2f, 1});
    }
  }

  UiDrawList& out_;
  const Font* font_;
  std::vector<std::pair<const Dropdown*, UiElement>> openLists_;
};

}  // namespace

UiDrawList buildUiDrawList(World& world, Vec2 screenSize) {
  UiDrawList list;
  const UiSystem* ui = world.service<UiSystem>();
  Builder builder(list, ui ? ui->font() : nullptr);
  std::vector<UiElement> elements;
  collectUiElements(world, screenSize, elements);
  for (const UiElement& e : elements) builder.element(e);
  builder.finish();
  return list;
}

}  // namespace morva
