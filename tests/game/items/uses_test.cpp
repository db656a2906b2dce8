// The devices that take items by standing at them or by a button of their own: the painting's
// frame, the cradle, the remote and its small door, the well's crank, the plank over the attic
// hole and the creatures' plates. Small scenes built here for the rules, and the real house for
// the crank and the painting.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/flow/settings_keys.h"
#include "game/house/spider.h"
#include "game/items/creature_props.h"
#include "game/items/inventory.h"
#include "game/items/painting.h"
#include "game/items/plank_hole.h"
#include "game/items/remote.h"
#include "game/items/teddy_cradle.h"
#include "game/items/well_crank.h"
#include "tests/game/game_fixture.h"
#include "tests/game/house/house_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Checks the rules of item-taking devices by wiring components to small objects, driving them,
// then reading back flags, visibility, tags and sound counts. The base fixture builds what the
// devices share: the controller with inventory and day flags, the sound holder, a tagged player
// and an untagged stranger. Derived fixtures add one device and set its references before a first
// frame runs; their tests call trigger handlers or button listeners directly. The house tests move
// objects or press controls and let running frames carry the effects through. Visibility is read
// from an object's own switch, and an empty reference counts as not shown.
bool shown(const Ref<Object>& o) {
  return o && o->activeSelf();
}

// Sets a clip field the way a scene file does.
void setClip(Component& c, const char* field, const std::string& clip) {
  // The declaration holds pointers to the fields of c itself, so a name written through the slot
  // it finds changes the live component and not a copy.
  Declaration d;
  c.declare(d);
  const Field* f = d.find(field);
  // An ASSERT in a helper returns from the helper alone: a wrong field name marks the test as
  // failed, but the calling SetUp still goes on to its next line.
  ASSERT_NE(f, nullptr) << field;
  // The field has to be an asset slot. With another kind of field in the variant, std::get throws.
  std::get<AssetSlot>(f->ptr).id->name = clip;
}

// Derived fixtures must call this SetUp before their own wiring, because they hand the controller,
// the sound holder and the two bodies on to their devices.
class UsesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    controller = world().create("GameController");
    inventory = controller->addComponent<InventoryController>();
    days = controller->addComponent<startNewDay>();
    days->setEnabled(false);  // only its flags are wanted here
    sounds = world().create("SoundEffects");
    auto* effects = sounds->addComponent<soundEffects>();
    // These clip names are the keys the tests count plays by: "click2" for a piece set in the
    // frame, "click1" for a press of the remote.
    setClip(*effects, "tavelbitPlace", "click2");
    setClip(*effects, "clickRemote", "click1");
    player = world().create("Player");
    // The tag is what sets the player apart here. The stranger gets the same kind of collider and
    // no tag, so a handler that reacted to just anything entering would fail the stranger checks.
    player->setTag("Player");
    playerBody = player->addComponent<BoxCollider>();
    stranger = world().create("Stranger");
    strangerBody = stranger->addComponent<BoxCollider>();
    // Out of the way of the looks the tests make.
    player->transform().setPosition({100, 0, 0});
    stranger->transform().setPosition({-100, 0, 0});
  }

  // Makes a stand-alone object with its switch already set, so that a test can see it flip. Start
  // it in the state opposite to the one the device should leave it in, or the check proves
  // nothing.
  Ref<Object> shownObject(const std::string& name, bool on, Object* parent = nullptr) {
    Object* o = world().create(name, parent);
    o->setActive(on);
    return Ref<Object>(o);
  }

  // Plain pointers to things the world created. The fixture never deletes them, and they are set
  // anew in SetUp for each test.
  Object* controller = nullptr;
  InventoryController* inventory = nullptr;
  startNewDay* days = nullptr;
  Object* sounds = nullptr;
  Object* player = nullptr;
  BoxCollider* playerBody = nullptr;
  Object* stranger = nullptr;
  BoxCollider* strangerBody = nullptr;
};

// --- the painting

class PaintingTest : public UsesTest {
 protected:
  void SetUp() override {
    UsesTest::SetUp();
    frame = world().create("tavelbitTrigger")->addComponent<tavelbitTrigger>();
    frame->gameController.reset(controller);
    // A piece is described by pointers to members: its object in the frame, its object in the
    // hand, the inventory flag for holding it and the day flag for having placed it. Looping over
    // that table wires the four pieces without naming their fields.
    for (const auto& piece : tavelbitTrigger::pieces()) {
      frame->*piece.inFrame = shownObject("inFrame", false);
      frame->*piece.inHand = shownObject("inHand", false);
    }
    // The drop button and the ring start shown because placing a piece is expected to hide both.
    frame->dropObjectButton = shownObject("dropObjectButton", true);
    frame->mittenRing = shownObject("mittenRing", true);
    frame->soundHolder.reset(sounds);
    frames(1);
  }
  // Puts a piece in the player's hand in both places that record it, the inventory flag and the
  // visible hand object. The index counts from 0, so hold(2) sets havetb3.
  void hold(int piece) {
    const auto& p = tavelbitTrigger::pieces()[piece];
    inventory->*p.held = true;
    setActive(frame->*p.inHand, true);
  }
  tavelbitTrigger* frame = nullptr;
};

TEST_F(PaintingTest, TheHeldPieceGoesIntoItsPlaceInTheFrame) {
  for (int held = 0; held < 4; ++held) {
    SCOPED_TRACE("piece " + std::to_string(held + 1));
    hold(held);
    frame->onTriggerStay(*playerBody);
    // The whole table is looked at after each placing, so earlier pieces must stay and later ones
    // must not appear. With held at 1, pieces 1 and 2 are placed and shown, while 3 and 4 are not.
    for (int i = 0; i < 4; ++i) {
      const auto& p = tavelbitTrigger::pieces()[i];
      EXPECT_FALSE(inventory->*p.held);
      EXPECT_EQ(days->*p.placed, i <= held) << "piece " << i + 1;
      EXPECT_EQ(shown(frame->*p.inFrame), i <= held) << "piece " << i + 1;
      EXPECT_FALSE(shown(frame->*p.inHand));
    }
    EXPECT_FALSE(shown(frame->dropObjectButton));
    EXPECT_FALSE(shown(frame->mittenRing));
    // One click for each placing: after the pass with held at 2 the total is 3.
    EXPECT_EQ(audio().playCount("click2"), size_t(held + 1));
    // Shown again by hand, so that the next pass proves its own hiding and does not profit from
    // this one's.
    setActive(frame->dropObjectButton, true);
    setActive(frame->mittenRing, true);
  }
}

TEST_F(PaintingTest, WithNoPieceOrNotThePlayerNothingHappens) {
  // Nothing is held yet, so the player alone must leave the frame unchanged, on entering as well
  // as on staying.
  frame->onTriggerEnter(*playerBody);
  frame->onTriggerStay(*playerBody);
  hold(2);
  frame->onTriggerStay(*strangerBody);
  EXPECT_TRUE(inventory->havetb3);
  EXPECT_FALSE(days->tavelbit3);
  EXPECT_TRUE(shown(frame->dropObjectButton));
  EXPECT_TRUE(shown(frame->mittenRing));
  EXPECT_EQ(audio().playCount("click2"), 0u);
  // The step the player walks in already counts.
  frame->onTriggerEnter(*playerBody);
  EXPECT_TRUE(days->tavelbit3);
}

TEST_F(PaintingTest, OnePieceGoesInPerPhysicsStepInOrder) {
  // Piece 4 is picked up first and piece 2 second. Piece 2 still goes in first, so the order comes
  // from the pieces and not from the time of taking. Piece 4 stays in the inventory until the
  // second call.
  hold(3);
  hold(1);
  frame->onTriggerStay(*playerBody);
  EXPECT_TRUE(days->tavelbit2);
  EXPECT_FALSE(days->tavelbit4);
  EXPECT_TRUE(inventory->havetb4);
  frame->onTriggerStay(*playerBody);
  EXPECT_TRUE(days->tavelbit4);
}

// --- the cradle

class CradleTest : public UsesTest {
 protected:
  void SetUp() override {
    UsesTest::SetUp();
    Object* her = world().create("MorvaParent");
    morva = her->addComponent<EnemyAIMorva>();
    // She starts away from the start position at (11, 0, 3), so that being sent back and being
    // left alone end in different places.
    her->transform().setPosition({5, 0, 5});
    start = world().create("MorvaStartPos");
    start->transform().setPosition({11, 0, 3});
    cradle = world().create("teddyInVagga")->addComponent<teddyInVagga>();
    cradle->kelmira = shownObject("kelmira", false);
    cradle->gameController.reset(controller);
    cradle->morva.reset(her);
    cradle->MorvaStartPos.reset(start);
    teddy = world().create("Teddy(Clone)");
    teddy->setTag("teddy");
    teddyBody = teddy->addComponent<BoxCollider>();
    // The teddy's renderers sit on its children. Two of them are made so that a fade reaching just
    // the first part would be noticed.
    for (const char* part : {"Body", "Head"}) {
      Object* o = world().create(part, teddy);
      o->addComponent<MeshRenderer>();
    }
    frames(1);
  }
  // Reads the fade from the part's first material. The part must exist, so do not call this once
  // the teddy has faded away and been destroyed.
  float alpha(const char* part) {
    return teddy->findChild(part)->getComponent<MeshRenderer>()->material(0)->color.a;
  }
  Vec3 morvaAt() { return morva->object().transform().position(); }

  EnemyAIMorva* morva = nullptr;
  Object* start = nullptr;
  teddyInVagga* cradle = nullptr;
  Object* teddy = nullptr;
  BoxCollider* teddyBody = nullptr;
};

TEST_F(CradleTest, ATeddyDroppedInIsTakenAndSendsMorvaBack) {
  EXPECT_EQ(cradle->shader1, "Mobile/Transparent/Vertex Color");
  cradle->onTriggerEnter(*teddyBody);
  // The tag goes at once, in the same call, while the fade still has seconds to run. No frame
  // passes between the entry and these checks.
  EXPECT_EQ(teddy->tag(), "Untagged");
  EXPECT_TRUE(cradle->fadeDown);
  EXPECT_EQ(morvaAt(), Vec3(11, 0, 3));
  EXPECT_TRUE(morva->object().activeSelf());
  // The day flag is set on entry already. The kelmira object itself is not shown until the fade
  // ends.
  EXPECT_TRUE(days->kelmiraAppeard);
}

TEST_F(CradleTest, ADartedMorvaStaysWhereSheLies) {
  // With hitByArrow set, just the move to the start position is left out. The teddy is still
  // accepted, as the day flag shows.
  morva->hitByArrow = true;
  cradle->onTriggerEnter(*teddyBody);
  EXPECT_EQ(morvaAt(), Vec3(5, 0, 5));
  EXPECT_TRUE(days->kelmiraAppeard);
}

TEST_F(CradleTest, ATeddyDuringACaptureIsIgnoredAndKeepsItsTag) {
  morva->playerGetCaught = true;
  cradle->onTriggerEnter(*teddyBody);
  EXPECT_EQ(teddy->tag(), "teddy");
  EXPECT_FALSE(cradle->fadeDown);
  EXPECT_EQ(morvaAt(), Vec3(5, 0, 5));
  EXPECT_FALSE(days->kelmiraAppeard);
  cradle->onTriggerEnter(*strangerBody);
  EXPECT_FALSE(cradle->fadeDown);
}

TEST_F(CradleTest, TheTeddyFadesOutThenTheGhostAppearsAndTheGameRemembers) {
  cradle->onTriggerEnter(*teddyBody);
  runFor(1.0);
  // One second takes 0.3 off the alpha, so a full fade from 1 to 0 needs about 3.33 seconds of
  // uninterrupted running.
  EXPECT_NEAR(alpha("Body"), 0.7f, 0.01f);
  EXPECT_NEAR(alpha("Head"), 0.7f, 0.01f);
  const Material* m = teddy->findChild("Body")->getComponent<MeshRenderer>()->material(0);
  EXPECT_EQ(m->kind, MaterialKind::VertexColor);

  // A capture holds the fade where it is.
  morva->playerGetCaught = true;
  runFor(1.0);
  EXPECT_NEAR(alpha("Body"), 0.7f, 0.01f);
  morva->playerGetCaught = false;

  // The held second does not count. Fading has run for 1.0 + 2.2 = 3.2 seconds, which leaves an
  // alpha of about 0.04, so nothing may have finished yet. The next 0.2 brings it to 3.4, past the
  // 3.33 needed.
  runFor(2.2);
  EXPECT_TRUE(cradle->fadeDown) << "gone too early at alpha " << alpha("Body");
  EXPECT_FALSE(shown(cradle->kelmira));
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 0);
  runFor(0.2);
  EXPECT_FALSE(cradle->fadeDown);
  EXPECT_TRUE(shown(cradle->kelmira));
  EXPECT_EQ(world().find("Teddy(Clone)"), nullptr);
  // The setting is written at the end of the fade, together with the ghost's appearance; it was
  // still 0 a moment before.
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 1);
}

// --- the remote

class RemoteTest : public UsesTest {
 protected:
  void SetUp() override {
    UsesTest::SetUp();
    Object* lockObject = world().create("RemoteLock");
    lockObject->addComponent<SphereCollider>()->isTrigger = true;
    lock = lockObject->addComponent<remoteLocktrigger>();
    Object* buttonObject = world().create("remoteButton");
    button = buttonObject->addComponent<Button>();
    remote = buttonObject->addComponent<UseRemote>();
    remote->btn1.reset(button);
    // The button learns whether the player is near from the lock object, where remoteLocktrigger
    // keeps playerNearDoorLock. The tests steer that flag by calling the trigger's handlers.
    remote->doorLock.reset(lockObject);
    Object* lampObject = world().create("lamp");
    lamp = lampObject->addComponent<MeshRenderer>();
    remote->lamp.reset(lamp);
    remote->doorLockClosed = shownObject("doorLockClosed", true);
    remote->doorLockCollider.reset(remote->doorLockClosed->addComponent<BoxCollider>());
    remote->doorLockOpen = shownObject("doorLockOpen", false);
    remote->lockSound = shownObject("lockSound", false);
    remote->door = shownObject("door5", true);
    remote->door->setTag("smalldoorLocked");
    remote->soundHolder.reset(sounds);
    remote->needToGetCloserText = shownObject("needToGetCloserText", false);
    Object* textHolder = world().create("remoteTextHolder");
    text = textHolder->addComponent<remoteTextScript>();
    // The remote and the text script must share one text object: a press shows it, and the
    // script's timer hides it again.
    text->needToGetCloserText = remote->needToGetCloserText;
    remote->remoteTextHolder.reset(textHolder);
    frames(1);
  }
  // Gathers the effects of an unlock, so a partial one fails. The door's tag becomes
  // "smalldoorClosed", meaning no longer locked but still shut, the closed lock loses its collider
  // as well as its visibility, and the lamp turns pure green.
  bool unlocked() {
    return remote->doorUnlocked && remote->door->tag() == "smalldoorClosed" &&
           shown(remote->doorLockOpen) && !shown(remote->doorLockClosed) &&
           !remote->doorLockCollider->enabled() && shown(remote->lockSound) &&
           lamp->material(0)->color == Color(0, 1, 0, 1);
  }
  remoteLocktrigger* lock = nullptr;
  Button* button = nullptr;
  UseRemote* remote = nullptr;
  MeshRenderer* lamp = nullptr;
  remoteTextScript* text = nullptr;
};

TEST_F(RemoteTest, TheLockVolumeFollowsOnlyThePlayer) {
  lock->onTriggerEnter(*strangerBody);
  EXPECT_FALSE(lock->playerNearDoorLock);
  lock->onTriggerEnter(*playerBody);
  EXPECT_TRUE(lock->playerNearDoorLock);
  lock->onTriggerExit(*strangerBody);
  EXPECT_TRUE(lock->playerNearDoorLock);
  lock->onTriggerExit(*playerBody);
  EXPECT_FALSE(lock->playerNearDoorLock);
}

TEST_F(RemoteTest, FarFromTheLockAPressAsksToComeCloserForThreeSeconds) {
  // The press works inside click() itself: text, timer and sound are checked before a frame has
  // run.
  button->click();
  EXPECT_TRUE(shown(remote->needToGetCloserText));
  EXPECT_TRUE(text->textTimerOnOff);
  EXPECT_FALSE(remote->doorUnlocked);
  EXPECT_EQ(remote->door->tag(), "smalldoorLocked");
  EXPECT_EQ(audio().playCount("click1"), 1u);
  runFor(2.9);
  EXPECT_TRUE(shown(remote->needToGetCloserText));
  // A second press restarts the three seconds.
  button->click();
  // By now 5.8 seconds have passed since the first press but 2.9 since the second, so the text is
  // still up only because the timer began again. Another 0.2 makes 3.1 and ends it.
  runFor(2.9);
  EXPECT_TRUE(shown(remote->needToGetCloserText));
  runFor(0.2);
  EXPECT_FALSE(shown(remote->needToGetCloserText));
  EXPECT_FALSE(text->textTimerOnOff);
  // The timer is put back to 0 when it runs out, so the next press gets its full three seconds.
  EXPECT_EQ(text->textTimer, 0);
}

TEST_F(RemoteTest, NearTheLockThePressUnlocksOnceAndLaterPressesOnlyClick) {
  lock->onTriggerEnter(*playerBody);
  button->click();
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(shown(remote->needToGetCloserText));
  EXPECT_EQ(audio().playCount("click1"), 1u);

  // Once open it stays open, near or far; the door's own state is left alone.
  remote->door->setTag("smalldoorOpen");
  button->click();
  lock->onTriggerExit(*playerBody);
  // This press comes with the player away from the lock. The hint must stay hidden because the
  // door is already unlocked. The press still clicks, which brings the count to 3.
  button->click();
  EXPECT_EQ(remote->door->tag(), "smalldoorOpen");
  EXPECT_FALSE(shown(remote->needToGetCloserText));
  EXPECT_EQ(audio().playCount("click1"), 3u);
}

// --- the well's crank

class CrankTest : public UsesTest {
 protected:
  void SetUp() override {
    UsesTest::SetUp();
    holder = world().create("BrunnsvevsHolder");
    crank = holder->addComponent<playerVevar>();
    eye = world().create("doorRay");
    crank->doorRay.reset(eye);
    Object* crankObject = world().create("brunnsvevInPlace");
    crankObject->setTag("brunnsvev");
    // Straight ahead of the eye, which stays at the origin and looks along +z. The one-metre box
    // puts its near face 1.5 m away, within reach.
    crankObject->transform().setPosition({0, 0, 2});
    crankObject->addComponent<BoxCollider>();
    fitted.reset(crankObject);
    crank->winch = shownObject("winch", true);
    crank->rope = shownObject("rope", true);
    crank->rope->transform().setLocalEulerAngles({90, 0, 0});  // as in the shaft: -z is up
    // The sound object is shared by three components: the crank, the held button and the rope stop
    // each get a reference to it, since each can have a part in ending the winding.
    Object* soundObject = world().create("brunnsLjud");
    source = soundObject->addComponent<AudioSource>();
    sound = soundObject->addComponent<vevarBrunnLjud>();
    sound->audioSource.reset(source);
    sound->vevLjud = ClipAsset{{"wellWinch"}};
    crank->brunnsLjud.reset(soundObject);
    Object* buttonObject = world().create("brunnsvevButton");
    buttonObject->setActive(false);  // hidden at load, as in the house
    button = buttonObject->addComponent<Button>();
    hold = buttonObject->addComponent<vevaBrunnsVev>();
    hold->brunnsVevScriptHolder.reset(holder);
    hold->brunnsLjud.reset(soundObject);
    crank->brunnsVevButton.reset(buttonObject);
    Object* top = world().create("stopRopeTrigger");
    stop = top->addComponent<stopRopeTrigger>();
    stop->vevaHolder.reset(holder);
    // The stop holds the fitted crank itself, because it takes that object's tag away when the
    // bucket arrives.
    stop->vev = fitted;
    stop->vevButton.reset(buttonObject);
    stop->brunnsLjud.reset(soundObject);
    frames(1);
  }
  // Invokes the button's listeners directly, so it works even while the button is hidden. One test
  // relies on this to press a crank that has already stopped. The house test goes through real
  // screen input instead.
  void press() { button->pointerDownListeners.invoke(); }
  void letGo() { button->pointerUpListeners.invoke(); }
  float winchTurn() { return crank->winch->transform().localEulerAngles().z; }
  // Height is read in world space. The rope's own axes are turned by 90 degrees, so its local
  // position would not show plainly whether it rose.
  float ropeHeight() { return crank->rope->transform().position().y; }
  bool buttonShown() { return shown(crank->brunnsVevButton); }
  // Puts a thin wall between the eye and the crank. Its near face is at 0.95 m and the crank's at
  // 1.5 m, so the look meets the wall first and reads the tag given here.
  Object* lookAt(const std::string& tag) {
    Object* o = world().create("Surface");
    o->setTag(tag);
    o->transform().setPosition({0, 0, 1});
    o->addComponent<BoxCollider>()->size = {2, 2, 0.1f};
    return o;
  }

  Object* holder = nullptr;
  playerVevar* crank = nullptr;
  Object* eye = nullptr;
  Ref<Object> fitted;
  AudioSource* source = nullptr;
  vevarBrunnLjud* sound = nullptr;
  Button* button = nullptr;
  vevaBrunnsVev* hold = nullptr;
  stopRopeTrigger* stop = nullptr;
};

TEST_F(CrankTest, TheLookSkipsTheDeclaredLayersAndNeedsTheCrankFitted) {
  // 256 is bit 8, so its complement lets the look hit every layer but layer 8. That is why moving
  // the crank to layer 8 below hides the button and layer 0 brings it back.
  EXPECT_EQ(crank->layerMask, ~256);
  frames(2);
  EXPECT_FALSE(buttonShown()) << "shown before the crank was fitted";
  crank->vevInPlace = true;
  fitted->setLayer(8);
  frames(2);
  EXPECT_FALSE(buttonShown()) << "the look saw the see-through layer";
  fitted->setLayer(0);
  frames(2);
  EXPECT_TRUE(buttonShown());
  eye->transform().setPosition({0, 0, -2.6f});  // the crank's face 4.1 m off: out of reach
  frames(2);
  EXPECT_FALSE(buttonShown());
}

TEST_F(CrankTest, HoldingTheButtonWindsAndLettingGoStopsAtOnce) {
  crank->vevInPlace = true;
  frames(1);
  ASSERT_TRUE(buttonShown());
  const float ropeStart = ropeHeight();
  frames(10);
  EXPECT_EQ(winchTurn(), 0) << "turned without the button held";

  press();
  EXPECT_TRUE(hold->isDown);
  runFor(0.5);
  // Half a second gives 50 degrees and 0.25 m of rope, so the crank turns 100 degrees and lifts
  // 0.5 m per second. The winch and the fitted crank turn together.
  EXPECT_NEAR(winchTurn(), 50, 1.5f);
  EXPECT_NEAR(fitted->transform().localEulerAngles().z, 50, 1.5f);
  EXPECT_NEAR(ropeHeight() - ropeStart, 0.25f, 0.01f);
  EXPECT_TRUE(sound->PlayerVevar);
  EXPECT_TRUE(source->isPlaying());
  // The count stays at 1 over the many frames of that half second: the sound is started once and
  // then left to run.
  EXPECT_EQ(audio().playCount("wellWinch"), 1u) << "the sound restarted while winding";

  // No frame runs between the release and the next three checks, so the release handler must clear
  // the hold and silence the source itself and not leave it to a later update.
  letGo();
  EXPECT_FALSE(hold->isDown);
  EXPECT_FALSE(crank->playerHoldButton);
  EXPECT_FALSE(source->isPlaying()) << "the sound outlived the release";
  const float heldAt = ropeHeight();
  frames(10);
  // Compared exactly on purpose. Even a tiny drift after the release would mean that the winding
  // goes on.
  EXPECT_EQ(ropeHeight(), heldAt);
  EXPECT_FALSE(sound->soundPlaying);
  EXPECT_TRUE(buttonShown());
}

// One thing put in the way of the look. The field stops tells whether the hold, the sound and the
// button are dropped; the turning itself has to cease in all four cases.
struct LookCase {
  const char* what;
  const char* tag;  ///< nullptr: the crank itself is gone from the look
  bool stops;
};

TEST_F(CrankTest, LookingAwayStopsTheWindingButAnotherTaggedThingChangesNothing) {
  const LookCase cases[] = {{"nothing", nullptr, true},
                            {"gravel", "grus", true},
                            {"an untagged surface", "Untagged", true},
                            {"the floor", "golv", false}};
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.what);
    crank->vevInPlace = true;
    // Undoes the first case, which switches the crank off. The flag and the frame after it bring
    // the button back before the new press.
    fitted->setActive(true);
    frames(1);
    press();
    frames(2);
    ASSERT_TRUE(sound->PlayerVevar);
    Object* surface = nullptr;
    if (c.tag)
      surface = lookAt(c.tag);
    else
      fitted->setActive(false);
    // Two frames let the changed look take effect before the angle is noted. The five after that
    // must add nothing to it.
    frames(2);
    const float turned = winchTurn();
    frames(5);
    EXPECT_EQ(winchTurn(), turned) << "wound without looking at the crank";
    // For "golv" the button, the hold and the sound flag stay as they were although the winch
    // stands still. A change that clears them whenever the look leaves the crank would break this
    // row.
    EXPECT_EQ(buttonShown(), !c.stops);
    EXPECT_EQ(crank->playerHoldButton, !c.stops);
    EXPECT_EQ(sound->PlayerVevar, !c.stops);
    if (surface) world().destroy(surface);
    // The "golv" row leaves the hold on, so the release is needed to keep it from leaking into a
    // later case.
    letGo();
    frames(1);
  }
}

TEST_F(CrankTest, ACapturedPlayerCannotWind) {
  crank->vevInPlace = true;
  frames(1);
  press();
  frames(2);
  // The capture arrives in the middle of a hold, with no release. It has to clear the hold, the
  // sound flag and the button by itself within a frame.
  crank->playerTaken = true;
  frames(1);
  const float turned = winchTurn();
  frames(5);
  EXPECT_EQ(winchTurn(), turned);
  EXPECT_FALSE(buttonShown());
  EXPECT_FALSE(crank->playerHoldButton);
  EXPECT_FALSE(sound->PlayerVevar);
}

TEST_F(CrankTest, TheBucketAtTheTopEndsTheWindingForGood) {
  crank->vevInPlace = true;
  frames(1);
  press();
  frames(2);
  Object* bucket = world().create("Bucket");
  auto* bucketBody = bucket->addComponent<BoxCollider>();
  stop->onTriggerEnter(*bucketBody);  // an untagged thing passing the top does nothing
  EXPECT_FALSE(crank->noMoreVev);
  bucket->setTag("stoprope");
  stop->onTriggerEnter(*bucketBody);
  // The trigger call does all of this at once, with no frame in between: it sets noMoreVev, drops
  // the hold, untags the crank, hides the button and stops the sound.
  EXPECT_TRUE(crank->noMoreVev);
  EXPECT_FALSE(crank->playerHoldButton);
  EXPECT_EQ(fitted->tag(), "Untagged");
  EXPECT_FALSE(buttonShown());
  EXPECT_FALSE(sound->PlayerVevar);
  EXPECT_FALSE(source->isPlaying());
  // Even with the crank looked at and the button pressed again, it stays dead.
  fitted->setTag("brunnsvev");
  press();
  const float turned = winchTurn();
  frames(5);
  EXPECT_EQ(winchTurn(), turned);
  EXPECT_FALSE(buttonShown());
}

TEST_F(CrankTest, TheSoundsOwnSwitchesStartAndStopIt) {
  // Here the sound component is driven without crank or button. vevar() starts the source and
  // three more frames must not start it again; vevarInte() stops it within the call.
  sound->vevar();
  EXPECT_TRUE(source->isPlaying());
  frames(3);
  EXPECT_EQ(audio().playCount("wellWinch"), 1u);
  sound->vevarInte();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(sound->soundPlaying);
}

// --- the plank over the attic hole

class PlankHoleTest : public UsesTest {
 protected:
  void SetUp() override {
    UsesTest::SetUp();
    inventory->MaybeUsePlanksText = shownObject("MaybeUsePlanksText", false);
    hole = world().create("placePlankTrigger")->addComponent<placePlanka>();
    hole->gameController.reset(controller);
    hole->highlightPlanka = shownObject("highlightPlanka", false);
    hole->PlaceButton = shownObject("placeObjectButton", false);
    // The inventory and the hole point at the same highlight, so that placePlankaHole() on the
    // inventory hides the very object the hole shows.
    inventory->highlightedPlanka = hole->highlightPlanka;
    frames(1);
  }
  // The offer is three things that belong together: the visible highlight, the inventory's flag
  // for it and the place button. A test that expects no offer passes if one of them is missing, so
  // the checks after leaving look at them singly.
  bool offered() {
    return shown(hole->highlightPlanka) && inventory->plankaHighlighted && shown(hole->PlaceButton);
  }
  bool hintShown() { return shown(inventory->MaybeUsePlanksText); }
  placePlanka* hole = nullptr;
};

TEST_F(PlankHoleTest, WithThePlankInHandTheHighlightAndButtonShowUntilThePlayerLeaves) {
  inventory->haveplanka = true;
  hole->onTriggerEnter(*strangerBody);
  EXPECT_FALSE(offered());
  hole->onTriggerEnter(*playerBody);
  EXPECT_TRUE(offered());
  // The place button takes the highlight away; the plank stays in the hand.
  inventory->placePlankaHole();
  EXPECT_FALSE(shown(hole->highlightPlanka));
  EXPECT_TRUE(inventory->haveplanka);
  // The player still stands there with the plank in hand, so the next stay call makes the offer
  // again after the button removed it.
  hole->onTriggerStay(*playerBody);
  EXPECT_TRUE(offered());
  // Dropped inside: the highlight goes at the next step.
  inventory->haveplanka = false;
  hole->onTriggerStay(*playerBody);
  EXPECT_FALSE(shown(hole->highlightPlanka));
  EXPECT_FALSE(inventory->plankaHighlighted);
  inventory->haveplanka = true;
  hole->onTriggerStay(*playerBody);
  // The stranger leaving must not end an offer made to the player; just the player's own exit
  // does.
  hole->onTriggerExit(*strangerBody);
  EXPECT_TRUE(offered());
  hole->onTriggerExit(*playerBody);
  EXPECT_FALSE(shown(hole->highlightPlanka));
  EXPECT_FALSE(shown(hole->PlaceButton));
  EXPECT_FALSE(inventory->plankaHighlighted);
}

struct HintCase {
  bool holeOpen;
  bool loosePlankInHouse;
  bool hint;
};

TEST_F(PlankHoleTest, TheHintComesOnceAndOnlyAtAnOpenHoleWhileALoosePlankLies) {
  // Covers the four combinations. Three have a condition missing and stay silent; the last has
  // both and gives the hint. No plank is in hand, so no highlight is offered in any of them.
  const HintCase cases[] = {
      {false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const HintCase& c : cases) {
    SCOPED_TRACE(std::string("hole ") + (c.holeOpen ? "open" : "shut") +
                 (c.loosePlankInHouse ? ", a loose plank" : ", no loose plank"));
    // startText remembers that the hint was given. It is cleared by hand for each row, or a row
    // would depend on the rows before it.
    hole->startText = false;
    hole->holeOpen = c.holeOpen;
    setActive(inventory->MaybeUsePlanksText, false);
    Object* plank = nullptr;
    if (c.loosePlankInHouse) {
      plank = world().create("PlankaVind");
      plank->setTag("plankawalk");
    }
    hole->onTriggerEnter(*playerBody);
    EXPECT_EQ(hintShown(), c.hint);
    EXPECT_EQ(hole->startText, c.hint);
    EXPECT_FALSE(offered());
    // Coming back does not say it again.
    setActive(inventory->MaybeUsePlanksText, false);
    hole->onTriggerExit(*playerBody);
    hole->onTriggerEnter(*playerBody);
    EXPECT_FALSE(hintShown());
    // The second row's plank must be gone before the third, which has an open hole and expects no
    // hint. A leftover plank would turn that row into the fourth.
    if (plank) world().destroy(plank);
    frames(1);
  }
}

TEST_F(PlankHoleTest, ThePlayerPassesThroughTheHighlightedPlankOthersDoNot) {
  Object* plank = world().create("highlightPlanka");
  auto* solid = plank->addComponent<BoxCollider>();
  // The spot is a child of the plank. The collider it makes passable is the parent's solid one,
  // not its own trigger.
  Object* spot = world().create("plankaHitSpot", plank);
  spot->addComponent<BoxCollider>()->isTrigger = true;
  auto* hitSpot = spot->addComponent<plankaHitSpot>();
  frames(1);
  auto& physics = *world().service<PhysicsWorld>();
  hitSpot->onTriggerEnter(*playerBody);
  EXPECT_TRUE(physics.collisionIgnored(*solid, *playerBody));
  // Set to ignored beforehand, so the check after it shows that the spot actively makes the plank
  // solid again for others. Without this line the pair would never have been ignored and the check
  // would pass for nothing.
  physics.ignoreCollision(*solid, *strangerBody, true);
  hitSpot->onTriggerEnter(*strangerBody);
  EXPECT_FALSE(physics.collisionIgnored(*solid, *strangerBody));
  // The exemption is kept for each pair of colliders, so restoring the stranger's leaves the
  // player's in place.
  EXPECT_TRUE(physics.collisionIgnored(*solid, *playerBody));
}

// --- the creatures' plates

TEST_F(UsesTest, TheSpiderReachingItsPlateStartsEating) {
  Object* spiderObject = world().create("Spider");
  auto* spider = spiderObject->addComponent<spiderControll>();
  spider->foodTime = true;
  Object* food = world().create("foodCollider", spiderObject);
  // The collider that meets the plate belongs to a child of the spider and carries the tag. The
  // plate then changes the flags on the spider object it was given, ending foodTime and starting
  // spiderStartEat.
  food->setTag("Spider");
  auto* foodBody = food->addComponent<SphereCollider>();
  auto* plate = world().create("spiderFoodTrigger")->addComponent<spiderFoodTrigger>();
  plate->Spider.reset(spiderObject);
  frames(1);
  plate->onTriggerEnter(*playerBody);
  EXPECT_TRUE(spider->foodTime);
  EXPECT_FALSE(spider->spiderStartEat);
  plate->onTriggerEnter(*foodBody);
  EXPECT_FALSE(spider->foodTime);
  EXPECT_TRUE(spider->spiderStartEat);
}

TEST_F(UsesTest, ADartAtTheSeedPlateMakesTheCrowCry) {
  Object* plateObject = world().create("crowArrowShotEat");
  // The plate plays through a source on its own object, which is why the recorded play names the
  // plate as its place.
  plateObject->addComponent<AudioSource>();
  auto* plate = plateObject->addComponent<crowArrowShotEat>();
  plate->crowShootLjud = ClipAsset{{"crowShot"}};
  Object* dart = world().create("Bolt(Clone)");
  dart->setTag("arrow");
  auto* dartBody = dart->addComponent<BoxCollider>();
  frames(1);
  plate->onTriggerEnter(*playerBody);
  EXPECT_EQ(audio().playCount("crowShot"), 0u);
  plate->onTriggerEnter(*dartBody);
  // An ASSERT, because the next line reads the last play and there has to be one.
  ASSERT_EQ(audio().playCount("crowShot"), 1u);
  const PlayRecord& cry = audio().plays().back();
  EXPECT_TRUE(cry.oneShot);
  EXPECT_FLOAT_EQ(cry.volume, 0.7f);
  EXPECT_EQ(cry.objectPath, "crowArrowShotEat");
}

// --- in the house

class UsesInTheHouse : public HouseTest {
 protected:
  InventoryController& inventory() {
    return *world().find("GameController")->getComponent<InventoryController>();
  }
  // A finger held on a control of the screen, the way a thumb holds it.
  Vec2 fingerOn(const std::string& name) {
    // Takes the middle of the control's rectangle on the present screen: one that starts at x =
    // 100 and is 50 wide is touched at x = 125. The control must have a rectangle, since the
    // result is used without a check.
    auto* input = world().service<Input>();
    Rect r = *screenRectOf(object(name), input->screenSize());
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
};

TEST_F(UsesInTheHouse, WindingTheFittedCrankPullsTheBucketUpToTheStop) {
  auto* crank = object("BrunnsvevsHolder").getComponent<playerVevar>();
  auto* top = object("stopRopeTrigger").getComponent<stopRopeTrigger>();
  ASSERT_TRUE(crank && top && top->vev);
  Object& fitted = *top->vev;
  Object& bucket = *object("rope").findChild("Bucket");
  // The crank as the well head's row fits it, and an eye a step out along its axle, looking
  // at the hub, which stays in the crank's box however far it turns.
  fitted.setActive(true);
  crank->vevInPlace = true;
  Object* eye = world().create("TestEye");
  const Vec3 hub = fitted.transform().transformPoint({0, 0, 0.15f});
  eye->transform().setPosition(hub + Vec3(1.5f, 0, 0));
  eye->transform().lookAt(hub);
  crank->doorRay.reset(eye);
  frames(2);
  // In these tests find() serves as a visibility check as well: the same call must return null
  // once the button has been hidden at the top.
  ASSERT_TRUE(world().find("brunnsvevButton")) << "the crank button did not show";

  const float bucketStart = bucket.transform().position().y;
  auto* input = world().service<Input>();
  const Vec2 thumb = fingerOn("brunnsvevButton");
  input->fingerDown(31, thumb);
  runFor(2.0);
  // The same 0.5 m per second as in the small scene: two seconds lift the bucket one metre. Here
  // it is the bucket hanging on the rope that is measured, not the rope itself.
  EXPECT_NEAR(bucket.transform().position().y - bucketStart, 1.0f, 0.05f);
  auto* winding = object("brunnsLjud").getComponent<AudioSource>();
  EXPECT_TRUE(winding->isPlaying());

  input->fingerUp(31, thumb);
  frames(1);
  EXPECT_FALSE(winding->isPlaying());
  const float heldAt = bucket.transform().position().y;
  runFor(0.5);
  EXPECT_EQ(bucket.transform().position().y, heldAt);

  input->fingerDown(32, thumb);
  // Winds until the bucket itself sets off the stop. The limit of 2000 frames makes a stop that
  // never comes end in a failed check and not in an endless loop.
  for (int i = 0; i < 2000 && !crank->noMoreVev; ++i) frames(1);
  EXPECT_TRUE(crank->noMoreVev);
  EXPECT_NEAR(bucket.transform().position().y, 0.8f, 0.1f);
  EXPECT_EQ(fitted.tag(), "Untagged");
  // The finger is still down at this point, so it is the stop that has hidden the button and
  // silenced the winch, not a release.
  EXPECT_EQ(world().find("brunnsvevButton"), nullptr);
  EXPECT_FALSE(winding->isPlaying());
  input->fingerUp(32, thumb);
}

TEST_F(UsesInTheHouse, ThePaintingTakesTheHeldPieceWhenThePlayerStandsBeforeIt) {
  auto* frame = object("tavelbitTrigger").getComponent<tavelbitTrigger>();
  ASSERT_TRUE(frame && frame->tb3Ram && frame->tb3Hand);
  frame->tb3Ram->parent()->setActive(true);  // the painting, as a morning shows it
  inventory().havetb3 = true;
  setActive(frame->tb3Hand, true);
  Object& player = object("Player");
  player.transform().setPosition({18.5f, 4.3f + 1.5f, 1.4f});
  // No handler is called here. Placing the player and running a few frames must be enough for the
  // frame's trigger to notice.
  frames(3);
  auto* days = object("GameController").getComponent<startNewDay>();
  EXPECT_TRUE(days->tavelbit3);
  EXPECT_FALSE(inventory().havetb3);
  EXPECT_TRUE(shown(frame->tb3Ram));
  EXPECT_FALSE(shown(frame->tb3Hand));
  // Just the held piece may be placed; the other three flags must stay clear.
  EXPECT_FALSE(days->tavelbit1 || days->tavelbit2 || days->tavelbit4);
}

TEST_F(UsesInTheHouse, ATeddyDroppedIntoTheCradleFadesAndTheGhostStandsThere) {
  Object* teddyTemplate = world().findTemplate("Teddy");
  ASSERT_NE(teddyTemplate, nullptr);
  Object& morva = object("MorvaParent");
  const Vec3 morvaStart = object("MorvaStartPos").transform().position();
  // About 4.2 m from her start position, so that ending within 0.05 m of it can only come from
  // having been sent back.
  morva.transform().setPosition(morvaStart + Vec3(3, 0, 3));
  // Dropped from above the bedding, as from the drop point of a player at the cradle.
  const Vec3 above = object("Cradle").transform().position() + Vec3(0, 1.6f, 0);
  // Held by a Ref because the teddy is destroyed during the test. The Ref then turns false, where
  // a plain pointer would be left dangling.
  Ref<Object> teddy(world().instantiate(*teddyTemplate, above, Quat(1, 0, 0, 0)));
  ASSERT_EQ(teddy->name(), "Teddy(Clone)");
  runFor(1.0);
  EXPECT_EQ(teddy->tag(), "Untagged") << "the teddy never reached the cradle";
  EXPECT_LT(glm::length(morva.transform().position() - morvaStart), 0.05f);
  auto* days = object("GameController").getComponent<startNewDay>();
  EXPECT_TRUE(days->kelmiraAppeard);
  // With the first second this makes 4.5 seconds: enough for the fall and for the fade of about
  // 3.33.
  runFor(3.5);
  EXPECT_FALSE(teddy);
  EXPECT_TRUE(world().find("kelmira"));
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 1);
}

TEST_F(UsesInTheHouse, TheRemoteOpensTheSmallDoorOnlyFromNearItsLock) {
  Object& door = object("door5");
  ASSERT_EQ(door.tag(), "smalldoorLocked");
  // The remote's button, as picking the remote up shows it.
  Object* buttonObject = nullptr;
  // Walks through the objects because the button is still switched off, and find() is used here
  // for things that are shown.
  world().eachObject([&](Object& o) {
    if (o.name() == "remoteButton") buttonObject = &o;
  });
  ASSERT_NE(buttonObject, nullptr);
  buttonObject->setActive(true);
  frames(1);
  Button& remote = *buttonObject->getComponent<Button>();
  remote.click();
  // The first press comes from wherever the house puts the player, out of the lock's volume, so it
  // may show the hint but must leave the door locked.
  frames(1);
  EXPECT_EQ(door.tag(), "smalldoorLocked");
  EXPECT_TRUE(world().find("needToGetCloserText"));

  object("Player").transform().setPosition({20.5f, 1.5f, 5.0f});
  // Frames are needed for the lock's trigger to notice the moved player. Without them the second
  // press would still count as far away.
  frames(3);
  remote.click();
  EXPECT_EQ(door.tag(), "smalldoorClosed");
  EXPECT_TRUE(world().find("doorLockOpen"));
  EXPECT_FALSE(world().find("doorLockClosed"));
  EXPECT_EQ(object("lamp").getComponent<MeshRenderer>()->material(0)->color, Color(0, 1, 0, 1));
  EXPECT_EQ(audio().playCount("lockClick"), 1u);
}

TEST_F(UsesInTheHouse, AtTheAtticHoleThePlankInHandIsOfferedAndTheHighlightLetsThePlayerThrough) {
  inventory().haveplanka = true;
  Object& player = object("Player");
  player.transform().setPosition({18, 8.6f + 1.45f, 10.5f});
  frames(3);
  ASSERT_TRUE(world().find("highlightPlanka")) << "the highlight did not show";
  EXPECT_TRUE(inventory().plankaHighlighted);
  EXPECT_TRUE(world().find("placeObjectButton"));
  // The highlight has only just been switched on, so its hit spot needs further frames to meet the
  // player before the collision between the two is ignored.
  frames(3);
  auto* plank = object("highlightPlanka").getComponent<BoxCollider>();
  auto* body = player.getComponent<CharacterController>();
  EXPECT_TRUE(world().service<PhysicsWorld>()->collisionIgnored(*plank, *body));

  // Six metres along x is enough to leave the hole's trigger, and leaving must withdraw the offer
  // even though the plank is still in hand.
  player.transform().setPosition({12, 8.6f + 1.45f, 10.5f});
  frames(3);
  EXPECT_FALSE(world().find("highlightPlanka"));
  EXPECT_FALSE(world().find("placeObjectButton"));
  EXPECT_FALSE(inventory().plankaHighlighted);
}

TEST_F(UsesInTheHouse, TheSpiderAtItsPlateEatsAndADartAtTheSeedPlateMakesTheCrowCry) {
  Object& spider = object("Spider");
  auto* control = spider.getComponent<spiderControll>();
  control->foodTime = true;
  // Moves the whole spider, so that its tagged food collider is carried into the plate's trigger
  // and the physics reports the contact.
  spider.transform().setPosition(object("spiderFoodTrigger").transform().position());
  frames(3);
  EXPECT_FALSE(control->foodTime);
  EXPECT_TRUE(control->spiderStartEat);
  ASSERT_TRUE(control->spider2AnimHolder);
  EXPECT_EQ(control->spider2AnimHolder->currentState(), "idle");

  Object* bolt = world().findTemplate("Bolt");
  ASSERT_NE(bolt, nullptr);
  // A bolt made from the house's own template has to bring along the tag and collider the plate
  // looks for; nothing is set on it here. Three frames at the plate must give exactly one cry.
  world().instantiate(*bolt, object("crowArrowShotEat").transform().position(), Quat(1, 0, 0, 0));
  frames(3);
  EXPECT_EQ(audio().playCount("crowShot"), 1u);
}

}  // namespace
}  // namespace morva::testing
