#pragma once
// Morva keeps her house tidy: a while after she reaches a noise, and at the end of each day,
// every piece of furniture that lies knocked over is put back in its place. A piece counts as
// knocked over while its name ends in "(Clone)": its noise source adds the suffix once it has
// fallen and settled, and a fresh copy of its template carries it too until the clean-up gives
// the copy the piece's own name.

#include <array>

#include "engine/core/world.h"

namespace morva::game {

class furnitureControlls : public Behaviour {
 public:
  MORVA_COMPONENT(furnitureControlls)
  void declare(Declaration& d) override;

  // One row per piece: the names it has knocked over and put back, and its scene fields.
  struct Piece {
    const char* fallen;
    const char* restored;
    const char* templateField;
    const char* restingPointField;
  };
  static constexpr size_t kPieces = 27;
  static const std::array<Piece, kPieces>& pieces();
  static constexpr float kRenameAfter = 0.5f;

  // The timed clean-up, started as a sequence by the caller (Morva, the day's end) on itself.
  Sequence cleanUp();

  std::array<Ref<Object>, kPieces> templates;      ///< each piece's template, by row
  std::array<Ref<Object>, kPieces> restingPoints;  ///< where each piece stands, by row
  int cleanUps = 0;                                ///< how many clean-ups were started

 private:
  void putBack(size_t row);
};

}  // namespace morva::game
