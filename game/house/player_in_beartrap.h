#pragma once
// The blood at the screen's edges when the player is hurt: three overlays, one for being
// stuck (the bear trap, the fan, a deadly fall or the blast), one for Morva's blow and one for
// the spider's bite. Each call shows its overlay at full strength; a few seconds later it
// fades out over 0.8 s and its picture goes.

#include <array>

#include "engine/core/world.h"

namespace morva {
class Image;
}

namespace morva::game {

class playerInBeartrap : public Behaviour {
 public:
  MORVA_COMPONENT(playerInBeartrap)
  void declare(Declaration& d) override;
  void update() override;

  // The player is caught where he stands (a trap, the fan, a fall, the blast).
  void playerStuck();
  // Morva strikes him; the blood comes a moment after the blow.
  void playerHit();
  // The spider bites him.
  void playerBiten();

  static constexpr float kHitDelay = 0.8f;     ///< seconds from the blow to its blood
  static constexpr float kShownFor = 3.0f;     ///< seconds at full strength before the fade
  static constexpr float kFadeSeconds = 0.8f;  ///< seconds of the fade
  static constexpr float kGoneBelow = 0.1f;    ///< the picture goes once the fade is this faint

  Ref<Image> bloodScreen, bloodScreenHit, bloodScreenBiten;
  Ref<Object> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;
  bool bloodON = false;       ///< the stuck overlay fades
  bool bloodHitON = false;    ///< the blow's overlay fades
  bool bloodBitenON = false;  ///< the bite's overlay fades

  Sequence stuckTimer();
  Sequence hitTimer();
  Sequence bitenTimer();

 private:
  // One overlay: its image, its picture object and its fade flag.
  struct Overlay {
    Ref<Image>* image;
    Ref<Object>* texture;
    bool* fading;
    bool fadeStarted = false;  ///< the running fade was asked for once, so it keeps its pace
  };
  std::array<Overlay, 3> overlays_{{{&bloodScreen, &bloodScreenTexture, &bloodON},
                                    {&bloodScreenHit, &bloodScreenHitTexture, &bloodHitON},
                                    {&bloodScreenBiten, &bloodScreenBitenTexture, &bloodBitenON}}};
  enum Which { kStuck, kHit, kBiten };
  void showAtFullStrength(Overlay& overlay);
  Sequence showThenFade(Which which, float delay);
  void fade(Overlay& overlay);
};

}  // namespace morva::game
