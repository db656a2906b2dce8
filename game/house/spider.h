#pragma once
// The attic spider's hub: what the day's end asks of it.

#include "engine/core/world.h"

namespace morva::game {

class spiderControll : public Behaviour {
 public:
  MORVA_COMPONENT(spiderControll)
  void declare(Declaration& d) override {
    d.operation("morvaCaughtPlayerReset", [this] { morvaCaughtPlayerReset(); });
  }
  // Puts the spider back for the next morning after the player was caught.
  void morvaCaughtPlayerReset() { ++caughtPlayerResets; }

  int caughtPlayerResets = 0;  ///< how many day ends have asked for the reset
};

}  // namespace morva::game
