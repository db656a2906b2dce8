#pragma once
// The pepper spray: a fixed number of one-second sprays. A spray that reaches Morva's face
// blinds her; an empty can only says so. Taking the spray up, hiding and leaving the car stop
// a spray under way through `sprayTime`.

#include "engine/core/world.h"
#include "game/common/button_behaviour.h"

namespace morva::game {

// The spray button.
class sprayPepper : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(sprayPepper)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  static constexpr float kSpraySeconds = 1.0f;

  Ref<Object> spray;        ///< the cloud, carrying PepperSprayHit
  Ref<Object> soundHolder;  ///< the hiss, playing while it is shown
  bool sprayTime = false;   ///< a spray is running
  Ref<Object> checkSpray;   ///< carries checkSprayCounter

 private:
  Sequence sprayTimer();
  SequenceId running_;
};

// How many sprays are left, and the hint that the can is empty.
class checkSprayCounter : public Behaviour {
 public:
  MORVA_COMPONENT(checkSprayCounter)
  void declare(Declaration& d) override;
  void update() override;
  void checkingSpray();

  static constexpr float kTextSeconds = 3.0f;

  Ref<Object> sprayEmptyText;
  float sprayCounter = 0;  ///< sprays left; the scene gives the can's count
  bool textTimerOnOff = false;
  float textTimer = 0;
};

// On the cloud: what it touches while it is out.
class PepperSprayHit : public Behaviour {
 public:
  MORVA_COMPONENT(PepperSprayHit)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  static constexpr float kBlindSeconds = 30.0f;

  Ref<Object> morva;              ///< carries EnemyAIMorva
  Ref<Object> spider;             ///< the spider; pepper does nothing to it
  Ref<Object> MorvaClosetrigger;  ///< her blind sensor, switched on while she cannot see
};

}  // namespace morva::game
