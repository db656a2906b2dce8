#pragma once
// The hole the attic floor leaves when it gives way. Walking up to it with a plank in hand shows
// a highlighted plank across it and the place button; without a plank the highlight goes away,
// and the first time the player comes back to the open hole while a loose plank still lies in
// the house, a hint says a plank might get him across. The highlighted plank is only a picture:
// the player walks through it.

#include "engine/core/world.h"

namespace morva::game {

class InventoryController;

// The volume over the hole.
class placePlanka : public Behaviour {
 public:
  MORVA_COMPONENT(placePlanka)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerStay(Component& other) override;
  void onTriggerExit(Component& other) override;

  static constexpr const char* kLoosePlankTag = "plankawalk";

  Ref<Object> gameController;   ///< carries the inventory
  Ref<Object> highlightPlanka;  ///< the highlighted plank over the hole
  bool holeOpen = false;        ///< the floor has given way
  bool startText = false;       ///< the plank hint has been given
  Ref<Object> PlaceButton;
  Ref<Object> text;  ///< the plank hint the inventory shows

 private:
  bool playerHoldsPlank() const;
  void offerPlank();
  void withdrawHighlight();
  void hintOnce();
};

// On the highlighted plank: the player passes through it, anything else meets it as it is.
class plankaHitSpot : public Behaviour {
 public:
  MORVA_COMPONENT(plankaHitSpot)
  void onTriggerEnter(Component& other) override;

 private:
  Component* solidPlank() const;
};

}  // namespace morva::game
