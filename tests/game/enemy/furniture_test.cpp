// Morva's clean-up: a row for each of the 27 pieces, tried in a small room where the pieces
// are plain objects with templates and resting points of their own; then the real house,
// where a candlestick knocked off the hall table settles, is marked and is put back.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/noise_alert.h"
#include "game/enemy/noise_sources.h"
#include "game/flow/day_start.h"
#include "tests/game/game_fixture.h"
#include "tests/game/house/house_fixture.h"

namespace morva::testing {
namespace {

using namespace morva::game;

// The table as the level names it, written apart from the game's own.
struct Row {
  // The name a piece carries once it has been knocked over. A fresh copy made from the template
  // starts under the same name, so a test tells the two apart by position or by pointer.
  const char* fallen;
  const char* restored;
  // Names of the declared reference fields, which need not match the object's name: LitetBordVR
  // has its template in bordVR and its resting point in bordVRPos.
  const char* templateField;
  const char* restField;
};
// The order counts. It is compared index by index with pieces(), it is the order in which the
// clean-up works, and tests pick rows by number (5 is LjusstakeHall, 13 Galge, 20 Tallrik3), so a
// row put in the middle shifts those numbers.
const Row kRows[] = {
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
};

// A room with every piece standing in its place: a template named its restored name (whose
// copies are named "…(Clone)", as the level's templates are) and a resting point, each row
// 2 m further east.
class FurnitureTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    controller = world().create("GameController");
    furniture = controller->addComponent<furnitureControlls>();
    // The declaration holds pointers to the component's own references, so setRef, writing through
    // them, fills in the live component.
    Declaration d;
    furniture->declare(d);
    for (size_t i = 0; i < std::size(kRows); ++i) {
      const Row& row = kRows[i];
      Object* t = world().createTemplate(row.restored);
      t->addComponent<BoxCollider>();
      Object* rest = world().create(row.restField);
      rest->transform().setPosition(restingPlace(i));
      // Each row has its own yaw, 10 degrees more than the last (row 13 faces 130), so a copy that
      // took its rotation from another row would show. The standing pieces are not turned; only
      // the resting point carries the angle.
      rest->transform().setRotation(quatFromEuler({0, float(10 * i), 0}));
      setRef(d, row.templateField, t);
      setRef(d, row.restField, rest);
      // Shares its name with the template. The tests count on find() passing over templates, since
      // they expect null for a restored name while the template still exists.
      Object* piece = world().create(row.restored);
      piece->transform().setPosition(restingPlace(i));
    }
    frames(1);
  }

  // Row 13, for example, rests at (26, 0.5, 3).
  static Vec3 restingPlace(size_t row) { return {2.0f * float(row), 0.5f, 3}; }

  // Points one declared reference of the component at an object; passing null clears it. A failed
  // assertion leaves only this function, not the test that called it.
  void setRef(const Declaration& d, const char* field, Object* to) {
    const Field* f = d.find(field);
    ASSERT_NE(f, nullptr) << field;
    **std::get_if<Ref<Object>*>(&f->ptr) = Ref<Object>(to);
  }

  // Knocks a piece over where it stands: it lies on its side a little way off, named fallen.
  Object* knockOver(size_t row) {
    Object* piece = world().find(kRows[row].restored);
    EXPECT_NE(piece, nullptr) << kRows[row].restored;
    // The offset is about 1.45 m long, well over the 1 m by which a test decides that a piece
    // still lies where it fell.
    piece->transform().setPosition(restingPlace(row) + Vec3(0.7f, -0.4f, 1.2f));
    piece->transform().setEulerAngles({90, 0, 0});
    // The new name is what makes the piece count as fallen, because the clean-up looks for pieces
    // by name.
    piece->setName(kRows[row].fallen);
    return piece;
  }

  // The sequence runs up to its first wait inside this call, so a clean-up with nothing to do has
  // already ended when the id comes back.
  SequenceId startCleanUp() { return furniture->startSequence(furniture->cleanUp()); }

  Object* controller = nullptr;
  furnitureControlls* furniture = nullptr;
};

TEST_F(FurnitureTest, TheBehaviourDeclaresATemplateAndARestingPointForEachOfTheRows) {
  Declaration d;
  furniture->declare(d);
  EXPECT_EQ(d.fields.size(), 2 * std::size(kRows));
  // Must stop the test on a mismatch, because the loop below indexes pieces() by the length of
  // kRows.
  ASSERT_EQ(furnitureControlls::pieces().size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const auto& piece = furnitureControlls::pieces()[i];
    EXPECT_STREQ(piece.fallen, kRows[i].fallen);
    EXPECT_STREQ(piece.restored, kRows[i].restored);
    EXPECT_STREQ(piece.templateField, kRows[i].templateField);
    EXPECT_STREQ(piece.restingPointField, kRows[i].restField);
  }
}

TEST_F(FurnitureTest, WithNothingKnockedOverTheCleanUpEndsWithinOneFrame) {
  SequenceId id = startCleanUp();
  EXPECT_EQ(furniture->cleanUps, 1);
  // No frame has run since the start, so the sequence must have finished without waiting once.
  EXPECT_FALSE(world().sequences().isRunning(id));
  for (const Row& row : kRows) EXPECT_NE(world().find(row.restored), nullptr) << row.restored;
}

TEST_F(FurnitureTest, EachRowPutsItsPieceBackInItsPlaceUnderItsOwnName) {
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].restored);
    // A Ref turns false when its object is destroyed, where a plain pointer would be left
    // dangling.
    Ref<Object> fallen(knockOver(i));
    startCleanUp();
    frames(1);
    EXPECT_FALSE(fallen) << "the fallen piece is destroyed";
    Object* copy = world().find(kRows[i].fallen);
    ASSERT_NE(copy, nullptr) << "the fresh copy carries the suffix for half a second";
    EXPECT_LT(glm::distance(copy->transform().position(), restingPlace(i)), 1e-4f);
    // The dot product of two unit vectors is 1 when they point the same way. The tolerance allows
    // under one degree, far less than the 10 degrees between neighbouring rows.
    EXPECT_NEAR(
        glm::dot(copy->transform().forward(), quatFromEuler({0, float(10 * i), 0}) * kForward),
        1.0f, 1e-4f);
    runFor(0.5);
    EXPECT_EQ(world().find(kRows[i].fallen), nullptr);
    // Comparing with the same pointer shows that the copy was renamed and not replaced a second
    // time.
    EXPECT_EQ(world().find(kRows[i].restored), copy);
  }
}

TEST_F(FurnitureTest, TwoFallenPiecesTakeHalfASecondEachInTheOrderOfTheRows) {
  // Knocked over in the reverse of the row order, so the result shows that the rows decide the
  // order and not the moment of falling.
  knockOver(20);  // Tallrik3
  knockOver(5);   // LjusstakeHall
  SequenceId id = startCleanUp();
  frames(1);
  EXPECT_NE(world().find("LjusstakeHall(Clone)"), nullptr);
  EXPECT_NE(world().find("Tallrik3(Clone)"), nullptr) << "the plate still lies fallen";
  EXPECT_GT(
      glm::distance(world().find("Tallrik3(Clone)")->transform().position(), restingPlace(20)),
      1.0f)
      << "the plate still lies where it fell";
  // With the frame already run this stays just short of the half second; the next 0.04 s carries
  // it past.
  runFor(0.46);
  EXPECT_EQ(world().find("LjusstakeHall"), nullptr);
  runFor(0.04);
  EXPECT_NE(world().find("LjusstakeHall"), nullptr);
  Object* plate = world().find("Tallrik3(Clone)");
  ASSERT_NE(plate, nullptr);
  // The fallen plate and its copy share a name, so only the position shows that the second row was
  // handled as soon as the first wait ended.
  EXPECT_LT(glm::distance(plate->transform().position(), restingPlace(20)), 1e-4f);
  runFor(0.46);
  EXPECT_EQ(world().find("Tallrik3"), nullptr);
  runFor(0.04);
  EXPECT_NE(world().find("Tallrik3"), nullptr);
  EXPECT_FALSE(world().sequences().isRunning(id));
}

TEST_F(FurnitureTest, APieceKnockedOverAgainAfterItWasPutBackIsPutBackAgain) {
  knockOver(13);  // Galge
  startCleanUp();
  runFor(0.6);
  Ref<Object> first(world().find("Galge"));
  ASSERT_TRUE(first);
  knockOver(13);
  startCleanUp();
  runFor(0.6);
  EXPECT_FALSE(first);
  Object* second = world().find("Galge");
  ASSERT_NE(second, nullptr);
  EXPECT_LT(glm::distance(second->transform().position(), restingPlace(13)), 1e-4f);
}

TEST_F(FurnitureTest, APieceStandingInItsPlaceIsNeverTouched) {
  Object* standing = world().find("ChairSR1");
  // Another row is knocked over so that the clean-up has real work to do while the chair stands.
  knockOver(0);
  startCleanUp();
  runFor(1);
  EXPECT_EQ(world().find("ChairSR1"), standing);
  std::set<std::string> names;
  world().eachObject([&](Object& o) {
    if (o.name() == "ChairSR1") names.insert(o.path());
  });
  EXPECT_EQ(names.size(), 1u);
}

TEST_F(FurnitureTest, TwoPiecesOfOneFallenNameAreRestoredOnePerCleanUp) {
  Ref<Object> first(knockOver(1));
  Ref<Object> twin(world().create("LampaVR(Clone)"));
  startCleanUp();
  runFor(0.6);
  // True when exactly one of the two is gone; which one find() meets first is left open.
  EXPECT_TRUE(!first != !twin) << "one of them is put back";
  // By 0.6 s the copy has dropped the suffix, so whatever still bears it is the leftover piece.
  EXPECT_NE(world().find("LampaVR(Clone)"), nullptr) << "the other waits for the next one";
  startCleanUp();
  runFor(0.6);
  EXPECT_EQ(world().find("LampaVR(Clone)"), nullptr);
}

TEST_F(FurnitureTest, APieceWithoutATemplateOrARestingPointIsLeftLyingAndCostsNoTime) {
  Declaration d;
  furniture->declare(d);
  // One row loses its template and the other its resting point, so each missing half is tried
  // separately.
  setRef(d, "Galge", nullptr);
  setRef(d, "TavlaSR1Pos", nullptr);
  Object* hanger = knockOver(13);
  Object* painting = knockOver(11);
  SequenceId id = startCleanUp();
  EXPECT_FALSE(world().sequences().isRunning(id));
  frames(1);
  EXPECT_EQ(world().find("Galge(Clone)"), hanger);
  EXPECT_EQ(world().find("TavlaSR1(Clone)"), painting);
}

// --- the real house

class FurnitureHouseTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    if (auto* day = object("GameController").getComponent<startNewDay>())
      world().sequences().stopAllOf(*day);
    morva = object("MorvaParent").getComponent<EnemyAIMorva>();
    morva->setEnabled(false);
    furniture = object("GameController").getComponent<furnitureControlls>();
  }
  EnemyAIMorva* morva = nullptr;
  furnitureControlls* furniture = nullptr;
};

TEST_F(FurnitureHouseTest, TheHallCandlestickKnockedOffTheTableSettlesMarkedAndIsPutBack) {
  ASSERT_NE(furniture, nullptr);
  Object& candlestick = object("LjusstakeHall");
  // Taken by value before the shove, as the candlestick itself is about to move.
  Vec3 place = candlestick.transform().position();
  // A shove along the table toward the hall, as the player's body gives it.
  auto* body = candlestick.getComponent<Rigidbody>();
  body->setVelocity({0, 0.5f, -2.5f});
  body->setAngularVelocity({-6, 0, 0});
  runFor(1.5);
  EXPECT_TRUE(morva->morvaHearObject) << "it is heard where it lands";
  Object* marker = world().find(noise::kMarker);
  ASSERT_NE(marker, nullptr);
  EXPECT_LT(marker->transform().position().y, 0.5f) << "on the hall floor";
  runFor(3.0);
  Object* fallen = world().find("LjusstakeHall(Clone)");
  ASSERT_NE(fallen, nullptr) << "settled and marked knocked over";
  // The same object under a new name: settling marks the piece and does not replace it.
  EXPECT_EQ(fallen, &candlestick);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_GT(glm::distance(fallen->transform().position(), place), 0.3f);

  furniture->startSequence(furniture->cleanUp());
  runFor(0.6);
  EXPECT_EQ(world().find("LjusstakeHall(Clone)"), nullptr);
  Object* back = world().find("LjusstakeHall");
  ASSERT_NE(back, nullptr);
  EXPECT_LT(glm::distance(back->transform().position(), place), 0.01f);
  // Time enough for a badly placed copy to topple, and then to be marked fallen again.
  runFor(5);
  EXPECT_LT(glm::distance(back->transform().position(), place), 0.02f) << "it stands again";
  EXPECT_EQ(world().find("LjusstakeHall(Clone)"), nullptr);

  // The copy in its place is a whole candlestick: knocked over, it is heard and tidied again.
  morva->morvaHearObject = false;
  // The earlier body went with the destroyed piece, so the copy's own must be fetched.
  auto* again = back->getComponent<Rigidbody>();
  again->setVelocity({0, 0.5f, -2.5f});
  again->setAngularVelocity({-6, 0, 0});
  runFor(5);
  EXPECT_TRUE(morva->morvaHearObject);
  ASSERT_NE(world().find("LjusstakeHall(Clone)"), nullptr);
  furniture->startSequence(furniture->cleanUp());
  runFor(0.6);
  ASSERT_NE(world().find("LjusstakeHall"), nullptr);
  EXPECT_LT(glm::distance(world().find("LjusstakeHall")->transform().position(), place), 0.01f);
}

TEST_F(FurnitureHouseTest, OneCleanUpPutsEveryKnockedOverPieceOfTheHouseBackInItsPlace) {
  ASSERT_NE(furniture, nullptr);
  std::vector<Vec3> places;
  for (const auto& piece : furnitureControlls::pieces()) {
    Object& o = object(piece.restored);
    // Stored before the piece is moved, in the order of pieces(), so that places[i] belongs to row
    // i.
    places.push_back(o.transform().position());
    o.setName(piece.fallen);
    // Holds the piece where it is set down, as a settled piece is held, so that gravity does not
    // carry it on.
    o.getComponent<Rigidbody>()->setKinematic(true);
    o.transform().setPosition(o.transform().position() + Vec3(0.4f, 0.1f, 0.4f));
  }
  furniture->startSequence(furniture->cleanUp());
  // Half a second for each of the 27 pieces and a little over: 13.6 s.
  runFor(0.5 * furnitureControlls::kPieces + 0.1);
  for (size_t i = 0; i < furnitureControlls::kPieces; ++i) {
    const auto& piece = furnitureControlls::pieces()[i];
    SCOPED_TRACE(piece.restored);
    EXPECT_EQ(world().find(piece.fallen), nullptr);
    Object* back = world().find(piece.restored);
    ASSERT_NE(back, nullptr);
    // Looser than for the single candlestick, since the first copies have stood in the simulation
    // for some 13 s by now.
    EXPECT_LT(glm::distance(back->transform().position(), places[i]), 0.1f);
    auto* trigger = back->findChild("NoiseTrigger");
    ASSERT_NE(trigger, nullptr) << "the copy hears the floor as the piece did";
    auto* source = dynamic_cast<FallingNoise*>(trigger->getComponent<NoiseSource>());
    ASSERT_NE(source, nullptr);
    // The copy's noise source must refer to the copy itself, not to the template or the destroyed
    // piece.
    EXPECT_EQ(source->ParentObject.get(), back);
  }
}

}  // namespace
}  // namespace morva::testing
