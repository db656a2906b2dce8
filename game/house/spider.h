#pragma once
// The attic spider's hub: what the day's end and the meat on its plate ask of it.

#include "engine/core/world.h"

namespace morva::game {

class spiderControll : public Behaviour {
 public:
  MORVA_COMPONENT(spiderControll)
  void declare(Declaration& d) override {
    d.field("foodTime", foodTime);
    d.field("spiderStartEat", spiderStartEat);
    d.operation("morvaCaughtPlayerReset", [this] { morvaCaughtPlayerReset(); });
    d.operation("idle", [this] { idle(); });
    d.operation("morvaCaughtPlayer", [this] { morvaCaughtPlayer(); });
  }
  // Puts the spider back for the next morning after the player was caught.
  void morvaCaughtPlayerReset() { ++caughtPlayerResets; }
  // The spider stands still (its clip comes with the creatures).
  void idle() { ++idles; }
  // Morva has caught the player out in the open: the spider leaves him to her.
  void morvaCaughtPlayer() { ++morvaCaughtPlayers; }

  bool foodTime = false;        ///< meat lies on the plate: the spider goes for it
  bool spiderStartEat = false;  ///< the spider has reached the plate and eats
  int caughtPlayerResets = 0;   ///< how many day ends have asked for the reset
  int idles = 0;                ///< how many times it was told to stand still
  int morvaCaughtPlayers = 0;   ///< how many captures by Morva it was told of
};

}  // namespace morva::game
