#pragma once
// The sauna's volumes.
//
// BastuTrigger: the sauna room. The player inside it counts as hiding; Morva inside it is what
// the heater and the door bar need to trap her. Each time she walks out her two countdowns
// (the heat and the door giving way) start afresh, so a later trap gets its full time.
//
// TriggerBastuOn / TriggerBastuOff: at the sauna door, the steam shown as the player walks in
// and hidden as he walks out.

#include "engine/core/world.h"

namespace morva::game {

class BastuTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(BastuTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  static constexpr float kHeatSeconds = 15.0f;  ///< the heat's countdown, started afresh
  static constexpr float kDoorSeconds = 20.0f;  ///< the door's countdown, started afresh

  Ref<Object> morva;  ///< carries EnemyAIMorva
};

// The steam at the door: shown (`steamOn`) or hidden as the player walks through.
class SaunaSteamTrigger : public Behaviour {
 public:
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> bastuSteam;

 protected:
  explicit SaunaSteamTrigger(bool steamOn) : steamOn_(steamOn) {}

 private:
  bool steamOn_;
};

class TriggerBastuOn : public SaunaSteamTrigger {
 public:
  MORVA_COMPONENT(TriggerBastuOn)
  TriggerBastuOn() : SaunaSteamTrigger(true) {}
};

class TriggerBastuOff : public SaunaSteamTrigger {
 public:
  MORVA_COMPONENT(TriggerBastuOff)
  TriggerBastuOff() : SaunaSteamTrigger(false) {}
};

}  // namespace morva::game
