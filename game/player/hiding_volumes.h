#pragma once
// The volumes of the hiding spots: each reacts only to the player's body. They never decide
// anything about Morva; they write the hiding flags she reads in her own step, and show or
// hide the buttons that make sense where the player stands.

#include "engine/core/world.h"

namespace morva::game {

// Beside a bed: its hide button is offered only there.
class bedTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(bedTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> button;  ///< the bed's hide button
};

// Where there is no room to stand up, the crouch button is away.
class hideCrouchButton : public Behaviour {
 public:
  MORVA_COMPONENT(hideCrouchButton)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> crouchButton;
};

// A nook the player hides in standing up.
class hideTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(hideTrigger)
  void declare(Declaration& d) override;
  void onTriggerStay(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> morva;  ///< carries EnemyAIMorva
};

// A space the player crawls into: inside it she loses sight of him and he cannot stand up.
class CrawlSpace : public Behaviour {
 public:
  void declare(Declaration& d) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> morva;      ///< carries EnemyAIMorva
  Ref<Object> morvaEyes;  ///< her glowing eyes
  Ref<Object> crouchButton;

 protected:
  void hideThePlayer();
  // Out again he may always stand up, whatever volume hid the button before.
  virtual void letThePlayerOut();
};

// The holes through the walls. Written every step he is in one: a nook's volume beside a hole
// clears the same flags when he leaves it.
class crawlHoleTrigger : public CrawlSpace {
 public:
  MORVA_COMPONENT(crawlHoleTrigger)
  void onTriggerStay(Component& other) override;
};

// The ventilation duct: her eyes are switched off while he is in it, so she does not see him
// through its grates from the rooms it runs past.
class crawlVentilTrumma : public CrawlSpace {
 public:
  MORVA_COMPONENT(crawlVentilTrumma)
  void onTriggerEnter(Component& other) override;

 protected:
  void letThePlayerOut() override;
};

}  // namespace morva::game
