/*
 * Turns settled touches into control events. Each input() first follows the fingers already held
 * and then hands out new presses, so a control released this frame can be pressed by another
 * finger in the same frame. Hit tests walk the collected elements from the topmost down and bubble
 * from the element hit to an enabled control at or above it. held_ pairs controls with their
 * fingers across frames, and elementsFresh_ says whether the cached element list may be reused.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/controls.h"
#include "engine/ui/drag_pad.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_walk.h"

namespace morva {

// A control needs no raycastTarget graphic of its own, but without one it needs a RectTransform to
// be hit.
bool takesTouches(const UiParts& p) {
  return (p.image && p.image->raycastTarget) || (p.text && p.text->raycastTarget) ||
         (p.control && p.rect);
}

namespace {

// The search starts at the object itself and passes over disabled controls, so the press bubbles
// on to the next enabled one.
UiControl* controlAbove(Object* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* ctl = dynamic_cast<UiControl*>(c.get()); ctl && ctl->enabled()) return ctl;
  return nullptr;
}

float pixelsPerUnit(const Object& o, Vec2 screen) {
  const Canvas* c = canvasOf(o);
  return c ? c->scaleFactor(screen) : 1.0f;
}

}  // namespace

UiSystem::UiSystem(Log* log) {
  // font_ stays null when loading fails, so users of font() must check it.
  if (auto f = Font::load(Font::kDefaultPath, log)) font_ = std::make_unique<Font>(std::move(*f));
}

UiSystem::~UiSystem() = default;

UiHit UiSystem::raycast(World& world, Vec2 position, Vec2 screenSize) const {
  std::vector<UiElement> elements;
  collectUiElements(world, screenSize, elements);
  return hitIn(elements, position, screenSize);
}

// Handlers may show, hide and move things, so the walk is redone after any of them ran.
UiHit UiSystem::raycastNow(World& world, Vec2 position, Vec2 screenSize) {
  if (!elementsFresh_) {
    collectUiElements(world, screenSize, elements_);
    elementsFresh_ = true;
  }
  return hitIn(elements_, position, screenSize);
}

UiHit UiSystem::hitIn(const std::vector<UiElement>& elements, Vec2 position, Vec2 screenSize) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    // Elements outside a canvas are drawn but take no touches.
    if (!it->inCanvas || !it->rect.contains(position) || !takesTouches(it->parts)) continue;
    UiHit hit;
    hit.object = it->object;
    hit.control = controlAbove(it->object);
    if (hit.control) {
      // A press on a label inside a slider must report the slider's rect, not the label's.
      auto r = screenRectOf(hit.control->object(), screenSize);
      hit.rect = r ? *r : it->rect;
    }
    // The topmost target ends the search even with no control above it, so a plain image blocks
    // the buttons behind it.
    return hit;
  }
  return {};
}

void UiSystem::input(World& world) {
  const Input* in = world.service<Input>();
  if (!in) return;
  elementsFresh_ = false;
  followHeld(world, *in);
  pressNew(world, *in);
}

void UiSystem::followHeld(World& world, const Input& in) {
  Vec2 screen = in.screenSize();
  std::vector<Held> still;
  for (const Held& h : held_) {
    UiControl* control = h.control.get();
    // A control that is gone, or no longer held by this finger, is dropped without any event.
    if (!control || control->pressedFinger() != h.fingerId) continue;
    const Touch* touch = in.touchById(h.fingerId);
    // A finger that vanished without an end phase, or a control hidden or disabled during the
    // press, cancels instead of clicking.
    if (!touch || !control->isActiveAndEnabled()) {
      control->setPressedFinger(-1);
      if (control->interactable) control->pointerCancel();
      elementsFresh_ = false;
      continue;
    }
    auto rect = screenRectOf(control->object(), screen);
    PointerEvent e{h.fingerId, touch->position, rect ? *rect : Rect{}};
    bool live = control->interactable;
    // The pad gets its movement before the phase is handled, so the last movement of a lifting
    // finger still reaches it.
    if (auto* pad = dynamic_cast<DragPad*>(control); pad && live)
      pad->frameMovement(touch->deltaPosition, screen.y);
    switch (touch->phase) {
      case TouchPhase::Ended: {
        // Tested before the release handlers run, so a handler that moves the control cannot
        // change whether this lift was inside it.
        bool inside = raycastNow(world, touch->position, screen).control == control;
        control->setPressedFinger(-1);
        if (live) {
          elementsFresh_ = false;
          control->pointerUpListeners.invoke();
          control->pointerUp(e, inside);
        }
        if (auto* dd = dynamic_cast<Dropdown*>(control); dd && dd->isOpen())
          openDropdown_ = Ref<Dropdown>(dd);
        continue;
      }
      case TouchPhase::Canceled:
        control->setPressedFinger(-1);
        if (live) control->pointerCancel();
        elementsFresh_ = false;
        continue;
      case TouchPhase::Moved:
        if (live) control->pointerDrag(e);
        elementsFresh_ = false;
        break;
      default:
        break;
    }
    still.push_back(h);
  }
  held_ = std::move(still);
}

bool UiSystem::pressOpenList(const Touch& t, Vec2 screen) {
  Dropdown* dd = openDropdown_.get();
  if (!dd || !dd->isOpen() || !dd->isActiveAndEnabled()) return false;
  // The list gets one press only: the reference is dropped wherever the touch lands, and the touch
  // goes no further to controls beneath.
  openDropdown_.reset();
  auto rect = screenRectOf(dd->object(), screen);
  if (!rect || rect->contains(t.position)) {
    dd->hide();  // a tap on the caption of an open list closes it
    return true;
  }
  dd->listPressed(t.position, *rect, pixelsPerUnit(dd->object(), screen));
  elementsFresh_ = false;
  return true;
}

void UiSystem::pressNew(World& world, const Input& in) {
  Vec2 screen = in.screenSize();
  for (const Touch& t : in.touches()) {
    if (t.phase != TouchPhase::Began) continue;
    if (pressOpenList(t, screen)) continue;
    UiHit hit = raycastNow(world, t.position, screen);
    UiControl* control = hit.control;
    // A second finger on a held control is ignored, and not offered to anything behind it.
    if (!control || control->isPressed()) continue;
    control->setPressedFinger(t.fingerId);
    // A control that is not interactable still holds the finger, but gets no down event.
    held_.push_back({Ref<UiControl>(control), t.fingerId});
    if (!control->interactable) continue;
    elementsFresh_ = false;
    control->pointerDownListeners.invoke();
    control->pointerDown(PointerEvent{t.fingerId, t.position, hit.rect});
  }
}

const Dropdown* UiSystem::openDropdown() const {
  return openDropdown_.get();
}

}  // namespace morva
