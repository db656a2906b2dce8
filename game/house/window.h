#pragma once
// The kitchen window: the player climbs out into the backyard and back in. While he climbs,
// his body is switched off, a camera rig plays the climb and a box closes the window hole so
// Morva cannot follow; then the body stands at the far side and the ambiences fade across.
// The two volumes beside the window tell the door ray on which side the player stands.

#include "engine/core/world.h"

namespace morva::game {

class PlayerWindowController : public Behaviour {
 public:
  MORVA_COMPONENT(PlayerWindowController)
  void declare(Declaration& d) override;

  void jumpOut();
  void jumpIn();
  Sequence playerSpawnOutside();
  Sequence playerSpawnInside();

  static constexpr float kOutSeconds = 2.1f;  ///< the climb out, until he stands outside
  static constexpr float kInSeconds = 1.75f;  ///< the climb in

  Ref<Object> player, morva, window, camIndoor, camOutdoor, PlayerOutPos, PlayerInPos, crouchButton,
      holeCollider, SoundOut, SoundIn;

 private:
  void startClimb(const Ref<Object>& cam, const char* camClip, const Ref<Object>& fadingDown,
                  const Ref<Object>& fadingUp);
  void standAt(const Ref<Object>& place, float yaw, const Ref<Object>& cam);
};

// The volumes inside and outside the window: set on the door ray while the player is in them.
class CanJumpIn : public Behaviour {
 public:
  MORVA_COMPONENT(CanJumpIn)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> dooropener;  ///< carries openDoors
};

class CanJumpOut : public Behaviour {
 public:
  MORVA_COMPONENT(CanJumpOut)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> dooropener;  ///< carries openDoors
};

}  // namespace morva::game
