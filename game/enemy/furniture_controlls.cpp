/*
 * Replaces knocked-over furniture with fresh copies, driven by one table whose row number also
 * indexes templates and restingPoints. declare() ties the scene fields named in the table to those
 * arrays; cleanUp() walks the rows, finds fallen pieces by name and has putBack() make the copies.
 * It pauses after each replacement, so the world can change while it runs.
 */
#include "game/enemy/furniture_controlls.h"

namespace morva::game {

namespace {

using Piece = furnitureControlls::Piece;

// Field names need not match the object name: ManikinDoll uses Manikin and ManikinPos. A row too
// many will not compile, but one too few leaves null names at the end, so kPieces must change with
// the table.
constexpr std::array<Piece, furnitureControlls::kPieces> kFurniture = {{
    {"LitetBordVR(Clone)", "LitetBordVR", "bordVR", "bordVRPos"},
    {"LampaVR(Clone)", "LampaVR", "lampaVR", "lampaVRPos"},
    {"TavlaVR(Clone)", "TavlaVR", "TavlaVR", "TavlaVRPos"},
    {"RumBVTavla(Clone)", "RumBVTavla", "TavlaRumBV", "TavlaRumBVPos"},
    {"RumBVLampa(Clone)", "RumBVLampa", "LampaRumBV", "LampaRumBVPos"},
    {"LjusstakeHall(Clone)", "LjusstakeHall", "LjusstakeHall", "LjusstakeHallPos"},
    {"LjusstakeHall2(Clone)", "LjusstakeHall2", "LjusstakeHall2", "LjusstakeHallPos2"},
    {"LjusstakeCellar(Clone)", "LjusstakeCellar", "LjusstakeCellar", "LjusstakeCellarPos"},
    {"LitenTavla1(Clone)", "LitenTavla1", "LitenTavla1", "LitenTavla1Pos"},
    {"LitenTavla2(Clone)", "LitenTavla2", "LitenTavla2", "LitenTavla2Pos"},
    {"LitenTavla3(Clone)", "LitenTavla3", "LitenTavla3", "LitenTavla3Pos"},
    {"TavlaSR1(Clone)", "TavlaSR1", "TavlaSR1", "TavlaSR1Pos"},
    {"ChairSR1(Clone)", "ChairSR1", "ChairSR1", "ChairSR1Pos"},
    {"Galge(Clone)", "Galge", "Galge", "GalgePos"},
    {"LampaSR2(Clone)", "LampaSR2", "LampaSR2", "LampaSR2Pos"},
    {"LitetBordSR3(Clone)", "LitetBordSR3", "LitetBordSR3", "LitetBordSR3Pos"},
    {"TavlaSR3(Clone)", "TavlaSR3", "TavlaSR3", "TavlaSR3Pos"},
    {"TavlaKitchen(Clone)", "TavlaKitchen", "TavlaKitchen", "TavlaKitchenPos"},
    {"Tallrik1(Clone)", "Tallrik1", "Tallrik1", "Tallrik1Pos"},
    {"Tallrik2(Clone)", "Tallrik2", "Tallrik2", "Tallrik2Pos"},
    {"Tallrik3(Clone)", "Tallrik3", "Tallrik3", "Tallrik3Pos"},
    {"GallerDoor(Clone)", "GallerDoor", "GallerDoor", "GallerDoorPos"},
    {"WoodenBox(Clone)", "WoodenBox", "WoodenBox", "WoodenBoxPos"},
    {"Pedistal(Clone)", "Pedistal", "Pedistal", "PedistalPos"},
    {"ManikinDoll(Clone)", "ManikinDoll", "Manikin", "ManikinPos"},
    {"MetalCanOuthouse(Clone)", "MetalCanOuthouse", "BurkOH", "BurkOHPos"},
    {"OldHouseTavla(Clone)", "OldHouseTavla", "TavlaOH", "TavlaOHPos"},
}};

}  // namespace

const std::array<Piece, furnitureControlls::kPieces>& furnitureControlls::pieces() {
  return kFurniture;
}

void furnitureControlls::declare(Declaration& d) {
  for (size_t i = 0; i < kPieces; ++i) {
    d.field(kFurniture[i].templateField, templates[i]);
    d.field(kFurniture[i].restingPointField, restingPoints[i]);
  }
}

// Row by row: a fallen piece is replaced by a fresh copy in its place, which gets the piece's
// own name half a second later. Rows with nothing fallen cost no time, so a tidy house is
// done at once.
Sequence furnitureControlls::cleanUp() {
  ++cleanUps;
  for (size_t i = 0; i < kPieces; ++i) {
    const Piece& piece = kFurniture[i];
    // One lookup per row, so a clean-up replaces at most one piece of each name. With all 27 down,
    // the pauses add up to 13.5 s.
    Object* fallen = world().find(piece.fallen);
    // Without its template or its place a piece could not come back: it is left lying.
    if (!fallen || !templates[i] || !restingPoints[i]) continue;
    world().destroy(fallen);
    putBack(i);
    co_await seconds(kRenameAfter);
    // Looked up again by name, not kept as a pointer across the pause, since the copy may be gone
    // by then.
    if (Object* copy = world().find(piece.fallen)) copy->setName(piece.restored);
  }
}

// Both references must be set, which cleanUp() checks first. The copy takes its position and
// rotation from the resting point, not from the template.
void furnitureControlls::putBack(size_t row) {
  Object* original = templates[row].get();
  Object* place = restingPoints[row].get();
  world().instantiate(*original, place->transform().position(), place->transform().rotation());
}

}  // namespace morva::game
