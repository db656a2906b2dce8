/*
 * Turns finger events and direct calls into state changes on buttons, toggles, dropdowns and
 * sliders, then tells whoever is wired up. A change runs the operations set in the scene first and
 * the listeners added from code second. Setters that notify go through their WithoutNotify twin,
 * so the stored value and visuals are up to date before anyone hears of them. The start methods
 * take the quiet path and announce nothing.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace morva {

void invokeAll(const std::vector<OperationRef>& operations) {
  // A copy: an operation may rewire the list it came from.
  auto ops = operations;
  for (const auto& op : ops) op.invoke();
}

// --- UiControl

void UiControl::declareControl(Declaration& d) {
  d.field("interactable", interactable);
}

// pointerCancel runs while isPressed() is still true, and the finger is forgotten afterwards; a
// Slider disabled in mid-drag thus still reports the end of its drag.
void UiControl::onDisable() {
  if (isPressed()) {
    pointerCancel();
    pressedFinger_ = -1;
  }
}

Color UiControl::tint() const {
  // Tested before the press, so a non-interactable control looks faded even while a finger holds
  // it.
  if (!interactable) return Color{0.78f, 0.78f, 0.78f, 0.5f};
  if (isPressed()) return Color{0.78f, 0.78f, 0.78f, 1};
  return Color{};
}

// --- Button

void Button::declare(Declaration& d) {
  declareControl(d);
  d.field("onClick", onClick);
  d.operation("click", [this] { click(); });
}

void Button::click() {
  invokeAll(onClick);
  listeners_.invoke();
}

void Button::pointerDown(const PointerEvent&) {}

void Button::pointerUp(const PointerEvent&, bool inside) {
  if (inside) click();
}

// --- Toggle

void Toggle::declare(Declaration& d) {
  declareControl(d);
  d.field("isOn", isOn);
  d.field("graphic", graphic);
  d.field("onValueChanged", onValueChanged);
}

void Toggle::start() {
  showGraphic();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn) return;
  setIsOnWithoutNotify(on);
  invokeAll(onValueChanged);
  listeners_.invoke(isOn);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn = on;
  showGraphic();
}

void Toggle::showGraphic() {
  use(graphic, [&](Image& check) { check.crossFadeAlpha(isOn ? 1.0f : 0.0f, 0, true); });
}

void Toggle::pointerUp(const PointerEvent&, bool inside) {
  if (inside) setIsOn(!isOn);
}

// --- Dropdown

void Dropdown::declare(Declaration& d) {
  declareControl(d);
  d.field("options", options);
  d.field("value", value);
  d.field("captionText", captionText);
  d.field("itemHeight", itemHeight);
  d.field("onValueChanged", onValueChanged);
}

void Dropdown::start() {
  setValueWithoutNotify(value);
}

void Dropdown::setValue(int index) {
  int before = value;
  setValueWithoutNotify(index);
  // Compared after clamping: with 4 options and value 3, setValue(9) lands on 3 again and tells
  // nobody.
  if (value == before) return;
  invokeAll(onValueChanged);
  listeners_.invoke(value);
}

void Dropdown::setValueWithoutNotify(int index) {
  // With no options last is 0 rather than -1, which keeps the clamp bounds in order; value becomes
  // 0 and refreshCaption leaves the caption as it was.
  int last = std::max(0, static_cast<int>(options.size()) - 1);
  value = std::clamp(index, 0, last);
  refreshCaption();
}

void Dropdown::refreshCaption() {
  if (value < 0 || value >= static_cast<int>(options.size())) return;
  use(captionText, [&](Text& t) { t.text = options[value]; });
}

std::vector<Rect> Dropdown::itemRects(const Rect& controlRect, float pixelsPerUnit) const {
  std::vector<Rect> out;
  float h = itemHeight * pixelsPerUnit;
  auto n = static_cast<float>(options.size());
  // Below the caption, or above it when the list would run off the bottom of the screen.
  bool above = controlRect.y - h * n < 0;
  // y counts upwards, so entry 0 gets the highest y either way. For three 40-pixel entries and a
  // 30-pixel-high control at y = 100, 100 - 120 is negative, so the list goes above, with entries
  // at 210, 170 and 130.
  for (size_t i = 0; i < options.size(); ++i) {
    auto k = static_cast<float>(i);
    float y =
        above ? controlRect.y + controlRect.height + h * (n - 1 - k) : controlRect.y - h * (k + 1);
    out.push_back(Rect{controlRect.x, y, controlRect.width, h});
  }
  return out;
}

void Dropdown::listPressed(Vec2 position, const Rect& controlRect, float pixelsPerUnit) {
  // Closed first, so listeners to the choice see isOpen() as false and may open it again.
  open_ = false;
  auto rects = itemRects(controlRect, pixelsPerUnit);
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].contains(position)) return setValue(static_cast<int>(i));
}

void Dropdown::pointerUp(const PointerEvent&, bool inside) {
  if (inside) open_ = !open_;
}

void Dropdown::onDisable() {
  UiControl::onDisable();
  open_ = false;
}

// --- Slider

void Slider::declare(Declaration& d) {
  declareControl(d);
  d.field("minValue", minValue);
  d.field("maxValue", maxValue);
  d.field("value", value);
  d.field("wholeNumbers", wholeNumbers);
  d.field("fillRect", fillRect);
  d.field("handleRect", handleRect);
  d.field("onValueChanged", onValueChanged);
  d.field("onEndDrag", onEndDrag);
}

void Slider::start() {
  setValueWithoutNotify(value);
}

float Slider::constrain(float v) const {
  // std::clamp needs its bounds in order, and minValue may be the larger on a reversed slider.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Holds for a reversed range too: from 10 down to 0, value 4 gives -6 / -10 = 0.6.
  return clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::setValue(float v) {
  float before = value;
  setValueWithoutNotify(v);
  if (value == before) return;
  invokeAll(onValueChanged);
  valueListeners_.invoke(value);
}

void Slider::setValueWithoutNotify(float v) {
  value = constrain(v);
  placeVisuals();
}

void Slider::placeVisuals() {
  float n = normalizedValue();
  use(fillRect, [&](RectTransform& r) {
    r.anchorMin.x = 0;
    r.anchorMax.x = n;
  });
  use(handleRect, [&](RectTransform& r) { r.anchorMin.x = r.anchorMax.x = n; });
}

void Slider::followFinger(const PointerEvent& e) {
  if (e.controlRect.width <= 0) return;
  // A 200-pixel-wide control at x = 100 touched at 150 gives t = 0.25, which on a 0 to 10 range is
  // 2.5, or 3 with wholeNumbers.
  float t = clamp01((e.position.x - e.controlRect.x) / e.controlRect.width);
  setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(const PointerEvent& e) {
  followFinger(e);
}
void Slider::pointerDrag(const PointerEvent& e) {
  followFinger(e);
}
void Slider::pointerUp(const PointerEvent& e, bool) {
  // Takes the last position before ending, so end-of-drag listeners read the final value; lifting
  // outside the control still counts.
  followFinger(e);
  endDrag();
}
void Slider::pointerCancel() {
  endDrag();
}

void Slider::endDrag() {
  invokeAll(onEndDrag);
  endDragListeners_.invoke();
}

}  // namespace morva
