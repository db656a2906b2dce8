#pragma once
// The remote control and the small door it opens. The remote's own button works while the
// remote is held: near the lock the first press unlocks the door for good, further away it
// says to come closer; every press clicks.

#include "engine/core/world.h"
#include "game/common/button_behaviour.h"

namespace morva {
class Collider;
class MeshRenderer;
}  // namespace morva

namespace morva::game {

// The remote's button.
class UseRemote : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(UseRemote)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  static constexpr const char* kOpenDoorTag = "smalldoorClosed";  ///< a small door that opens

  Ref<Object> doorLock;  ///< carries remoteLocktrigger
  Ref<MeshRenderer> lamp;
  Ref<Collider> doorLockCollider;
  Ref<Object> lockSound;  ///< sounds when shown
  Ref<Object> door;
  Ref<Object> doorLockOpen, doorLockClosed;
  Ref<Object> soundHolder;  ///< carries the one-shot sounds
  Ref<Object> needToGetCloserText;
  Ref<Object> remoteTextHolder;  ///< carries remoteTextScript
  bool doorUnlocked = false;     ///< set once, never cleared

 private:
  bool playerNearLock() const;
  void askToComeCloser();
  void unlock();
};

// The volume round the lock: whether the player stands near enough for the remote.
class remoteLocktrigger : public Behaviour {
 public:
  MORVA_COMPONENT(remoteLocktrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  bool playerNearDoorLock = false;
};

// Hides the come-closer hint three seconds after it was shown.
class remoteTextScript : public Behaviour {
 public:
  MORVA_COMPONENT(remoteTextScript)
  void declare(Declaration& d) override;
  void update() override;

  static constexpr float kTextSeconds = 3;

  Ref<Object> needToGetCloserText;
  bool textTimerOnOff = false;
  float textTimer = 0;
};

}  // namespace morva::game
