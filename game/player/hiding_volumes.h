#pragma once
// The volumes of the hiding spots: each reacts only to the player's body. They never decide
// anything about Morva; they write the hiding flags she reads in her own step, and show or
// hide the buttons that make sense where the player stands.

#include "engine/core/world.h"

namespace morva::game {

// What every hiding volume shares. A body switched off inside it (hidden under a bed, in the
// car, put away by a capture) has not walked out: it has left only if it comes back somewhere
// else. And one place may be made of several volumes of the same kind (the duct is its foot
// and its ramp): walking from one into the next is not leaving the place.
class PlayerVolume : public Behaviour {
 public:
  void onTriggerEnter(Component& other) final;
  void onTriggerStay(Component& other) final;
  void onTriggerExit(Component& other) final;
  void fixedUpdate() override;

  bool holdsThePlayer() const { return inside_; }

 protected:
  virtual void playerEntered() {}
  // Every physics step he is inside, the step he came in too.
  virtual void playerStays() {}
  virtual void playerLeft() {}

 private:
  void leave();
  bool anotherVolumeOfThisKindHoldsHim() const;

  bool inside_ = false;
  Ref<Object> putAway_;  ///< the body switched off inside, until it is back
  bool cameBack_ = false;
  int stepsSinceBack_ = 0;
};

// Beside a bed: its hide button is offered only there.
class bedTrigger : public PlayerVolume {
 public:
  MORVA_COMPONENT(bedTrigger)
  void declare(Declaration& d) override;

  Ref<Object> button;  ///< the bed's hide button

 protected:
  void playerEntered() override;
  void playerLeft() override;
};

// Where there is no room to stand up, the crouch button is away.
class hideCrouchButton : public PlayerVolume {
 public:
  MORVA_COMPONENT(hideCrouchButton)
  void declare(Declaration& d) override;

  Ref<Object> crouchButton;

 protected:
  void playerEntered() override;
  void playerLeft() override;
};

// A nook the player hides in standing up.
class hideTrigger : public PlayerVolume {
 public:
  MORVA_COMPONENT(hideTrigger)
  void declare(Declaration& d) override;

  Ref<Object> morva;  ///< carries EnemyAIMorva

 protected:
  void playerStays() override;
  void playerLeft() override;
};

// A space the player crawls into: inside it she loses sight of him and he cannot stand up.
class CrawlSpace : public PlayerVolume {
 public:
  void declare(Declaration& d) override;

  Ref<Object> morva;      ///< carries EnemyAIMorva
  Ref<Object> morvaEyes;  ///< her glowing eyes
  Ref<Object> crouchButton;

 protected:
  void hideThePlayer();
  // Out again he may always stand up, whatever volume hid the button before.
  void playerLeft() override;
};

// The holes through the walls. Written every step he is in one: a nook's volume beside a hole
// clears the same flags when he leaves it.
class crawlHoleTrigger : public CrawlSpace {
 public:
  MORVA_COMPONENT(crawlHoleTrigger)

 protected:
  void playerStays() override { hideThePlayer(); }
};

// The ventilation duct: her eyes are switched off while he is in it, so she does not see him
// through its grates from the rooms it runs past.
class crawlVentilTrumma : public CrawlSpace {
 public:
  MORVA_COMPONENT(crawlVentilTrumma)

 protected:
  void playerEntered() override;
  void playerLeft() override;
};

}  // namespace morva::game
