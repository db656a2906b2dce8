#pragma once
// The prison door of the cellar cell. It stands open when the house loads; the security
// camera shuts it on the player (its clip "prisondoorClose"), Morva opens it once a shutting
// when she comes for him, and with both hinge pins worked out (item use marks them gone here)
// it falls out of its frame and leaves the game.
//
// closePrisonDoorSimple: a hiding volume (the cell, the wardrobes) that tells Morva the player
// is hidden while he stands in it.

#include "engine/core/world.h"

namespace morva::game {

class prisonDoorOpenClose : public Behaviour {
 public:
  MORVA_COMPONENT(prisonDoorOpenClose)
  void declare(Declaration& d) override;
  void update() override;
  void onTriggerEnter(Component& other) override;
  void onTriggerStay(Component& other) override;

  Sequence timerDooropen();
  Sequence timerDoorclosed();
  Sequence doorLoose();

  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kSparklesAgainAfter = 30.0f;  ///< a shut door shows its pins again
  static constexpr float kFallFreeAfter = 2.0f;
  static constexpr float kGoneAfter = 15.0f;  ///< the fallen door lies this long

  bool DoorOpen = true;
  bool DoorMoving = false;
  bool doorLocked = false;
  bool sprint1Bort = false;    ///< the upper hinge pin is out
  bool sprint2Bort = false;    ///< the lower hinge pin is out
  bool doorFree = false;       ///< both pins are out: the door is falling or gone
  bool doorOpenAgain = false;  ///< Morva has opened it since it last shut
  ClipAsset doorOpen, doorClose, doorLockedLjud;
  Ref<Object> sprint1, sprint2, sparcle1, sparcle2;
  Ref<Object> galler, gallerColliders, doorTrigger, camSeeTrigger, camSound, bottomCollider;
  Ref<Object> morva;

 private:
  bool playing(const char* clip) const;
  void watchClips();
  void playSound(const ClipAsset& clip);
  Object* pinStillThere(const char* name) const;
  void showSparklesOfPinsLeft(bool on);
  void letMorvaIn(Component& other);
  void letThrough(Component& other, bool onlyWhileMoving);
};

class closePrisonDoorSimple : public Behaviour {
 public:
  MORVA_COMPONENT(closePrisonDoorSimple)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> morva;  ///< carries EnemyAIMorva
};

}  // namespace morva::game
