#pragma once
// Comfort and access options: their switches and the brightness slider in the option menus, and
// the two that rearrange the house's screen when a game starts (a larger HUD, the stick on the
// right for left-handed players). Each is a key of its own that reads 0 until the player
// changes it, so a fresh install plays exactly as before.

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace morva {
class Slider;
}

namespace morva::game {

// A switch on its own object's toggle, stored 1 for on and 0 for off under `key`. Like the game
// switches it listens first and then shows the stored value.
class OptionSwitch : public Behaviour {
 public:
  MORVA_COMPONENT(OptionSwitch)
  void declare(Declaration& d) override { d.field("key", key); }
  void start() override;

  std::string key;
};

// Brightness in whole steps either side of neutral; a change lights the scene at once.
class BrightnessSlider : public Behaviour {
 public:
  MORVA_COMPONENT(BrightnessSlider)
  void declare(Declaration& d) override;
  void start() override;

  Ref<Slider> slider;

 private:
  void changed(float value);
};

// On the house's canvas: with the larger HUD chosen the canvas draws everything `largeScale`
// times bigger.
class HudSize : public Behaviour {
 public:
  MORVA_COMPONENT(HudSize)
  void declare(Declaration& d) override { d.field("largeScale", largeScale); }
  void start() override;

  float largeScale = 1.25f;  ///< [Limit: >= 1]
};

// With the stick on the right, each of `mirrored` (the look pad, the thumb's buttons) changes
// sides of its parent, so the left thumb finds on the left what the right thumb had.
class HandedLayout : public Behaviour {
 public:
  MORVA_COMPONENT(HandedLayout)
  void declare(Declaration& d) override { d.field("mirrored", mirrored); }
  void start() override;

  std::vector<Ref<Object>> mirrored;
};

}  // namespace morva::game
