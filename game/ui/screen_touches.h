#pragma once
// Hit tests for the buttons drawn as screen textures, which poll the frame's touches themselves
// instead of going through the interface kit's events.

#include <optional>

#include "engine/ui/input.h"
#include "engine/ui/rect.h"

namespace morva::game {

// The object's rect on screen this frame: a screen texture's, or a picture's on a canvas.
std::optional<Rect> screenAreaOf(const World& world, const Object& object);

// Whether a touch of this frame in `phase` lies inside the object's screen rect.
bool touchInside(const World& world, const Object& object, TouchPhase phase);

}  // namespace morva::game
