#pragma once
// The work table where the old shotgun is put together: the player who stands at it with one
// of its three parts in hand lays it down; the last part laid makes the gun, and a box of
// shells appears beside it. The parts may come in any order.

#include <array>

#include "engine/core/world.h"

namespace morva::game {

class InventoryController;

class DeliverShotgunParts : public Behaviour {
 public:
  MORVA_COMPONENT(DeliverShotgunParts)
  void declare(Declaration& d) override;
  void onTriggerStay(Component& other) override;

  Ref<Object> gameController;  ///< carries InventoryController
  bool shotgunPart1 = false, shotgunPart2 = false, shotgunPart3 = false;  ///< lies on the table
  Ref<Object> shotgunPart1Table, shotgunPart2Table, shotgunPart3Table;
  Ref<Object> shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand;
  Ref<Object> dropObjectButton;
  Ref<Object> Shotgun;   ///< the assembled gun, to pick up
  Ref<Object> moreAmmo;  ///< its shells, to pick up
  ClipAsset placeObjectSound;

  // One part: the flag of it in hand, the flag of it on the table, and its two models.
  struct Part {
    bool InventoryController::*inHand;
    bool DeliverShotgunParts::*onTable;
    Ref<Object> DeliverShotgunParts::*tableModel;
    Ref<Object> DeliverShotgunParts::*handModel;
  };
  static const std::array<Part, 3>& parts();

 private:
  void layDown(const Part& part, InventoryController& inv);
  bool allOnTable() const;
  void assemble();
};

}  // namespace morva::game
