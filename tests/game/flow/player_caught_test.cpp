// The player's side of a capture, on a small stage: the player with his camera, the controls
// a capture takes away, Morva's flags and the game controller's day end.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/clip.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_end.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_caught.h"
#include "game/flow/settings_keys.h"
#include "game/house/open_doors.h"
#include "game/house/player_in_beartrap.h"
#include "game/items/inventory.h"
#include "game/items/pick_up.h"
#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/player_crawl.h"
#include "tests/game/blood_overlay.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

enum class Attacker { Morva, Fall, Explosion, Spider };

// Builds the whole stage in SetUp, so a test that tries several captures can call TearDown and
// SetUp itself between them. The component under test sits on the player's body and reaches the
// rest through its Ref fields, which SetUp fills by hand.
class PlayerCaughtTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    body = world().create("Player");
    body->setTag("Player");
    fps = body->addComponent<FPSControllerNEW>();
    fps->setEnabled(false);  // no physics body here: only its speeds are watched
    // Non-zero speeds, 14 in sum, make the drop to 0 at a capture visible.
    fps->forwardSpeed = 5;
    fps->backwardSpeed = 4;
    fps->sidestepSpeed = 5;
    // The eye sits between body and camera: a capture turns the eye, and the camera turns with it
    // as its child.
    eye = world().create("CameraShakeAnim", body);
    cam = world().create("Main Camera", eye);
    camera = cam->addComponent<Camera>();
    look = cam->addComponent<CameraFollowExample>();
    footsteps = cam->addComponent<Footsteps>();
    deathClip = cam->addComponent<Animation>();
    deathClip->addClip(std::make_shared<const AnimationClip>("PlayerDie", 2, WrapMode::Once));

    morva = world().create("MorvaParent");
    morva->transform().setPosition({0, 0, 5});
    ai = morva->addComponent<EnemyAIMorva>();
    morvaEye = world().create("Eye", morva);
    morvaEye->transform().setLocalPosition({3, 2, 0});
    spider = world().create("Spider");
    spider->transform().setPosition({-4, 0, 0});

    controller = world().create("GameController");
    trap = BloodOverlay::on(*controller);
    inventory = controller->addComponent<InventoryController>();
    inventory->haveHammare = true;  // caught with the hammer in hand
    restart = controller->addComponent<morvaRestart>();
    dayEnd = controller->addComponent<endDay>();
    doors = world().create("DoorRayHolder")->addComponent<openDoors>();
    pickUp = world().create("SeeRay")->addComponent<PickUp>();
    crawl = world().create("PlayerHukarSigButton")->addComponent<playerCrawl>();
    removeBar = world().create("removeBar")->addComponent<Image>();
    removeBar->fillAmount = 0.7f;

    caught = body->addComponent<playerCaught>();
    caught->morva.reset(morva);
    caught->morvaEye.reset(morvaEye);
    caught->spiderPos.reset(spider);
    caught->playerEye.reset(eye);
    caught->speed = 6;
    caught->footstepScriptHolder.reset(cam);
    caught->player.reset(body);
    caught->dooropener.reset(&doors->object());
    caught->seeHolder.reset(&pickUp->object());
    caught->playerHukaKnapp.reset(&crawl->object());
    caught->removeBar.reset(removeBar);
    caught->MainCam.reset(cam);
    caught->gameController.reset(controller);
    // Gives each control an object of its own, filed in shown under the name the tests ask for.
    // This runs after caught exists, because controls() hands out addresses of its fields.
    for (auto [ref, name] : controls()) {
      Object* o = world().create(name);
      ref->reset(o);
      shown[name] = o;
    }
    frames(1);
  }

  // The pointers lead into caught, so the list is good until the next TearDown. The strings are
  // the keys of shown and must match the literals in the tests.
  std::vector<std::pair<Ref<Object>*, const char*>> controls() {
    return {{&caught->joystick, "joystick"},           {&caught->swipe, "swipe"},
            {&caught->duckaKnapp, "duckaKnapp"},       {&caught->optionButton, "optionButton"},
            {&caught->trapButton, "trapButton"},       {&caught->trapBar, "trapBar"},
            {&caught->bedButton1, "bedButton1"},       {&caught->bedButton2, "bedButton2"},
            {&caught->bedButton3, "bedButton3"},       {&caught->CoffinButton1, "CoffinButton1"},
            {&caught->CoffinButton2, "CoffinButton2"}, {&caught->CarButton, "CarButton"}};
  }

  // A fall takes effect inside the call. The other three set a flag that playerCaught picks up in
  // a later frame, so a test has to run at least one frame before checking them.
  void attack(Attacker who) {
    switch (who) {
      case Attacker::Morva:
        caught->morvaTakePlayer = true;
        break;
      case Attacker::Fall:
        caught->startFallingDead();
        break;
      case Attacker::Explosion:
        caught->explodingPlayer = true;
        break;
      case Attacker::Spider:
        caught->spiderBitePlayer = true;
        break;
    }
  }

  // Accepts the names listed in controls(); for another name the map would add a null pointer,
  // which is then dereferenced.
  bool shownNow(const char* name) { return shown[name]->activeSelf(); }

  // SetUp assigns these raw pointers again, so a copy taken before a rebuild must not be used
  // after it.
  Object *body, *eye, *cam, *morva, *morvaEye, *spider, *controller;
  FPSControllerNEW* fps;
  Camera* camera;
  CameraFollowExample* look;
  Footsteps* footsteps;
  Animation* deathClip;
  EnemyAIMorva* ai;
  BloodOverlay trap;
  InventoryController* inventory;
  morvaRestart* restart;
  endDay* dayEnd;
  openDoors* doors;
  PickUp* pickUp;
  playerCrawl* crawl;
  Image* removeBar;
  playerCaught* caught;
  std::map<std::string, Object*> shown;
};

// Holds what differs between the captures; what they share is checked directly in the test. The
// three int fields are compared as above zero or not, so 1 means that it happened, not an exact
// count.
struct CaptureCase {
  Attacker who;
  const char* name;
  bool hidesCoffinAndCar;
  int trapHits, trapStucks, standUps;
  bool deathClip;
  bool dontHitPlayer;
};

// A fall or explosion shows the stuck overlay, stands the player up and plays the death clip at
// once, but leaves the coffin and car buttons. A grab or bite hides those buttons, and of the four
// just the grab shows the hit overlay.
const CaptureCase kCaptures[] = {
    {Attacker::Morva, "Morva", true, 1, 0, 0, false, false},
    {Attacker::Fall, "Fall", false, 0, 1, 1, true, false},
    {Attacker::Explosion, "Explosion", false, 0, 1, 1, true, true},
    {Attacker::Spider, "Spider", true, 0, 0, 0, false, true},
};

TEST_F(PlayerCaughtTest, EveryCaptureTakesTheControlsAwayAndEndsTheDayAFifthOfASecondLater) {
  for (const CaptureCase& c : kCaptures) {
    SCOPED_TRACE(c.name);
    // gtest runs SetUp once per test, so the loop swaps in a fresh stage for each row. The calls
    // stay balanced with gtest's own SetUp before the test and TearDown after it.
    TearDown();
    SetUp();
    crawl->PlayerHukarSig = true;  // caught crouching
    attack(c.who);
    frames(1);
    EXPECT_EQ(fps->forwardSpeed + fps->backwardSpeed + fps->sidestepSpeed, 0);
    for (const char* gone : {"joystick", "swipe", "duckaKnapp", "optionButton", "trapButton",
                             "trapBar", "bedButton1", "bedButton2", "bedButton3"})
      EXPECT_FALSE(shownNow(gone)) << gone;
    for (const char* hide : {"CoffinButton1", "CoffinButton2", "CarButton"})
      EXPECT_EQ(shownNow(hide), !c.hidesCoffinAndCar) << hide;
    EXPECT_FALSE(look->enabled());
    EXPECT_FLOAT_EQ(removeBar->fillAmount, 0);
    EXPECT_TRUE(doors->playerTaken);
    EXPECT_TRUE(pickUp->playerTaken);
    EXPECT_FALSE(inventory->haveHammare);  // dropped
    EXPECT_EQ(trap.hitShown(), c.trapHits > 0);
    EXPECT_EQ(trap.stuckShown(), c.trapStucks > 0);
    EXPECT_EQ(!crawl->PlayerHukarSig, c.standUps > 0) << "stood up from the crouch";
    EXPECT_EQ(deathClip->isPlaying("PlayerDie"), c.deathClip);
    EXPECT_EQ(ai->dontHitPlayer, c.dontHitPlayer);
    EXPECT_FALSE(dayEnd->enDayStart);
    // With the frame above this makes 0.18 s, just short of the 0.2 s wait; the next 0.06 s brings
    // it to 0.24 s.
    runFor(0.16);
    EXPECT_FALSE(dayEnd->enDayStart) << "the day ends 0.2 s after the capture";
    runFor(0.06);
    EXPECT_TRUE(dayEnd->enDayStart);
    EXPECT_FALSE(caught->morvaTakePlayer || caught->spiderBitePlayer || caught->explodingPlayer);
    // Asks for soundPlaying after a grab or bite; for the other two the condition holds whatever
    // its value.
    EXPECT_TRUE(caught->soundPlaying || c.who == Attacker::Fall || c.who == Attacker::Explosion);
  }
}

// Two set flags block each other: after 0.5 s, well past the 0.2 s wait, the speed is still 5.
// Clearing one lets the remaining bite run, and 0.3 s is enough to reach its day end too.
TEST_F(PlayerCaughtTest, TwoTriggersAtOnceStartNothingUntilOneIsCleared) {
  caught->spiderBitePlayer = true;
  caught->explodingPlayer = true;
  runFor(0.5);
  EXPECT_EQ(fps->forwardSpeed, 5);
  EXPECT_FALSE(dayEnd->enDayStart);
  caught->explodingPlayer = false;
  runFor(0.3);
  EXPECT_EQ(fps->forwardSpeed, 0);
  EXPECT_TRUE(dayEnd->enDayStart);
}

TEST_F(PlayerCaughtTest, TheGrabTurnsTheViewTowardHerEyeAtTheTurnRateEachFrame) {
  Vec3 before = eye->transform().forward();
  Vec3 toEye = glm::normalize(morvaEye->transform().position() - eye->transform().position());
  attack(Attacker::Morva);
  frames(1);
  // One 0.02 s frame at 6 rad/s: 0.12 rad toward her (angles are in degrees).
  EXPECT_NEAR(angleBetween(before, eye->transform().forward()), glm::degrees(0.12f), 0.5f);
  // Further frames must leave the view closer to her eye than at the start, not merely away from
  // its old direction.
  runFor(0.16);
  EXPECT_LT(angleBetween(eye->transform().forward(), toEye), angleBetween(before, toEye));
}

TEST_F(PlayerCaughtTest, TheBiteTurnsTheViewTowardTheSpider) {
  Vec3 toSpider = glm::normalize(spider->transform().position() - eye->transform().position());
  float start = angleBetween(eye->transform().forward(), toSpider);
  attack(Attacker::Spider);
  runFor(0.1);
  // 0.1 s at 6 rad/s is 0.6 rad, about 34.4 degrees. Subtracting the angle left from the angle at
  // the start shows that the turn goes toward the spider.
  EXPECT_NEAR(start - angleBetween(eye->transform().forward(), toSpider), glm::degrees(6 * 0.1f),
              1.0f);
}

TEST_F(PlayerCaughtTest, OnTheLastCaptureTheViewZoomsBackAndTheDeathClipPlaysBeforeTheDayEnds) {
  ai->playerCaughtLastTime = true;
  camera->fieldOfView = 35;
  attack(Attacker::Morva);
  // The clip has to start between 0.78 and 0.82 s, and the day end between 0.82 and 1.02 s, so the
  // plain 0.2 s wait after a grab doesn't hold on the last capture.
  runFor(0.78);
  EXPECT_FALSE(deathClip->isPlaying("PlayerDie"));
  runFor(0.04);
  EXPECT_TRUE(deathClip->isPlaying("PlayerDie"));
  EXPECT_FLOAT_EQ(camera->fieldOfView, playerCaught::kLastCaptureFov);
  EXPECT_FALSE(dayEnd->enDayStart);
  runFor(0.2);
  EXPECT_TRUE(dayEnd->enDayStart);
}

TEST_F(PlayerCaughtTest, TheSpiderOnTheLastCapturePlaysTheDeathClipAtOnce) {
  ai->playerCaughtLastTime = true;
  attack(Attacker::Spider);
  frames(1);
  EXPECT_TRUE(deathClip->isPlaying("PlayerDie"));
}

TEST_F(PlayerCaughtTest, AFallWhileSheLiesKnockedOutBringsHerBackAtOnce) {
  for (bool knockedOut : {false, true}) {
    SCOPED_TRACE(knockedOut);
    TearDown();
    SetUp();
    ai->ragdollSpawn = knockedOut;
    attack(Attacker::Fall);
    // No frame runs in between: startFallingDead() itself must set playerFallDead, and must leave
    // it alone when she isn't knocked out.
    EXPECT_EQ(restart->playerFallDead, knockedOut);
  }
}

TEST_F(PlayerCaughtTest, TheExplosionAlsoBringsAKnockedOutMorvaBack) {
  ai->ragdollSpawn = true;
  attack(Attacker::Explosion);
  frames(1);
  EXPECT_TRUE(restart->playerFallDead);
}

TEST_F(PlayerCaughtTest, RepeatedStartsAskForTheAdvertOnceAndStartOneDayEnd) {
  attack(Attacker::Morva);
  runFor(0.3);
  EXPECT_FALSE(caught->ShowAds);
  EXPECT_TRUE(dayEnd->enDayStart);
  // Every frame of the grab started the sequence again, yet no trigger is left.
  EXPECT_FALSE(caught->morvaTakePlayer);
}

// An advertising layer with an advert always waiting.
struct ReadyAds : RecordingAds {
  bool interstitialReady() const override { return true; }
};

TEST_F(PlayerCaughtTest, AReadyAdvertIsShownOnceAtTheEndOfTheGrabAndNotForOtherCaptures) {
  for (Attacker who : {Attacker::Morva, Attacker::Spider, Attacker::Explosion}) {
    TearDown();
    SetUp();
    ReadyAds ready;
    world().provide<ads::Ads>(&ready);
    attack(who);
    runFor(0.18);
    EXPECT_TRUE(ready.calls.empty());
    runFor(0.2);
    // This local counter hides the fixture's map of the same name. Matching one call name keeps
    // other recorded calls out of the count.
    size_t shown = 0;
    for (const auto& call : ready.calls) shown += call == "showInterstitial";
    EXPECT_EQ(shown, who == Attacker::Morva ? 1u : 0u);
    // The local ready dies at the end of this pass while the world lives on until the next
    // TearDown, so the fixture's own ads must be put back first.
    world().provide<ads::Ads>(&ads);
  }
}

TEST_F(PlayerCaughtTest, TheZoomNarrowsTheViewAtAHundredDegreesASecondAndStopsAtThirty) {
  camera->fieldOfView = 60;
  caught->startFOV = true;
  runFor(0.1);
  EXPECT_NEAR(camera->fieldOfView, 50, 0.5f);
  // Without a stop, 0.4 s in all would take the view from 60 down to 20.
  runFor(0.3);
  EXPECT_TRUE(caught->stopFOV);
  EXPECT_FALSE(caught->startFOV);
  float stopped = camera->fieldOfView;
  // A 0.02 s frame narrows the view by 2 degrees, so the last step may pass 30 a little; hence a
  // range rather than an exact value.
  EXPECT_LE(stopped, 30);
  EXPECT_GT(stopped, 27);
  runFor(0.2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, stopped);
}

TEST_F(PlayerCaughtTest, AWalkingPlayerHidesNowhere) {
  // Writes the same ten flags that any() reads. A flag added to one belongs in the other too, or
  // the test would miss it.
  auto set = [&](bool v) {
    ai->playerHidingUnderBed = ai->playerHidingInCoffin = ai->playerHidingInCoffinBackyard = v;
    ai->playerHidingInCar = ai->hidingUnderBed1 = ai->hidingUnderBed2 = ai->hidingUnderBed3 = v;
    ai->hidingInCoffin4 = ai->hidingInCoffinBY = ai->hidingInCar = v;
  };
  auto any = [&] {
    return ai->playerHidingUnderBed || ai->playerHidingInCoffin ||
           ai->playerHidingInCoffinBackyard || ai->playerHidingInCar || ai->hidingUnderBed1 ||
           ai->hidingUnderBed2 || ai->hidingUnderBed3 || ai->hidingInCoffin4 ||
           ai->hidingInCoffinBY || ai->hidingInCar;
  };
  set(true);
  frames(1);
  EXPECT_FALSE(any());
  // Hidden, the body is switched off and her memory of the place stays; a second holder
  // keeps the behaviour running while its body is away.
  Object* holder = world().create("CaptureHolder");
  auto* watcher = holder->addComponent<playerCaught>();
  watcher->morva.reset(morva);
  watcher->player.reset(body);
  body->setActive(false);
  set(true);
  frames(2);
  // Three of the ten flags serve as a sample: a bed, the car and the backyard coffin.
  EXPECT_TRUE(ai->hidingUnderBed2 && ai->hidingInCar && ai->playerHidingInCoffinBackyard);
}

}  // namespace
}  // namespace morva::testing
