#pragma once
// Every visible UI element in draw order with its rect on screen; shared by drawing and by
// the event system so that what is drawn on top is what takes the touch.

#include <vector>

#include "engine/ui/rect.h"

namespace morva {

class Object;
class World;

struct UiElement {
  Object* object;
  Rect rect;            ///< pixels
  float pixelsPerUnit;  ///< of its canvas; 1 outside canvases
  bool inCanvas;
};

// Screen textures outside any canvas come first, then the canvases by sortOrder (ties in
// scene order), each tree parents before children. Inactive objects and their children are
// left out.
void collectUiElements(World& world, Vec2 screenSize, std::vector<UiElement>& out);

}  // namespace morva
