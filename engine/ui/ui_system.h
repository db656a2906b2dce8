#pragma once
// The UI event system: at the start of each frame (after Input has settled the touches) it
// sends each new touch to the topmost control under it, follows held fingers, and decides
// clicks. Add it to the world after Input:
//   world.addSystem(&input); world.provide<Input>(&input);
//   world.addSystem(&ui);    world.provide<UiSystem>(&ui);

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/font.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_walk.h"

namespace morva {

class Input;
class Dropdown;
class UiControl;
struct Touch;

struct UiHit {
  Object* object = nullptr;      ///< the raycast target that was hit
  UiControl* control = nullptr;  ///< the control the press bubbles to (may be null)
  Rect rect;                     ///< the control's rect on screen
};

class UiSystem : public System {
 public:
  // Loads the default font; a missing font is logged and text then draws nothing.
  explicit UiSystem(Log* log = nullptr);
  ~UiSystem() override;

  void input(World& world) override;

  // Debug overlay: the draw list shades every rect that takes touches and marks each touch
  // (green began, yellow moved or held, red ended or cancelled).
  bool debugOverlay = false;

  // The topmost raycast target under a screen position and the control it belongs to.
  UiHit raycast(World& world, Vec2 position, Vec2 screenSize) const;

  const Font* font() const { return font_.get(); }
  // The dropdown whose option list is open, if any; the next touch goes to that list.
  const Dropdown* openDropdown() const;

 private:
  struct Held {
    Ref<UiControl> control;
    int fingerId;
  };
  void pressNew(World& world, const Input& in);
  void followHeld(World& world, const Input& in);
  bool pressOpenList(const Touch& t, Vec2 screen);
  UiHit raycastNow(World& world, Vec2 position, Vec2 screenSize);
  static UiHit hitIn(const std::vector<UiElement>& elements, Vec2 position, Vec2 screenSize);
  std::vector<Held> held_;
  Ref<Dropdown> openDropdown_;
  std::vector<UiElement> elements_;
  bool elementsFresh_ = false;
  std::unique_ptr<Font> font_;
};

}  // namespace morva
