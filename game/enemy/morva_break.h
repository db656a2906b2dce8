#pragma once
// Morva's ragdoll coming apart: a while after she fell (or as soon as she lies on the floor)
// its chest, head and arms are let go and tumble loose with a crash; five seconds later the
// pieces are gone and the countdown of her return starts.

#include "engine/core/world.h"

namespace morva::game {

class MorvaBreak : public Behaviour {
 public:
  MORVA_COMPONENT(MorvaBreak)
  void declare(Declaration& d) override;
  void start() override;
  void onTriggerEnter(Component& other) override;

  // Lets the parts go, once.
  void startBrake();
  // Five seconds after the break: her return is counted down and the pieces go.
  Sequence Destroytimer();

  Ref<Object> parent;  ///< the ragdoll's root, which goes with the pieces
  Ref<Object> gameController;
  Ref<Object> top, head, leftArm, RightArm;
  ClipAsset crashLjud;
  bool haveBreaked = false;
  float fadeStartTime = 10;  ///< seconds before it breaks by itself

  static constexpr float kExtremeBreakAfter = 15;
  static constexpr float kGoneAfterBreak = 5;

 private:
  Sequence waitThenBreak();
};

}  // namespace morva::game
