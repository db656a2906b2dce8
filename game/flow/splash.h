#pragma once
// The splash scene: the maker's logo with its sting, then the main menu.

#include "engine/core/world.h"

namespace morva {
class Image;
}

namespace morva::game {

class splashScreenStart : public Behaviour {
 public:
  MORVA_COMPONENT(splashScreenStart)
  void declare(Declaration& d) override;
  void start() override;

  ClipAsset sound;  // kept for the scene, never played
  ClipAsset sound2;
  SpriteAsset trelvikVanlig;
  SpriteAsset trelvikUtsmetad;
  Ref<Image> trelvik;

 private:
  Sequence splash();
};

}  // namespace morva::game
