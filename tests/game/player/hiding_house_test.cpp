// The hiding places of the real house: each bed, coffin and the car offers its button beside
// it, takes the player away and lets him out standing on the floor at its spot; every nook,
// crawl hole and the duct hides him while he is in it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "game/enemy/morva_flags.h"
#include "game/house/car_controls.h"
#include "game/player/hide_button.h"
#include "game/player/hiding_volumes.h"
#include "game/player/player_crawl.h"
#include "tests/game/house/house_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// The capsule's centre over a floor point, as the house puts the player's body.
constexpr float kCentreAboveFloor = kStandingHeight / 2 + 0.07f;

class HidingInTheHouse : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    morva = object("MorvaParent").getComponent<EnemyAIMorva>();
    morva->setEnabled(false);  // her own step would rewrite what the volumes write
    player = &object("Player");
  }

  // Anywhere, even below an inactive parent.
  Object* anyObject(const std::string& name) {
    Object* found = nullptr;
    world().eachObject([&](Object& o) {
      if (!found && o.name() == name) found = &o;
    });
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void putPlayer(Vec3 floor) {
    player->transform().setPosition(floor + Vec3(0, kCentreAboveFloor, 0));
    frames(3);
  }
  template <class T>
  std::vector<T*> everyOne() {
    std::vector<T*> out;
    world().eachObject([&](Object& o) {
      if (auto* c = o.getComponent<T>()) out.push_back(c);
    });
    return out;
  }

  EnemyAIMorva* morva = nullptr;
  Object* player = nullptr;
};

struct Place {
  const char* button;
  Vec3 besideIt;  ///< a floor point in its volume, clear of the furniture
  Vec3 outAt;     ///< the floor point he comes out at, where its volume offers him it again
};

// In and out of every hiding place with its own button, as the thumb works it.
TEST_F(HidingInTheHouse, EachHidingPlaceTakesThePlayerAndLetsHimOutOnTheFloorAtItsSpot) {
  const Place places[] = {
      {"bedButton1", {19.5f, 4.3f, 15.0f}, {19.6f, 4.3f, 15.5f}},
      {"bedButton2", {4.2f, 4.3f, 5.1f}, {4.2f, 4.3f, 5.4f}},
      {"bedButton3", {5.5f, 4.3f, 16.2f}, {3.4f, 4.3f, 18.2f}},
      {"coffinButton1", {14.0f, -4.5f, 16.2f}, {14.0f, -4.5f, 16.2f}},
      {"coffinButton2", {18.0f, 0, 41.8f}, {18.0f, 0, 41.8f}},
      {"carButton", {25.3f, 0, 9.5f}, {25.3f, 0, 9.5f}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.button);
    Object* button = anyObject(place.button);
    ASSERT_NE(button, nullptr);
    putPlayer({0.5f, 0, 6.0f});  // somewhere else first: out of every volume
    EXPECT_FALSE(button->activeSelf());
    putPlayer(place.besideIt);
    ASSERT_TRUE(button->activeSelf()) << "offered beside it";
    auto* hide = static_cast<ButtonBehaviour*>(button->getComponent<HideButton>());
    if (!hide) hide = button->getComponent<insideCarButton>();
    ASSERT_NE(hide, nullptr);

    hide->TaskOnClick();
    runFor(0.5);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_TRUE(button->activeSelf()) << "the way out is still there";
    EXPECT_TRUE(morva->playerHidingUnderBed || morva->playerHidingInCoffin ||
                morva->playerHidingInCoffinBackyard || morva->playerHidingInCar);

    hide->TaskOnClick();
    runFor(0.5);
    EXPECT_TRUE(player->activeSelf());
    Vec3 at = player->transform().position();
    EXPECT_NEAR(at.x, place.outAt.x, 0.05f);
    EXPECT_NEAR(at.z, place.outAt.z, 0.05f);
    EXPECT_NEAR(at.y, place.outAt.y + kStandingHeight / 2, 0.1f) << "standing on the floor";
    EXPECT_TRUE(button->activeSelf()) << "beside it again, he may hide again";
    EXPECT_FALSE(morva->playerHidingUnderBed || morva->playerHidingInCoffin ||
                 morva->playerHidingInCoffinBackyard || morva->playerHidingInCar);
  }
}

// Every nook, crawl hole and part of the duct hides the player, crouched where he must be,
// while he is in it, and not once he is out again.
TEST_F(HidingInTheHouse, EveryHidingVolumeHidesThePlayerInItAndNotOutOfIt) {
  auto* crouch = anyObject("PlayerHukarSigButton")->getComponent<playerCrawl>();
  ASSERT_NE(crouch, nullptr);
  std::vector<PlayerVolume*> volumes;
  for (auto* v : everyOne<hideTrigger>()) volumes.push_back(v);
  for (auto* v : everyOne<crawlHoleTrigger>()) volumes.push_back(v);
  for (auto* v : everyOne<crawlVentilTrumma>()) volumes.push_back(v);
  EXPECT_EQ(volumes.size(), 4u + 2u + 2u) << "four nooks, two holes, the duct's two parts";
  for (PlayerVolume* volume : volumes) {
    SCOPED_TRACE(volume->object().path());
    bool crawl = dynamic_cast<CrawlSpace*>(volume) != nullptr;
    if (crawl) crouch->crouch();
    // The volume's middle, where the crouched or standing body fits: the duct's ramp is a
    // box tilted along its slope.
    player->transform().setPosition(volume->transform().position());
    frames(3);
    EXPECT_TRUE(volume->holdsThePlayer());
    EXPECT_TRUE(morva->playerHiding);
    EXPECT_TRUE(morva->playerInHole);
    putPlayer({0.5f, 0, 6.0f});
    EXPECT_FALSE(morva->playerHiding);
    EXPECT_FALSE(morva->playerInHole);
    if (crawl) crouch->standUp();
  }
}

}  // namespace
}  // namespace morva::testing
