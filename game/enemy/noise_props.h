#pragma once
// The small pieces around the noise sources: the clock that strikes when its volume is walked
// through, the timed end of a caller's copy, and the attic floor that gives way.

#include "engine/core/world.h"

namespace morva::game {

// On the grandfather clock: strikes on the frame after its volume asked for it.
class klockaRinger : public Behaviour {
 public:
  MORVA_COMPONENT(klockaRinger)
  void declare(Declaration& d) override;
  void update() override;
  static constexpr const char* kStrikeClip = "Klocka";

  bool startKlock = false;  ///< set by klockaTrigger
  ClipAsset klockljud;      ///< the strike
};

// Destroys its own object 5 s after it starts (on templates whose copies clear themselves).
class destroyTempNav : public Behaviour {
 public:
  MORVA_COMPONENT(destroyTempNav)
  void start() override;
  static constexpr float kLifetime = 5.0f;
};

// The rotten attic boards: the player steps on them and they fall, leaving the hole a plank can
// bridge. No alert: the player's own fall makes the noise.
class triggerFallFloor : public Behaviour {
 public:
  MORVA_COMPONENT(triggerFallFloor)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> bit1, bit2, bit3, bit4;  ///< the boards, kinematic until they fall
  Ref<Object> placePlankTrigger;       ///< the hole's volume, carries placePlanka
  Ref<Object> soundHolder;             ///< carries soundEffects
};

}  // namespace morva::game
