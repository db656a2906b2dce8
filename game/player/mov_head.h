#pragma once
// The little head on the screen that looks right and left in turn, ten seconds each way.

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace morva {
class Image;
}

namespace morva::game {

class movHead : public Behaviour {
 public:
  MORVA_COMPONENT(movHead)
  void declare(Declaration& d) override;
  void start() override;

  static constexpr double kLookSeconds = 10;

  SpriteAsset headR, headL;  ///< looking right, looking left
  Ref<Image> head;           ///< the image that shows them

 private:
  Sequence lookRightAndLeft();
  void show(const SpriteAsset& sprite);
};

}  // namespace morva::game
