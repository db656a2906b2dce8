#pragma once
// The spider's volumes in the attic. Each holds `Spider` (the object with spiderControll) and
// reacts to the player walking in or out, or to the spider itself ("Spider") arriving:
//
// spiderTrigger      its area: walking in starts the hunt; walking out of it while it hunts
//                    sends it to the back-off point (one sitting in its nest stays there)
// playerLeaveSpider  the area's far edge: walking into it is walking out of the area
// spiderHuntPlayer   the first step into the area grows it (the larger volume takes over)
// SpiderBackoff      on the back-off point: the spider waits there before it goes home
// resetSpider        at the nest: the spider is home
// spiderHitPlayer    its bite volume, carried by the spider

#include "engine/core/world.h"

namespace morva::game {

class spiderControll;

// What every spider volume shares: its spider and the wait-while-it-bites rule.
class SpiderVolume : public Behaviour {
 public:
  void declare(Declaration& d) override;

  Ref<Object> Spider;
  Ref<Object> spiderbackOfPoint;  ///< a scene field of the volumes the player leaves by

 protected:
  spiderControll* spider() const;
  // The player got away: off to the back-off point, unless it bites or sits in its nest.
  void playerLeft();
};

class spiderTrigger : public SpiderVolume {
 public:
  MORVA_COMPONENT(spiderTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;
};

class playerLeaveSpider : public SpiderVolume {
 public:
  MORVA_COMPONENT(playerLeaveSpider)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> SpiderTrigger1, SpiderTrigger2;
};

class spiderHuntPlayer : public SpiderVolume {
 public:
  MORVA_COMPONENT(spiderHuntPlayer)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> largeTrigger, startTrigger;
};

class SpiderBackoff : public SpiderVolume {
 public:
  MORVA_COMPONENT(SpiderBackoff)
  void onTriggerEnter(Component& other) override;
};

class resetSpider : public SpiderVolume {
 public:
  MORVA_COMPONENT(resetSpider)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> SpiderTrigger1, SpiderTrigger2;
};

class spiderHitPlayer : public SpiderVolume {
 public:
  MORVA_COMPONENT(spiderHitPlayer)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> Player;  ///< carries playerCaught
};

}  // namespace morva::game
