#pragma once
// Controls that take touches through the UI event system: buttons, toggles, a dropdown, a
// slider. The event system (UiSystem) sends a press to the topmost raycast target under a
// touch, bubbling up to the nearest control; the control keeps that finger until it lifts.
// A click is a press and a release of the same finger over the same control. Hidden or
// inactive controls take nothing; a non-interactable one takes the press but does nothing.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace morva {

class Image;
class RectTransform;
class Text;

// Listeners added from code, kept in the order they were added; the ids let a behaviour remove
// exactly its own. Removing while the list runs is safe: a removed listener is not called.
template <class... Args>
class Listeners {
 public:
  int add(std::function<void(Args...)> f) {
    entries_.push_back({nextId_, std::move(f)});
    return nextId_++;
  }
  void remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.f = nullptr;
  }
  void clear() { entries_.clear(); }
  // Listeners added by a listener wait for the next call.
  void invoke(Args... args) {
    for (size_t i = 0, n = entries_.size(); i < n && i < entries_.size(); ++i) {
      auto f = entries_[i].f;  // a copy: the listener may add or remove others
      if (f) f(args...);
    }
  }
  size_t size() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.f ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> f;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

void invokeAll(const std::vector<OperationRef>& operations);

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0, 0};  ///< pixels, origin lower-left
  Rect controlRect;     ///< the control's rect on screen at the time of the event
};

// Base of every control the event system talks to.
class UiControl : public Component {
 public:
  bool interactable = true;

  // Called by the event system; `interactable` is already checked.
  virtual void pointerDown(const PointerEvent&) {}
  virtual void pointerDrag(const PointerEvent&) {}
  // `inside` says whether the finger lifted over this control.
  virtual void pointerUp(const PointerEvent&, bool /*inside*/) {}
  // The finger was taken away, the control hidden or disabled while held.
  virtual void pointerCancel() {}

  bool isPressed() const { return pressedFinger_ >= 0; }
  int pressedFinger() const { return pressedFinger_; }
  void setPressedFinger(int id) { pressedFinger_ = id; }

  // Multiplier the draw list applies to the control's own image: dimmed when disabled,
  // darkened while held.
  Color tint() const;

  Listeners<> pointerDownListeners;
  Listeners<> pointerUpListeners;

 protected:
  void declareControl(Declaration& d);
  void onDisable() override;

 private:
  int pressedFinger_ = -1;
};

class Button : public UiControl {
 public:
  const char* typeName() const override { return "Button"; }
  void declare(Declaration& d) override;

  std::vector<OperationRef> onClick;  ///< wired in the scene

  int addListener(std::function<void()> f) { return listeners_.add(std::move(f)); }
  void removeListener(int id) { listeners_.remove(id); }
  void removeAllListeners() { listeners_.clear(); }
  // What a tap does: the scene's operations, then the code listeners.
  void click();

  void pointerDown(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e, bool inside) override;

 private:
  Listeners<> listeners_;
};

class Toggle : public UiControl {
 public:
  const char* typeName() const override { return "Toggle"; }
  void declare(Declaration& d) override;
  void start() override;

  bool isOn = false;
  Ref<Image> graphic;                        ///< the check mark, shown while on
  std::vector<OperationRef> onValueChanged;  ///< wired in the scene

  int addListener(std::function<void(bool)> f) { return listeners_.add(std::move(f)); }
  void removeListener(int id) { listeners_.remove(id); }
  // Changes the state; listeners hear of it only when it really changed.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void pointerUp(const PointerEvent& e, bool inside) override;

 private:
  void showGraphic();
  Listeners<bool> listeners_;
};

// A caption showing the chosen option; a tap opens the option list below it (above it when
// there is no room below), a tap on an option chooses it, a tap anywhere else closes the list.
class Dropdown : public UiControl {
 public:
  const char* typeName() const override { return "Dropdown"; }
  void declare(Declaration& d) override;
  void start() override;

  std::vector<std::string> options;
  int value = 0;                             ///< index into options
  Ref<Text> captionText;                     ///< shows options[value]
  float itemHeight = 40;                     ///< canvas units per entry of the open list
  std::vector<OperationRef> onValueChanged;  ///< wired in the scene

  int addListener(std::function<void(int)> f) { return listeners_.add(std::move(f)); }
  void removeListener(int id) { listeners_.remove(id); }
  void setValue(int index);
  void setValueWithoutNotify(int index);

  bool isOpen() const { return open_; }
  void show() { open_ = true; }
  void hide() { open_ = false; }
  // The open list's entries on screen, top entry first.
  std::vector<Rect> itemRects(const Rect& controlRect, float pixelsPerUnit) const;
  // Lets the event system hand the open list a press anywhere on the screen.
  void listPressed(Vec2 position, const Rect& controlRect, float pixelsPerUnit);

  void pointerUp(const PointerEvent& e, bool inside) override;
  void onDisable() override;

 private:
  void refreshCaption();
  Listeners<int> listeners_;
  bool open_ = false;
};

// A horizontal slider from minValue (left) to maxValue (right). A press jumps the value to the
// finger, dragging follows it, lifting the finger ends the drag (a plain tap is a drag of no
// length and ends as well).
class Slider : public UiControl {
 public:
  const char* typeName() const override { return "Slider"; }
  void declare(Declaration& d) override;
  void start() override;

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;               ///< stretched from the left edge to the value
  Ref<RectTransform> handleRect;             ///< moved to the value
  std::vector<OperationRef> onValueChanged;  ///< wired in the scene
  std::vector<OperationRef> onEndDrag;       ///< wired in the scene

  int addListener(std::function<void(float)> f) { return valueListeners_.add(std::move(f)); }
  void removeListener(int id) { valueListeners_.remove(id); }
  int addEndDragListener(std::function<void()> f) { return endDragListeners_.add(std::move(f)); }
  void removeEndDragListener(int id) { endDragListeners_.remove(id); }
  // Clamped into the range (and rounded with wholeNumbers); listeners hear of real changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;

  void pointerDown(const PointerEvent& e) override;
  void pointerDrag(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e, bool inside) override;
  void pointerCancel() override;

 private:
  float constrain(float v) const;
  void followFinger(const PointerEvent& e);
  void placeVisuals();
  void endDrag();
  Listeners<float> valueListeners_;
  Listeners<> endDragListeners_;
};

}  // namespace morva
