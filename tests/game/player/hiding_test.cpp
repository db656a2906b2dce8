// The hiding places: the hide buttons of the beds and the coffins, the views from under the
// beds turning to Morva, and the volumes of the crawl holes, the duct, the nooks and the beds.
// Small scenes at the house's scale: the 2.76 m player capsule, volumes a few metres across.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/house/pepper_spray.h"
#include "game/player/camera_follow.h"
#include "game/player/hiding.h"
#include "game/player/hiding_volumes.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

bool shown(const Ref<Object>& o) {
  return o && o->activeSelf();
}

// Turned about y to `yaw` degrees, whatever way the angle is written.
bool facesYaw(const Object& o, float yaw) {
  return std::abs(glm::dot(o.transform().localRotation(), quatFromEuler({0, yaw, 0}))) > 0.9999f;
}

std::vector<std::pair<std::string, Ref<Object>*>> objectFields(Component& c) {
  Declaration d;
  c.declare(d);
  std::vector<std::pair<std::string, Ref<Object>*>> out;
  for (const Field& f : d.fields)
    if (auto* ref = std::get_if<Ref<Object>*>(&f.ptr)) out.emplace_back(f.name, *ref);
  return out;
}

void setClip(Component& c, const char* field, const std::string& clip) {
  Declaration d;
  c.declare(d);
  const Field* f = d.find(field);
  ASSERT_NE(f, nullptr) << field;
  std::get<AssetSlot>(f->ptr).id->name = clip;
}

using Flag = bool EnemyAIMorva::*;

// Every hiding flag a bed or a coffin may write: a place must leave the others alone.
const Flag kPlaceFlags[] = {&EnemyAIMorva::playerHidingUnderBed,
                            &EnemyAIMorva::hidingUnderBed1,
                            &EnemyAIMorva::hidingUnderBed2,
                            &EnemyAIMorva::hidingUnderBed3,
                            &EnemyAIMorva::playerHidingInCoffin,
                            &EnemyAIMorva::hidingInCoffin4,
                            &EnemyAIMorva::playerHidingInCoffinBackyard,
                            &EnemyAIMorva::hidingInCoffinBY,
                            &EnemyAIMorva::playerHidingInCar,
                            &EnemyAIMorva::hidingInCar};

struct Place {
  const char* what;
  std::function<HideButton*(Object&)> make;
  const char* view;  ///< the field of the object switched on while hiding
  Flag kind, here;
  float viewYaw, comeOutYaw;
  const char *inClip, *outClip;
};

const Place kPlaces[] = {
    {"bed 1", [](Object& o) -> HideButton* { return o.addComponent<bedButton>(); }, "underBed",
     &EnemyAIMorva::playerHidingUnderBed, &EnemyAIMorva::hidingUnderBed1, -90, 90, "underBed",
     "fromBed"},
    {"bed 2", [](Object& o) -> HideButton* { return o.addComponent<bedButton2>(); }, "underBed",
     &EnemyAIMorva::playerHidingUnderBed, &EnemyAIMorva::hidingUnderBed2, -90, 0, "underBed",
     "fromBed"},
    {"bed 3", [](Object& o) -> HideButton* { return o.addComponent<bedButton3>(); }, "underBed",
     &EnemyAIMorva::playerHidingUnderBed, &EnemyAIMorva::hidingUnderBed3, -90, -90, "underBed",
     "fromBed"},
    {"house coffin", [](Object& o) -> HideButton* { return o.addComponent<coffinButton>(); },
     "inCoffin", &EnemyAIMorva::playerHidingInCoffin, &EnemyAIMorva::hidingInCoffin4, -180, 0,
     "doorClose", "doorOpen"},
    {"backyard coffin",
     [](Object& o) -> HideButton* { return o.addComponent<coffinButtonBackyard>(); }, "inCoffin",
     &EnemyAIMorva::playerHidingInCoffinBackyard, &EnemyAIMorva::hidingInCoffinBY, -180, 0,
     "doorClose", "doorOpen"},
};

// --- the hide buttons

// One hiding place with every object its button names, made under the field's name and
// shown, as the house has the controls when the player walks up to a bed. Morva's own mind is
// off: only the flags the button writes on her are wanted.
class HideButtonTest : public GameTest {
 protected:
  HideButton& build(const Place& place) {
    Object* morvaObject = world().create("MorvaParent");
    morva = morvaObject->addComponent<EnemyAIMorva>();
    morva->setEnabled(false);
    Object* holder = world().create("hideButton");
    holder->addComponent<Button>();
    picture = holder->addComponent<Image>();
    HideButton* b = place.make(*holder);
    for (auto& [name, ref] : objectFields(*b)) {
      Object* o = world().create(name);
      ref->reset(o);
      named[name] = Ref<Object>(o);
    }
    b->morva.reset(morvaObject);
    b->btn1.reset(holder->getComponent<Button>());
    b->button.reset(picture);
    b->hideTexture.name = "hideSprite";
    b->UnhideTexture.name = "unhideSprite";
    view()->setActive(false);
    b->player->transform().setPosition({10, 0, 10});
    b->player->transform().setLocalEulerAngles({0, 33, 0});
    b->playerPosition->transform().setPosition({3, 0.5f, -2});
    spray = b->sprayButton->addComponent<sprayPepper>();
    auto* sounds = b->soundHolder->addComponent<soundEffects>();
    for (const char* sound : {"underBed", "fromBed", "CoffinIn", "CoffinUt"})
      setClip(*sounds, sound, sound);
    setClip(*sounds, "CoffinIn", "doorClose");
    setClip(*sounds, "CoffinUt", "doorOpen");
    frames(1);
    return *b;
  }
  Ref<Object>& view() { return named.at(currentView); }
  void click(HideButton& b) {
    b.btn1->click();
    frames(1);
  }

  EnemyAIMorva* morva = nullptr;
  Image* picture = nullptr;
  sprayPepper* spray = nullptr;
  std::map<std::string, Ref<Object>> named;
  std::string currentView;
};

// Hiding switches the body off for the view, hides every action control and tells her where
// he is; he is out of her reach, since the body she could strike is gone.
TEST_F(HideButtonTest, HidingTakesThePlayerAndHisControlsAwayAndMarksThePlaceOnMorva) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.what);
    TearDown();
    start();
    named.clear();
    currentView = place.view;
    HideButton& b = build(place);
    morva->playerNearMorva = true;
    b.underBedCam->transform().setLocalEulerAngles({10, 20, 30});
    click(b);
    EXPECT_TRUE(b.PlayerHiding);
    EXPECT_FALSE(shown(b.player));
    EXPECT_TRUE(shown(view()));
    EXPECT_TRUE(facesYaw(*b.underBedCam, place.viewYaw));
    for (const char* control : {"joystick", "crouchButton", "dropButtonHolder", "shootButtonHolder",
                                "shootGunButtonHolder", "sprayButtonHolder", "pickupButton",
                                "openDoorButton", "mittenRing"})
      EXPECT_FALSE(shown(named.at(control))) << control;
    for (Flag flag : kPlaceFlags) EXPECT_EQ(morva->*flag, flag == place.kind || flag == place.here);
    EXPECT_FALSE(morva->playerNearMorva);
    EXPECT_EQ(audio().playCount(place.inClip), 1u);
    EXPECT_EQ(audio().playCount(place.outClip), 0u);
    EXPECT_EQ(picture->sprite.name, "unhideSprite");
  }
}

// Out again he stands on the place's spot facing the way the room lets him out, walks and
// crouches, and the spray he held while spraying is stopped; the take and open buttons and
// the ring wait for the look-ray.
TEST_F(HideButtonTest, ComingOutPutsThePlayerBackFacingThePlacesWayWithTheSprayStopped) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.what);
    TearDown();
    start();
    named.clear();
    currentView = place.view;
    HideButton& b = build(place);
    spray->sprayTime = true;
    click(b);
    setActive(b.spraySoundholder, true);
    setActive(b.sprayParticle, true);
    click(b);
    EXPECT_FALSE(b.PlayerHiding);
    EXPECT_FALSE(shown(view()));
    ASSERT_TRUE(shown(b.player));
    EXPECT_EQ(b.player->transform().position(), Vec3(3, 0.5f, -2));
    EXPECT_TRUE(facesYaw(*b.player, place.comeOutYaw));
    for (const char* control : {"joystick", "crouchButton", "dropButtonHolder", "shootButtonHolder",
                                "shootGunButtonHolder", "sprayButtonHolder"})
      EXPECT_TRUE(shown(named.at(control))) << control;
    for (const char* control : {"pickupButton", "openDoorButton", "mittenRing"})
      EXPECT_FALSE(shown(named.at(control))) << control;
    EXPECT_FALSE(spray->sprayTime);
    EXPECT_FALSE(shown(b.spraySoundholder));
    EXPECT_FALSE(shown(b.sprayParticle));
    for (Flag flag : kPlaceFlags) EXPECT_FALSE(morva->*flag);
    EXPECT_EQ(audio().playCount(place.outClip), 1u);
    EXPECT_EQ(picture->sprite.name, "hideSprite");
  }
}

// Whatever the scene left on it, a place starts with the player out of it.
TEST_F(HideButtonTest, APlaceStartsOutShowingItsHidePicture) {
  Object* holder = world().create("bedButton2");
  picture = holder->addComponent<Image>();
  picture->sprite.name = "unhideSprite";
  auto* b = holder->addComponent<bedButton2>();
  b->button.reset(picture);
  b->hideTexture.name = "hideSprite";
  b->PlayerHiding = true;
  frames(1);
  EXPECT_FALSE(b->PlayerHiding);
  EXPECT_EQ(picture->sprite.name, "hideSprite");
}

TEST_F(HideButtonTest, TheCoffinLidShutsOverThePlayerAndOpensToLetHimOut) {
  currentView = "inCoffin";
  auto& b = static_cast<CoffinHideButton&>(build(kPlaces[3]));
  b.lockRotXNer = -1.5f;
  b.lockRotXUpp = -80;
  click(b);
  EXPECT_GT(
      std::abs(glm::dot(b.coffinLock->transform().localRotation(), quatFromEuler({-1.5f, 0, 0}))),
      0.99999f);
  click(b);
  EXPECT_GT(
      std::abs(glm::dot(b.coffinLock->transform().localRotation(), quatFromEuler({-80, 0, 0}))),
      0.99999f);
}

// The button works without the parts a scene may leave out.
TEST_F(HideButtonTest, ABedWithNothingWiredStillTogglesItsState) {
  Object* holder = world().create("bedButton3");
  holder->addComponent<Button>();
  auto* b = holder->addComponent<bedButton3>();
  b->btn1.reset(holder->getComponent<Button>());
  frames(1);
  click(*b);
  EXPECT_TRUE(b->PlayerHiding);
  click(*b);
  EXPECT_FALSE(b->PlayerHiding);
}

// --- the views from under the beds

class BedViewTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    morvaObject = world().create("MorvaParent");
    for (int i = 0; i < 3; ++i) {
      cams[i] = world().create("BedCam" + std::to_string(i + 1));
      cams[i]->transform().setPosition({10.0f * i, 0.5f, 0});
      cams[i]->transform().setLocalEulerAngles({0, 40, 0});
      looks[i] = cams[i]->addComponent<CameraFollowExample>();
    }
    views[0] = cams[0]->addComponent<bedEyes>();
    views[1] = cams[1]->addComponent<bedEyes2>();
    views[2] = cams[2]->addComponent<bedEyes3>();
    for (BedView* v : views) {
      v->morva.reset(morvaObject);
      v->speed = 2;
    }
    // She stands straight ahead of bed 2's camera as it starts, looking along -x: a quarter
    // turn away.
    morvaObject->transform().setPosition({10, 0.5f, 20});
    frames(1);
  }
  Vec3 forward(int i) const { return cams[i]->transform().forward(); }

  Object* morvaObject = nullptr;
  Object* cams[3] = {};
  CameraFollowExample* looks[3] = {};
  BedView* views[3] = {};
};

TEST_F(BedViewTest, EachViewStartsAlongItsBedAndHoldsItsOwnCamerasLook) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(facesYaw(*cams[i], -90));
    EXPECT_EQ(views[i]->playerStop.get(), cams[i]);
    EXPECT_EQ(views[i]->playerStopscript.get(), looks[i]);
  }
}

// Only the bed she looks under turns, at most speed·dt a frame, and its look pad lets go;
// the others keep their look and their way.
TEST_F(BedViewTest, OnlyTheViewSheLooksIntoTurnsToHerAtItsPace) {
  views[1]->lookAtMorva = true;
  const Vec3 before = forward(1);
  frames(1, 0.02f);
  const float turned = angleBetween(before, forward(1));
  EXPECT_NEAR(turned, glm::degrees(2 * 0.02f), 1e-2f);
  EXPECT_FALSE(looks[1]->enabled());
  for (int i : {0, 2}) {
    EXPECT_TRUE(facesYaw(*cams[i], -90)) << i + 1;
    EXPECT_TRUE(looks[i]->enabled()) << i + 1;
  }
  // Half a second more is 1 rad, still short of her quarter turn; a second more reaches her.
  frames(25, 0.02f);
  EXPECT_NEAR(angleBetween(before, forward(1)), glm::degrees(2 * 0.52f), 0.1f);
  frames(50, 0.02f);
  const Vec3 toHer =
      glm::normalize(morvaObject->transform().position() - cams[1]->transform().position());
  EXPECT_GT(glm::dot(forward(1), toHer), 0.9999f);
}

TEST_F(BedViewTest, UnwatchedTheViewStaysWithItsLook) {
  frames(10);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(facesYaw(*cams[i], -90)) << i + 1;
    EXPECT_TRUE(looks[i]->enabled()) << i + 1;
  }
}

// --- the volumes

// A floor, Morva's flags with her own mind off, the crouch button, her eyes and a bed button,
// the player's capsule and a stranger's of the same size to walk through the volumes.
class HidingVolumeTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->setTag("golv");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->setSize({200, 1, 40});
    Object* morvaObject = world().create("MorvaParent");
    morva = morvaObject->addComponent<EnemyAIMorva>();
    morva->setEnabled(false);
    morvaRef.reset(morvaObject);
    crouchButton.reset(world().create("PlayerHukarSigButton"));
    eyes.reset(world().create("MorvaEyes", morvaObject));
    bedButtonObject.reset(world().create("bedButton1"));
    bedButtonObject->setActive(false);
    player = body("Player", "Player", {0, 0, -15});
    stranger = body("Stranger", "Untagged", {0, 0, 15});
    frames(1);
  }

  Object* body(const std::string& name, const std::string& tag, Vec3 feet) {
    Object* o = world().create(name);
    o->setTag(tag);
    auto* cc = o->addComponent<CharacterController>();
    cc->height = 2.76f;
    cc->radius = 0.5f;
    cc->center = {0, 1.38f, 0};
    o->transform().setPosition(feet);
    return o;
  }
  // A 3 × 3 × 3 m volume standing on the floor at x.
  template <class T>
  T& volume(float x, Vec3 size = {3, 3, 3}) {
    Object* o = world().create(T().typeName());
    o->transform().setPosition({x, 1.5f, 0});
    auto* box = o->addComponent<BoxCollider>();
    box->setSize(size);
    box->isTrigger = true;
    return *o->addComponent<T>();
  }
  void walkTo(Object* who, float x, int steps = 2) {
    who->transform().setPosition({x, 0, 0});
    frames(steps);
  }
  void walkAway(Object* who) {
    who->transform().setPosition({0, 0, who == player ? -15.0f : 15.0f});
    frames(2);
  }

  EnemyAIMorva* morva = nullptr;
  Ref<Object> morvaRef, crouchButton, eyes, bedButtonObject;
  Object* player = nullptr;
  Object* stranger = nullptr;
};

TEST_F(HidingVolumeTest, ANooksFlagsHoldExactlyWhileThePlayerIsInIt) {
  volume<hideTrigger>(0).morva = morvaRef;
  EXPECT_FALSE(morva->playerHiding);
  walkTo(player, 0);
  EXPECT_TRUE(morva->playerHiding);
  EXPECT_TRUE(morva->playerInHole);
  morva->playerHiding = morva->playerInHole = false;  // as a neighbouring volume's exit does
  frames(1);
  EXPECT_TRUE(morva->playerHiding) << "rewritten every step inside";
  EXPECT_TRUE(morva->playerInHole);
  walkAway(player);
  EXPECT_FALSE(morva->playerHiding);
  EXPECT_FALSE(morva->playerInHole);
}

struct CrawlCase {
  const char* what;
  bool duct;
  bool eyesShownInside;
};

// In a hole or the duct she loses sight of him and he cannot stand up; only the duct puts
// her eyes out. Out again everything is as before.
TEST_F(HidingVolumeTest, CrawlSpacesHideThePlayerAndOnlyTheDuctPutsHerEyesOut) {
  const CrawlCase cases[] = {{"crawl hole", false, true}, {"duct", true, false}};
  float x = 0;
  for (const CrawlCase& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20;
    CrawlSpace& space = c.duct ? static_cast<CrawlSpace&>(volume<crawlVentilTrumma>(x))
                               : static_cast<CrawlSpace&>(volume<crawlHoleTrigger>(x));
    space.morva = morvaRef;
    space.morvaEyes = eyes;
    space.crouchButton = crouchButton;
    morva->seePlayer = true;
    walkTo(player, x);
    EXPECT_TRUE(morva->playerInHole);
    EXPECT_TRUE(morva->playerHiding);
    EXPECT_FALSE(morva->seePlayer);
    EXPECT_FALSE(shown(crouchButton));
    EXPECT_EQ(shown(eyes), c.eyesShownInside);
    walkAway(player);
    EXPECT_FALSE(morva->playerInHole);
    EXPECT_FALSE(morva->playerHiding);
    EXPECT_TRUE(shown(crouchButton));
    EXPECT_TRUE(shown(eyes));
  }
}

// Leaving a hole he may always stand up, also where another volume hid the button first and
// he is still inside it.
TEST_F(HidingVolumeTest, LeavingACrawlHoleAlwaysShowsTheCrouchButton) {
  volume<hideCrouchButton>(0, {8, 3, 3}).crouchButton = crouchButton;
  auto& hole = volume<crawlHoleTrigger>(2.5f);
  hole.morva = morvaRef;
  hole.crouchButton = crouchButton;
  walkTo(player, -3);
  EXPECT_FALSE(shown(crouchButton)) << "the cupboard hides it";
  walkTo(player, 2.5f);
  walkTo(player, -3);
  EXPECT_TRUE(shown(crouchButton));
}

// Hidden under the bed his body is switched off inside the bed's volume: that is not walking
// out, so the button to come out again stays. Switched on again, he has left only if he is
// somewhere else.
TEST_F(HidingVolumeTest, ABodySwitchedOffInsideHasLeftOnlyIfItComesBackElsewhere) {
  volume<bedTrigger>(0).button = bedButtonObject;
  walkTo(player, 0);
  player->setActive(false);
  frames(5);
  EXPECT_TRUE(shown(bedButtonObject)) << "hiding is not leaving";
  player->setActive(true);
  frames(5);
  EXPECT_TRUE(shown(bedButtonObject)) << "back where he hid";
  player->setActive(false);
  frames(2);
  player->transform().setPosition({0, 0, -15});
  player->setActive(true);
  frames(5);
  EXPECT_FALSE(shown(bedButtonObject)) << "back beside the bed, out of its volume";
}

// The duct is two volumes, its foot and its ramp: crawling from one into the other is not
// leaving it.
TEST_F(HidingVolumeTest, APlaceMadeOfTwoVolumesIsLeftOnlyWhenBothAre) {
  for (float x : {0.0f, 2.5f}) {
    auto& part = volume<crawlVentilTrumma>(x);
    part.morva = morvaRef;
    part.morvaEyes = eyes;
    part.crouchButton = crouchButton;
  }
  walkTo(player, 0);
  walkTo(player, 1.25f);
  walkTo(player, 3.5f);
  EXPECT_TRUE(morva->playerHiding);
  EXPECT_TRUE(morva->playerInHole);
  EXPECT_FALSE(shown(eyes));
  EXPECT_FALSE(shown(crouchButton));
  walkTo(player, 1.25f);
  walkTo(player, -1.0f);
  EXPECT_TRUE(morva->playerHiding) << "back in the foot";
  EXPECT_FALSE(shown(eyes));
  walkAway(player);
  EXPECT_FALSE(morva->playerHiding);
  EXPECT_TRUE(shown(eyes));
  EXPECT_TRUE(shown(crouchButton));
}

TEST_F(HidingVolumeTest, ABedsButtonIsOfferedOnlyBesideTheBed) {
  volume<bedTrigger>(0).button = bedButtonObject;
  walkTo(player, 0);
  EXPECT_TRUE(shown(bedButtonObject));
  walkAway(player);
  EXPECT_FALSE(shown(bedButtonObject));
}

TEST_F(HidingVolumeTest, ACrouchFreeSpotHidesTheCrouchButtonWhileThePlayerIsInIt) {
  volume<hideCrouchButton>(0).crouchButton = crouchButton;
  walkTo(player, 0);
  EXPECT_FALSE(shown(crouchButton));
  walkAway(player);
  EXPECT_TRUE(shown(crouchButton));
}

// Anyone else walking through the volumes changes nothing.
TEST_F(HidingVolumeTest, TheVolumesIgnoreBodiesThatAreNotThePlayers) {
  volume<bedTrigger>(0).button = bedButtonObject;
  volume<hideCrouchButton>(10).crouchButton = crouchButton;
  volume<hideTrigger>(20).morva = morvaRef;
  auto& hole = volume<crawlHoleTrigger>(30);
  auto& duct = volume<crawlVentilTrumma>(40);
  for (CrawlSpace* space : {static_cast<CrawlSpace*>(&hole), static_cast<CrawlSpace*>(&duct)}) {
    space->morva = morvaRef;
    space->morvaEyes = eyes;
    space->crouchButton = crouchButton;
  }
  morva->seePlayer = true;
  for (float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
    SCOPED_TRACE(x);
    walkTo(stranger, x);
    EXPECT_FALSE(shown(bedButtonObject));
    EXPECT_TRUE(shown(crouchButton));
    EXPECT_TRUE(shown(eyes));
    EXPECT_FALSE(morva->playerHiding);
    EXPECT_FALSE(morva->playerInHole);
    EXPECT_TRUE(morva->seePlayer);
  }
  // Leaving changes nothing either: the player's button stays where he left it.
  setActive(crouchButton, false);
  setActive(bedButtonObject, true);
  morva->playerHiding = true;
  morva->playerInHole = true;
  setActive(eyes, false);
  for (float x : {10.0f, 20.0f, 30.0f, 40.0f, 0.0f}) walkTo(stranger, x);
  walkAway(stranger);
  EXPECT_FALSE(shown(crouchButton));
  EXPECT_TRUE(shown(bedButtonObject));
  EXPECT_FALSE(shown(eyes));
  EXPECT_TRUE(morva->playerHiding);
  EXPECT_TRUE(morva->playerInHole);
}

}  // namespace
}  // namespace morva::testing
