#pragma once
// Nightmare mode's other house: wallpaper, bed sheets and the kitchen table show their
// nightmare texture when the mode is on. The choice is made once, as the object starts, so a
// change in the in-game menu shows from the next day the house is loaded.

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace morva::game {

class NightmareTextureSwap : public Behaviour {
 public:
  void declare(Declaration& d) override;
  void start() override;

  TextureAsset normalTexture;
  TextureAsset nightmareTexture;

 protected:
  // The material of the own renderer that shows the texture.
  virtual int materialSlot() const = 0;
};

// On the renderer's (first) material.
class changeTextureNightmare : public NightmareTextureSwap {
 public:
  MORVA_COMPONENT(changeTextureNightmare)

 protected:
  int materialSlot() const override { return 0; }
};

// On the renderer's second material; nothing on a renderer with one.
class changeTextureNightmareSecond : public NightmareTextureSwap {
 public:
  MORVA_COMPONENT(changeTextureNightmareSecond)

 protected:
  int materialSlot() const override { return 1; }
};

}  // namespace morva::game
