/*
 * Polls the screw flags and, a moment after the last one is set, lets the plate drop. Removing a
 * screw's object runs apart from this, through the operations declared by name.
 */
#include "game/house/screw_plates.h"

#include <string>

#include "engine/physics/rigidbody.h"

namespace morva::game {

void ScrewPlate::declarePlate(Declaration& d) {
  static const char* flagNames[] = {"skruv1", "skruv2", "skruv3", "skruv4"};
  static const char* screwNames[] = {"screw1", "screw2", "screw3", "screw4"};
  static const char* sequenceNames[] = {"Screw1Bort", "Screw2Bort", "Screw3Bort", "Screw4Bort"};
  // Only the first screws_ entries are declared: a plate of two has nothing named skruv3 or
  // Screw3Bort.
  for (int i = 0; i < screws_; ++i) {
    d.field(flagNames[i], *flags()[i]);
    d.field(screwNames[i], *screwObjects()[i]);
    d.operation(sequenceNames[i], [this, i] { startSequence(ScrewBort(i + 1)); });
  }
  d.field("skruvBorta", skruvBorta);
}

void ScrewPlate::update() {
  if (skruvBorta || !allOut()) return;
  // Set before the sequence starts, so the next frame cannot start a second fall.
  skruvBorta = true;
  startSequence(plattaFaller());
}

bool ScrewPlate::allOut() const {
  const bool out[] = {skruv1, skruv2, skruv3, skruv4};
  for (int i = 0; i < screws_; ++i)
    if (!out[i]) return false;
  return true;
}

Sequence ScrewPlate::ScrewBort(int screw) {
  // Keeps screw - 1 inside the array below.
  if (screw < 1 || screw > screws_) co_return;
  co_await seconds(kScrewGone);
  use(*screwObjects()[screw - 1], [this](Object& o) { world().destroy(&o); });
}

Sequence ScrewPlate::plattaFaller() {
  co_await seconds(kPlateFalls);
  if (auto* body = object().getComponent<Rigidbody>()) body->setKinematic(false);
}

}  // namespace morva::game
