#pragma once
// The volumes that act on Morva when she walks into them: the car's bumpers knock her down,
// the foot of the attic stairs throws off the planks the player laid, and the cell's doorway
// tells her whether the player she was after is shut in there.

#include "engine/core/world.h"

namespace morva::game {

// On each of the car's bumper volumes: the moving car runs her over once.
class carHitMorva : public Behaviour {
 public:
  MORVA_COMPONENT(carHitMorva)
  void declare(Declaration& d) override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  bool noMoreHit = false;  ///< this bumper has hit her already
  Ref<Object> Morva;       ///< "MorvaParent", looked up every frame
};

// At the foot of the attic stairs: the planks across the stairs fall when she gets there.
class stopMorva : public Behaviour {
 public:
  MORVA_COMPONENT(stopMorva)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> planka1, planka2, planka3;
  ClipAsset taBortPlanka;
};

// In the cell's doorway: whether she finds the player shut in the cell or sees him there.
class morvaClosePrisondoor : public Behaviour {
 public:
  MORVA_COMPONENT(morvaClosePrisondoor)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;
  void onTriggerStay(Component& other) override;

  Ref<Object> prisonDoor, morva, morvaEyes, noiceObjects;
  Ref<Object> planka1, planka2, planka3;  ///< kept for the scene; nothing here uses them
  bool doorClosed = false;
  Ref<Object> camSound;
  bool firstTime = false;      ///< she has found the cell shut once
  bool playerEscaped = false;  ///< the player came out through the doorway

  static constexpr float kSearchLeftAtTheCell = 4.0f;
};

}  // namespace morva::game
