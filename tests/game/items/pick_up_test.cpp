// The look-ray: a small room built here (a floor, an eye, tagged boxes in front of it) for the
// catalogue's rules, and the real house for a few looks where the items lie.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/house/check_the_car.h"
#include "game/house/crow.h"
#include "game/house/exit_door.h"
#include "game/house/guillotine.h"
#include "game/house/open_doors.h"
#include "game/house/pepper_spray.h"
#include "game/house/prison_door.h"
#include "game/house/screw_plates.h"
#include "game/house/spider.h"
#include "game/items/inventory.h"
#include "game/items/pick_up.h"
#include "game/items/prison_pins.h"
#include "game/items/see_dooropener.h"
#include "game/items/see_objects.h"
#include "game/items/well_crank.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;
using I = InventoryController;

// A null reference counts as hidden, so EXPECT_FALSE(shown(x)) also passes for an object that was
// destroyed or that was not wired. Where that difference matters, the tests check gone() or the
// reference itself as well.
bool shown(const Ref<Object>& o) {
  return o && o->activeInHierarchy();
}

// Every object reference a component declares, by its field name.
std::vector<std::pair<std::string, Ref<Object>*>> objectFields(Component& c) {
  // declare() fills the list with pointers to the component's own fields, so assigning through a
  // returned pointer rewires the component itself. The pointers are good only as long as the
  // component lives.
  Declaration d;
  c.declare(d);
  std::vector<std::pair<std::string, Ref<Object>*>> out;
  for (const Field& f : d.fields)
    if (auto* ref = std::get_if<Ref<Object>*>(&f.ptr)) out.emplace_back(f.name, *ref);
  return out;
}

// Each asset slot the component declares gets the same name. A test that must tell one sound from
// another renames single slots afterwards, as EachItemPlaysItsOwnSound does.
void setClips(Component& c, const std::string& clip) {
  Declaration d;
  c.declare(d);
  for (const Field& f : d.fields)
    if (auto* slot = std::get_if<AssetSlot>(&f.ptr)) slot->id->name = clip;
}

// A room: a floor, the eye 2 m over it looking north, the game controller with the inventory
// and the hubs the rows set, and every object either behaviour names, made under its field
// name and hidden, as the house has them. The inventory and the ray share them.
class PickUpTest : public GameTest {
 public:
  // The order matters here. The two loops fill each declared object field by its name, then the
  // references that must be one particular object are set over what the loops put in. Moved before
  // the loops, those settings would be overwritten.
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->setTag("golv");
    floor->addComponent<BoxCollider>()->setSize({40, 0.2f, 40});
    // The box is 0.2 m high and centred at y = -0.1, so its top lies at y = 0, exactly 2 m under
    // the eye.
    floor->transform().setPosition({0, -0.1f, 0});

    controller = world().create("GameController");
    inv = controller->addComponent<InventoryController>();
    door = controller->addComponent<CheckExitDoor>();
    door->setEnabled(false);  // only its flags and its way out
    car = controller->addComponent<checkTheCar>();
    days = controller->addComponent<startNewDay>();
    days->setEnabled(false);

    hand = world().create("HandHolder");
    hand->transform().setPosition({0, 2, 0});
    handSource = hand->addComponent<AudioSource>();
    eye = world().create("SeeRay", hand);
    ray = hand->addComponent<PickUp>();
    // Every slot of the ray is called pickUp, so by default a test hears pickUp for whatever sound
    // a row plays.
    setClips(*ray, "pickUp");

    for (auto& [name, ref] : objectFields(*ray)) *ref = named(name);
    for (auto& [name, ref] : objectFields(*inv)) {
      // rfind with position 0 can only match at the very start, so this is a prefix test:
      // newmessage gives 0 and gets a template, while message gives npos and gets a plain hidden
      // object.
      const bool dropTemplate = name.rfind("new", 0) == 0;
      *ref = dropTemplate ? templateFor(name) : named(name);
    }
    ray->gameController.reset(controller);
    inv->gameController.reset(controller);
    ray->SeeRay.reset(eye);
    morva = world().create("MorvaParent");
    ai = morva->addComponent<EnemyAIMorva>();
    ray->Morva.reset(morva);
    inv->Morva.reset(morva);
    // Far from (5, 0, 5), where the book test puts Morva, so that test can tell by her position
    // whether she was sent here.
    ray->MorvaStartPos->transform().setPosition({30, 0, 30});
    inv->dropPoint->transform().setPosition({0, 1, 1});
    ray->dropPoint = inv->dropPoint;
    // The ray's loop gave its newArrow a plain hidden object, since only the inventory's loop
    // makes templates. Sharing the inventory's template makes the dart that the ray throws out a
    // copy of the one tagged arrow.
    ray->newArrow = inv->newArrow;
    inv->dropPointFreezeTrap->transform().setPosition({0, 0, 2});
    ray->soundHolder.reset(world().create("SoundEffects"));
    // The shared sounds get a name of their own, click1, so heardAnywhere can tell them from the
    // ray's pickUp.
    setClips(*ray->soundHolder->addComponent<soundEffects>(), "click1");
    world().create("Barrels", ray->oldShotgunAnim.get());
    frames(1);
  }

  // One object per name, shared by both behaviours, hidden as the house starts them.
  Ref<Object> named(const std::string& name) {
    // The map is asked when find() comes back empty, so an object made and hidden by an earlier
    // call is returned again. Without it a field name that both behaviours use could end up as two
    // objects, and hiding one would not hide the other.
    Object* o = world().find(name);
    if (!o) {
      auto it = hidden_.find(name);
      if (it != hidden_.end()) return it->second;
      o = world().create(name);
      o->setActive(false);
      hidden_[name] = Ref<Object>(o);
    }
    return Ref<Object>(o);
  }
  Ref<Object> templateFor(const std::string& field) {
    Object* t = world().createTemplate(field);
    if (field == "newArrow") t->setTag("arrow");
    return Ref<Object>(t);
  }

  // A solid box 3 m ahead, each one further east so a look can pick it out.
  Object* box(const std::string& tag, const std::string& name = "Box") {
    Object* o = world().create(name);
    o->setTag(tag);
    o->addComponent<BoxCollider>()->setSize({0.4f, 0.4f, 0.4f});
    // With x = 3 and z = 3 the farthest box is sqrt(9 + 9) = 4.24 m from the eye, so each place is
    // within the ray's 5 m.
    o->transform().setPosition({nextX_, 2, 3});
    // There are seven places, x = -3 to 3, and then it starts again at -3. An eighth box therefore
    // stands where the first one did, which matters when the first is still in the room.
    nextX_ = nextX_ >= 3 ? -3 : nextX_ + 1;
    return o;
  }
  // Only the eye turns; the hand that carries the scripts and the audio source stays as it is.
  void lookAt(const Vec3& p) { eye->transform().lookAt(p); }
  void lookAt(Object* o) { lookAt(o->transform().position()); }
  // The point is 1 m ahead on the floor, sqrt(4 + 1) = 2.24 m from the eye. The line meets the
  // floor well before z = 2.8, where the boxes begin.
  void lookAtFloor() { lookAt(Vec3{0, 0, 1}); }
  // Steeply upwards, where the room has neither ceiling nor box, so the ray hits nothing at all.
  void lookAtNothing() { lookAt(Vec3{0, 10, 0.5f}); }
  // Looks, taps the button and runs the frame that answers.
  void press() { ray->pickUp = true; }
  // The eye is turned and the press set before the frame runs, so one and the same frame sees the
  // target and answers the press.
  void lookAndPress(Object* o) {
    lookAt(o);
    press();
    frames(1);
  }
  // Sets the three things a pick-up leaves behind: the flag, the hand copy and the drop button. It
  // clears nothing, so two calls with different items leave both held.
  void hold(bool I::*flag, Ref<Object> I::*handObject) {
    inv->*flag = true;
    setActive(inv->*handObject, true);
    setActive(inv->dropObjectButton, true);
  }
  // It looks at the voices still on the source, so an earlier sound can answer for a later one.
  // Tests that repeat presses stop the source first.
  bool heardOn(Object& o, const std::string& clip) {
    auto* source = o.getComponent<AudioSource>();
    if (!source) return false;
    for (auto* v : source->voices())
      if (v->clip == clip) return true;
    return false;
  }
  bool heardAnywhere(const std::string& clip) {
    for (Object* o : world().allObjects())
      if (heardOn(*o, clip)) return true;
    return false;
  }
  // A null reference or an object without an Animation gives false, so a test has to add the clips
  // first when it expects true.
  bool isPlaying(const Ref<Object>& o, const char* clip) {
    auto* a = o ? o->getComponent<Animation>() : nullptr;
    return a && a->isPlaying(clip);
  }
  int copiesOf(const std::string& templateName) {
    int n = 0;
    for (Object* o : world().allObjects())
      if (o->name() == templateName + "(Clone)") ++n;
    return n;
  }
  // A Ref reads as null once its object is destroyed, which a raw pointer could not show. Tests
  // therefore keep a Ref to whatever a press may take away.
  bool gone(const Ref<Object>& o) { return !o; }

  Object* controller = nullptr;
  InventoryController* inv = nullptr;
  CheckExitDoor* door = nullptr;
  checkTheCar* car = nullptr;
  startNewDay* days = nullptr;
  Object* hand = nullptr;
  AudioSource* handSource = nullptr;
  Object* eye = nullptr;
  PickUp* ray = nullptr;
  Object* morva = nullptr;
  EnemyAIMorva* ai = nullptr;

 private:
  std::map<std::string, Ref<Object>> hidden_;
  float nextX_ = -3;
};

// --- the item catalogue

// Every row: looked at, the item is offered with its name; a press drops what was held at the
// drop point first and puts only the new item in the hand.
TEST_F(PickUpTest, EveryItemIsOfferedByNameAndTakenAfterTheHeldOneIsDropped) {
  for (const auto& row : PickUp::items()) {
    SCOPED_TRACE(row.tag);
    // The message cannot be both the held item and the one on offer: its flag would already be set
    // when the test checks that nothing is taken without a press. Its own row therefore runs with
    // an empty hand.
    const bool holdingMessage = std::string(row.tag) != "message";
    if (holdingMessage) hold(&I::havemessage, &I::message);
    Ref<Object> item(box(row.tag));
    lookAt(item.get());
    frames(1);
    EXPECT_TRUE(shown(ray->pickUpButton));
    EXPECT_TRUE(shown(ray->mittenRing));
    // A row may have no name line, and then nameText is a null member pointer that must not be
    // followed.
    if (row.nameText) {
      EXPECT_TRUE(shown(ray->*row.nameText));
    }
    EXPECT_FALSE(inv->*row.have) << "taken without a press";

    press();
    frames(1);
    // One frame is enough for the whole exchange: the held message is dropped, the new item's flag
    // and hand copy are set, and the box leaves the world.
    EXPECT_TRUE(inv->*row.have);
    EXPECT_TRUE(shown(ray->*row.hand));
    EXPECT_TRUE(shown(ray->dropObjectButton));
    EXPECT_FALSE(shown(ray->mittenRing));
    if (row.nameText) {
      EXPECT_FALSE(shown(ray->*row.nameText));
    }
    EXPECT_TRUE(gone(item));
    EXPECT_FALSE(ray->pickUp);
    EXPECT_TRUE(heardOn(*hand, "pickUp"));
    if (holdingMessage) {
      EXPECT_FALSE(inv->havemessage);
      EXPECT_FALSE(shown(inv->message));
      EXPECT_EQ(copiesOf("newmessage"), 1);
    }
    // Empty the hand for the next row.
    inv->CheckInventory();
    // Each row drops the message and then the item just taken, so copies pile up. If they stayed,
    // the next row would find two copies of newmessage where it expects exactly one.
    for (Object* o : world().allObjects())
      if (o->name().find("(Clone)") != std::string::npos) world().destroy(o);
    // All rows here share the clip name pickUp, so a voice left from this row would make the next
    // row's sound check pass by itself.
    handSource->stop();
    frames(1);
  }
}

TEST_F(PickUpTest, EachItemPlaysItsOwnSound) {
  // SetUp called all slots pickUp. Four slots get names of their own here and the rest keep it, so
  // the hammer at the end of the table shows that an item without a special sound still plays the
  // common one.
  ray->plockaUppNyckel.name = "pickUpKey";
  ray->plockaUppCrossbow.name = "crossbowLoad";
  ray->pickUpTeddy.name = "thud1";
  ray->pickUpGascan.name = "thud2";
  const std::pair<const char*, const char*> cases[] = {
      {"safekey", "pickUpKey"},      {"exitkey", "pickUpKey"},     {"hanglockkey", "pickUpKey"},
      {"playhousekey", "pickUpKey"}, {"armborst", "crossbowLoad"}, {"teddy", "thud1"},
      {"gascan", "thud2"},           {"hammer", "pickUp"}};
  for (auto [tag, clip] : cases) {
    SCOPED_TRACE(tag);
    handSource->stop();
    lookAndPress(box(tag));
    EXPECT_TRUE(heardOn(*hand, clip));
    inv->CheckInventory();
  }
}

// The extra steps of the rows that have them.
TEST_F(PickUpTest, TheCrossbowIsTakenUnloaded) {
  // These three are what a loaded crossbow shows. They are put up first, so the checks below fail
  // unless the pick-up really hides them.
  for (auto* r : {&ray->arrowButton, &ray->arrowArmborst, &ray->Armborstladdad})
    setActive(*r, true);
  lookAndPress(box("armborst"));
  EXPECT_FALSE(shown(ray->arrowButton));
  EXPECT_FALSE(shown(ray->arrowArmborst));
  EXPECT_FALSE(shown(ray->Armborstladdad));
  EXPECT_TRUE(shown(ray->ArmborstOladdad));
}

TEST_F(PickUpTest, TheTeddyProvokesMorvaAndTheCarKeyIsKnownToTheCar) {
  // Taking the teddy sets Morva's flag, and taking the car key drops the teddy through the
  // inventory, which clears the flag again. The last check depends on that drop running as part of
  // the second press.
  lookAndPress(box("teddy"));
  EXPECT_TRUE(ai->playerHaveTeddy);
  lookAndPress(box("carkey"));
  EXPECT_TRUE(car->playerHaveCarKey);
  EXPECT_FALSE(ai->playerHaveTeddy) << "the teddy was dropped for the key";
}

TEST_F(PickUpTest, TheSprayAndTheRemoteBringTheirButtons) {
  auto* spray = ray->sprayButton->addComponent<sprayPepper>();
  // Set as if spraying were still going on, together with the visible particles, so that the
  // pick-up has something to reset.
  spray->sprayTime = true;
  setActive(ray->sprayParticle, true);
  lookAndPress(box("pepperspray"));
  EXPECT_FALSE(spray->sprayTime);
  EXPECT_FALSE(shown(ray->sprayParticle));
  EXPECT_TRUE(shown(ray->sprayButton));
  lookAndPress(box("remotecontrol"));
  EXPECT_TRUE(shown(ray->useRemoteButton));
  EXPECT_FALSE(shown(ray->sprayButton)) << "the spray was dropped for the remote";
}

TEST_F(PickUpTest, TheShotgunShowsWhetherItHoldsAShell) {
  addClips(*ray->oldShotgunAnim, {"Load", "OpenEmpty"});
  setActive(ray->oldShotgunAnim, true);
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "empty");
    ray->oldShotgunLoaded = loaded;
    // The shell starts in the opposite state of the one expected, so the check fails if the
    // pick-up leaves it untouched in either round.
    setActive(ray->ammo, !loaded);
    lookAndPress(box("shotgun"));
    EXPECT_EQ(shown(ray->ammo), loaded);
    EXPECT_EQ(shown(ray->shootButton), loaded);
    EXPECT_EQ(shown(ray->shootRay), loaded);
    EXPECT_TRUE(isPlaying(ray->oldShotgunAnim, loaded ? "Load" : "OpenEmpty"));
    EXPECT_TRUE(heardAnywhere("click1"));
    inv->CheckInventory();
    frames(1);
  }
}

// --- the dart and the shells load the held weapon and never drop it

TEST_F(PickUpTest, ADartLoadsTheHeldCrossbowAndASecondOneSwapsWithIt) {
  // The same dart is pressed twice. With no crossbow the press is spent on a hint and the dart
  // stays in the world; with the crossbow held the dart is used up and loads it.
  Ref<Object> dart(box("arrow"));
  lookAndPress(dart.get());
  EXPECT_TRUE(shown(ray->NeedCrossbowText));
  EXPECT_FALSE(ray->pickUp);
  EXPECT_FALSE(gone(dart));
  EXPECT_FALSE(inv->haveArrow);

  hold(&I::havearmborst, &I::armborst);
  // This is the look of the unloaded crossbow. It is put up so that loading has to hide it.
  setActive(ray->ArmborstOladdad, true);
  lookAndPress(dart.get());
  EXPECT_TRUE(inv->havearmborst) << "the crossbow stays in the hand";
  EXPECT_TRUE(shown(inv->armborst));
  EXPECT_TRUE(inv->haveArrow);
  EXPECT_TRUE(inv->armborstArrowOK);
  EXPECT_TRUE(gone(dart));
  for (auto* r :
       {&ray->arrowButton, &ray->shootArrowRay, &ray->arrowArmborst, &ray->Armborstladdad})
    EXPECT_TRUE(shown(*r));
  EXPECT_FALSE(shown(ray->ArmborstOladdad));
  EXPECT_EQ(copiesOf("newarmborst"), 0);
  EXPECT_EQ(copiesOf("newArrow"), 0) << "the first dart makes no copy";

  // The crossbow is loaded already, so this dart takes the place of the one inside. One copy of
  // newArrow appears and the crossbow is still loaded afterwards.
  lookAndPress(box("arrow"));
  EXPECT_EQ(copiesOf("newArrow"), 1) << "the loaded dart comes out";
  EXPECT_TRUE(inv->armborstArrowOK);
}

TEST_F(PickUpTest, ShellsLoadTheHeldShotgunOnce) {
  addClips(*ray->oldShotgunAnim, {"Load"});
  Ref<Object> shells(box("ammo"));
  // Without the shotgun the press only brings up the hint, and the same box of shells is still
  // there for the next press.
  lookAndPress(shells.get());
  EXPECT_TRUE(shown(ray->NeedShotgunText));
  EXPECT_FALSE(ray->oldShotgunLoaded);

  hold(&I::haveoldShotgun, &I::oldShotgun);
  setActive(ray->oldShotgunAnim, true);
  lookAndPress(shells.get());
  EXPECT_TRUE(ray->oldShotgunLoaded);
  EXPECT_TRUE(inv->haveoldShotgun);
  EXPECT_TRUE(gone(shells));
  EXPECT_TRUE(shown(ray->shootButton));
  EXPECT_TRUE(shown(ray->ammo));
  EXPECT_TRUE(isPlaying(ray->oldShotgunAnim, "Load"));
  EXPECT_FALSE(shown(ray->AmmoText));

  // Unlike a second dart, a second box of shells is not exchanged: a loaded shotgun refuses it,
  // the hint says so and the box stays where it is.
  Ref<Object> more(box("ammo"));
  lookAndPress(more.get());
  EXPECT_TRUE(shown(ray->ShotgunLoadedText));
  EXPECT_FALSE(gone(more));
  EXPECT_EQ(copiesOf("newoldShotgun"), 0);
}

// --- what is looked at

TEST_F(PickUpTest, LookingFromOneItemStraightToAnotherLeavesTheFirstNameUntilNothingIsSeen) {
  // The two boxes stand at x = -3 and x = -2, so turning from one to the other never passes
  // through a frame that sees nothing. Such a frame would clear the first name and spoil the test.
  Object* hammer = box("hammer");
  Object* key = box("safekey");
  lookAt(hammer);
  frames(1);
  lookAt(key);
  frames(1);
  EXPECT_TRUE(shown(ray->hammerText));
  EXPECT_TRUE(shown(ray->safeKeyText));
  lookAtNothing();
  frames(1);
  EXPECT_FALSE(shown(ray->hammerText));
  EXPECT_FALSE(shown(ray->safeKeyText));
  EXPECT_FALSE(shown(ray->pickUpButton));
  EXPECT_FALSE(shown(ray->mittenRing));
}

TEST_F(PickUpTest, APressAtTheFloorStaysPendingAndTakesTheNextItem) {
  lookAtFloor();
  press();
  frames(3);
  // A press is a flag on the ray, not an event. It stays set over any number of frames until
  // something in sight answers it and clears it.
  EXPECT_TRUE(ray->pickUp);
  lookAt(box("hammer"));
  frames(1);
  EXPECT_TRUE(inv->haveHammare);
  EXPECT_FALSE(ray->pickUp);
}

// Tags with no meaning for the ray, and looking at nothing at all.
TEST_F(PickUpTest, TheFloorGravelTheCarAndOtherTagsOfferNothingAndLeaveThePressPending) {
  struct Case {
    const char* tag;  // nullptr: nothing in sight
    bool keepsPress;
    bool ringStays;
  };
  const Case cases[] = {{nullptr, true, false},
                        {"Untagged", true, false},
                        {"golv", true, false},
                        {"grus", true, false},
                        {"car", true, false},
                        {"innerdoorClosed", true, false},
                        {"prisondoorlocked", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag ? c.tag : "nothing");
    // The hammer is seen first in each case, so that the button, the ring and a name are up when
    // the eye turns away. Otherwise the checks for hidden objects would pass without anything
    // having been cleared.
    Object* item = box("hammer");
    lookAt(item);
    frames(1);
    ASSERT_TRUE(shown(ray->hammerText));
    if (c.tag)
      lookAt(box(c.tag));
    else
      lookAtNothing();
    press();
    frames(1);
    EXPECT_EQ(ray->pickUp, c.keepsPress);
    EXPECT_FALSE(shown(ray->mittenRing));
    // For the locked prison door only the ring and the press are judged here. The button and the
    // name are checked for the other cases.
    if (std::string(c.tag ? c.tag : "") != "prisondoorlocked") {
      EXPECT_FALSE(shown(ray->pickUpButton));
      EXPECT_FALSE(shown(ray->hammerText));
    }
    EXPECT_FALSE(inv->haveHammare);
    // A press still pending would take the next case's hammer at the first look, before its name
    // could be checked.
    ray->pickUp = false;
    world().destroy(item);
    frames(1);
  }
}

TEST_F(PickUpTest, ALockedSmallDoorHidesTheButtonAndTheRemotesName) {
  // The remote is looked at first to bring up its name, the button and the ring. The door then has
  // to hide the first two and leave the third.
  lookAt(box("remotecontrol"));
  frames(1);
  lookAt(box("smalldoorLocked"));
  frames(1);
  EXPECT_FALSE(shown(ray->pickUpButton));
  EXPECT_FALSE(shown(ray->RemoteControlText));
  EXPECT_TRUE(shown(ray->mittenRing)) << "the ring is left as it was";
}

TEST_F(PickUpTest, TheRayPassesTheDeclaredLayerAndReachesFiveMetres) {
  Object* bars = box("Untagged", "Bars");
  bars->setLayer(8);
  Object* hammer = box("hammer");
  // The bars stand on the straight line between the eye and the hammer, so the hammer can only be
  // taken if the ray goes through them.
  bars->transform().setPosition({0, 2, 1});
  // The box is 0.4 m deep, so its near face is at 4.7 - 0.2 = 4.5 m, within the 5 m reach.
  hammer->transform().setPosition({0, 2, 4.7f});
  lookAt(Vec3{0, 2, 5});
  press();
  frames(1);
  EXPECT_TRUE(inv->haveHammare) << "the bars of layer 8 are looked through";

  Object* far = box("safekey");
  // The near face is at 5.4 - 0.2 = 5.2 m, just past the reach. The hammer is out of the world by
  // now, so it cannot hide the key from the ray.
  far->transform().setPosition({0, 2, 5.4f});
  press();
  frames(1);
  EXPECT_FALSE(inv->havesafeKey) << "out of reach";
}

TEST_F(PickUpTest, NothingIsOfferedOrTakenWhileThePlayerIsTaken) {
  // The hammer is offered first, so the button has to be withdrawn when the player is taken and is
  // not merely absent.
  lookAt(box("hammer"));
  frames(1);
  ray->playerTaken = true;
  press();
  frames(1);
  EXPECT_FALSE(shown(ray->pickUpButton));
  EXPECT_FALSE(inv->haveHammare);
  EXPECT_TRUE(ray->pickUp);
}

// --- hints

TEST_F(PickUpTest, AHintStaysThreeSecondsAndAShortHintDoesNotRestartTheTimer) {
  lookAndPress(box("hanglock"));
  EXPECT_TRUE(shown(ray->NeedhangLockKeyText));
  // Looking away clears names but not hints, so from here on only the timer can hide the hint.
  lookAtNothing();
  runFor(2.0);
  lookAndPress(box("tavelbitar"));  // a short hint: the timer runs on
  EXPECT_TRUE(shown(ray->missinTavelbitarText));
  lookAtNothing();
  // 2.0 + 0.9 = 2.9 s since the first hint, so both are still up; 0.2 s more goes past three
  // seconds. Had the second hint restarted the timer, both would have stayed up until about 5 s.
  runFor(0.9);
  EXPECT_TRUE(shown(ray->NeedhangLockKeyText));
  runFor(0.2);
  EXPECT_FALSE(shown(ray->NeedhangLockKeyText));
  EXPECT_FALSE(shown(ray->missinTavelbitarText));
  EXPECT_FALSE(ray->textTimerOnOff);
}

// Every lock and socket that needs an item: without it a press shows the row's hint and
// leaves the hand as it was.
TEST_F(PickUpTest, EveryUseWithoutItsItemShowsItsHintAndKeepsTheHeldItem) {
  for (const auto& row : PickUp::uses()) {
    // Rows that need no item have no missing case, and nothing to show for one.
    if (!row.needs) continue;
    SCOPED_TRACE(row.tag);
    // The message stands for an item that does not fit. This relies on no use row needing the
    // message; a row that did would find its item in the hand and show no hint.
    hold(&I::havemessage, &I::message);
    Ref<Object> target(box(row.tag));
    lookAt(target.get());
    frames(1);
    // Every row here brings up the ring, but only those with ButtonAndRing bring up the button as
    // well.
    EXPECT_EQ(shown(ray->pickUpButton), row.offer == PickUp::Offer::ButtonAndRing);
    EXPECT_TRUE(shown(ray->mittenRing));
    press();
    frames(1);
    EXPECT_FALSE(ray->pickUp);
    EXPECT_TRUE(shown(ray->*row.missingHint));
    EXPECT_TRUE(inv->havemessage);
    EXPECT_TRUE(shown(inv->message));
    // The tag is what makes the ray know the target, so it has to survive a failed try for the
    // right item to work later.
    EXPECT_EQ(target->tag(), row.tag);
    world().destroy(target.get());
    // A button left up by one row would fail the check of a following row that offers only the
    // ring, and a hint shared by two rows would look freshly shown.
    inv->NoText();
    inv->NoObjectText();
  }
}

// --- uses with the item in hand

Rigidbody* kinematicBody(Object& o) {
  // A kinematic body stays where it is until something sets it free. falls() then looks for
  // exactly that change.
  auto* b = o.addComponent<Rigidbody>();
  b->setKinematic(true);
  return b;
}

// Only the kinematic flag is read, not any movement, so the answer is right at once and does not
// wait for the body to drop. An object without a body gives false.
bool falls(Object& o) {
  auto* b = o.getComponent<Rigidbody>();
  return b && !b->isKinematic;
}

// Each use row with what it needs in the hand: what it changes in the world. `held` is the
// item that goes into the socket (or none, for the rows that need nothing).
struct UseCase {
  const char* tag;
  bool I::*held;
  Ref<Object> I::*heldHand;
  bool consumed;  // the item leaves the hand
  std::function<void(PickUpTest&, Object& target)> prepare;
  // The check gets the Ref and not the object, because several uses destroy their target; those
  // cases test it with !ref. The prepare step runs before the press, so it can take a plain
  // reference.
  std::function<void(PickUpTest&, Ref<Object>& target)> check;
};

class PickUpUseTest : public PickUpTest {
 protected:
  // Builds the target, lets the case prepare it, fills the hand and silences it, then looks and
  // presses. The checks of the hand are common to all cases: a consumed item loses its flag, its
  // hand copy and the drop button, while any other item stays held. After one more frame the
  // case's own check looks at the world.
  void run(const UseCase& c) {
    SCOPED_TRACE(c.tag);
    Ref<Object> target(box(c.tag));
    if (c.prepare) c.prepare(*this, *target);
    if (c.held) hold(c.held, c.heldHand);
    handSource->stop();
    lookAndPress(target.get());
    EXPECT_FALSE(ray->pickUp) << "the press was not taken";
    if (c.held) {
      EXPECT_EQ(inv->*c.held, !c.consumed);
      EXPECT_EQ(shown(inv->*c.heldHand), !c.consumed);
      if (c.consumed) {
        EXPECT_FALSE(shown(inv->dropObjectButton));
      }
    }
    frames(1);
    c.check(*this, target);
  }
};

TEST_F(PickUpUseTest, EachUseChangesTheWorldAsItsRowSays) {
  // Makes a prepare step that gives the target a single clip. The lambda keeps only the pointer,
  // which is fine for the string literals passed here because they live as long as the program.
  auto clips = [](const char* clip) {
    return [clip](PickUpTest&, Object& o) { addClips(o, {clip}); };
  };
  const UseCase cases[] = {
      {"bluekabel", &I::haveAvbitare, &I::avbitare, false, nullptr,
       [](PickUpTest& t, Ref<Object>& cable) {
         EXPECT_TRUE(!cable);
         EXPECT_TRUE(t.door->lampa1ok);
         // The count can be exact because this case runs first and meets a door whose counter
         // nothing has touched.
         EXPECT_EQ(t.door->counter, 1);
         EXPECT_TRUE(shown(t.ray->avklipptKabel));
         EXPECT_TRUE(t.heardOn(*t.hand, "pickUp"));
       }},
      {"bluekabelcellar", &I::haveAvbitare, &I::avbitare, false, nullptr,
       [](PickUpTest& t, Ref<Object>& cable) {
         EXPECT_TRUE(!cable);
         EXPECT_TRUE(t.door->lampa2ok);
         EXPECT_TRUE(shown(t.ray->avklipptKabelCellar));
       }},
      {"plankavind", &I::haveHammare, &I::hammare, false,
       [](PickUpTest&, Object& o) { kinematicBody(o); },
       [](PickUpTest&, Ref<Object>& plank) {
         EXPECT_TRUE(falls(*plank));
         EXPECT_EQ(plank->tag(), "plankawalk") << "it can be carried now";
       }},
      {"hanglock", &I::havehanglockKey, &I::hanglockKey, false,
       [](PickUpTest& t, Object& o) {
         // Two bodies are held here, the lock and the Bom object, and the one press has to free
         // both.
         kinematicBody(o);
         kinematicBody(*t.ray->Bom);
       },
       [](PickUpTest& t, Ref<Object>& lock) {
         EXPECT_TRUE(falls(*lock));
         EXPECT_TRUE(falls(*t.ray->Bom));
         EXPECT_TRUE(t.door->hangLockBort);
         EXPECT_EQ(lock->tag(), "Untagged");
       }},
      {"hanglockgarage", &I::havehanglockKey, &I::hanglockKey, false,
       [](PickUpTest& t, Object& o) {
         kinematicBody(o);
         t.ray->doorRayHolder->addComponent<openDoors>();
       },
       [](PickUpTest& t, Ref<Object>& lock) {
         EXPECT_TRUE(falls(*lock));
         EXPECT_TRUE(t.ray->doorRayHolder->getComponent<openDoors>()->garageportLock);
         EXPECT_EQ(lock->tag(), "Untagged");
       }},
      {"phpadlock", &I::haveplayhouseKey, &I::playhouseKey, false, nullptr,
       [](PickUpTest& t, Ref<Object>& lock) {
         // The change is made on the door, while the padlock only loses its tag. As the ray offers
         // nothing for innerdoorClosed, neither of them answers it after this.
         EXPECT_EQ(t.ray->playhouseDoor->tag(), "innerdoorClosed");
         EXPECT_EQ(lock->tag(), "Untagged");
       }},
      {"dpadlock", &I::havepadlockCode, &I::padlockCode, false,
       [](PickUpTest& t, Object&) {
         addClips(*t.ray->DdoorLock, {"DlockAnim"});
         // named() makes objects hidden, so this one is switched on before its clip is expected to
         // play.
         setActive(t.ray->DdoorLock, true);
       },
       [](PickUpTest& t, Ref<Object>& lock) {
         EXPECT_TRUE(t.isPlaying(t.ray->DdoorLock, "DlockAnim"));
         EXPECT_TRUE(t.door->DpadlockBort);
         EXPECT_EQ(lock->tag(), "Untagged");
       }},
      {"batteryholder", &I::havebattery, &I::battery, true, clips("BatteryLockOpen"),
       [](PickUpTest& t, Ref<Object>& holder) {
         EXPECT_TRUE(t.door->batteryLockOk);
         EXPECT_TRUE(shown(t.ray->batteryOnPlace));
         EXPECT_TRUE(t.isPlaying(holder, "BatteryLockOpen"));
         EXPECT_EQ(holder->tag(), "Untagged");
       }},
      {"safedoor", &I::havesafeKey, &I::safeKey, false, clips("safeDoorOpen"),
       [](PickUpTest& t, Ref<Object>& d) {
         EXPECT_TRUE(t.isPlaying(d, "safeDoorOpen"));
         EXPECT_EQ(d->tag(), "Untagged");
       }},
      {"vapenskopdoor", &I::haveweaponKey, &I::weaponKey, false, clips("VapenDoorOpen"),
       [](PickUpTest& t, Ref<Object>& d) {
         EXPECT_TRUE(t.isPlaying(d, "VapenDoorOpen"));
         EXPECT_EQ(d->tag(), "Untagged");
       }},
      {"giljocutarea", &I::havemelon, &I::melon, true,
       [](PickUpTest& t, Object& area) {
         auto& r = *t.ray;
         // The row hides whatever the ray's giljoCutArea refers to. Pointing that at the box being
         // looked at makes the check see the target itself disappear.
         r.giljoCutArea.reset(&area);
         r.giljotin->addComponent<giljotinTrigger>();
       },
       [](PickUpTest& t, Ref<Object>&) {
         EXPECT_FALSE(shown(t.ray->giljoCutArea));
         EXPECT_TRUE(shown(t.ray->melonInPlace));
         EXPECT_TRUE(t.ray->giljotin->getComponent<giljotinTrigger>()->meloninPlace);
         EXPECT_FALSE(shown(t.ray->mittenRing));
       }},
      {"brunn", &I::havebrunnsvev, &I::brunnsvev, true,
       [](PickUpTest& t, Object&) { t.ray->brunnsvevsHolder->addComponent<playerVevar>(); },
       [](PickUpTest& t, Ref<Object>& well) {
         EXPECT_TRUE(shown(t.ray->brunnsvevInPlace));
         EXPECT_TRUE(t.ray->brunnsvevsHolder->getComponent<playerVevar>()->vevInPlace);
         // The well is taken out of the ray's sight by switching off its collider, so it can no
         // longer be hit whatever its tag says.
         EXPECT_FALSE(well->getComponent<Collider>()->enabled());
       }},
      {"topplocksskruv", &I::havewrench, &I::wrench, false, nullptr,
       [](PickUpTest& t, Ref<Object>& bolt) {
         EXPECT_TRUE(!bolt);
         EXPECT_EQ(t.car->topplocksskruvar, 1);
       }},
      {"topplockPlace", &I::havetopplock, &I::topplock, true, nullptr,
       [](PickUpTest& t, Ref<Object>& marker) {
         EXPECT_TRUE(!marker);
         EXPECT_TRUE(t.car->topplockOK);
         EXPECT_TRUE(shown(t.ray->topplockInPlace));
       }},
      {"carbatteryPlace", &I::havecarbattery, &I::carbattery, true, nullptr,
       [](PickUpTest& t, Ref<Object>& marker) {
         EXPECT_TRUE(!marker);
         EXPECT_TRUE(t.car->batteryOK);
         EXPECT_TRUE(shown(t.ray->carbatteryInPlace));
       }},
      {"sparkplugPlace", &I::havesparkplug, &I::sparkplug, true,
       [](PickUpTest& t, Object&) { setActive(t.ray->sparkPlugCable, true); },
       [](PickUpTest& t, Ref<Object>&) {
         EXPECT_TRUE(t.car->sparkplugOK);
         EXPECT_TRUE(shown(t.ray->sparkPlugInPlace));
         EXPECT_FALSE(shown(t.ray->sparkPlugCable));
       }},
      {"vind2lock", &I::havespecialkey, &I::specialkey, true,
       [](PickUpTest& t, Object&) {
         auto& r = *t.ray;
         for (auto* o : {&r.specialkeyLock, &r.specialkeyDoor}) {
           setActive(*o, true);
           (*o)->addComponent<AudioSource>();
         }
         addClips(*r.specialkeyLock, {"vind2LockOpen"});
         addClips(*r.specialkeyDoor, {"vind2DoorOpen"});
       },
       [](PickUpTest& t, Ref<Object>& lock) {
         EXPECT_TRUE(t.isPlaying(t.ray->specialkeyLock, "vind2LockOpen"));
         EXPECT_TRUE(t.isPlaying(t.ray->specialkeyDoor, "vind2DoorOpen"));
         // Both sounds have the name pickUp from SetUp, so the name proves nothing about which is
         // which. What counts is that the lock and the door each play one on their own source.
         EXPECT_TRUE(t.heardOn(*t.ray->specialkeyLock, "pickUp"));
         EXPECT_TRUE(t.heardOn(*t.ray->specialkeyDoor, "pickUp"));
         EXPECT_TRUE(shown(t.ray->specialkeyInPlace));
         EXPECT_EQ(lock->tag(), "Untagged");
       }},
      {"spak", nullptr, nullptr, false, clips("Spak"),
       [](PickUpTest& t, Ref<Object>& lever) {
         EXPECT_TRUE(t.isPlaying(lever, "Spak"));
         EXPECT_TRUE(t.door->extremeLockOk);
         EXPECT_TRUE(shown(t.ray->extremeLockOff));
         EXPECT_EQ(lever->tag(), "Untagged");
       }},
      {"lockmotor", nullptr, nullptr, false, nullptr,
       [](PickUpTest& t, Ref<Object>& motor) {
         EXPECT_TRUE(shown(t.ray->NeedFindSwitchText));
         // The motor only gives a hint, so it keeps its tag and can be pressed again.
         EXPECT_EQ(motor->tag(), "lockmotor");
       }},
      {"birdseedplate", &I::havebirdSeed, &I::birdSeed, false,
       [](PickUpTest& t, Object&) { t.ray->crow->addComponent<CrowControl>(); },
       [](PickUpTest& t, Ref<Object>& plate) {
         EXPECT_TRUE(t.ray->crow->getComponent<CrowControl>()->CrowStartEat);
         EXPECT_EQ(plate->tag(), "Untagged");
       }},
      {"sprint2", nullptr, nullptr, false,
       [](PickUpTest& t, Object& o) {
         addClips(o, {"sprintAnim"});
         t.ray->prisonDoor->addComponent<prisonDoorOpenClose>();
       },
       [](PickUpTest& t, Ref<Object>& pin) {
         EXPECT_TRUE(t.isPlaying(pin, "sprintAnim"));
         EXPECT_TRUE(t.ray->prisonDoor->getComponent<prisonDoorOpenClose>()->sprint2Bort);
         // The two pins set separate flags on the same door, so pulling the second must not count
         // as pulling the first.
         EXPECT_FALSE(t.ray->prisonDoor->getComponent<prisonDoorOpenClose>()->sprint1Bort);
         EXPECT_EQ(pin->tag(), "Untagged");
       }},
  };
  // All cases run in one room without emptying the hand, so items that are not consumed stay held
  // through the later cases. Flags on the door and the car stay set too, so a new case should
  // check a flag that no earlier case sets.
  for (const UseCase& c : cases) run(c);
}

// Beside the hint, the locked doors rattle and the battery lock's lever refuses.
TEST_F(PickUpUseTest, SomeLocksAnswerAMissingItemWithMoreThanTheHint) {
  ray->doorLocked.name = "doorRattle";
  ray->safeDoordoorLocked.name = "lockClick";
  addClips(*ray->batterySpak, {"BattSpakNotOK"});
  setActive(ray->batterySpak, true);
  lookAndPress(box("batteryholder"));
  EXPECT_TRUE(isPlaying(ray->batterySpak, "BattSpakNotOK"));
  const std::pair<const char*, const char*> rattles[] = {
      {"exitdoor", "doorRattle"}, {"safedoor", "lockClick"}, {"vapenskopdoor", "lockClick"}};
  for (auto [tag, clip] : rattles) {
    SCOPED_TRACE(tag);
    // The two safe and cabinet rows share the clip lockClick, so without this stop the third check
    // could hear the second row's sound.
    handSource->stop();
    lookAndPress(box(tag));
    EXPECT_TRUE(heardOn(*hand, clip));
  }
}

TEST_F(PickUpUseTest, TheFirstExitPlankKeepsItsTagAndTheNextBlowCountsAsTheSecond) {
  Ref<Object> first(box("planka"));
  kinematicBody(*first);
  first->addComponent<HingeJoint>();
  hold(&I::haveHammare, &I::hammare);
  lookAndPress(first.get());
  EXPECT_TRUE(door->planka1Bort);
  EXPECT_TRUE(falls(*first));
  EXPECT_EQ(first->tag(), "planka");
  EXPECT_EQ(door->counter, 0);

  // The blows are told apart by planka1Bort and not by which plank is struck, so hitting the same
  // plank again goes through the second step. lookAt reads its present position, which follows it
  // as it falls.
  lookAndPress(first.get());
  frames(1);
  EXPECT_TRUE(door->planka2Bort);
  EXPECT_EQ(door->counter, 1);
  EXPECT_EQ(first->getComponent<HingeJoint>(), nullptr);
  EXPECT_EQ(first->tag(), "Untagged");
  EXPECT_TRUE(inv->haveHammare);
}

// Struck while still nailed on, the second plank comes off its hinge and drops from the door.
TEST_F(PickUpUseTest, TheSecondPlankStruckOnTheDoorDropsOffIt) {
  Ref<Object> second(box("planka"));
  kinematicBody(*second);
  second->addComponent<HingeJoint>();
  // With this set, the very first blow is taken as the second one, while the plank is still
  // kinematic and on its hinge.
  door->planka1Bort = true;
  hold(&I::haveHammare, &I::hammare);
  lookAndPress(second.get());
  frames(1);
  EXPECT_TRUE(door->planka2Bort);
  EXPECT_EQ(second->getComponent<HingeJoint>(), nullptr);
  EXPECT_TRUE(falls(*second));
  EXPECT_EQ(second->tag(), "Untagged");
}

TEST_F(PickUpUseTest, TheScrewsStartTheirPlatesRemoval) {
  auto* inside = ray->skruvPlatta->addComponent<skruvplatta>();
  auto* outside = ray->skruvPlattaOutside->addComponent<skruvplattaOutside>();
  setActive(ray->skruvPlatta, true);
  setActive(ray->skruvPlattaOutside, true);
  hold(&I::havescrewdriver, &I::screwdriver);
  Ref<Object> screw2(box("screw2"));
  addClips(*screw2, {"Screw2Open"});
  // The plate removes the object in its own screw2 field. That has to be the box being pressed, or
  // the last check would watch an object the plate knows nothing about.
  inside->screw2 = screw2;
  lookAndPress(screw2.get());
  EXPECT_TRUE(inside->skruv2);
  EXPECT_FALSE(inside->skruv1);
  EXPECT_TRUE(isPlaying(screw2, "Screw2Open"));
  EXPECT_EQ(screw2->tag(), "Untagged");
  // The tenth of a second on top takes the run past the plate's own delay, so the check does not
  // fall on the very frame of the removal.
  runFor(ScrewPlate::kScrewGone + 0.1);
  EXPECT_TRUE(!screw2) << "its removal ran";

  Ref<Object> out3(box("screwout3"));
  addClips(*out3, {"ELscrew"});
  lookAndPress(out3.get());
  EXPECT_TRUE(outside->skruv3);
  EXPECT_TRUE(isPlaying(out3, "ELscrew"));
  EXPECT_TRUE(inv->havescrewdriver);
}

TEST_F(PickUpUseTest, TheSmashedCameraFreesTheBarsOnlyFromOutsideTheCell) {
  for (bool inPrison : {false, true}) {
    SCOPED_TRACE(inPrison ? "in the cell" : "outside");
    // Everything the blow may hide is shown, and below everything it may show or enable is
    // switched off, so each round starts from the same state and each change can be seen.
    for (auto* o : {&ray->kamera, &ray->kameraSeeTrigger, &ray->gallerColliders})
      setActive(*o, true);
    setActive(ray->kameraBroken, false);
    // The second round meets the collider added by the first. Adding another would leave
    // getComponent and the test looking at what may be two different ones.
    auto* bars = ray->galler->getComponent<BoxCollider>();
    if (!bars) bars = ray->galler->addComponent<BoxCollider>();
    bars->setEnabled(false);
    ray->playerInPrison = inPrison;
    hold(&I::haveHammare, &I::hammare);
    Ref<Object> camera(box("camera"));
    lookAndPress(camera.get());
    EXPECT_FALSE(shown(ray->kamera));
    EXPECT_TRUE(shown(ray->kameraBroken));
    // Outside the cell kameraSeeTrigger and gallerColliders go away and the collider on galler
    // itself is switched on. From inside, all three stay as they were, though the camera is
    // smashed either way.
    EXPECT_EQ(shown(ray->kameraSeeTrigger), inPrison);
    EXPECT_EQ(shown(ray->gallerColliders), inPrison);
    EXPECT_EQ(bars->enabled(), !inPrison);
    EXPECT_EQ(camera->tag(), "Untagged");
    world().destroy(camera.get());
    frames(1);
  }
}

TEST_F(PickUpUseTest, EitherCogFitsAndBothOpenTheToyLock) {
  Ref<Object> socket(box("stortkugg"));
  addClips(*ray->playHouseLucka, {"openToyLock"});
  setActive(ray->playHouseLucka, true);
  // The second cog goes in first, which shows that the order is free and that the lock opens on
  // the later of the two, whichever it is.
  hold(&I::havekugg2, &I::kugg2);
  lookAndPress(socket.get());
  EXPECT_TRUE(ray->kugg2OK);
  EXPECT_FALSE(ray->kugg1OK);
  EXPECT_TRUE(shown(ray->kugg2inPlace));
  EXPECT_FALSE(inv->havekugg2);
  // The tag stays after the first cog because the ray needs it to recognise the socket for the
  // other one. It goes only when both are in.
  EXPECT_EQ(socket->tag(), "stortkugg");
  EXPECT_FALSE(isPlaying(ray->playHouseLucka, "openToyLock"));

  hold(&I::havekugg1, &I::kugg1);
  lookAndPress(socket.get());
  EXPECT_TRUE(ray->kugg1OK);
  EXPECT_TRUE(isPlaying(ray->playHouseLucka, "openToyLock"));
  EXPECT_EQ(socket->tag(), "Untagged");
}

TEST_F(PickUpUseTest, MeatOnThePlateCallsTheSpiderOnlyWhenItIsAbout) {
  for (bool spiderAbout : {false, true}) {
    SCOPED_TRACE(spiderAbout ? "spider about" : "no spider");
    auto* spider = ray->spider->getComponent<spiderControll>();
    // The same object serves both rounds, so the script is added only once and its flag is reset
    // below.
    if (!spider) spider = ray->spider->addComponent<spiderControll>();
    spider->foodTime = false;
    setActive(ray->spider, spiderAbout);
    setActive(ray->spiderTrigger, true);
    hold(&I::havemeat, &I::meat);
    Ref<Object> marker(box("platevind"));
    lookAndPress(marker.get());
    frames(1);
    // With the spider hidden the meat is still used up, the marker still goes and spiderTrigger is
    // still hidden. Only foodTime tells the two rounds apart.
    EXPECT_EQ(spider->foodTime, spiderAbout);
    EXPECT_TRUE(shown(ray->meatOnPlate));
    EXPECT_FALSE(shown(ray->spiderTrigger));
    EXPECT_FALSE(inv->havemeat);
    EXPECT_TRUE(!marker);
  }
}

TEST_F(PickUpUseTest, TheBookSendsMorvaHomeUnlessSheIsKnockedOut) {
  for (bool knockedOut : {false, true}) {
    SCOPED_TRACE(knockedOut ? "knocked out" : "awake");
    morva->transform().setPosition({5, 0, 5});
    ai->hitByArrow = knockedOut;
    days->kelmiraMomAppeard = false;
    hold(&I::havebook, &I::book);
    Ref<Object> slot(box("bookplace"));
    lookAndPress(slot.get());
    const Vec3 at = morva->transform().position();
    // An exact comparison works because she is set onto the point. From (5, 0, 5) she could not
    // have walked to (30, 0, 30) in a single frame.
    EXPECT_EQ(at == ray->MorvaStartPos->transform().position(), !knockedOut);
    EXPECT_TRUE(morva->activeSelf());
    // Knocked out or not, the book itself counts: only her move home depends on hitByArrow.
    EXPECT_TRUE(days->kelmiraMomAppeard);
    EXPECT_TRUE(shown(ray->bookInPlace));
    EXPECT_EQ(slot->tag(), "Untagged");
    world().destroy(slot.get());
    frames(1);
  }
}

TEST_F(PickUpUseTest, TheRemoteAtItsLockTakesThePressAndLeavesEverythingAsItWas) {
  Ref<Object> lock(box("remoteLock"));
  hold(&I::haveremote, &I::remote);
  lookAndPress(lock.get());
  EXPECT_FALSE(ray->pickUp);
  EXPECT_TRUE(inv->haveremote);
  EXPECT_FALSE(shown(ray->NeedRemoteControlText));
  EXPECT_EQ(lock->tag(), "remoteLock");
}

TEST_F(PickUpUseTest, TheFillerOffersOnlyTheRingAndLeavesAPressWithTheCanPending) {
  Ref<Object> filler(box("fueltankPlace"));
  hold(&I::havegascan, &I::gascan);
  lookAndPress(filler.get());
  EXPECT_FALSE(shown(ray->pickUpButton));
  EXPECT_TRUE(shown(ray->mittenRing));
  EXPECT_TRUE(ray->pickUp);
  EXPECT_TRUE(inv->havegascan);
}

TEST_F(PickUpUseTest, TheCompletePaintingNoLongerOffersTheButton) {
  Ref<Object> painting(box("tavelbitar"));
  lookAt(painting.get());
  frames(1);
  EXPECT_TRUE(shown(ray->pickUpButton));
  // Same box and same look as before, so this flag alone is what withdraws the button, the ring
  // and the hint about missing pieces.
  days->allaTavelbitarOnPlace = true;
  press();
  frames(1);
  EXPECT_FALSE(shown(ray->pickUpButton));
  EXPECT_FALSE(shown(ray->mittenRing));
  EXPECT_FALSE(shown(ray->missinTavelbitarText));
}

TEST_F(PickUpUseTest, TheExitKeyTriesTheDoorAndWithoutItTheDoorRattles) {
  ray->doorLocked.name = "doorRattle";
  // SetUp wires only the ray's and the inventory's fields by name. The door's text has to be given
  // by hand, or its answer would not show on the object checked below.
  door->CantopenDoorYetText = ray->CantopenDoorYetText;
  Ref<Object> exit(box("exitdoor"));
  lookAndPress(exit.get());
  EXPECT_TRUE(shown(ray->NeedHusnyckelText));
  EXPECT_TRUE(heardOn(*hand, "doorRattle"));
  hold(&I::haveexitKey, &I::exitKey);
  lookAndPress(exit.get());
  EXPECT_TRUE(shown(ray->CantopenDoorYetText)) << "the door's own rule answered";
}

TEST_F(PickUpTest, TheMelonsHintShowsOnTheFirstMelonOnly) {
  lookAndPress(box("melon"));
  EXPECT_TRUE(shown(ray->somethingInsideMelonText));
  EXPECT_TRUE(ray->haveSeenMelonText);
  // Hidden by hand, so that a second showing would be noticed; left up, it would say nothing about
  // the second melon.
  setActive(ray->somethingInsideMelonText, false);
  lookAndPress(box("melon"));
  EXPECT_FALSE(shown(ray->somethingInsideMelonText));
}

// --- the button, the door-opener look and the prison pins

TEST_F(PickUpTest, TheButtonLeavesAPressWithTheRay) {
  Object* b = world().create("pickUpButtonForTest");
  auto* button = b->addComponent<Button>();
  auto* see = b->addComponent<SeeObjects>();
  see->btn1.reset(button);
  see->handHolder.reset(hand);
  frames(1);
  lookAtFloor();
  button->click();
  // No frame runs after the click, so this sees the flag just as the button left it, before the
  // ray has had a chance to answer it.
  EXPECT_TRUE(ray->pickUp);
}

TEST_F(PickUpTest, TheDoorOpenerLookShowsItsButtonUntilAPlainSurface) {
  auto* see = hand->addComponent<SeeDooropener>();
  see->yellowRay1.reset(eye);
  see->hitDoorButton = named("hitDoorButton");
  // The first box stands at x = -3, z = 3. Its centre is 4.24 m away, but the ray meets the near
  // corner at (-2.8, 2.8), 3.96 m away, just inside the 4 m of this look.
  Object* opener = box("dooropener");
  Object* other = box("innerdoorClosed");
  Object* plain = box("Untagged");
  // The order carries the test. The innerdoorClosed box leaves the button as it was, so it is
  // expected shown right after the opener and hidden right after the plain surface. Only Untagged
  // and empty sight take the button away.
  const std::pair<Object*, bool> looks[] = {{opener, true}, {other, true},  {nullptr, false},
                                            {opener, true}, {plain, false}, {other, false}};
  for (auto [target, expected] : looks) {
    if (target)
      lookAt(target);
    else
      lookAtNothing();
    frames(1);
    EXPECT_EQ(shown(see->hitDoorButton), expected) << (target ? target->tag() : "nothing");
  }
  // The near face is now at 4.5 - 0.2 = 4.3 m, beyond this look's 4 m though still within the 5 m
  // of the pick-up ray.
  opener->transform().setPosition({0, 2, 4.5f});
  lookAt(opener);
  frames(1);
  EXPECT_FALSE(shown(see->hitDoorButton)) << "beyond its 4 m";
}

TEST_F(PickUpTest, APulledPinDropsAfterASecondAndIsGoneFiveSecondsLater) {
  Ref<Object> pin(box("sprint1"));
  addClips(*pin, {"sprintAnim"});
  auto* body = kinematicBody(*pin);
  auto* script = pin->addComponent<sprintScript>();
  script->sparcle1 = named("Sparkle1");
  setActive(script->sparcle1, true);
  frames(3);
  EXPECT_FALSE(script->sprintGone) << "nothing before the pull";
  // The script takes the running animation as its signal. The ray's use row does no more to the
  // pin's motion than play this clip, so the test can play it directly.
  pin->getComponent<Animation>()->play("sprintAnim");
  frames(1);
  EXPECT_TRUE(script->sprintGone);
  runFor(0.9);
  EXPECT_TRUE(body->isKinematic);
  runFor(0.2);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FALSE(shown(script->sparcle1));
  // 0.9 + 0.2 + 4.8 = 5.9 s after the pull the pin is still there; 0.3 s more makes 6.2 s, past
  // the one second before the drop and the five after it.
  runFor(4.8);
  EXPECT_FALSE(!pin);
  runFor(0.3);
  EXPECT_TRUE(!pin);
}

// --- in the house

class PickUpHouseTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(1);
    ray = world().find("HandHolder")->getComponent<PickUp>();
    ASSERT_NE(ray, nullptr);
    inv = world().find("GameController")->getComponent<InventoryController>();
    // The house's generator hangs the ray's fields on it; a scene written before that has a
    // bare ray.
    if (!ray->SeeRay) GTEST_SKIP() << "the house's look-ray is not wired in this scene";
  }
  // Puts the eye at `from` looking at `target`, and taps the button.
  void lookAndPress(const Vec3& from, const Vec3& target) {
    // The eye is moved by itself, so the player need not walk there and nothing else in the house
    // changes place.
    ray->SeeRay->transform().setPosition(from);
    ray->SeeRay->transform().lookAt(target);
    ray->pickUp = true;
    frames(1);
  }
  PickUp* ray = nullptr;
  InventoryController* inv = nullptr;
};

TEST_F(PickUpHouseTest, TheHammerOnTheGarageWallIsTakenWhenLookedAt) {
  Object* place = nullptr;
  world().eachObject([&](Object& o) {
    if (o.name() == "kofotPlace1") place = &o;
  });
  ASSERT_NE(place, nullptr);
  // Switched on before the search, since a hammer under a hidden place could not be hit by the
  // ray.
  place->setActive(true);
  Object* hammer = nullptr;
  for (Object* o : world().findAllWithTag("hammer"))
    if (o->isDescendantOf(place)) hammer = o;
  ASSERT_NE(hammer, nullptr);
  const Vec3 at = hammer->transform().position();
  // The eye stands 1.5 m to the side and 0.3 m higher, sqrt(2.25 + 0.09) = 1.53 m away and well
  // within reach.
  lookAndPress(at + Vec3{-1.5f, 0.3f, 0}, at);
  EXPECT_TRUE(inv->haveHammare);
  EXPECT_TRUE(shown(inv->hammare));
  EXPECT_TRUE(shown(inv->dropObjectButton));
}

TEST_F(PickUpHouseTest, TheMelonsHintShowsOncePerLoadOfTheHouse) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("load " + std::to_string(round + 1));
    // The memory of the hint belongs to the ray of one loaded scene, so after the reload at the
    // end of the round it has to start as false again.
    EXPECT_FALSE(ray->haveSeenMelonText);
    Object* melon = nullptr;
    world().eachObject([&](Object& o) {
      if (o.tag() == "melon" && !melon) melon = &o;
    });
    ASSERT_NE(melon, nullptr);
    // Take it out of the fridge and lay it on the floor where the eye can see it.
    melon->setParent(nullptr);
    melon->setActive(true);
    melon->transform().setPosition({40, 50, 40});
    // The eye is 51.5 - 50 = 1.5 m straight above the melon, so the melon is within reach.
    lookAndPress(Vec3{40, 51.5f, 40}, melon->transform().position());
    ASSERT_TRUE(inv->havemelon);
    EXPECT_TRUE(shown(ray->somethingInsideMelonText));
    load("Scene");
    frames(1);
    // Loading replaces the objects of the scene, so the pointers from before it must not be used
    // again and both are fetched anew.
    ray = world().find("HandHolder")->getComponent<PickUp>();
    inv = world().find("GameController")->getComponent<InventoryController>();
  }
}

// Every object the ray has a row for carries a solid collider on a layer the ray sees, so it
// can be looked at wherever it stands.
TEST_F(PickUpHouseTest, EveryTaggedThingTheRayKnowsHasASolidColliderItCanSee) {
  // These two load a weapon that is already held instead of filling the hand, so the item table
  // does not bring them in and they are added here.
  std::vector<std::string> tags = {"arrow", "ammo"};
  for (const auto& row : PickUp::items()) tags.push_back(row.tag);
  for (const auto& row : PickUp::uses()) tags.push_back(row.tag);
  std::map<std::string, int> carriers;
  world().eachObject([&](Object& o) {
    if (std::find(tags.begin(), tags.end(), o.tag()) == tags.end()) return;
    SCOPED_TRACE(o.path());
    ++carriers[o.tag()];
    // One enabled collider that is not a trigger is enough, but it has to sit on the tagged object
    // itself: colliders on its children are not looked at.
    bool solid = false;
    for (const auto& c : o.components())
      if (auto* collider = dynamic_cast<Collider*>(c.get()))
        solid = solid || (!collider->isTrigger && collider->enabled());
    EXPECT_TRUE(solid) << "no solid collider";
    EXPECT_NE(o.layer(), 8) << "on the layer the ray looks through";
  });
  for (const auto& tag : tags) {
    // The pins are tagged when the prison door shuts on the player.
    if (tag == "sprint1" || tag == "sprint2") continue;
    // Indexing the map adds a zero for a tag that was never met, so a missing tag reads as 0 and
    // fails here with its name.
    EXPECT_GT(carriers[tag], 0) << "nothing in the house is tagged " << tag;
  }
}

}  // namespace
}  // namespace morva::testing
