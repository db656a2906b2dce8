#pragma once
// The blood overlay (playerInBeartrap) with its three images and pictures as the house has
// them, all clear, so that a test can tell which hurt was shown: each call puts its image at
// full strength at once, and only a call does.

#include "engine/core/world.h"
#include "engine/ui/graphics.h"
#include "game/house/player_in_beartrap.h"

namespace morva::testing {

struct BloodOverlay {
  game::playerInBeartrap* overlay = nullptr;

  // Adds the overlay to `holder` (the game controller) with its images under it.
  static BloodOverlay on(Object& holder) {
    BloodOverlay blood;
    blood.overlay = holder.addComponent<game::playerInBeartrap>();
    auto image = [&](Ref<Image>& slot, Ref<Object>& picture, const char* name) {
      Object* o = holder.world().create(name, &holder);
      slot.reset(o->addComponent<Image>());
      Object* texture = holder.world().create(std::string(name) + "Texture", &holder);
      texture->setActive(false);
      picture.reset(texture);
    };
    image(blood.overlay->bloodScreen, blood.overlay->bloodScreenTexture, "bloodScreen");
    image(blood.overlay->bloodScreenHit, blood.overlay->bloodScreenHitTexture, "bloodScreenHit");
    image(blood.overlay->bloodScreenBiten, blood.overlay->bloodScreenBitenTexture,
          "bloodScreenBiten");
    blood.wipe();
    return blood;
  }

  bool stuckShown() const { return shown(overlay->bloodScreen); }
  bool hitShown() const { return shown(overlay->bloodScreenHit); }
  bool bitenShown() const { return shown(overlay->bloodScreenBiten); }

  // Clears the three images, as if their fades had run, so the next call shows anew.
  void wipe() {
    for (Ref<Image>* image :
         {&overlay->bloodScreen, &overlay->bloodScreenHit, &overlay->bloodScreenBiten})
      (*image)->crossFadeAlpha(0, 0, false);
  }

 private:
  static bool shown(const Ref<Image>& image) { return image->crossFadeValue() == 1; }
};

}  // namespace morva::testing
