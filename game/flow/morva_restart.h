#pragma once
// Morva's return after a knock-out: once her ragdoll has gone a countdown runs, and when it
// ends she stands up again at one of four points of the house with her knock-out state
// cleared. How long she stays away depends on the difficulty and on how she was knocked out.

#include "engine/core/world.h"

namespace morva::game {

class morvaRestart : public Behaviour {
 public:
  MORVA_COMPONENT(morvaRestart)
  void declare(Declaration& d) override;
  void update() override;

  // The countdown after a knock-out (first kind) or a shot (second kind), by the difficulty;
  // the caller then sets startTimer or startTimer2.
  void setTime();
  void setTime2();
  // Clears her knock-out state; she takes up her patrol (or her hunt, while provoked).
  void noArrow();

  Ref<Object> Morva;
  Ref<Object> MorvaBody;
  Ref<Object> MorvaEyeLock;
  Ref<Object> MorvaStartPos1;
  Ref<Object> MorvaStartPos2;
  Ref<Object> MorvaStartPos3;
  Ref<Object> MorvaStartPos4;
  float timerCount = 0;         ///< seconds left of the running countdown
  bool startTimer = false;      ///< a countdown of the first kind runs
  bool startTimer2 = false;     ///< a countdown of the second kind runs
  float RandomNR = 0;           ///< the point she came back at, 1..4
  bool playerFallDead = false;  ///< ends a running countdown at once

 private:
  bool countDown(bool& running);
  void restore();
  const Ref<Object>& startPoint(int number) const;
};

}  // namespace morva::game
