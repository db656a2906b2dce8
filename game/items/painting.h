#pragma once
// The painting in the upper hall with its four missing pieces. Standing in front of it with a
// piece in hand fits that piece into the frame; the mornings count the fitted pieces and give an
// extra day when all four are in.

#include <array>

#include "engine/core/world.h"

namespace morva::game {

class InventoryController;
class startNewDay;

class tavelbitTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(tavelbitTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override { placeHeldPiece(other); }
  void onTriggerStay(Component& other) override { placeHeldPiece(other); }

  // One piece: the flag of the held piece, the flag the mornings count, the piece shown in the
  // frame and the one shown in the hand.
  struct Piece {
    bool InventoryController::*held;
    bool startNewDay::*placed;
    Ref<Object> tavelbitTrigger::*inFrame;
    Ref<Object> tavelbitTrigger::*inHand;
  };
  static const std::array<Piece, 4>& pieces();

  Ref<Object> gameController;  ///< carries the inventory and the mornings
  Ref<Object> tb1Ram, tb2Ram, tb3Ram, tb4Ram;
  Ref<Object> tb1Hand, tb2Hand, tb3Hand, tb4Hand;
  Ref<Object> dropObjectButton;
  Ref<Object> mittenRing;
  Ref<Object> soundHolder;  ///< carries the one-shot sounds

  // Every physics step the player is inside, the entering one included.
  void placeHeldPiece(Component& other);

 private:
  void fit(const Piece& piece, InventoryController& inventory);
};

}  // namespace morva::game
