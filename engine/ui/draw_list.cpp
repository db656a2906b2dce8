/*
 * Turns the UI elements of a world into a flat list of screen quads, back to front.
 * collectUiElements supplies the elements in drawing order; Builder emits the screen texture,
 * image and text of an element in turn and sets open dropdowns aside. finish() then appends the
 * option lists on top and attaches the font atlas, and the debug overlay, when switched on, comes
 * last. push() filters out quads that would not show.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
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
  // A quad from x 100 to 300 with u from 0 to 1 and amount 0.25 becomes 250 to 300 with u 0.75 to
  // 1 here; an origin that matches none of the names fills from the left, 100 to 150.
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
    const UiParts& p = e.parts;
    // Drawn before the canvas test, as a screen texture takes its place from its own rect and
    // needs no canvas.
    if (p.screen) screenTexture(*p.screen);
    if (!e.inCanvas) return;
    if (p.image) image(*p.image, p.control, e);
    if (p.text)
      text(p.text->text, static_cast<float>(p.text->fontSize) * e.pixelsPerUnit, p.text->alignment,
           e.rect, withAlpha(p.text->color, p.text->color.a * p.text->crossFadeValue()),
           p.text->wrap);
    // The list is drawn in finish(), because elements still to come could otherwise cover it.
    if (p.dropdown && p.dropdown->isOpen()) openLists_.push_back({p.dropdown, e});
  }

  void debugTarget(const UiElement& e) {
    if (e.inCanvas && takesTouches(e.parts))
      push(UiQuad{e.rect.min(), e.rect.max(), Color{0, 1, 0.4f, 0.15f}, ""});
  }

  void debugTouch(const Touch& t) {
    Color c{1, 0.9f, 0, 0.8f};
    if (t.phase == TouchPhase::Began) c = {0, 1, 0, 0.8f};
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) c = {1, 0, 0, 0.8f};
    push(UiQuad{t.position - Vec2{12, 12}, t.position + Vec2{12, 12}, c, ""});
  }

  // Open option lists lie over everything else.
  void finish() {
    for (const auto& [dd, e] : openLists_) optionList(*dd, e);
    if (font_) {
      // The atlas is lent, not copied: the bytes stay in the Font, which must outlive the draw
      // list's use of them.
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
    // Colour is doubled and capped, so 0.5 in a channel already means full strength and 0.25 means
    // half.
    Color c{std::min(1.0f, st.color.r * 2), std::min(1.0f, st.color.g * 2),
            std::min(1.0f, st.color.b * 2), std::min(1.0f, st.color.a * 2)};
    push(UiQuad{r.min(), r.max(), c, st.sprite.name});
  }

  void image(const Image& img, const UiControl* control, const UiElement& e) {
    Color c = img.color;
    // The tint reaches the control's image alone; text of the same element keeps its colour.
    if (control) c = times(c, control->tint());
    c.a *= img.crossFadeValue();
    UiQuad q{e.rect.min(), e.rect.max(), c, img.sprite.name};
    if (img.fillAmount <= 0) return;
    applyFill(q, img.fillAmount, img.fillOrigin);
    push(q);
  }

  void text(const std::string& s, float pixelHeight, const std::string& alignment, const Rect& rect,
            Color color, bool wrap) {
    if (!font_ || s.empty() || pixelHeight <= 0 || color.a <= 0) return;
    // A maximum width of 0 makes breakLines split at newlines alone.
    std::vector<std::string> lines = font_->breakLines(s, pixelHeight, wrap ? rect.width : 0);
    float block = pixelHeight * static_cast<float>(lines.size());
    float top = rect.y + rect.height;
    // Lines hang downwards from top. In a 100-pixel-high rect at y = 0, two 20-pixel lines start
    // at 70 for Middle and 40 for Lower; other alignments start at the upper edge, 100.
    if (alignment.rfind("Middle", 0) == 0) top = rect.y + (rect.height + block) * 0.5f;
    if (alignment.rfind("Lower", 0) == 0) top = rect.y + block;
    float ascent = font_->ascentShare() * pixelHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
      // With an ascent share of 0.8 those middle lines have baselines at 54 and 34.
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
      // The inset is taken off the width as well, which keeps the label's right edge on the row's.
      label.width -= 10 * e.pixelsPerUnit;
      text(dd.options[i], rects[i].height * 0.6f, "MiddleLeft", label, Color{0.2f, 0.2f, 0.2f, 1},
           false);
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
  // Without a UiSystem or a font the text is skipped, yet images and option backgrounds are still
  // built.
  Builder builder(list, ui ? ui->font() : nullptr);
  std::vector<UiElement> elements;
  collectUiElements(world, screenSize, elements);
  list.quads.reserve(elements.size() * 2);
  for (const UiElement& e : elements) builder.element(e);
  builder.finish();
  if (ui && ui->debugOverlay) {
    for (const UiElement& e : elements) builder.debugTarget(e);
    if (const Input* in = world.service<Input>())
      for (const Touch& t : in->touches()) builder.debugTouch(t);
  }
  return list;
}

}  // namespace morva
