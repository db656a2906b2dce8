// The hand in the real house: every item drops as a fresh copy of its own template at its drop
// point, the extra steps of the rows that have them, the one-item rule, and the clearing of the
// hints and names.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/enemy/morva_flags.h"
#include "game/house/check_the_car.h"
#include "game/items/inventory.h"
#include "game/items/pick_up.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

bool shown(const Ref<Object>& o) {
  return o && o->activeInHierarchy();
}

class InventoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    inv = world().find("GameController")->getComponent<InventoryController>();
    ASSERT_NE(inv, nullptr);
  }
  // Puts an item in the hand the way a pick-up leaves it.
  void hold(const InventoryController::ItemRow& row) {
    inv->*row.have = true;
    setActive(inv->*row.hand, true);
    setActive(inv->dropObjectButton, true);
  }
  const InventoryController::ItemRow& row(const std::string& flag) {
    for (const auto& r : InventoryController::items())
      if (flag == r.flagName) return r;
    ADD_FAILURE() << "no row " << flag;
    return InventoryController::items()[0];
  }
  Object* copyOf(const InventoryController::ItemRow& r) {
    Object* original = (inv->*r.dropTemplate).get();
    return original ? world().find(original->name() + "(Clone)") : nullptr;
  }
  static float distance(const Object& a, const Object& b) {
    return glm::length(a.transform().position() - b.transform().position());
  }

  InventoryController* inv = nullptr;
};

// Every row, in turn: the flag clears, the hand copy hides, one world copy of the row's own
// template appears where the row drops it (the freeze trap at its own point), and the drop
// button hides. The copy carries the tag its world original has, so it can be taken again.
TEST_F(InventoryTest, EveryItemDropsAsACopyOfItsTemplateAtItsPoint) {
  for (const auto& r : InventoryController::items()) {
    SCOPED_TRACE(r.flagName);
    ASSERT_TRUE(inv->*r.hand) << "no hand copy";
    ASSERT_TRUE(inv->*r.dropTemplate) << "no drop template";
    hold(r);
    inv->CheckInventory();
    EXPECT_FALSE(inv->*r.have);
    EXPECT_FALSE(shown(inv->*r.hand));
    EXPECT_FALSE(shown(inv->dropObjectButton));
    EXPECT_TRUE(inv->textTimerOnOff);
    Object* copy = copyOf(r);
    ASSERT_NE(copy, nullptr);
    const bool freezeTrap = std::string(r.flagName) == "havefreezeTrap";
    Object& spot = *(freezeTrap ? inv->dropPointFreezeTrap : inv->dropPoint);
    Object& otherSpot = *(freezeTrap ? inv->dropPoint : inv->dropPointFreezeTrap);
    EXPECT_LT(distance(*copy, spot), 1e-3f);
    EXPECT_GT(distance(*copy, otherSpot), 0.1f);
    EXPECT_EQ(copy->tag(), (inv->*r.dropTemplate)->tag());
    EXPECT_NE(copy->tag(), "Untagged");
    world().destroy(copy);
    frames(1);
  }
}

// Every hand copy is drawn low on the right, in front of the camera and within its view: the
// middle of its drawn parts, seen from the camera, lies right of and under the centre, between
// a third of a metre and a metre and a half ahead.
TEST_F(InventoryTest, EveryHandCopyIsHeldLowOnTheRightInView) {
  Object& eye = object("Main Camera");
  for (const auto& r : InventoryController::items()) {
    SCOPED_TRACE(r.handName);
    Object* hand = (inv->*r.hand).get();
    ASSERT_NE(hand, nullptr);
    auto parts = hand->getComponentsInChildren<MeshRenderer>(true);
    ASSERT_FALSE(parts.empty());
    Vec3 middle(0);
    for (auto* part : parts) middle += part->transform().position();
    middle /= float(parts.size());
    const Vec3 seen = eye.transform().inverseTransformPoint(middle);
    EXPECT_GT(seen.x, 0.1f);
    EXPECT_LT(seen.y, -0.1f);
    EXPECT_GT(seen.z, 0.33f);
    EXPECT_LT(seen.z, 1.5f);
    // Within a 60 degree view on a 16:9 screen.
    EXPECT_LT(-seen.y / seen.z, 0.577f);
    EXPECT_LT(seen.x / seen.z, 0.577f * 16 / 9);
  }
}

// The rows with extra steps hide their weapon's or device's buttons and clear what rode along.
TEST_F(InventoryTest, RowsWithExtraStepsHideTheirButtonsAndClearTheirFlags) {
  auto* morva = world().find("MorvaParent")->getComponent<EnemyAIMorva>();
  auto* car = world().find("GameController")->getComponent<checkTheCar>();
  struct Case {
    const char* flag;
    std::vector<Ref<Object>*> hidden;
  };
  const Case cases[] = {
      {"havearmborst", {&inv->arrowButton, &inv->shootArrowRay}},
      {"haveplanka", {&inv->placeObjectButton}},
      {"haveoldShotgun", {&inv->shootButton, &inv->shootRay}},
      {"havepepperspray", {&inv->sprayButton}},
      {"haveremote", {&inv->useRemoteButton}},
      {"haveteddy", {}},
      {"havecarKey", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    for (auto* o : c.hidden) setActive(*o, true);
    inv->placeObject = true;
    morva->playerHaveTeddy = true;
    car->playerHaveCarKey = true;
    hold(row(c.flag));
    inv->CheckInventory();
    for (auto* o : c.hidden) EXPECT_FALSE(shown(*o)) << (*o)->name();
    EXPECT_EQ(inv->placeObject, std::string(c.flag) != "haveplanka");
    EXPECT_EQ(morva->playerHaveTeddy, std::string(c.flag) != "haveteddy");
    EXPECT_EQ(car->playerHaveCarKey, std::string(c.flag) != "havecarKey");
  }
  // An item without extra steps leaves the weapon buttons alone.
  setActive(inv->shootButton, true);
  hold(row("haveHammare"));
  inv->CheckInventory();
  EXPECT_TRUE(shown(inv->shootButton));
}

// A loaded dart comes out beside the crossbow and both dart flags clear; an empty crossbow
// drops alone.
TEST_F(InventoryTest, DroppingTheCrossbowWithADartMakesBoth) {
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "loaded" : "empty");
    hold(row("havearmborst"));
    inv->haveArrow = inv->armborstArrowOK = loaded;
    inv->CheckInventory();
    EXPECT_FALSE(inv->havearmborst);
    EXPECT_FALSE(inv->haveArrow);
    EXPECT_FALSE(inv->armborstArrowOK);
    Object* bow = copyOf(row("havearmborst"));
    Object* dart = world().find("Dart(Clone)");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(dart != nullptr, loaded);
    if (dart) {
      EXPECT_EQ(dart->tag(), "arrow");
      EXPECT_LT(distance(*dart, *inv->dropPoint), 1e-3f);
      world().destroy(dart);
    }
    world().destroy(bow);
    frames(1);
  }
}

// One drop removes only the first held item in table order; an empty hand drops nothing but
// still hides the drop button and starts the text timer.
TEST_F(InventoryTest, OneDropTakesOnlyTheFirstItemInTableOrder) {
  hold(row("havegascan"));
  hold(row("haveHammare"));
  inv->CheckInventory();
  EXPECT_FALSE(inv->haveHammare);
  EXPECT_TRUE(inv->havegascan);
  EXPECT_TRUE(shown(inv->gascan));
  EXPECT_NE(copyOf(row("haveHammare")), nullptr);
  EXPECT_EQ(copyOf(row("havegascan")), nullptr);
  inv->CheckInventory();
  EXPECT_FALSE(inv->havegascan);
  EXPECT_NE(copyOf(row("havegascan")), nullptr);

  const size_t before = world().objectCount();
  setActive(inv->dropObjectButton, true);
  inv->textTimerOnOff = false;
  inv->CheckInventory();
  EXPECT_EQ(world().objectCount(), before);
  EXPECT_FALSE(shown(inv->dropObjectButton));
  EXPECT_TRUE(inv->textTimerOnOff);
}

// NoText hides the 31 hints and nothing else; NoObjectText hides the button, the ring and the
// 35 names (the empty bowl's line among them) and no hint.
TEST_F(InventoryTest, TheTwoListsAreClearedSeparately) {
  Ref<Object> hint = inv->NeedhammerText, lastHint = inv->MaybeUsePlanksText;
  Ref<Object> name = inv->hammerText, bowl = inv->emptyBowlText, lastName = inv->freezeTrapText;
  auto showThem = [&] {
    for (auto* o :
         {&hint, &lastHint, &name, &bowl, &lastName, &inv->pickUpButton, &inv->mittenRing})
      setActive(*o, true);
  };
  showThem();
  inv->NoText();
  EXPECT_FALSE(shown(hint));
  EXPECT_FALSE(shown(lastHint));
  EXPECT_TRUE(shown(name));
  EXPECT_TRUE(shown(bowl));
  EXPECT_TRUE(shown(inv->pickUpButton));
  showThem();
  inv->NoObjectText();
  EXPECT_TRUE(shown(hint));
  for (auto* o : {&name, &bowl, &lastName, &inv->pickUpButton, &inv->mittenRing})
    EXPECT_FALSE(shown(*o)) << (*o)->name();
}

// Three seconds after a drop both lists clear; a moment before they are still up.
TEST_F(InventoryTest, TextsClearThreeSecondsAfterADrop) {
  // The look-ray would clear the names at once while the player looks at nothing: stop it.
  world().find("HandHolder")->getComponent<PickUp>()->playerTaken = true;
  frames(1);
  hold(row("haveHammare"));
  inv->CheckInventory();
  setActive(inv->NeedhammerText, true);
  setActive(inv->hammerText, true);
  runFor(2.9);
  EXPECT_TRUE(shown(inv->NeedhammerText));
  EXPECT_TRUE(shown(inv->hammerText));
  EXPECT_TRUE(inv->textTimerOnOff);
  runFor(0.2);
  EXPECT_FALSE(shown(inv->NeedhammerText));
  EXPECT_FALSE(shown(inv->hammerText));
  EXPECT_FALSE(inv->textTimerOnOff);
  EXPECT_FLOAT_EQ(inv->textTimer, 0);
}

// The drop button drops and clears the names at once; it hides itself and only a pick-up
// shows it again.
TEST_F(InventoryTest, TheDropButtonDropsAndClearsTheNames) {
  frames(1);
  hold(row("havewrench"));
  setActive(inv->WrenchText, true);
  frames(1);
  Object& dropButton = *inv->dropObjectButton;
  ASSERT_TRUE(dropButton.activeInHierarchy());
  button("dropObjectButton").click();
  EXPECT_FALSE(inv->havewrench);
  EXPECT_NE(copyOf(row("havewrench")), nullptr);
  EXPECT_FALSE(shown(inv->WrenchText));
  EXPECT_FALSE(dropButton.activeInHierarchy());
}

// The plank-hole button takes the highlight away only while it is shown; the plank hint shows
// without restarting the timer that is already running.
TEST_F(InventoryTest, ThePlankHoleButtonAndItsHint) {
  setActive(inv->highlightedPlanka, true);
  inv->plankaHighlighted = false;
  inv->placePlankaHole();
  EXPECT_TRUE(shown(inv->highlightedPlanka));
  inv->plankaHighlighted = true;
  inv->placePlankaHole();
  EXPECT_FALSE(shown(inv->highlightedPlanka));
  EXPECT_FALSE(inv->plankaHighlighted);

  inv->textTimer = 2.5f;
  inv->PlanktextTimer();
  EXPECT_TRUE(shown(inv->MaybeUsePlanksText));
  EXPECT_TRUE(inv->textTimerOnOff);
  EXPECT_FLOAT_EQ(inv->textTimer, 2.5f);
}

}  // namespace
}  // namespace morva::testing
