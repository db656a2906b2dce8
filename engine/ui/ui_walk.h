#pragma once
// Every visible UI element in draw order with its rect on screen; shared by drawing and by
// the event system so that what is drawn on top is what takes the touch.

#include <vector>

#include "engine/ui/rect.h"

namespace morva {

class Object;
class World;
class Canvas;
class RectTransform;
class ScreenTexture;
class Image;
class Text;
class UiControl;
class Dropdown;

// The UI components of one object (the first enabled one of each kind). Found by type name,
// not by casting, because the walk passes every object of the scene each frame.
struct UiParts {
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  ScreenTexture* screen = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  UiControl* control = nullptr;
  Dropdown* dropdown = nullptr;
};
UiParts uiPartsOf(const Object& o);

// Whether the event system may hit an element with these parts.
bool takesTouches(const UiParts& p);

struct UiElement {
  Object* object;
  Rect rect;            ///< pixels
  float pixelsPerUnit;  ///< of its canvas; 1 outside canvases
  bool inCanvas;
  UiParts parts;
};

// Screen textures outside any canvas come first, then the canvases by sortOrder (ties in
// scene order), each tree parents before children. Inactive objects and their children are
// left out.
void collectUiElements(World& world, Vec2 screenSize, std::vector<UiElement>& out);

}  // namespace morva
