#pragma once
// The cover plates of the two fuse boxes: the cellar's held by two screws, the one on the
// north facade by four. Item use marks a screw out and starts its removal; once every screw of
// a plate is out the plate drops off and the cable behind it can be cut.

#include <array>

#include "engine/core/world.h"

namespace morva::game {

// What both plates share; each kind only says how many screws it has.
class ScrewPlate : public Behaviour {
 public:
  void update() override;

  Sequence ScrewBort(int screw);  ///< screw 1..4: wait, then the screw is gone
  Sequence plattaFaller();        ///< wait, then the plate falls

  bool skruv1 = false, skruv2 = false, skruv3 = false, skruv4 = false;  ///< screws taken out
  bool skruvBorta = false;  ///< every screw is out and the plate has been let go
  Ref<Object> screw1, screw2, screw3, screw4;

  static constexpr float kScrewGone = 0.8f;   ///< seconds from the turn to the screw's removal
  static constexpr float kPlateFalls = 1.0f;  ///< seconds from the last screw to the fall

 protected:
  explicit ScrewPlate(int screws) : screws_(screws) {}
  void declarePlate(Declaration& d);

 private:
  bool allOut() const;
  std::array<bool*, 4> flags() { return {&skruv1, &skruv2, &skruv3, &skruv4}; }
  std::array<Ref<Object>*, 4> screwObjects() { return {&screw1, &screw2, &screw3, &screw4}; }
  int screws_;
};

// The cellar fuse box's plate.
class skruvplatta : public ScrewPlate {
 public:
  MORVA_COMPONENT(skruvplatta)
  skruvplatta() : ScrewPlate(2) {}
  void declare(Declaration& d) override { declarePlate(d); }
};

// The plate of the electric box on the north facade.
class skruvplattaOutside : public ScrewPlate {
 public:
  MORVA_COMPONENT(skruvplattaOutside)
  skruvplattaOutside() : ScrewPlate(4) {}
  void declare(Declaration& d) override { declarePlate(d); }
};

}  // namespace morva::game
