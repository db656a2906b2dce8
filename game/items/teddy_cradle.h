#pragma once
// The cradle in the nursery. A teddy dropped into it is taken: Morva is sent back to her start
// unless a dart has her down, the ghost child is due in the mornings, and the teddy fades out
// in the cradle. When it is gone the ghost stands there and the game remembers, for the
// ending, that the teddy came home. A capture in progress holds all of it back.

#include <string>

#include "engine/core/world.h"

namespace morva {
class MeshRenderer;
}  // namespace morva

namespace morva::game {

class teddyInVagga : public Behaviour {
 public:
  MORVA_COMPONENT(teddyInVagga)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  static constexpr const char* kFadeShader = "Mobile/Transparent/Vertex Color";
  static constexpr const char* kTeddyCopy = "Teddy(Clone)";  ///< a dropped teddy's name
  static constexpr float kFadePerSecond = 0.3f;              ///< alpha lost per second

  Ref<Object> kelmira;         ///< the ghost child, shown when the teddy is gone
  Ref<Object> teddyTexture;    ///< the teddy's look as the scene draws it
  Ref<Object> gameController;  ///< carries the mornings
  Ref<Object> morva;           ///< carries Morva's flags
  bool fadeDown = false;       ///< the teddy in the cradle is fading out
  std::string shader1 = kFadeShader;
  Ref<MeshRenderer> rend;  ///< a renderer of the teddy being faded
  Ref<Object> MorvaStartPos;

 private:
  bool captureUnderWay() const;
  void sendMorvaBack();
  // Fades every part of the teddy; answers whether nothing of it is left to see.
  bool fadeTeddy(Object& teddy, float dt);
  void teddyGone(Object& teddy);
};

}  // namespace morva::game
