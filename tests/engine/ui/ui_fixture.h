#pragma once
// A world with the touch model and the UI event system, a 1280 x 720 screen and a canvas at
// its reference resolution, so canvas units are pixels.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace morva::test {

class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    world.addSystem(&input);
    world.provide<Input>(&input);
    world.addSystem(&ui);
    world.provide<UiSystem>(&ui);
    canvasObject = world.create("UI");
    canvas = canvasObject->addComponent<Canvas>();
  }

  // A rect anchored at the lower-left corner of its parent: x, y, w, h in canvas units.
  Object* rect(const std::string& name, Rect r, Object* parent = nullptr) {
    Object* o = world.create(name, parent ? parent : canvasObject);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0, 0};
    rt->anchoredPosition = {r.x, r.y, 0};
    rt->sizeDelta = {r.width, r.height, 0};
    return o;
  }
  // A rect with an Image that takes touches.
  Object* panel(const std::string& name, Rect r, Object* parent = nullptr) {
    Object* o = rect(name, r, parent);
    o->addComponent<Image>();
    return o;
  }

  void frame() { world.frame(1.0f / 60); }
  void tap(Vec2 p, int finger = 1) {
    input.fingerDown(finger, p);
    frame();
    input.fingerUp(finger, p);
    frame();
  }

  World world;
  Input input;
  UiSystem ui{&world.log()};
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace morva::test
