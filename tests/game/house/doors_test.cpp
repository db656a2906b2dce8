// The doors: a small room built here (a floor, the door ray's eye, one thing in front of it)
// for the ray's rows and the door families, and the real house for its wiring and a few doors
// worked where they stand.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/controls.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/settings_keys.h"
#include "game/house/car_parts.h"
#include "game/house/car_sensors.h"
#include "game/house/crow.h"
#include "game/house/doors.h"
#include "game/house/open_doors.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/prison_door.h"
#include "game/house/small_devices.h"
#include "game/house/window.h"
#include "game/items/inventory.h"
#include "game/player/player_crawl.h"
#include "tests/game/blood_overlay.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// A null reference counts as not shown, so a negative check also passes for an object that was
// destroyed or not wired. Where the difference matters, the tests check the reference itself as
// well.
bool shown(const Ref<Object>& o) {
  return o && o->activeInHierarchy();
}

// Answers false when the object has no Animation at all, so a negative check on its own does not
// prove that the clip exists on the object.
bool isPlaying(Object& o, const char* clip) {
  auto* a = o.getComponent<Animation>();
  return a && a->isPlaying(clip);
}

// How often a clip has started on an object's source so far (its voices live as long as the
// clip sounds, so a count taken every frame sees each start once).
int voicesOf(Object& o, const std::string& clip) {
  auto* source = o.getComponent<AudioSource>();
  if (!source) return 0;
  int n = 0;
  for (auto* v : source->voices())
    if (v->clip == clip) ++n;
  return n;
}

// A room: a floor, the door ray 2 m up looking north, its button and the hubs its rows set,
// every object it names made under its field name (hidden, as the house has them).
class DoorsTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->setTag("golv");
    floor->addComponent<BoxCollider>()->setSize({40, 0.2f, 40});
    // The floor box is 0.2 m thick and sits 0.1 m down, so its top lies at height 0. The eye looks
    // level 2 m above it and meets nothing until a test puts a thing in front.
    floor->transform().setPosition({0, -0.1f, 0});

    controller = world().create("GameController");
    inv = controller->addComponent<InventoryController>();
    // Switched off because only its fields are needed: a test writes havecarKey by hand and the
    // ray reads it.
    inv->setEnabled(false);
    blood = BloodOverlay::on(*controller);

    holder = world().create("DoorRayHolder");
    holder->transform().setPosition({0, 2, 0});
    holder->addComponent<AudioSource>();
    Object* eye = world().create("doorRay", holder);
    ray = holder->addComponent<openDoors>();
    // 256 is bit 8, the see-through layer. The ray inverts this value when it starts, so it has to
    // be set before the first frame and ends up as a mask of every layer but that one.
    ray->layerMask = 256;
    ray->doorRay.reset(eye);
    ray->gameController.reset(controller);
    ray->bloodScreenHolder.reset(controller);
    ray->openDoorButton.reset(named("openDoorButton"));
    button = ray->openDoorButton->addComponent<Button>();
    press_ = ray->openDoorButton->addComponent<pressOpenDoor>();
    press_->doorOpener.reset(holder);
    press_->btn1.reset(button);
    // Each reference gets an object of its own, though they share one name. Reach them through the
    // ray's fields, as a lookup by name could not tell them apart.
    for (auto* ref : {&ray->needCarkeyText, &ray->garageportLockedText, &ray->microSparks,
                      &ray->secretDoorTrigger, &ray->noiceObjectBastu, &ray->bastuSteam})
      ref->reset(named("hidden"));
    // Made active, unlike the other parts, so that the playerHurt clip can be seen playing on it.
    ray->footstepScriptHolder.reset(named("Main Camera", true));
    addClips(*ray->footstepScriptHolder, {"playerHurt"});
    morva = world().create("MorvaParent");
    ai = morva->addComponent<EnemyAIMorva>();
    // Her own behaviour stays off: the tests set her flags and timers by hand and read back what
    // the ray, the window and the prison door wrote, with nothing of hers changing them in
    // between.
    ai->setEnabled(false);
    ray->morva.reset(morva);
    ray->fingerFan = {{"click1"}};
    ray->bakluckaLocked = {{"doorRattle"}};
    ray->doorLockedLjud = {{"doorRattle"}};
    // The button has been on screen once, so its behaviour listens to it.
    setActive(ray->openDoorButton, true);
    // This frame also runs the ray once with nothing in front of it, which hides the button again.
    // A test therefore begins with a hidden button and no pending press.
    frames(1);
  }

  Object* named(const std::string& name, bool active = false) {
    Object* o = world().create(name);
    o->setActive(active);
    return o;
  }

  // Something the ray sees: a box 2 m ahead of the eye with the tag and the clips.
  // Its clips move it from rest under its frame, as the house's doors and drawers are.
  Object& thing(const std::string& tag, std::vector<std::string> clips = {}) {
    // The frame carries no collider, so one left behind after its thing is destroyed does not
    // block the ray. The things themselves share one spot, so a test destroys the old one before
    // it puts up the next. The near face is at 2 - 0.06 = 1.94 m, well within the ray's reach.
    Object* frame = world().create("ThingFrame");
    frame->transform().setPosition({0, 2, 2});
    Object* o = world().create("Thing", frame);
    o->setTag(tag);
    o->addComponent<BoxCollider>()->setSize({1.5f, 3, 0.12f});
    o->addComponent<AudioSource>();
    if (!clips.empty()) addClips(*o, std::move(clips));
    return *o;
  }

  // Builds a thing with one door family on it and wires the family's obstacle before any frame has
  // run, so the behaviour already has it when it starts. The clips are on the object by then too,
  // because the door follows its own clips.
  template <class Family>
  Family& door(const std::string& tag, std::vector<std::string> clips) {
    Object& o = thing(tag, std::move(clips));
    auto* obstacle = o.addComponent<NavMeshObstacle>();
    auto* d = o.addComponent<Family>();
    d->Innerdoor.reset(obstacle);
    return *d;
  }

  // The click only leaves a pending press (openTheDoor) on the ray; the row for the thing in view
  // acts on it in the frame that follows. Many tests call this before any frame has offered the
  // button, so a click has to count while the button is hidden.
  void press() {
    button->click();
    frames(1);
  }
  bool buttonShown() { return shown(ray->openDoorButton); }

  Object* controller = nullptr;
  InventoryController* inv = nullptr;
  BloodOverlay blood;
  Object* holder = nullptr;
  openDoors* ray = nullptr;
  Button* button = nullptr;
  pressOpenDoor* press_ = nullptr;
  Object* morva = nullptr;
  EnemyAIMorva* ai = nullptr;
};

const std::vector<std::string> kInnerClips{"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"};

// --- the door ray and the inner door

TEST_F(DoorsTest, PressingAtAClosedDoorOpensItAndTheButtonReturnsWhenItRests) {
  auto& d = door<OpenCloseDoors>("innerdoorClosed", kInnerClips);
  Object& leaf = d.object();
  d.openSound = {{"doorOpen"}};
  frames(1);
  EXPECT_TRUE(buttonShown()) << "a closed door is offered";
  press();
  EXPECT_TRUE(isPlaying(leaf, "InnerdoorOpen"));
  // The ray starts the clip, and the door behaviour then notices its own clip playing and changes
  // tag, flags, sound and carving. That is why the door's state is checked one frame after the
  // press, and why a clip started by something other than the ray works the door just as well.
  frames(1);
  EXPECT_EQ(leaf.tag(), "Untagged") << "a moving door is a wall to every ray";
  EXPECT_FALSE(buttonShown());
  EXPECT_FALSE(ray->openTheDoor) << "the ray drops the press at the moving door";
  EXPECT_TRUE(d.DoorOpen);
  EXPECT_TRUE(d.DoorMoving);
  EXPECT_EQ(voicesOf(leaf, "doorOpen"), 1);
  EXPECT_TRUE(d.Innerdoor->carvingOn()) << "an open door cuts her mesh";
  // This family moves for 1 s. At 0.9 s it is still under way, and the next 0.12 s brings it to
  // 1.02 s, just past the end, where the resting tag comes back.
  runFor(0.9);
  EXPECT_EQ(leaf.tag(), "Untagged");
  runFor(0.12);
  EXPECT_EQ(leaf.tag(), "innerdoorOpen");
  EXPECT_FALSE(d.DoorMoving);
  frames(1);
  EXPECT_TRUE(buttonShown()) << "the button returns at the resting open door";

  press();
  EXPECT_TRUE(isPlaying(leaf, "InnerdoorClose"));
  frames(1);
  // DoorOpen turns false as soon as the closing clip starts, while the carving lasts until the
  // leaf is at rest. The two are not interchangeable during the swing.
  EXPECT_FALSE(d.DoorOpen);
  EXPECT_TRUE(d.Innerdoor->carvingOn()) << "still open while it swings shut";
  runFor(1.02);
  EXPECT_EQ(leaf.tag(), "innerdoorClosed");
  EXPECT_FALSE(d.Innerdoor->carvingOn());
}

TEST_F(DoorsTest, ALockedDoorRattlesOncePerPress) {
  auto& d = door<OpenCloseDoors>("innerdoorLocked", kInnerClips);
  d.lockedSound = {{"doorRattle"}};
  Object& leaf = d.object();
  int rattles = 0;
  bool was = false;
  // Counts starts, not playing frames: a rattle is added only when the clip plays now and did not
  // in the frame before. Both variables live outside the lambda, so the count carries on from one
  // call to the next.
  auto watch = [&](int n) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      const bool now = isPlaying(leaf, "InnerdoorLocked");
      if (now && !was) ++rattles;
      was = now;
    }
  };
  press();
  // The press has already run the frame in which the rattle starts, so the watcher would miss that
  // start. It is entered by hand, and the watcher begins with the clip already playing.
  was = true;
  rattles = 1;
  watch(150);
  EXPECT_EQ(rattles, 1) << "held in view without a new press, nothing repeats";
  EXPECT_EQ(leaf.tag(), "innerdoorLocked") << "a rattle does not open it";
  EXPECT_TRUE(ray->playSound);
  press();
  was = true;
  ++rattles;
  watch(60);
  EXPECT_EQ(rattles, 2) << "a new press rattles again";
  EXPECT_FALSE(d.DoorOpen);
}

TEST_F(DoorsTest, TheRattleSoundIsGuardedForItsTimer) {
  auto& d = door<OpenCloseDoors>("innerdoorLocked", kInnerClips);
  d.lockedSound = {{"lockClick"}};
  press();
  // Despite its name, doorLocked is the guard of the rattle sound: it turns true as the rattle
  // starts and false when its timer runs out. What keeps the door locked is its tag.
  EXPECT_TRUE(d.doorLocked);
  EXPECT_EQ(voicesOf(d.object(), "lockClick"), 1);
  runFor(0.6);
  // A second press while the guard holds rattles the leaf without a second sound.
  press();
  // The leaf's clip and its sound are separate. The first click sound is over by 0.6 s, so a count
  // of zero here proves that the second press started no new voice; without the guard it would be
  // one.
  EXPECT_TRUE(isPlaying(d.object(), "InnerdoorLocked"));
  EXPECT_EQ(voicesOf(d.object(), "lockClick"), 0) << "the first one has ended";
  // Together with the 0.6 s above this is 2.1 s after the first rattle, by which time the guard
  // has let go.
  runFor(1.5);
  EXPECT_FALSE(d.doorLocked);
}

TEST_F(DoorsTest, AnUnlockedDoorOpeningFromItsLockedTagPlaysTheUnlockSound) {
  auto& d = door<OpenCloseDoors>("innerdoorLocked", kInnerClips);
  d.openSound = {{"doorOpen"}};
  d.unlockSound = {{"lockClick"}};
  // Morva opens locked doors by their open clip.
  d.object().getComponent<Animation>()->play("InnerdoorOpen");
  // The clip is started directly because the ray only rattles a door with the locked tag. The door
  // sees its open clip begin while it still carries that tag, and so picks the unlock sound in
  // place of the open sound.
  frames(1);
  EXPECT_EQ(voicesOf(d.object(), "lockClick"), 1);
  EXPECT_EQ(voicesOf(d.object(), "doorOpen"), 0);
}

TEST_F(DoorsTest, ThingsWithoutTheirClipAreNotWorked) {
  Object& leaf = thing("innerdoorClosed");  // no animation at all
  leaf.addComponent<OpenCloseDoors>();
  press();
  // A few more frames give the pending press every chance to act. Without an Animation there is no
  // clip to start, so the tag must stay as it was.
  frames(3);
  EXPECT_EQ(leaf.tag(), "innerdoorClosed");
  // The leaf has to go first, since the gate is made in the same spot and the ray could still meet
  // the leaf.
  world().destroy(&leaf);
  frames(1);
  // This one does have an Animation, but with a clip other than the BurDoorOpen its row needs. The
  // crow is wired so that a row which ran anyway would show up in burdoorIsOpen.
  Object& gate = thing("burdoor", {"InnerdoorOpen"});
  ray->Crow.reset(world().create("Crow"));
  auto* crow = ray->Crow->addComponent<CrowControl>();
  press();
  EXPECT_EQ(gate.tag(), "burdoor") << "no clip, no tag change";
  EXPECT_FALSE(crow->burdoorIsOpen);
}

TEST_F(DoorsTest, TheCancellingTagsAndEmptyAirHideTheButtonAndDropThePress) {
  for (const char* tag : {"golv", "Untagged", "remoteLock"}) {
    SCOPED_TRACE(tag);
    Object& o = thing(tag);
    // Button and press are both forced on, so finding them off after one frame shows that the ray
    // itself cleared them. Starting from a hidden button would prove nothing.
    setActive(ray->openDoorButton, true);
    ray->openTheDoor = true;
    frames(1);
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(ray->openTheDoor);
    world().destroy(&o);
    frames(1);
  }
  setActive(ray->openDoorButton, true);
  ray->openTheDoor = true;
  frames(1);
  EXPECT_FALSE(buttonShown()) << "nothing in reach";
  EXPECT_FALSE(ray->openTheDoor);
}

TEST_F(DoorsTest, AnUnknownTagChangesNothing) {
  // A tag without a row of its own is not the same as a cancelling tag: the button and the pending
  // press keep whatever state they had, here the one set by hand.
  thing("hammer");
  setActive(ray->openDoorButton, true);
  ray->openTheDoor = true;
  frames(2);
  EXPECT_TRUE(buttonShown());
  EXPECT_TRUE(ray->openTheDoor);
}

TEST_F(DoorsTest, WhileThePlayerIsTakenTheButtonStaysHidden) {
  thing("innerdoorClosed", kInnerClips).addComponent<OpenCloseDoors>();
  ray->playerTaken = true;
  press();
  frames(1);
  EXPECT_FALSE(buttonShown());
  EXPECT_FALSE(isPlaying(*world().find("Thing"), "InnerdoorOpen"));
}

TEST_F(DoorsTest, TheRayReachesFourMetresAndStopsAtTheSeeThroughLayer) {
  Object& far = thing("innerdoorClosed", kInnerClips);
  // The box is 0.12 m deep, so its near face is at 4.14 m, beyond the 4 m reach. At 3.8 m the face
  // is at 3.74 m and is met.
  far.transform().setPosition({0, 2, 4.2f});
  frames(1);
  EXPECT_FALSE(buttonShown()) << "past 4 m";
  far.transform().setPosition({0, 2, 3.8f});
  frames(1);
  EXPECT_TRUE(buttonShown());
  Object* bars = world().create("Bars");
  // Layer 8 is the bit left out of the ray's inverted mask. The bars stand 1 m ahead, between the
  // eye and the door, and would be met first if that layer still counted.
  bars->setLayer(8);
  bars->addComponent<BoxCollider>()->setSize({2, 3, 0.1f});
  bars->transform().setPosition({0, 2, 1});
  frames(1);
  EXPECT_TRUE(buttonShown()) << "the ray passes the see-through layer";
}

// --- every family, through the ray's table

struct FamilyCase {
  // One row for each family: the type name it is registered under, the tags of its two resting
  // states, the clips the ray plays on it, and how it behaves while it moves.
  const char* type;
  const char* closedTag;
  const char* openTag;
  const char* openClip;
  const char* closeClip;
  // How long the door counts as moving, and so stays Untagged, after one of its clips starts.
  float seconds;
  // True for the families that switch off their own box collider for the length of the swing and
  // switch it on again at rest.
  bool colliderOff;
  // True where the family's open door cuts the enemy's mesh through its obstacle. The test gives
  // every family an obstacle, so a family that must not carve is really checked.
  bool carves;
};

// Makes the component from its registered type name, so one loop can run through families of
// different classes. The cast is unchecked: the name has to belong to a class derived from
// DoorBehaviour.
DoorBehaviour& addFamily(Object& o, const std::string& type) {
  auto c = o.world().registry().create(type);
  auto* d = static_cast<DoorBehaviour*>(o.addComponent(std::move(c)));
  return *d;
}

TEST_F(DoorsTest, EveryFamilyOpensAndClosesByItsOwnClipsTagsAndTimer) {
  const FamilyCase cases[] = {
      {"OpenCloseDoors", "innerdoorClosed", "innerdoorOpen", "InnerdoorOpen", "InnerdoorClose",
       1.0f, false, true},
      {"OpenCloseSmallDoors", "smalldoorClosed", "smalldoorOpen", "SmallDoorOpen", "SmallDoorClose",
       1.0f, false, true},
      {"OpenCloseGarde1", "garde1Closed", "garde1Open", "Garde1Open", "Garde1Close", 0.5f, true,
       true},
      {"OpenCloseKitchenDoor1", "kitchenDoor1Closed", "kitchenDoor1Open", "KitchenDoor1Open",
       "KitchenDoor1Close", 0.5f, true, true},
      {"OpenCloseKitchenDoor2", "kitchenDoor2Closed", "kitchenDoor2Open", "KitchenDoor2Open",
       "KitchenDoor2Close", 0.5f, true, false},
      {"OpenCloseKyl", "kylClosed", "kylOpen", "KylOpen", "KylClose", 0.5f, true, true},
      {"openCloseVitrindoorR", "vitrindoorRclosed", "vitrindoorRopen", "VitrindoorHallOpen",
       "VitrindoorHallClose", 1.0f, true, true},
      {"openCloseVitrindoorL", "vitrindoorLclosed", "vitrindoorLopen", "VitrindoorHallLOpen",
       "VitrindoorHallLClose", 1.0f, true, true},
      {"openCloseVitrindoorVRL", "vitrindoorVRLclosed", "vitrindoorVRLopen", "VitrindoorVRLOpen",
       "VitrindoorVRLClose", 1.0f, true, true},
      {"openCloseVitrindoorVRR", "vitrindoorVRRclosed", "vitrindoorVRRopen", "VitrindoorVRROpen",
       "VitrindoorVRRClose", 1.0f, true, true},
      {"OpenCloseLoda1", "loda1Closed", "loda1Open", "Loda1Open", "Loda1Close", 0.5f, false, false},
      {"OpenCloseLoda2", "loda2Closed", "loda2Open", "Loda2Open", "Loda2Close", 0.5f, false, false},
      {"openCloseBaklucka", "bakluckaClosed", "bakluckaOpen", "bakluckaOpen", "bakluckaClose", 1.0f,
       false, false},
      {"openCloseMotorhuv", "motorhuvClosed", "motorhuvOpen", "motorhuvOpen", "motorhuvClose", 1.0f,
       false, false},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.type);
    // Only the open and close clips are given, so a row that asked for another family's clip would
    // play nothing and fail the check after the press.
    Object& o = thing(c.closedTag, {c.openClip, c.closeClip});
    auto* obstacle = o.addComponent<NavMeshObstacle>();
    DoorBehaviour& d = addFamily(o, c.type);
    d.Innerdoor.reset(obstacle);
    auto* collider = o.getComponent<BoxCollider>();
    frames(1);
    press();
    EXPECT_TRUE(isPlaying(o, c.openClip));
    frames(1);
    EXPECT_EQ(o.tag(), "Untagged");
    EXPECT_EQ(collider->enabled(), !c.colliderOff) << "the collider steps aside while it moves";
    EXPECT_EQ(obstacle->carvingOn(), c.carves);
    // The two waits close in on the family's timer from both sides. For a 0.5 s door they end at
    // 0.44 s and 0.52 s, for a 1 s door at 0.94 s and 1.02 s, so a door given the wrong timer
    // fails one of the checks.
    runFor(c.seconds - 0.06);
    EXPECT_EQ(o.tag(), "Untagged") << "still moving just before its timer";
    runFor(0.08);
    EXPECT_EQ(o.tag(), c.openTag);
    EXPECT_TRUE(collider->enabled());
    frames(1);
    press();
    EXPECT_TRUE(isPlaying(o, c.closeClip));
    // No extra frame was run after this press, so the wait has to cover the frame in which the
    // door notices its clip as well as the timer. The 0.04 s margin is there for that.
    runFor(c.seconds + 0.04);
    EXPECT_EQ(o.tag(), c.closedTag);
    EXPECT_FALSE(obstacle->carvingOn());
    EXPECT_TRUE(collider->enabled());
    world().destroy(&o);
    frames(1);
  }
}

TEST_F(DoorsTest, TheDeepDrawerDropsThePressAsItCloses) {
  Object& o = thing("loda2Open", {"Loda2Open", "Loda2Close"});
  // The flag is set by hand to agree with the open tag, as the drawer has not gone through an
  // opening of its own here.
  o.addComponent<OpenCloseLoda2>()->DoorOpen = true;
  // Set directly and followed by a single frame: the clip starts and the press is gone within that
  // same frame, so the drawer's row drops the press itself and does not wait for the ray to meet a
  // moving drawer.
  ray->openTheDoor = true;
  frames(1);
  EXPECT_TRUE(isPlaying(o, "Loda2Close"));
  EXPECT_FALSE(ray->openTheDoor);
}

TEST_F(DoorsTest, TheAtticDoorShutsAndLocksItselfFourSecondsAfterOpening) {
  auto& d = door<OpenCloseDoorVind>("innerdoorLocked", kInnerClips);
  Object& leaf = d.object();
  leaf.getComponent<Animation>()->play("InnerdoorOpen");  // only Morva opens it
  frames(1);
  runFor(1.02);
  EXPECT_EQ(leaf.tag(), "innerdoorOpen");
  // Measured from the start of the open clip, this reaches about 3.9 s and the next wait about
  // 4.04 s. The door has been at rest since 1 s, so the 4 s run from the clip and not from the
  // moment it stopped.
  runFor(2.9);
  EXPECT_FALSE(isPlaying(leaf, "InnerdoorClose"));
  runFor(0.12);
  EXPECT_TRUE(isPlaying(leaf, "InnerdoorClose")) << "4 s after the open clip started";
  runFor(1.02);
  // Shut, this family returns to the locked tag where the ordinary inner door takes the closed
  // one, so from then on the ray can only rattle it.
  EXPECT_EQ(leaf.tag(), "innerdoorLocked") << "shut, it is locked again";
  leaf.getComponent<Animation>()->play("InnerdoorLocked");
  frames(1);
  EXPECT_TRUE(d.doorLocked);
  // 1.2 s is still inside the 1.3 s guard; the following 0.12 s makes 1.32 s and passes it.
  runFor(1.2);
  EXPECT_TRUE(d.doorLocked) << "its rattle guard lasts 1.3 s";
  runFor(0.12);
  EXPECT_FALSE(d.doorLocked);
}

TEST_F(DoorsTest, OnPracticeTheDoorsCutNoMeshEvenOpen) {
  for (int level : {0, 4}) {
    SCOPED_TRACE(level);
    // Level 4 is practice; level 0 stands for the others. It is set before the doors are made, so
    // that they start under it, and each round makes new doors.
    settings().setInt(keys::kDifficulty, level);
    auto& inner = door<OpenCloseDoors>("innerdoorClosed", kInnerClips);
    Object* small = world().create("Small");
    small->setTag("smalldoorClosed");
    addClips(*small, {"SmallDoorOpen", "SmallDoorClose"});
    auto* smallObstacle = small->addComponent<NavMeshObstacle>();
    small->addComponent<OpenCloseSmallDoors>()->Innerdoor.reset(smallObstacle);
    frames(1);
    press();
    // The small door has no collider and cannot be met by the ray, so its clip is started
    // directly. The inner door in front of the eye is opened by the press.
    small->getComponent<Animation>()->play("SmallDoorOpen");
    frames(2);
    const bool practice = level == 4;
    EXPECT_EQ(inner.Innerdoor->wantsCarve(), !practice);
    EXPECT_EQ(smallObstacle->wantsCarve(), !practice);
    // The door's obs reference is filled on practice only, which makes it a second sign that the
    // practice branch was taken.
    EXPECT_EQ(inner.obs.get() != nullptr, practice);
    world().destroy(&inner.object());
    world().destroy(small);
    frames(1);
  }
}

// --- the door's trigger volume

TEST_F(DoorsTest, AMovingDoorSwingsThroughThePlayerAndARestingOneStopsHimAgain) {
  auto& d = door<OpenCloseDoors>("innerdoorClosed", kInnerClips);
  Object& leaf = d.object();
  // Moved out of the ray's line so that only the trigger volume is at work. The box centre is
  // raised by half its height of 3 m, so the leaf stands on the floor and reaches from 0 to 3 m.
  leaf.transform().setPosition({5, 0, 5});
  leaf.getComponent<BoxCollider>()->setCenter({0, 1.5f, 0});
  auto* volume = leaf.addComponent<CapsuleCollider>();
  volume->radius = 1.2f;
  volume->height = 3;
  volume->setCenter({0, 1.5f, 0});
  volume->setTrigger(true);
  Object* player = world().create("Player");
  player->setTag("Player");
  // 0.9 m from the leaf's middle, inside the volume's radius of 1.2 m. With its centre at 1.5 m
  // and a height of 2.76 m, the body spans 0.12 to 2.88 m and stays clear of the floor.
  player->transform().setPosition({5, 1.5f, 5.9f});
  auto* body = player->addComponent<CharacterController>();
  body->height = 2.76f;
  auto* physics = world().service<PhysicsWorld>();
  Collider* leafCollider = leaf.getComponent<BoxCollider>();
  frames(2);
  EXPECT_FALSE(physics->collisionIgnored(*leafCollider, *body)) << "a resting door stops him";

  leaf.getComponent<Animation>()->play("InnerdoorOpen");
  frames(2);
  EXPECT_TRUE(physics->collisionIgnored(*leafCollider, *body))
      << "standing in the doorway as it starts, he is let through";
  // The door came to rest at about 1 s, yet the pair stays ignored. Were it to become solid on
  // stopping, the leaf could end up pressed into the body of someone standing in its swing.
  runFor(1.5);
  EXPECT_FALSE(d.DoorMoving);
  EXPECT_TRUE(physics->collisionIgnored(*leafCollider, *body))
      << "a door that stopped does not trap someone still inside its volume";
  // Far outside the volume, then back to the same spot. The frames after each move let the physics
  // see him leave and come in; without the exit he would still count as the one let through.
  player->transform().setPosition({12, 1.5f, 12});
  frames(2);
  player->transform().setPosition({5, 1.5f, 5.9f});
  frames(2);
  EXPECT_FALSE(physics->collisionIgnored(*leafCollider, *body)) << "coming in again, it stops him";
}

TEST_F(DoorsTest, SmallDoorsLetOnlyThePlayerThrough) {
  Object& leaf = thing("smalldoorClosed", {"SmallDoorOpen", "SmallDoorClose"});
  leaf.transform().setPosition({5, 0, 5});
  leaf.getComponent<BoxCollider>()->setCenter({0, 1.5f, 0});
  leaf.addComponent<OpenCloseSmallDoors>();
  auto* volume = leaf.addComponent<SphereCollider>();
  volume->setRadius(1.5f);
  volume->setTrigger(true);
  Object* crate = world().create("Crate");
  // From the leaf's origin at (5, 0, 5) this is 1 m up and 1 m along, about 1.41 m, so the crate
  // is inside the 1.5 m volume. It is kinematic so that it does not drop out. Only its missing
  // Player tag keeps it from being let through.
  crate->transform().setPosition({5, 1, 6});
  auto* crateBox = crate->addComponent<BoxCollider>();
  crateBox->setSize({0.3f, 0.3f, 0.3f});
  crate->addComponent<Rigidbody>()->setKinematic(true);
  auto* physics = world().service<PhysicsWorld>();
  leaf.getComponent<Animation>()->play("SmallDoorOpen");
  frames(3);
  EXPECT_FALSE(physics->collisionIgnored(*leaf.getComponent<BoxCollider>(), *crateBox));
}

// --- the one-off rows

TEST_F(DoorsTest, TheBootLidWithoutTheKeyShowsTheHintForThreeSeconds) {
  Object& lid = thing("bakluckaLocked", {"bakluckaOpen", "bakluckaClose"});
  lid.addComponent<openCloseBaklucka>();
  press();
  EXPECT_TRUE(shown(ray->needCarkeyText));
  EXPECT_FALSE(isPlaying(lid, "bakluckaOpen"));
  // The locked sound comes from the ray's own holder and not from the lid, which is given no sound
  // here.
  EXPECT_EQ(voicesOf(*holder, "doorRattle"), 1);
  runFor(2.9);
  EXPECT_TRUE(shown(ray->needCarkeyText));
  runFor(0.2);
  EXPECT_FALSE(shown(ray->needCarkeyText)) << "gone after 3 s";
  // The lid's tag is still the locked one. The ray asks for the key at the moment of the press, so
  // the same tag gives the hint without it and opens the lid with it.
  inv->havecarKey = true;
  press();
  EXPECT_TRUE(isPlaying(lid, "bakluckaOpen")) << "with the key the lid opens";
  runFor(1.1);
  EXPECT_EQ(lid.tag(), "bakluckaOpen");
}

TEST_F(DoorsTest, ASecondHintStartsTheSharedTimerAgain) {
  Object& lid = thing("bakluckaLocked");
  press();
  runFor(2.0);
  world().destroy(&lid);
  frames(1);
  thing("garageport");
  press();
  EXPECT_TRUE(shown(ray->garageportLockedText));
  // By now 4 s have passed since the first hint. Had its 3 s timer kept running, it would have
  // hidden this text at about 1 s after the second press.
  runFor(2.0);
  EXPECT_TRUE(shown(ray->garageportLockedText)) << "3 s from the second hint, not the first";
  runFor(1.2);
  EXPECT_FALSE(shown(ray->garageportLockedText));
  EXPECT_FALSE(shown(ray->needCarkeyText));
}

TEST_F(DoorsTest, TheGarageDoorGoesUpOnceItsPadlockIsOff) {
  Object& door = thing("garageport");
  ray->garageportAnimHolder.reset(world().create("garageportAnimHolder"));
  addClips(*ray->garageportAnimHolder, {"garageportOpen"});
  press();
  EXPECT_FALSE(isPlaying(*ray->garageportAnimHolder, "garageportOpen"));
  EXPECT_TRUE(shown(ray->garageportLockedText));
  // Read this flag the other way round from its name: true means the padlock is off, and the next
  // press opens the door.
  ray->garageportLock = true;
  // Taken before the press, because the door object is destroyed by it. The reference turns null
  // then, while the plain C++ reference above must not be used any more.
  Ref<Object> gone(&door);
  press();
  frames(1);
  EXPECT_TRUE(isPlaying(*ray->garageportAnimHolder, "garageportOpen"));
  EXPECT_FALSE(gone) << "the door's collider goes";
}

TEST_F(DoorsTest, TheSaunaBarLowersOnlyOntoAClosedDoor) {
  Object* sauna = world().create("bastuDoor");
  // The bar's row goes by the sauna door's tag. While that says open, the bar is neither offered
  // nor moved.
  sauna->setTag("innerdoorOpen");
  ray->bastuDoor.reset(sauna);
  Object* carv = world().create("bastuDoorCarv");
  ray->bastuDoorCarv.reset(carv->addComponent<NavMeshObstacle>());
  Object& bar = thing("bastubomUppe", {"BastuBomNer", "BastuBomUpp"});
  ray->bastuBom.reset(&bar);
  press();
  EXPECT_FALSE(buttonShown()) << "not even the button at an open door";
  EXPECT_FALSE(isPlaying(*ray->bastuBom, "BastuBomNer"));
  EXPECT_FALSE(ai->bastuBomNere);

  sauna->setTag("innerdoorClosed");
  // Decides whether lowering the bar also carves. The separate obstacle on bastuDoorCarv does the
  // cutting, so her way is closed without the door itself having an obstacle.
  ai->morvaInBastu = true;
  press();
  EXPECT_TRUE(isPlaying(*ray->bastuBom, "BastuBomNer"));
  // Lowering the bar takes the door's closed tag away, so the ray cannot open it as an ordinary
  // door. Raising the bar gives the tag back, and both ends of that exchange are checked here.
  EXPECT_EQ(sauna->tag(), "bastudoorLocked");
  EXPECT_TRUE(ai->bastuBomNere);
  EXPECT_TRUE(ray->bastuDoorCarv->carvingOn()) << "with her inside, her way out is cut";
  EXPECT_TRUE(shown(ray->noiceObjectBastu));
  EXPECT_FALSE(ray->openTheDoor);
  runFor(1.02);
  EXPECT_EQ(bar.tag(), "bastubomNere");
  EXPECT_FALSE(shown(ray->noiceObjectBastu));

  // Given a value other than zero so that the reset on raising the bar can be seen.
  ai->bastuSafeTimer = 5;
  press();
  EXPECT_TRUE(isPlaying(*ray->bastuBom, "BastuBomUpp"));
  EXPECT_FALSE(ray->bastuDoorCarv->carvingOn());
  EXPECT_FALSE(ai->bastuBomNere);
  EXPECT_EQ(ai->bastuSafeTimer, 0);
  runFor(1.02);
  EXPECT_EQ(bar.tag(), "bastubomUppe");
  EXPECT_EQ(sauna->tag(), "innerdoorClosed");
}

TEST_F(DoorsTest, TheSaunaSwitchTurnsTheHeaterOnAndOff) {
  ray->bastuSpak.reset(world().create("bastuSpak"));
  addClips(*ray->bastuSpak, {"BastuSpakOn", "BastuSpakOff"});
  // The lever in view carries the tag that says which way it is set, while the clips belong to the
  // separate bastuSpak object. The two have to be kept in step by the row.
  Object& lever = thing("bastuspakOff");
  press();
  EXPECT_EQ(lever.tag(), "bastuspakOn");
  EXPECT_TRUE(ai->bastuswitchOn);
  EXPECT_TRUE(shown(ray->bastuSteam));
  // The lever stays in view with its new tag, whose row switches the heater off. If the press were
  // still pending, the next frame would undo the first one.
  frames(5);
  EXPECT_EQ(lever.tag(), "bastuspakOn") << "one switch a press";
  // Any value but 20 would do: switching off has to put the timer back to its full 20.
  ai->bastuTimer = 3;
  press();
  EXPECT_EQ(lever.tag(), "bastuspakOff");
  EXPECT_FALSE(ai->bastuswitchOn);
  EXPECT_FALSE(shown(ray->bastuSteam));
  EXPECT_EQ(ai->bastuTimer, 20.0f);
}

TEST_F(DoorsTest, TheFanHurtsOncePerScene) {
  thing("fanhurt");
  press();
  EXPECT_TRUE(blood.stuckShown());
  EXPECT_TRUE(ray->playerFanHurt);
  EXPECT_TRUE(isPlaying(*ray->footstepScriptHolder, "playerHurt"));
  // The stuck blood picture stays up until it is wiped, so it has to be cleared before its absence
  // can show that the later presses did nothing.
  blood.wipe();
  runFor(1.0);
  press();
  runFor(1.0);
  press();
  EXPECT_FALSE(blood.stuckShown()) << "the fan hurts once";
  EXPECT_FALSE(buttonShown());
}

TEST_F(DoorsTest, TheCrowAttacksOnceAndCoolsDownForTwoSeconds) {
  ray->Crow.reset(world().create("CrowCage"));
  auto* crow = ray->Crow->addComponent<CrowControl>();
  thing("playersteal");
  press();
  EXPECT_TRUE(crow->playerSteal);
  EXPECT_TRUE(ray->playerTrySteal);
  EXPECT_TRUE(blood.stuckShown());
  blood.wipe();
  // With the wait below, the timeline from the first attack is: 1 s without a press, a second
  // press that is refused, then 1.02 s more, which passes the 2 s cool-down. The cage stays in
  // view throughout and no cancelling tag comes between, so that second press is kept.
  runFor(1.0);
  EXPECT_FALSE(blood.stuckShown()) << "no repeat without a press";
  press();
  EXPECT_FALSE(blood.stuckShown()) << "cooling down";
  // The press made during the cool-down is still pending when it ends.
  runFor(1.02);
  EXPECT_TRUE(blood.stuckShown());
}

TEST_F(DoorsTest, TheBrokenCarDoorFallsOffOnce) {
  Object& carDoor = thing("brokencardoor");
  auto* body = carDoor.addComponent<Rigidbody>();
  // Kinematic holds the door in place until the press. The ray then clears the flag so that
  // gravity can take it, and sets the Untagged tag, which keeps a further press from working it
  // again.
  body->setKinematic(true);
  auto* destroyer = carDoor.addComponent<destroyCarDoor>();
  destroyer->setEnabled(false);
  press();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_EQ(carDoor.tag(), "Untagged");
  EXPECT_TRUE(destroyer->destroyBrokenCardorr);
  EXPECT_FALSE(ray->openTheDoor);
}

TEST_F(DoorsTest, OneShotLeversAndHatchesAreUsedOnce) {
  struct Case {
    const char* tag;
    // The clip expected on the thing itself. Empty where the press moves something else, such as
    // the guillotine or the bookshelf; those objects are wired to the ray below.
    std::vector<std::string> ownClips;
  };
  ray->giljotin.reset(world().create("giljotin"));
  addClips(*ray->giljotin, {"giljotinOn"});
  ray->secretDoor.reset(world().create("secretDoor"));
  addClips(*ray->secretDoor, {"SecretDoorOpenLittle"});
  ray->tavelspak.reset(world().create("tavelspak"));
  addClips(*ray->tavelspak, {"Tavelspak"});
  ray->bokhylla.reset(world().create("bokhylla"));
  addClips(*ray->bokhylla, {"BookShelfMove"});
  ray->Crow.reset(world().create("CrowCage"));
  auto* crow = ray->Crow->addComponent<CrowControl>();
  const Case cases[] = {{"giljotinspak", {}},
                        {"secretdoorbutton", {}},
                        {"handskfack", {"handskfackOpen"}},
                        {"tavelspak", {}},
                        {"burdoor", {"BurDoorOpen"}},
                        {"gallerhole", {"GallerHole"}},
                        {"microdoor", {"MicroDoorOpen"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Object& o = thing(c.tag, c.ownClips);
    press();
    // Untagged is one of the ray's cancelling tags, so giving it to a used lever or hatch is what
    // keeps it from being worked a second time.
    EXPECT_EQ(o.tag(), "Untagged") << "used";
    if (!c.ownClips.empty()) {
      EXPECT_TRUE(isPlaying(o, c.ownClips[0].c_str()));
    }
    world().destroy(&o);
    frames(1);
  }
  // These effects sit on other objects than the things pressed, so they can still be checked after
  // the loop has destroyed them all.
  EXPECT_TRUE(shown(ray->secretDoorTrigger));
  EXPECT_TRUE(crow->burdoorIsOpen);
  EXPECT_TRUE(shown(ray->microSparks));
}

// --- the window passage

class WindowTest : public DoorsTest {
 public:
  // Adds the climb to the room: its controller, the player, a landing place on either side and the
  // parts it shows or hides. The window itself is put in front of the ray last, when everything it
  // needs is wired.
  void SetUp() override {
    DoorsTest::SetUp();
    ray->winController.reset(world().create("winController"));
    win = ray->winController->addComponent<PlayerWindowController>();
    ray->checkPcrouch.reset(world().create("PlayerHukarSigButton"));
    crawl = ray->checkPcrouch->addComponent<playerCrawl>();
    win->player.reset(world().create("Player"));
    win->player->setTag("Player");
    win->morva.reset(morva);
    win->PlayerOutPos.reset(world().create("PlayerOutPos"));
    // The landing places share x and differ in z, 9 in the yard and 1 indoors, so the player's
    // position after a climb tells which one was used.
    win->PlayerOutPos->transform().setPosition({3, 0, 9});
    win->PlayerInPos.reset(world().create("PlayerInPos"));
    win->PlayerInPos->transform().setPosition({3, 0, 1});
    win->camIndoor.reset(named("camIndoor"));
    win->camOutdoor.reset(named("camOutdoor"));
    win->holeCollider.reset(named("holeCollider"));
    // Here a separate object from checkPcrouch, so the hiding at the start of the climb and the
    // showing at its end can be checked apart. In the house both references lead to the same
    // button.
    win->crouchButton.reset(named("crouchButton"));
    thing("window");
  }
  PlayerWindowController* win = nullptr;
  playerCrawl* crawl = nullptr;
};

TEST_F(WindowTest, InsideTheWindowThePlayerClimbsOutAndStandsInTheYard) {
  frames(1);
  EXPECT_FALSE(buttonShown()) << "away from both volumes";
  // Set by hand here; in play the volume at the window writes this flag as the player comes and
  // goes. Without it or canJumpIn the window is not offered.
  ray->canJumpOut = true;
  ai->seePlayer = true;
  frames(1);
  EXPECT_TRUE(buttonShown());
  press();
  EXPECT_FALSE(ai->seePlayer) << "she loses him at the window";
  EXPECT_FALSE(shown(win->player));
  EXPECT_TRUE(shown(win->camIndoor));
  EXPECT_TRUE(shown(win->holeCollider));
  EXPECT_FALSE(ray->canJumpOut);
  EXPECT_FALSE(shown(ray->checkPcrouch));
  // The climb out ends between 2 s and 2.12 s. Until then the player object is hidden and the
  // climb's own camera is shown, so code that looks for an active player finds none during that
  // time.
  runFor(2.0);
  EXPECT_FALSE(shown(win->player));
  runFor(0.12);
  EXPECT_TRUE(shown(win->player));
  EXPECT_NEAR(glm::distance(win->player->transform().position(), Vec3(3, 0, 9)), 0, 1e-4);
  // The sign is dropped because a turn of 180 and one of -180 degrees are the same heading, and
  // either may come back from the stored rotation.
  EXPECT_NEAR(std::abs(win->player->transform().localEulerAngles().y), 180, 0.1);
  EXPECT_TRUE(shown(win->crouchButton));
  EXPECT_FALSE(shown(win->camIndoor));
  EXPECT_FALSE(shown(win->holeCollider));
}

TEST_F(WindowTest, OutsideHeClimbsBackInAndCrouchedHeCannotClimb) {
  setActive(ray->checkPcrouch, true);
  crawl->PlayerHukarSig = true;
  ray->canJumpIn = true;
  press();
  EXPECT_TRUE(shown(win->player)) << "crouched, nothing happens";
  // A refused climb must leave the flag alone. He is still at the window, so the next press has to
  // work once he stands up.
  EXPECT_TRUE(ray->canJumpIn);
  crawl->PlayerHukarSig = false;
  press();
  EXPECT_FALSE(shown(win->player));
  EXPECT_TRUE(shown(win->camOutdoor));
  // Climbing in takes less time than climbing out: he is back within 1.77 s, where the way out
  // still hides him at 2 s.
  runFor(1.77);
  EXPECT_TRUE(shown(win->player));
  EXPECT_NEAR(glm::distance(win->player->transform().position(), Vec3(3, 0, 1)), 0, 1e-4);
}

// --- the prison door

class PrisonDoorTest : public DoorsTest {
 public:
  // Builds the cell door away from the ray's line, with its trigger volume, its two pins and the
  // bars. It is kinematic until it falls, and it begins open with doorTrigger hidden.
  void SetUp() override {
    DoorsTest::SetUp();
    cell = world().create("prisonDoor");
    cell->transform().setPosition({8, 0, 8});
    addClips(*cell, {"prisondoorOpen", "prisondoorClose"});
    cell->addComponent<BoxCollider>()->setSize({1.8f, 3.3f, 0.14f});
    cell->addComponent<Rigidbody>()->setKinematic(true);
    auto* volume = cell->addComponent<SphereCollider>();
    volume->setRadius(1.5f);
    volume->setTrigger(true);
    door = cell->addComponent<prisonDoorOpenClose>();
    door->morva.reset(morva);
    for (auto* ref : {&door->doorTrigger, &door->camSeeTrigger, &door->gallerColliders})
      ref->reset(named("part", true));
    setActive(door->doorTrigger, false);
    // The pins are not wired to the door by any reference here, so their names matter, and they
    // have to exist before the door's first frame.
    pin1 = world().create("Sprint1");
    pin2 = world().create("Sprint2");
    door->sparcle1.reset(named("Sparkle1"));
    door->sparcle2.reset(named("Sparkle2"));
    door->galler.reset(world().create("galler"));
    bars = door->galler->addComponent<BoxCollider>();
    // Off until both pins are out, when it takes over from the separate bar colliders.
    bars->setEnabled(false);
    frames(1);
  }
  // Starts the close clip directly, then gives the door a frame to notice it and 1.02 s to come to
  // rest. Afterwards the door is locked, its pins are tagged and doorTrigger is shown.
  void shut() {
    cell->getComponent<Animation>()->play("prisondoorClose");
    frames(1);
    runFor(1.02);
  }
  Object* cell = nullptr;
  prisonDoorOpenClose* door = nullptr;
  Object *pin1 = nullptr, *pin2 = nullptr;
  BoxCollider* bars = nullptr;
};

TEST_F(PrisonDoorTest, TheCameraShutsItAndThePinsCanBeWorkedThenGlint) {
  EXPECT_TRUE(door->DoorOpen) << "it starts open";
  shut();
  EXPECT_EQ(cell->tag(), "prisondoorlocked");
  EXPECT_TRUE(shown(door->doorTrigger));
  EXPECT_EQ(pin1->tag(), "sprint1");
  EXPECT_EQ(pin2->tag(), "sprint2");
  EXPECT_FALSE(door->DoorMoving);
  // The 30 s run from the moment the door is at rest. Counted from the start of the clip, about 31
  // s would have passed here and the glint would already be on.
  runFor(29.9);
  EXPECT_FALSE(shown(door->sparcle1));
  // Taken out before the timer ends, so the door has to cope with a pin that no longer exists and
  // light only the other one.
  world().destroy(pin2);
  runFor(0.2);
  EXPECT_TRUE(shown(door->sparcle1)) << "after 30 s the pins left glint";
  EXPECT_FALSE(shown(door->sparcle2)) << "a pin taken out glints no more";
}

TEST_F(PrisonDoorTest, TheRayRattlesTheShutDoor) {
  shut();
  door->doorLockedLjud = {{"doorRattle"}};
  cell->transform().setPosition({0, 2, 2});
  // The setup gave the cell no rattle clip, so the clips are added here again with it. The cell
  // was first moved into the ray's line, 2 m ahead of the eye.
  addClips(*cell, {"prisondoorOpen", "prisondoorClose", "prisondoorLocked"});
  press();
  EXPECT_TRUE(isPlaying(*cell, "prisondoorLocked"));
  EXPECT_EQ(voicesOf(*holder, "doorRattle"), 1);
}

TEST_F(PrisonDoorTest, SheOpensItOnceAShuttingWhenSheComesForHim) {
  shut();
  morva->setTag("morva");
  morva->transform().setPosition({20, 1, 20});
  auto* herBody = morva->addComponent<CapsuleCollider>();
  herBody->height = 2.7f;
  morva->addComponent<Rigidbody>()->setKinematic(true);
  ai->playerInPrison = true;
  frames(2);
  // Her centre is about 1.58 m from the volume's, just outside its 1.5 m radius, but her 2.7 m
  // body reaches down to 0.15 m and into the sphere. Placing her by the centre alone would look
  // like a miss.
  morva->transform().setPosition({8, 1.5f, 8.5f});
  frames(2);
  EXPECT_FALSE(door->doorOpenAgain) << "not while she is not after him";
  morva->transform().setPosition({20, 1, 20});
  frames(2);
  // She was moved away first so that this is a new entry into the volume, this time with the
  // player seen. Raising the flag while she stood inside would test something else.
  ai->seePlayer = true;
  morva->transform().setPosition({8, 1.5f, 8.5f});
  frames(2);
  EXPECT_TRUE(door->doorOpenAgain);
  // Either sign will do, the clip under way or the door already marked open, so the check does not
  // depend on the exact frame in which the door takes note.
  EXPECT_TRUE(isPlaying(*cell, "prisondoorOpen") || door->DoorOpen);
  EXPECT_FALSE(ai->playerInPrison);
  EXPECT_FALSE(shown(door->camSeeTrigger));
  EXPECT_FALSE(shown(door->doorTrigger));
}

TEST_F(PrisonDoorTest, WithBothPinsOutTheDoorFallsAndGoes) {
  shut();
  ai->playerInPrison = true;
  // One pin is not enough. The frames in between show that the door waits for the second flag.
  door->sprint1Bort = true;
  frames(2);
  EXPECT_FALSE(door->doorFree);
  door->sprint2Bort = true;
  frames(1);
  EXPECT_TRUE(door->doorFree);
  EXPECT_TRUE(bars->enabled()) << "the bars become one wall";
  EXPECT_FALSE(shown(door->gallerColliders));
  EXPECT_FALSE(shown(door->camSeeTrigger));
  // The door is free at once but keeps its place for 2 s; only then does it stop being kinematic,
  // lose its tag and clear playerInPrison. It is removed 15 s later.
  runFor(2.02);
  EXPECT_FALSE(ai->playerInPrison);
  EXPECT_FALSE(cell->getComponent<Rigidbody>()->isKinematic) << "it falls";
  EXPECT_EQ(cell->tag(), "Untagged");
  Ref<Object> gone(cell);
  runFor(15.1);
  EXPECT_FALSE(gone);
}

TEST_F(DoorsTest, TheHidingVolumeTellsHerThePlayerIsHidden) {
  Object* volume = world().create("closePrisonDoorSimpleCell");
  volume->addComponent<BoxCollider>()->setSize({3, 3, 3});
  volume->getComponent<BoxCollider>()->setTrigger(true);
  volume->transform().setPosition({10, 1.5f, 10});
  volume->addComponent<closePrisonDoorSimple>()->morva.reset(morva);
  Object* player = world().create("Player");
  player->setTag("Player");
  player->transform().setPosition({20, 1.5f, 20});
  player->addComponent<CharacterController>()->height = 2.76f;
  // The volume learns of the player by physics contact, so a move of his transform needs a couple
  // of frames before the flag can follow. The first pair lets him be known outside before he comes
  // in.
  frames(2);
  player->transform().setPosition({10, 1.5f, 10});
  frames(2);
  EXPECT_TRUE(ai->playerHiding);
  player->transform().setPosition({20, 1.5f, 20});
  frames(2);
  EXPECT_FALSE(ai->playerHiding);
}

// --- small devices

TEST_F(DoorsTest, TheSteelDoorsLockPlateOpensToAShotOrABolt) {
  // The plate has two ways to open: its doorUnlocked flag, set here in place of a shot, and
  // contact with something tagged arrow. Both must lead to the same result, so each round builds
  // its own door, plate and lock.
  for (bool bolt : {false, true}) {
    SCOPED_TRACE(bolt ? "bolt" : "shot");
    Object* steel = world().create("steelDoor");
    steel->setTag("steeldoorLocked");
    Object* plate = world().create("skjutplatta");
    plate->transform().setPosition({10, 1, 10});
    auto* volume = plate->addComponent<SphereCollider>();
    volume->setRadius(0.4f);
    volume->setTrigger(true);
    auto* lock = plate->addComponent<SkjutplattaDoor>();
    lock->steelDoor.reset(steel);
    lock->lockDel1.reset(world().create("lockDel1", plate));
    addClips(*lock->lockDel1, {"skjutPlatta"});
    Ref<Object> gone(plate);
    frames(1);
    if (bolt) {
      Object* arrow = world().create("Bolt");
      arrow->setTag("arrow");
      // 0.2 m from the plate's centre, inside the trigger's 0.4 m radius, and kinematic so that it
      // stays there.
      arrow->transform().setPosition({10, 1, 10.2f});
      arrow->addComponent<SphereCollider>()->setRadius(0.05f);
      arrow->addComponent<Rigidbody>()->setKinematic(true);
    } else {
      lock->doorUnlocked = true;
    }
    frames(2);
    // The unlocked steel door takes the ordinary closed tag, which is all the ray needs to offer
    // and open it like any inner door.
    EXPECT_EQ(steel->tag(), "innerdoorClosed");
    EXPECT_TRUE(isPlaying(*lock->lockDel1, "skjutPlatta"));
    runFor(1.05);
    EXPECT_FALSE(gone) << "the lock goes";
  }
}

TEST_F(DoorsTest, TheSecretDoorSwingsOpenWhenThePlayerWalksUp) {
  Object* trigger = world().create("secretDoorTrigger");
  trigger->transform().setPosition({10, 1.5f, 10});
  trigger->addComponent<BoxCollider>()->setSize({3, 3, 3});
  trigger->getComponent<BoxCollider>()->setTrigger(true);
  auto* opener = trigger->addComponent<openSecretDoorTrigger>();
  opener->door.reset(world().create("secretDoor"));
  addClips(*opener->door, {"SecretDoorOpen"});
  opener->doorljud.reset(named("doorljud"));
  // The volume is given itself as the object to remove once it has done its work.
  opener->doorTrigger.reset(trigger);
  // The opener goes with its volume: keep what it opens and sounds by references of our own.
  Ref<Object> gone(trigger), door = opener->door, sound = opener->doorljud;
  Object* player = world().create("Player");
  player->setTag("Player");
  player->transform().setPosition({10, 1.5f, 10});
  player->addComponent<CharacterController>()->height = 2.76f;
  frames(3);
  EXPECT_TRUE(isPlaying(*door, "SecretDoorOpen"));
  EXPECT_TRUE(shown(sound));
  EXPECT_FALSE(gone);
}

TEST_F(DoorsTest, TheWindowVolumesFollowThePlayer) {
  Object* in = world().create("CanJumpOut");
  in->transform().setPosition({10, 1.5f, 10});
  in->addComponent<BoxCollider>()->setSize({2, 3, 2});
  in->getComponent<BoxCollider>()->setTrigger(true);
  // The volume reaches the ray through the holder it is given and writes canJumpOut there: true on
  // entering, false on leaving. The window row reads the same flag.
  in->addComponent<CanJumpOut>()->dooropener.reset(holder);
  Object* player = world().create("Player");
  player->setTag("Player");
  player->transform().setPosition({20, 1.5f, 20});
  player->addComponent<CharacterController>()->height = 2.76f;
  frames(2);
  EXPECT_FALSE(ray->canJumpOut);
  player->transform().setPosition({10, 1.5f, 10});
  frames(2);
  EXPECT_TRUE(ray->canJumpOut);
  player->transform().setPosition({20, 1.5f, 20});
  frames(2);
  EXPECT_FALSE(ray->canJumpOut);
}

// --- the real house

class HouseDoorsTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(2);
    ray = world().find("DoorRayHolder")->getComponent<openDoors>();
  }
  // The player stands at a spot looking along a yaw (degrees) at eye height.
  void standAndLook(const Vec3& feet, float yaw) {
    // Position and yaw go on the player, while the two camera objects below are levelled, so that
    // no tilt left from the scene turns the door ray up or down. The 1.38 m lifts his origin from
    // the feet to mid-body, half of the 2.76 m height used for him in the room tests.
    Object* player = world().find("Player");
    player->transform().setPosition(feet + Vec3(0, 1.38f, 0));
    player->transform().setEulerAngles({0, yaw, 0});
    world().find("CameraShakeAnim")->transform().setLocalEulerAngles({0, 0, 0});
    world().find("Main Camera")->transform().setLocalEulerAngles({0, 0, 0});
  }
  Object& leaf(const std::string& name) { return *world().find(name); }
  // The cellar door and the sauna door stand, open, across the only way past them, so they
  // carry no obstacle and never cut her mesh.
  static bool standsAcrossTheOnlyWay(const Object& o) {
    return o.name() == "door3" || o.name() == "bastuDoor";
  }
  openDoors* ray = nullptr;
};

TEST_F(HouseDoorsTest, EveryDoorOfTheHouseCarriesItsFamily) {
  // The doors the day's end shuts, and the other doors the level design names.
  const std::map<std::string, std::string> expected{{"door1", "OpenCloseDoors"},
                                                    {"door2", "OpenCloseDoors"},
                                                    {"door3", "OpenCloseDoors"},
                                                    {"door4", "OpenCloseDoors"},
                                                    {"door5", "OpenCloseSmallDoors"},
                                                    {"door6", "OpenCloseSmallDoors"},
                                                    {"door10", "OpenCloseSmallDoors"},
                                                    {"door7", "OpenCloseGarde1"},
                                                    {"door8", "OpenCloseGarde1"},
                                                    {"door9", "OpenCloseGarde1"},
                                                    {"kylDoor", "OpenCloseKyl"},
                                                    {"kitchenDoor1", "OpenCloseKitchenDoor1"},
                                                    {"kitchenDoor4", "OpenCloseKitchenDoor1"},
                                                    {"kitchenDoor5", "OpenCloseKitchenDoor2"},
                                                    {"vitrinDoor1", "openCloseVitrindoorVRL"},
                                                    {"vitrinDoor2", "openCloseVitrindoorVRR"},
                                                    {"vitrinDoor3", "openCloseVitrindoorL"},
                                                    {"vitrinDoor4", "openCloseVitrindoorR"},
                                                    {"atticDoor", "OpenCloseDoorVind"},
                                                    {"backDoor", "OpenCloseDoors"},
                                                    {"bastuDoor", "OpenCloseDoors"},
                                                    {"steelDoor", "OpenCloseDoors"},
                                                    {"playhouseDoor", "OpenCloseDoors"},
                                                    {"doorLivingStudy", "OpenCloseDoors"},
                                                    {"doorStairShower", "OpenCloseDoors"},
                                                    {"baklucka", "openCloseBaklucka"},
                                                    {"MotorhuvCar", "openCloseMotorhuv"}};
  for (const auto& [name, type] : expected) {
    SCOPED_TRACE(name);
    Object* o = nullptr;
    // Walks all objects, and if several share a name the last one visited is the one checked. The
    // assertion after it stops the test before a null pointer is used.
    world().eachObject([&](Object& each) {
      if (each.name() == name) o = &each;
    });
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->findComponent(type), nullptr);
  }
  for (int i = 1; i <= 12; ++i) {
    Object* o = world().find("loda" + std::to_string(i));
    ASSERT_NE(o, nullptr) << i;
    // Drawers 1, 2, 11 and 12 are of the Loda1 family; 3 to 10 are of Loda2, which drops the press
    // as it closes.
    const bool shallow = i == 1 || i == 2 || i == 11 || i == 12;
    EXPECT_NE(o->findComponent(shallow ? "OpenCloseLoda1" : "OpenCloseLoda2"), nullptr) << i;
  }
  // Every family member: one behaviour, the leaf's obstacle where it carves, a source.
  int members = 0;
  world().eachObject([&](Object& o) {
    auto* d = o.getComponent<DoorBehaviour>();
    if (!d) return;
    ++members;
    SCOPED_TRACE(o.path());
    EXPECT_NE(o.getComponent<AudioSource>(), nullptr);
    EXPECT_NE(o.getComponent<Animation>(), nullptr);
    if (standsAcrossTheOnlyWay(o)) {
      EXPECT_EQ(o.getComponent<NavMeshObstacle>(), nullptr) << "it never cuts her mesh";
    } else if (d->family().carves) {
      EXPECT_TRUE(d->Innerdoor) << "its obstacle is wired";
    }
    // Where a carving leaf has an obstacle of its own, that is the one it has to be wired to. A
    // reference to a neighbour's obstacle would pass the check above but cut the mesh in the wrong
    // place.
    EXPECT_TRUE(o.getComponent<NavMeshObstacle>() == nullptr || !d->family().carves ||
                d->Innerdoor.get() == o.getComponent<NavMeshObstacle>());
  });
  // A lower bound, so doors can be added to the house without touching this test, while a loss
  // that leaves fewer than 49 is noticed.
  EXPECT_GE(members, 33 + 16);
}

TEST_F(HouseDoorsTest, ThePlayersBedroomDoorOpensToTheButtonIntoTheRoom) {
  // In the bedroom, north of its door (the door is at z 12), looking south at it.
  Object& door1 = leaf("door1");
  ASSERT_EQ(door1.tag(), "innerdoorClosed");
  // At z 14 he is 2 m north of the door, within the ray's 4 m, and a yaw of 180 turns him south to
  // face it.
  standAndLook({19.8f, 4.3f, 14.0f}, 180);
  frames(2);
  ASSERT_TRUE(shown(ray->openDoorButton)) << "the door is offered";
  ray->openDoorButton->getComponent<Button>()->click();
  frames(2);
  EXPECT_EQ(door1.tag(), "Untagged");
  EXPECT_FALSE(shown(ray->openDoorButton));
  runFor(1.3);
  EXPECT_EQ(door1.tag(), "innerdoorOpen");
  // Swung into the bedroom, past the player standing in its way: he was let through.
  auto* box = door1.getComponent<BoxCollider>();
  // The box centre carried into world space follows the leaf as it turns, so it shows to which
  // side the door has swung: beyond z 12.3 is the bedroom side of the doorway at z 12.
  const Vec3 middle = door1.transform().transformPoint(box->center);
  EXPECT_GT(middle.z, 12.3f);
  auto* physics = world().service<PhysicsWorld>();
  auto* body = world().find("Player")->getComponent<CharacterController>();
  EXPECT_TRUE(physics->collisionIgnored(*box, *body));
}

// Every hinged leaf swung fully open stands clear of the house's walls and fixed furniture:
// it opens into the room, not through a wall.
TEST_F(HouseDoorsTest, EveryLeafSwingsOpenIntoFreeSpace) {
  auto* physics = world().service<PhysicsWorld>();
  std::vector<std::string> stuck;
  // All leaves are put in their open pose first and measured in a second pass, so a leaf is also
  // tested against its neighbours standing open. Jumping each clip to its end saves playing it
  // through.
  world().eachObject([&](Object& o) {
    auto* d = o.getComponent<DoorBehaviour>();
    auto* animation = o.getComponent<Animation>();
    auto* box = o.getComponent<BoxCollider>();
    if (!d || !animation || !box || !o.activeInHierarchy()) return;
    const char* clip = d->family().openClip;
    auto* state = animation->state(clip);
    if (!state) return;
    animation->play(clip);
    state->setTime(state->length());
  });
  frames(2);
  world().eachObject([&](Object& o) {
    auto* d = o.getComponent<DoorBehaviour>();
    auto* box = o.getComponent<BoxCollider>();
    // Leaves out the drawers: among the open clips of the families, theirs are the ones that begin
    // with a capital L. They slide and do not swing.
    if (!d || !box || !o.activeInHierarchy() || d->family().openClip[0] == 'L') return;
    // The leaf's middle third: its hinge edge and its far edge may graze the frame.
    const Transform& t = o.transform();
    for (float along : {-0.25f, 0.0f, 0.25f}) {
      // Steps along the width from the box's centre. On a leaf 1 m wide the three points are at
      // -0.25, 0 and 0.25 m.
      const Vec3 local = box->center + Vec3(along * box->size.x, 0, 0);
      // The line goes through the leaf's thickness and 2 cm past either face. A leaf 0.12 m thick
      // is thus probed from -0.08 to 0.08 m, enough to touch a wall it has swung into but not one
      // it merely stands near.
      const Vec3 from = t.transformPoint(local + Vec3(0, 0, -0.5f * box->size.z - 0.02f));
      const Vec3 to = t.transformPoint(local + Vec3(0, 0, 0.5f * box->size.z + 0.02f));
      RaycastHit hit;
      // The leaf itself and parts hanging under it, such as a handle, do not count as something in
      // its way. Findings are gathered by path so that one run names all the leaves concerned.
      if (physics->linecast(from, to, hit) && hit.object != &o && !hit.object->isDescendantOf(&o))
        stuck.push_back(o.path() + " in " + hit.object->path());
    }
  });
  EXPECT_TRUE(stuck.empty()) << ::testing::PrintToString(stuck);
}

TEST_F(HouseDoorsTest, TheGarageDoorGoesUpOnceThePadlockIsOffAndStaysInSight) {
  standAndLook({28.0f, 0.0f, 2.5f}, 180);
  frames(2);
  ASSERT_TRUE(shown(ray->openDoorButton));
  auto* click = ray->openDoorButton->getComponent<Button>();
  click->click();
  frames(2);
  EXPECT_TRUE(shown(ray->garageportLockedText)) << "padlocked";
  ray->garageportLock = true;  // the padlock has come off
  frames(1);
  click->click();
  frames(2);
  Object* holder = world().find("garageportAnimHolder");
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->getComponent<Animation>()->isPlaying("garageportOpen"));
  EXPECT_EQ(world().find("garageport"), nullptr) << "what stopped the way is gone";
  EXPECT_NE(world().find("garageportPanel"), nullptr) << "the door itself goes up, in sight";
  auto* sensor = world().find("carFrontSensor")->getComponent<carFrontSensor>();
  // Opening the door also has to reach the car's front sensor, which keeps a flag of its own; the
  // animation playing does not prove that this link is wired.
  EXPECT_TRUE(sensor->garagedoorOpen);
}

TEST_F(HouseDoorsTest, OnPracticeNoDoorOfTheHouseCutsHerMesh) {
  for (int level : {0, 4}) {
    SCOPED_TRACE(level);
    settings().setInt(keys::kDifficulty, level);
    // Loaded again after the level is set, so that the doors start under it. The scene from the
    // setup was loaded before that.
    load("Scene");
    frames(2);
    int doors = 0, dropped = 0;
    world().eachObject([&](Object& o) {
      auto* d = o.getComponent<DoorBehaviour>();
      if (!d || !d->family().practiceDropsObstacle || standsAcrossTheOnlyWay(o)) return;
      ++doors;
      auto* obstacle = o.getComponent<NavMeshObstacle>();
      // A door that has no obstacle at all does not count as dropped, so on practice it makes the
      // totals differ and the test fails.
      if (obstacle && !obstacle->enabled()) ++dropped;
    });
    // Keeps the comparison below from passing on an empty count, where zero doors would match zero
    // dropped.
    EXPECT_GT(doors, 20);
    EXPECT_EQ(dropped, level == 4 ? doors : 0);
  }
}

TEST_F(HouseDoorsTest, TheDoorRayIsWiredToItsButtonAndItsParts) {
  EXPECT_TRUE(ray->doorRay);
  EXPECT_TRUE(ray->openDoorButton);
  ASSERT_TRUE(ray->winController && ray->winController->getComponent<PlayerWindowController>());
  EXPECT_EQ(ray->winController->getComponent<PlayerWindowController>()->crouchButton.get(),
            ray->checkPcrouch.get())
      << "the crouch button the climb hides comes back on the far side";
  EXPECT_TRUE(ray->bastuDoorCarv);
  // The house has to start with the sauna door closed, because the bar's row refuses an open one.
  EXPECT_TRUE(ray->bastuDoor && ray->bastuDoor->compareTag("innerdoorClosed"));
  EXPECT_TRUE(ray->Crow && ray->Crow->getComponent<CrowControl>());
  EXPECT_EQ(ray->layerMask, ~256) << "inverted at start";
  Object* prison = world().find("prisonDoor");
  ASSERT_NE(prison, nullptr);
  auto* p = prison->getComponent<prisonDoorOpenClose>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->doorTrigger && p->camSeeTrigger && p->galler && p->morva);
}

}  // namespace
}  // namespace morva::testing
