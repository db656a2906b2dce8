#pragma once
// The crouch button's hub: others make the player stand up from a crouch or a crawl.

#include "engine/core/world.h"

namespace morva::game {

class playerCrawl : public Behaviour {
 public:
  MORVA_COMPONENT(playerCrawl)
  void declare(Declaration& d) override {
    d.field("PlayerHukarSig", PlayerHukarSig);
    d.operation("standUp", [this] { standUp(); });
  }
  // Back on his feet, at walking height.
  void standUp() { ++standUps; }

  int standUps = 0;             ///< how many times the player was made to stand up
  bool PlayerHukarSig = false;  ///< the player is crouching
};

}  // namespace morva::game
