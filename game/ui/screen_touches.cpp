/*
 * Works out an object's screen rect from the Input service's screen size and tests the frame's
 * touches against it.
 */
#include "game/ui/screen_touches.h"

#include "engine/ui/layout.h"

namespace morva::game {

std::optional<Rect> screenAreaOf(const World& world, const Object& object) {
  const auto* input = world.service<Input>();
  if (!input) return std::nullopt;
  return screenRectOf(object, input->screenSize());
}

bool touchInside(const World& world, const Object& object, TouchPhase phase) {
  auto area = screenAreaOf(world, object);
  if (!area) return false;
  // A filled area means screenAreaOf found the Input service, so it is used here without a second
  // null check.
  for (const Touch& touch : world.service<Input>()->touches())
    if (touch.phase == phase && area->contains(touch.position)) return true;
  return false;
}

}  // namespace morva::game
