// The end of a day in both forms, the doors it shuts, Morva's return after a knock-out and the
// floor under the house, on a small scene that holds every object they touch.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/clip.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_end.h"
#include "game/flow/day_start.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_caught.h"
#include "game/flow/settings_keys.h"
#include "game/flow/world_reset.h"
#include "game/house/car_controls.h"
#include "game/house/open_doors.h"
#include "game/house/spider.h"
#include "game/items/pick_up.h"
#include "game/player/camera_follow.h"
#include "game/player/fps_controller.h"
#include "game/player/hiding.h"
#include "game/player/player_freeze.h"
#include "game/ui/background_sound.h"
#include "game/ui/music_fades.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Adds the named clips to an object, reusing its Animation if it has one, so that it can be called
// again on the same object. Automatic play is switched off: a clip found playing later was started
// by the code under test.
void addClips(Object* o, std::initializer_list<const char*> names) {
  auto* a = o->getComponent<Animation>();
  if (!a) a = o->addComponent<Animation>();
  a->playAutomatically = false;
  for (const char* n : names) a->addClip(std::make_shared<const AnimationClip>(n, 1));
}

// Builds the whole scene by hand, without loading the house, so a test can put any object in the
// wrong state first and see it put right. The two forms of the day's end, the doors and Morva's
// restart share these objects, and each test starts from a fresh set.
class DayEndTest : public GameTest {
 protected:
  // The order matters: objects come first, then the components that refer to them, then one frame
  // for the components to start. An object made after the wiring would leave its reference empty.
  void SetUp() override {
    GameTest::SetUp();
    // One object carries the freeze, the furniture, the day counter, the doors, both day ends and
    // Morva's restart. That is why the shared wiring gives the same controller as both the day
    // count holder and the furniture holder.
    controller = make("GameController");
    freeze = controller->addComponent<PlayerFreeze>();
    furniture = controller->addComponent<furnitureControlls>();
    day = controller->addComponent<startNewDay>();
    doors = controller->addComponent<resetDay>();

    player = make("Player");
    player->setTag("Player");
    fps = player->addComponent<FPSControllerNEW>();
    caught = player->addComponent<playerCaught>();
    // Head under player and camera under head, so three transforms add up to where the player
    // looks. The tests therefore check the local angles of head and camera apart from the player's
    // own rotation.
    head = make("CameraShakeAnim", player);
    camera = make("Main Camera", head);
    // Anything but the 60 expected after the day's end would do here; with 60 from the start, the
    // check on the field of view would pass even if nothing had set it.
    camera->addComponent<Camera>()->fieldOfView = 35;
    look = camera->addComponent<CameraFollowExample>();
    // The day's end rewinds this clip, and the test reads its speed through the animation state,
    // so the clip must exist on the camera.
    addClips(camera, {"PlayerDie"});
    doorRay = make("DoorRayHolder", camera);
    opener = doorRay->addComponent<openDoors>();
    hand = make("HandHolder", camera);
    pickUp = hand->addComponent<PickUp>();

    morva = make("MorvaParent");
    morvaAI = morva->addComponent<EnemyAIMorva>();
    agent = morva->addComponent<NavMeshAgent>();
    morvaAnim = make("animationHolder", morva);
    addClips(morvaAnim, {"Walk"});
    morvaBody = make("MorvaBody", morvaAnim);
    eyeLock = make("MorvaEyeLock", morva);
    blindSensor = make("MorvaBlindSensor", morva);

    // Position and turn both differ from the defaults, so a player who was moved but not turned,
    // or the reverse, fails the waking test.
    playerStart = point("PlayerSpawn", {20, 4.3f, 16}, {0, 180, 0});
    morvaStart = point("MorvaStartPos", {10, -4.5f, 1});
    // The points lie at x = 0, 10, 20 and 30, far enough apart that Morva's position alone tells
    // which of them was drawn.
    for (int i = 0; i < 4; ++i)
      restartPoints[i] = point("MorvaStartPos" + std::to_string(i + 1), {float(i * 10), 0, 5});

    bedRig = make("playerInBed");
    bedAnim = make("playerBedAnim", bedRig);
    addClips(bedAnim, {"PlayerInBed"});
    bedCam = make("playerInBedCam", bedAnim);
    // Off from the start, so that finding it on afterwards proves the day's end showed it.
    bedCam->setActive(false);

    ui = make("UI");
    black = make("blackScreenTexture", ui)->addComponent<Image>();
    // The colour stays opaque all the time; the screen is seen through by way of the separate
    // cross-fade value, set to 0 with no duration. The tests read that value and not the colour's
    // alpha.
    black->color = {0, 0, 0, 1};
    black->crossFadeAlpha(0, 0, false);
    joystick = make("JoystickParent", ui);
    stick = make("joystickTexture", joystick)->addComponent<ScreenTexture>();
    ring = make("joystickRingTexture", joystick)->addComponent<ScreenTexture>();
    // The three colour channels differ and alpha is a half, so a test can tell a change of alpha
    // alone from a colour that was overwritten.
    for (ScreenTexture* t : {stick, ring}) t->color = {0.5f, 0.4f, 0.3f, 0.5f};
    crouch = make("CrouchButtonParent", ui);
    option = make("optionButton", ui);
    crank = make("brunnsvevButton", ui);
    allBeds = make("AllBedButtons", ui);
    for (int i = 0; i < 3; ++i) bedButtons[i] = make("bedButton" + std::to_string(i + 1), allBeds);
    bedButtons[0]->addComponent<bedButton>();
    bedButtons[1]->addComponent<bedButton2>();
    bedButtons[2]->addComponent<bedButton3>();
    dropHolder = make("dropButtonHolder", ui);
    dropButton = make("dropObjectButton", dropHolder);
    shootHolder = make("shootButtonHolder", ui);
    remoteParent = make("remoteAndSprayButtonParent", ui);
    sprayButton = make("sprayButton", remoteParent);
    remoteButton = make("remoteButton", remoteParent);
    coffin1 = make("coffinButton1", ui);
    // The hide buttons start out as if the player were inside, so the regular end of the day has a
    // flag to clear on each of them.
    coffin1->addComponent<coffinButton>()->PlayerHiding = true;
    coffin2 = make("coffinButton2", ui);
    coffin2->addComponent<coffinButtonBackyard>()->PlayerHiding = true;
    car = make("carButton", ui);
    car->addComponent<insideCarButton>()->PlayerHiding = true;
    trapButton = make("trapButton", ui);
    trapImage = trapButton->addComponent<Image>();
    trapBar = make("trapBar", ui);
    dot = make("mittPrick", ui);
    swipe = make("swipe", ui);

    sauna = make("bastuSteamHolder");
    spraySound = make("spraySoundHolder");
    spider = make("Spider");
    spiderAI = spider->addComponent<spiderControll>();
    houseAmbience = ambience("HouseAmbience");
    yardAmbience = ambience("YardAmbience");
    cellarAmbience = ambience("CellarAmbience");
    teddyMusic = make("teddyMusicHolder")->addComponent<fadeUpDownTeddyMusic>();
    huntMusic = make("MorvaHuntMusicHolder")->addComponent<fadeUpDownMorvaHunt>();

    cameraSee = make("kameraSeeTrigger");
    prisonTrigger = make("PrisonDoorTrigger");
    prisonDoor = make("prisonDoor");
    // Locked tag, bars' collider off and the extra colliders on: the cell starts closed, and
    // opening it must change all three. A test in which the cell is left alone checks the same
    // three for no change.
    prisonDoor->setTag("prisonLocked");
    galler = make("galler");
    gallerCollider = galler->addComponent<BoxCollider>();
    gallerCollider->setEnabled(false);
    gallerColliders = make("gallerColliders");

    for (int i = 0; i < 3; ++i) {
      // Each bed camera sits in its own holder, and the holder is what gets shown or hidden. With
      // the holders off, no rig counts as in use until a test turns one on.
      bedCamHolders[i] = make("bedCam" + std::to_string(i + 1) + "Holder");
      bedCams[i] = make("BedCam" + std::to_string(i + 1), bedCamHolders[i]);
      bedLooks[i] = bedCams[i]->addComponent<CameraFollowExample>();
      bedCamHolders[i]->setActive(false);
    }
    // The eyes of each bed camera get the look script of that same camera. Crossing two of them
    // would make the under-bed test switch on the look of the wrong rig.
    bedCams[0]->addComponent<bedEyes>()->playerStopscript.reset(bedLooks[0]);
    bedCams[1]->addComponent<bedEyes2>()->playerStopscript.reset(bedLooks[1]);
    bedCams[2]->addComponent<bedEyes3>()->playerStopscript.reset(bedLooks[2]);

    end = controller->addComponent<endDay>();
    // The references common to both forms are set first; those below belong to this form alone.
    wireShared(*end);
    end->gameController.reset(controller);
    end->brunnsvevButton.reset(crank);
    end->sprayButton.reset(sprayButton);
    end->remoteButton.reset(remoteButton);
    end->trapButton.reset(trapButton);
    end->trapBar.reset(trapBar);
    end->coffinButton1.reset(coffin1);
    end->coffinButton2.reset(coffin2);
    end->carButton.reset(car);
    end->trapButtonUI.reset(trapImage);
    end->swipe.reset(swipe);
    // The numbers hide the roles: 1 is the yard, 2 the house and 3 the cellar. At the end of the
    // day the first and third must fade down while the second fades up.
    end->Sound1.reset(&yardAmbience->object());
    end->Sound2.reset(&houseAmbience->object());
    end->Sound3.reset(&cellarAmbience->object());
    end->cameraSee.reset(cameraSee);
    end->prisonDoorTrigger.reset(prisonTrigger);
    end->prisonDoor.reset(prisonDoor);
    end->prisonGaller.reset(galler);
    end->prisonGallerColliders.reset(gallerColliders);
    end->spraySoundHolder.reset(spraySound);
    end->Spider.reset(spider);
    end->MorvaEyeLock.reset(eyeLock);
    end->MorvaBlindSensor.reset(blindSensor);

    underBed = controller->addComponent<playerCaughtUnderBed>();
    // Both forms work on the very same objects, so their results can be compared: the stick ends
    // at alpha 0 after one and at 0.5 after the other.
    wireShared(*underBed);
    underBed->allBedButtons.reset(allBeds);
    underBed->dropButton.reset(dropButton);
    underBed->spraySoundholder.reset(spraySound);
    underBed->bedCam1Holder.reset(bedCamHolders[0]);
    underBed->bedCam2Holder.reset(bedCamHolders[1]);
    underBed->bedCam3Holder.reset(bedCamHolders[2]);
    underBed->bedCam1.reset(bedCams[0]);
    underBed->bedCam2.reset(bedCams[1]);
    underBed->bedCam3.reset(bedCams[2]);

    restart = controller->addComponent<morvaRestart>();
    restart->Morva.reset(morva);
    restart->MorvaBody.reset(morvaBody);
    restart->MorvaEyeLock.reset(eyeLock);
    restart->MorvaStartPos1.reset(restartPoints[0]);
    restart->MorvaStartPos2.reset(restartPoints[1]);
    restart->MorvaStartPos3.reset(restartPoints[2]);
    // The order of these four must match the array, since the restore test looks up the drawn
    // number n as restartPoints[n - 1].
    restart->MorvaStartPos4.reset(restartPoints[3]);

    frames(1);
    // The first morning has begun by now; the day's end only ever adds one to the count.
    daysBefore = day->daysCounter;
  }

  Object* make(const std::string& name, Object* parent = nullptr) {
    return world().create(name, parent);
  }
  // Creates an empty marker; angles are Euler degrees and default to no turn.
  Object* point(const std::string& name, Vec3 at, Vec3 euler = {0, 0, 0}) {
    Object* o = make(name);
    o->transform().setPosition(at);
    o->transform().setEulerAngles(euler);
    return o;
  }
  backgroundSound* ambience(const std::string& name) {
    return make(name)->addComponent<backgroundSound>();
  }

  // Takes the common base, so one list serves both forms and a reference added there has to be
  // wired just once. The forms' own references are set in SetUp.
  void wireShared(DayEndCommon& e) {
    e.blackScreenTexture.reset(black);
    e.daysCountHolder.reset(controller);
    e.playerBedAnim.reset(bedAnim);
    e.playerInBedCam.reset(bedCam);
    e.Morva.reset(morva);
    e.Player.reset(player);
    e.PlayerStartPos.reset(playerStart);
    e.MorvaStartPos.reset(morvaStart);
    e.playerCam.reset(camera);
    e.playerHead.reset(head);
    e.joystick.reset(joystick);
    e.joystickTexture.reset(stick);
    e.joystickRingTexture.reset(ring);
    e.crouchButton.reset(crouch);
    e.optionButton.reset(option);
    e.mittPrick.reset(dot);
    e.furnitureHolder.reset(controller);
    e.bedButton1.reset(bedButtons[0]);
    e.bedButton2.reset(bedButtons[1]);
    e.bedButton3.reset(bedButtons[2]);
    e.DoorHolder.reset(doorRay);
    e.PickUpHolder.reset(hand);
    e.dropButtonHolder.reset(dropHolder);
    e.shootButtonHolder.reset(shootHolder);
    e.soundHolder2.reset(&houseAmbience->object());
    e.teddyMusicHolder.reset(&teddyMusic->object());
    e.morvaHuntMusicHolder.reset(&huntMusic->object());
    e.bastuSteamHolder.reset(sauna);
    e.remoteAndSprayButtonParent.reset(remoteParent);
  }

  // The state a capture leaves behind: the player wandered off, looking down, slowed, his
  // look switched off; Morva elsewhere mid-hunt; a sprung trap on the floor.
  void afterACapture() {
    // Both the player and Morva are put away from their start points; otherwise the position
    // checks would hold before anything had moved them.
    player->transform().setPosition({3, 0, 3});
    camera->transform().setLocalEulerAngles({20, 10, 0});
    head->transform().setLocalEulerAngles({15, 0, 0});
    // A pitch of 40 is kept in the look script besides the camera's own angles. Both must be
    // zeroed, or the script could tilt the camera again once it is enabled.
    look->rotationx = 40;
    look->setEnabled(false);
    fps->forwardSpeed = fps->backwardSpeed = fps->sidestepSpeed = 0;
    opener->playerTaken = pickUp->playerTaken = caught->soundPlaying = true;
    morva->transform().setPosition({7, 0, 7});
    // Capture, pepper and under-bed flags are all raised together, because the two forms clear
    // different sets and the tests check what stays set as well as what goes.
    morvaAI->playerGetCaught = morvaAI->attackingPlayer = morvaAI->huntPlayer = true;
    morvaAI->hitByPepper = morvaAI->MorvaGonnaSmack = morvaAI->playerFallDeath = true;
    morvaAI->hidingUnderBed2 = morvaAI->playerHidingUnderBed = morvaAI->morvaLookUnderBed = true;
    freeze->freezeON = true;
    for (Object* o : {joystick, crouch, option, crank, dot, eyeLock, blindSensor, sauna})
      o->setActive(true);
    // Two traps that differ in tag as well as in name: the sprung one must be removed with the
    // day, the other must survive it.
    make("BearTrap(Clone)")->setTag("BearTrapActivated");
    make("BearTrap")->setTag("BearTrap");
  }

  float stickAlpha() const { return stick->alpha(); }

  // Filled in by SetUp and never deleted by the fixture. A test that has an object destroyed must
  // not use its pointer after the frame in which it goes.
  Object *controller, *player, *head, *camera, *doorRay, *hand, *morva, *morvaAnim, *morvaBody;
  Object *eyeLock, *blindSensor, *playerStart, *morvaStart, *restartPoints[4], *bedRig, *bedAnim;
  Object *bedCam, *ui, *joystick, *crouch, *option, *crank, *allBeds, *bedButtons[3];
  Object *dropHolder, *dropButton, *shootHolder, *remoteParent, *sprayButton, *remoteButton;
  Object *coffin1, *coffin2, *car, *trapButton, *trapBar, *dot, *swipe, *sauna, *spraySound;
  Object *spider, *cameraSee, *prisonTrigger, *prisonDoor, *galler, *gallerColliders;
  Object *bedCamHolders[3], *bedCams[3];
  PlayerFreeze* freeze;
  furnitureControlls* furniture;
  startNewDay* day;
  resetDay* doors;
  FPSControllerNEW* fps;
  playerCaught* caught;
  CameraFollowExample* look;
  CameraFollowExample* bedLooks[3];
  openDoors* opener;
  PickUp* pickUp;
  EnemyAIMorva* morvaAI;
  NavMeshAgent* agent;
  Image *black, *trapImage;
  ScreenTexture *stick, *ring;
  spiderControll* spiderAI;
  backgroundSound *houseAmbience, *yardAmbience, *cellarAmbience;
  fadeUpDownTeddyMusic* teddyMusic;
  fadeUpDownMorvaHunt* huntMusic;
  BoxCollider* gallerCollider;
  endDay* end;
  playerCaughtUnderBed* underBed;
  morvaRestart* restart;
  // The count after the first frame. Tests compare with this plus one instead of a fixed number,
  // as the first morning has already touched the counter.
  float daysBefore = 0;
};

// Equal within a thousandth of a unit. Used on Euler angles it knows nothing of wrapping, so 360
// would not match 0; where the turn itself matters the tests compare quaternions.
bool near(Vec3 a, Vec3 b) {
  return glm::length(a - b) < 1e-3f;
}

// --- the regular end of a day

TEST_F(DayEndTest, TheAmbienceFadesAtOnceAndTheScreenGoesBlackTwoSecondsLater) {
  // Follows the first part of the sequence: the house ambience fades at the call itself, while the
  // music, the look and the freeze wait for the two-second step.
  afterACapture();
  end->startEndDay();
  EXPECT_TRUE(end->enDayStart);
  EXPECT_TRUE(houseAmbience->fadeDown);
  EXPECT_FALSE(teddyMusic->playerCaught);
  EXPECT_EQ(look->rotationx, 40);

  // The two runs bracket the step: nothing yet at 1.98 s, done by 2.02 s. The small margin on
  // either side absorbs the length of a frame.
  runFor(1.98);
  EXPECT_FALSE(huntMusic->playerCaught);
  runFor(0.04);
  EXPECT_TRUE(teddyMusic->playerCaught);
  EXPECT_TRUE(huntMusic->playerCaught);
  EXPECT_EQ(look->rotationx, 0);
  EXPECT_FALSE(freeze->freezeON);
  EXPECT_TRUE(freeze->freezeOFF);
  EXPECT_EQ(end->playerStopscript.get(), look);
  // By 2.82 s the fade that began at two seconds has finished, so the cross-fade value is compared
  // with full black and not with a point on the way.
  runFor(0.8);
  EXPECT_NEAR(black->crossFadeValue(), 1, 1e-3);
}

// Checks the later steps by their times, with a look just before and just after each of them.
TEST_F(DayEndTest, TheCameraClipRewindsAtFourSecondsAndTheHouseIsResetAtSeven) {
  afterACapture();
  end->startEndDay();
  runFor(3.98);
  auto* die = camera->getComponent<Animation>()->state("PlayerDie");
  EXPECT_EQ(die->speed(), 1);
  runFor(0.04);
  // A negative speed runs the clip backwards, here fifty times as fast, which brings the camera
  // back to the clip's beginning almost at once behind the black screen.
  EXPECT_EQ(die->speed(), -50);
  // The clock stands at 4.02 + 2.9 = 6.92 s, just short of the last step; the next run takes it to
  // 7.02 s.
  runFor(2.9);
  EXPECT_TRUE(player->activeSelf()) << "still on the floor until the last step";
  EXPECT_EQ(day->daysCounter, daysBefore);
  runFor(0.1);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(end->enDayStart);
}

TEST_F(DayEndTest, ThePlayerWakesInBedWithHisControlsAndLookPutBack) {
  afterACapture();
  end->startEndDay();
  // A little past the last step at seven seconds, so everything it does is in place. The other
  // tests of the regular form use the same time.
  runFor(7.1);
  EXPECT_TRUE(bedCam->activeSelf());
  EXPECT_TRUE(look->enabled());
  EXPECT_EQ(camera->getComponent<Camera>()->fieldOfView, 60);
  EXPECT_TRUE(near(camera->transform().localEulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(near(head->transform().localEulerAngles(), {0, 0, 0}));
  EXPECT_EQ(fps->forwardSpeed, 5);
  EXPECT_EQ(fps->backwardSpeed, 4);
  EXPECT_EQ(fps->sidestepSpeed, 5);
  EXPECT_FALSE(opener->playerTaken);
  EXPECT_FALSE(pickUp->playerTaken);
  EXPECT_FALSE(caught->soundPlaying);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(near(player->transform().position(), playerStart->transform().position()));
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped. A value near 1 means the player faces the way the start point does.
  EXPECT_GT(std::abs(glm::dot(player->transform().rotation(), playerStart->transform().rotation())),
            0.9999f);
  EXPECT_TRUE(morva->activeSelf());
  EXPECT_TRUE(near(morva->transform().position(), morvaStart->transform().position()));
}

TEST_F(DayEndTest, TheStickIsLeftTransparentAndEveryControlHiddenUntilTheMorning) {
  afterACapture();
  end->startEndDay();
  runFor(7.1);
  EXPECT_EQ(stick->alpha(), 0);
  EXPECT_EQ(ring->alpha(), 0);
  EXPECT_EQ(stick->color.r, 0.5f) << "the colour is kept";
  // These must be off themselves: activeSelf ignores the parents, so a button hidden merely
  // through its parent would fail here.
  for (Object* o : {joystick, crouch, option, crank, bedButtons[0], bedButtons[1], bedButtons[2],
                    sauna, spraySound, sprayButton, remoteButton, dot})
    EXPECT_FALSE(o->activeSelf()) << o->name();
  // The holders stay on although the buttons inside may be off, as with the spray and remote
  // buttons under remoteParent. A holder left off would keep its buttons from showing even when
  // they are switched on again.
  for (Object* o : {dropHolder, shootHolder, remoteParent, trapButton, trapBar, swipe})
    EXPECT_TRUE(o->activeSelf()) << o->name();
  // The trap button's object remains active while its picture is off, so it is the image component
  // that is checked here and not the object.
  EXPECT_FALSE(trapImage->enabled());
}

// The flags must go together with the buttons: if PlayerHiding stayed set, the player would wake
// in bed while a button still counted him as hidden.
TEST_F(DayEndTest, APlayerCaughtInACoffinOrTheCarWakesWithTheHideButtonsClearedAndHidden) {
  afterACapture();
  for (Object* o : {coffin1, coffin2, car}) o->setActive(true);
  end->startEndDay();
  runFor(7.1);
  EXPECT_FALSE(coffin1->getComponent<coffinButton>()->PlayerHiding);
  EXPECT_FALSE(coffin2->getComponent<coffinButtonBackyard>()->PlayerHiding);
  EXPECT_FALSE(car->getComponent<insideCarButton>()->PlayerHiding);
  for (Object* o : {coffin1, coffin2, car}) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(DayEndTest, MorvasAIIsOffWithHerCaptureAndKnockOutFlagsCleared) {
  afterACapture();
  // Switched on explicitly so that finding it off later is the work of the day's end and not of
  // how the component happened to begin.
  morvaAI->setEnabled(true);
  // Adds the flags a plain capture does not raise, so that each flag in the list below was true
  // before the day ended.
  morvaAI->dontHitPlayer = morvaAI->playerInHole = morvaAI->spiderIsDead = true;
  morvaAI->hitByPepperStart = morvaAI->morvaPepperReact = morvaAI->morvaStandBesideCar = true;
  end->startEndDay();
  runFor(7.1);
  EXPECT_FALSE(morvaAI->enabled());
  for (bool flag :
       {morvaAI->playerGetCaught, morvaAI->attackingPlayer, morvaAI->huntPlayer,
        morvaAI->playerFallDeath, morvaAI->dontHitPlayer, morvaAI->playerInHole,
        morvaAI->spiderIsDead, morvaAI->hitByPepper, morvaAI->hitByPepperStart,
        morvaAI->morvaPepperReact, morvaAI->MorvaGonnaSmack, morvaAI->morvaStandBesideCar})
    EXPECT_FALSE(flag);
  EXPECT_TRUE(morvaAI->playerHidingUnderBed) << "the under-bed flags are the morning's";
  EXPECT_FALSE(eyeLock->activeSelf());
  EXPECT_FALSE(blindSensor->activeSelf());
}

TEST_F(DayEndTest, TheBedRigRewindsTheNextMorningStartsAndTheHouseIsShutAndTidied) {
  afterACapture();
  // The fixture leaves the doors unwired. One door with its close clip is enough to show that the
  // day's end reaches resetDay; the clip for each kind of door is checked in a test of its own.
  addClips(make("door4"), {"InnerdoorClose"});
  doors->door4.reset(world().find("door4"));
  spiderAI->playerCaught = spiderAI->huntPlayer = true;
  end->startEndDay();
  runFor(7.1);
  EXPECT_EQ(bedAnim->getComponent<Animation>()->state("PlayerInBed")->speed(), -50);
  EXPECT_EQ(furniture->cleanUps, 1);
  EXPECT_EQ(day->daysCounter, daysBefore + 1);
  EXPECT_TRUE(doors->door4->getComponent<Animation>()->isPlaying("InnerdoorClose"));
  EXPECT_TRUE(yardAmbience->fadeDown);
  EXPECT_TRUE(cellarAmbience->fadeDown);
  EXPECT_TRUE(houseAmbience->fadeUp);
  EXPECT_FALSE(spiderAI->playerCaught) << "the spider is free to hunt the next morning";
  EXPECT_FALSE(spiderAI->huntPlayer);
  // The traps are looked up one frame later, so the test does not depend on a destroyed object
  // leaving the world within the same frame.
  frames(1);
  EXPECT_EQ(world().find("BearTrap(Clone)"), nullptr);
  EXPECT_NE(world().find("BearTrap"), nullptr) << "a trap not sprung stays";
  // Two traps lie on the floor but just the sprung one was collected, which shows that the choice
  // is made by tag.
  ASSERT_EQ(end->beartraps.size(), 1u);
}

TEST_F(DayEndTest, ASecondEndOfDayWhileOneRunsDoesNothing) {
  afterACapture();
  // Calls come at 0, 1 and 4 s, and the clock then runs on to 14 s. Had the later calls been
  // accepted, their sequences would have ended at about 8 and 11 s, inside that time, and the
  // counts would show it.
  end->startEndDay();
  runFor(1);
  end->startEndDay();
  runFor(3);
  end->startEndDay();
  runFor(10);
  EXPECT_EQ(day->daysCounter, daysBefore + 1);
  EXPECT_EQ(furniture->cleanUps, 1);
  EXPECT_FALSE(end->enDayStart);
  // With enDayStart down again a new call is accepted. The flag has to be lowered at the end of
  // the sequence, or the second capture would never end its day.
  end->startEndDay();
  runFor(7.1);
  EXPECT_EQ(furniture->cleanUps, 2) << "once it is over, the next capture ends the day again";
}

TEST_F(DayEndTest, AnInactiveSpiderIsLeftAlone) {
  // The flag is raised before the spider is hidden and must still be up at the end; with an active
  // spider the same run clears it.
  spiderAI->playerCaught = true;
  spider->setActive(false);
  end->startEndDay();
  runFor(7.1);
  EXPECT_TRUE(spiderAI->playerCaught);
}

TEST_F(DayEndTest, APlayerLockedInTheCellWakesWithItOpen) {
  // playerInPrison is what makes the day's end open the cell; the test after this one sets just
  // prisondoorClosed and finds the prison unchanged.
  morvaAI->playerInPrison = morvaAI->prisondoorClosed = true;
  prisonTrigger->setActive(true);
  end->startEndDay();
  runFor(7.1);
  EXPECT_FALSE(morvaAI->playerInPrison);
  EXPECT_FALSE(morvaAI->prisondoorClosed);
  EXPECT_FALSE(cameraSee->activeSelf());
  EXPECT_FALSE(prisonTrigger->activeSelf());
  // The two go opposite ways: the collider on the bars is switched on, while the object with the
  // extra colliders is switched off.
  EXPECT_TRUE(gallerCollider->enabled());
  EXPECT_FALSE(gallerColliders->activeSelf());
  EXPECT_EQ(prisonDoor->tag(), "Untagged");
}

TEST_F(DayEndTest, APlayerOutsideTheCellLeavesThePrisonAsItIs) {
  // A closed door with nobody behind it. Every check below expects the state in which SetUp left
  // the prison.
  morvaAI->prisondoorClosed = true;
  end->startEndDay();
  runFor(7.1);
  EXPECT_TRUE(morvaAI->prisondoorClosed);
  EXPECT_TRUE(cameraSee->activeSelf());
  EXPECT_FALSE(gallerCollider->enabled());
  EXPECT_TRUE(gallerColliders->activeSelf());
  EXPECT_EQ(prisonDoor->tag(), "prisonLocked");
}

// --- the next morning

// The teddy the player carried off and dropped: the morning the day's end starts puts a new
// one at its home, unless the ghost has taken it.
TEST_F(DayEndTest, TheTeddyIsBackAtItsHomeNextMorningUnlessTheGhostTookIt) {
  // Both cases run in one fixture, one after the other, so each pass has to remove what it made.
  // Leftovers would be found by name in the second pass.
  for (bool ghostTookIt : {false, true}) {
    SCOPED_TRACE(ghostTookIt);
    // The template itself is not what a search by name returns: in the ghost's pass the template
    // exists, yet no object named Teddy may be found.
    day->Teddy.reset(world().createTemplate("Teddy"));
    day->TeddyPos.reset(point("TeddyPos", {4, 4.3f, 15}));
    day->kelmiraAppeard = ghostTookIt;
    // This name stands for a teddy that was carried and dropped, well away from its home at {4,
    // 4.3, 15}. The new one is looked up as plain Teddy, so the two cannot be confused.
    Object* dropped = make("Teddy(Clone)");
    dropped->transform().setPosition({12, 0, 3});
    end->startEndDay();
    // The new teddy belongs to the morning and not to the day's end, so six seconds are added to
    // the usual 7.1 for the morning to get that far.
    runFor(7.1 + 6);
    Object* teddy = world().find("Teddy");
    if (ghostTookIt) {
      EXPECT_EQ(teddy, nullptr);
      // It must be the same object, not a new one of the same name, and it must still lie where it
      // was dropped.
      ASSERT_EQ(world().find("Teddy(Clone)"), dropped);
      EXPECT_TRUE(near(dropped->transform().position(), {12, 0, 3}));
      world().destroy(dropped);
    } else {
      EXPECT_EQ(world().find("Teddy(Clone)"), nullptr);
      ASSERT_NE(teddy, nullptr);
      EXPECT_TRUE(near(teddy->transform().position(), {4, 4.3f, 15}));
      world().destroy(teddy);
    }
    // The next pass makes another TeddyPos; without this, two would share the name. The frame
    // after it lets the removals take effect before that pass begins.
    world().destroy(world().find("TeddyPos"));
    frames(1);
  }
}

// --- found under a bed

TEST_F(DayEndTest, UnderTheBedTheScreenGoesBlackFasterAndTheStickIsLeftHalfSeen) {
  // The steps of this form come at other times: black at about 1.7 s against 2 s, and the ambience
  // fades well after the music instead of before it.
  afterACapture();
  underBed->startEndDayUnderBed();
  EXPECT_FALSE(dot->activeSelf());
  // Brackets the step at 1.7 s, with checks at 1.68 and 1.72 s.
  runFor(1.68);
  EXPECT_FALSE(teddyMusic->playerCaught);
  runFor(0.04);
  EXPECT_TRUE(teddyMusic->playerCaught);
  EXPECT_TRUE(huntMusic->playerCaught);
  EXPECT_FALSE(houseAmbience->fadeDown);
  // At 1.92 s the screen is already fully black, so this fade takes little more than a fifth of a
  // second at most.
  runFor(0.2);
  EXPECT_NEAR(black->crossFadeValue(), 1, 1e-3);
  // At 3.72 s the house ambience has begun to fade; at 1.72 s it had not.
  runFor(1.8);
  EXPECT_TRUE(houseAmbience->fadeDown);
  runFor(3.2);
  // The regular form leaves both textures at 0. Here they keep half their opacity, and the stick
  // is unseen because its parent is off.
  EXPECT_EQ(stick->alpha(), 0.5f);
  EXPECT_EQ(ring->alpha(), 0.5f);
  for (Object* o : {joystick, crouch, option, spraySound, sauna, dropButton, dot, player})
    EXPECT_FALSE(o->activeSelf()) << o->name();
  // The contrast with the list above is between child and holder: dropButton is off while
  // dropHolder stays on, so the holder does not need showing again.
  for (Object* o : {allBeds, remoteParent, dropHolder, shootHolder, bedCam})
    EXPECT_TRUE(o->activeSelf()) << o->name();
  EXPECT_TRUE(near(player->transform().position(), playerStart->transform().position()));
  EXPECT_TRUE(near(morva->transform().position(), morvaStart->transform().position()));
  EXPECT_EQ(furniture->cleanUps, 1);
  EXPECT_EQ(day->daysCounter, daysBefore + 1);
}

TEST_F(DayEndTest, UnderTheBedThePlayerIsShownForAMomentToLevelHisLook) {
  afterACapture();
  // The player starts out inactive, as the step checked below has to switch him on before it
  // switches him off again.
  player->setActive(false);
  underBed->startEndDayUnderBed();
  // The clock is at 6.72 s, inside the short gap between two steps. His look is already level, but
  // the doors and the pick-up still count him as taken; by 6.82 s he is hidden again and both
  // flags are down.
  runFor(6.72);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(opener->playerTaken);
  EXPECT_TRUE(pickUp->playerTaken);
  EXPECT_EQ(look->rotationx, 0);
  EXPECT_TRUE(near(camera->transform().localEulerAngles(), {0, 0, 0}));
  runFor(0.1);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(opener->playerTaken);
  EXPECT_FALSE(pickUp->playerTaken);
}

TEST_F(DayEndTest, UnderTheBedOnlyTheUnderBedFlagsAreClearedAndTheRestIsLeft) {
  afterACapture();
  morvaAI->setEnabled(true);
  // Raises the remaining under-bed flags and the spider's, so that the checks below do not pass on
  // flags that were never set.
  morvaAI->hidingUnderBed1 = morvaAI->hidingUnderBed3 = morvaAI->spiderIsDead = true;
  underBed->startEndDayUnderBed();
  runFor(7);
  EXPECT_FALSE(morvaAI->enabled());
  for (bool flag : {morvaAI->playerGetCaught, morvaAI->attackingPlayer, morvaAI->huntPlayer,
                    morvaAI->morvaLookUnderBed, morvaAI->hidingUnderBed1, morvaAI->hidingUnderBed2,
                    morvaAI->hidingUnderBed3, morvaAI->playerHidingUnderBed, morvaAI->playerInHole,
                    morvaAI->spiderIsDead})
    EXPECT_FALSE(flag);
  // What the under-bed form does not touch.
  EXPECT_TRUE(morvaAI->hitByPepper);
  EXPECT_TRUE(morvaAI->MorvaGonnaSmack);
  EXPECT_TRUE(morvaAI->playerFallDeath);
  // The speeds, the look, the sound flag and the freeze are all put back by the regular form, but
  // stay here as the capture left them. Moving one of these resets into the code both forms share
  // would break this test.
  EXPECT_EQ(fps->forwardSpeed, 0);
  EXPECT_FALSE(look->enabled());
  EXPECT_TRUE(caught->soundPlaying);
  EXPECT_TRUE(freeze->freezeON);
  EXPECT_TRUE(eyeLock->activeSelf());
  EXPECT_TRUE(crank->activeSelf());
  EXPECT_FALSE(yardAmbience->fadeDown);
}

TEST_F(DayEndTest, UnderTheBedEachShownRigAndButtonIsPutBack) {
  struct Case {
    int bed;
    float yaw;
  };
  // The three yaws are the rest directions of the three rigs. -90 and 270 are the same direction
  // written in two ways, which is one reason to compare rotations and not angles.
  for (Case c : {Case{0, -90}, Case{1, 90}, Case{2, 270}}) {
    SCOPED_TRACE(c.bed + 1);
    // The rig has to be shown before the day ends, because a hidden one is skipped. At the end of
    // each pass it is hidden again, so just one rig is in use at a time.
    bedCamHolders[c.bed]->setActive(true);
    bedLooks[c.bed]->setEnabled(false);
    bedCams[c.bed]->transform().setLocalEulerAngles({30, 5, 0});
    bedButtons[c.bed]->setActive(true);
    underBed->startEndDayUnderBed();
    runFor(7);
    EXPECT_FALSE(bedCamHolders[c.bed]->activeSelf());
    EXPECT_TRUE(bedLooks[c.bed]->enabled());
    Quat want = quatFromEuler({0, c.yaw, 0});
    // As with the player's start, the absolute value treats both signs of the quaternion as one
    // rotation. The pitch of 30 and the yaw of 5 set above must both be gone.
    EXPECT_GT(std::abs(glm::dot(bedCams[c.bed]->transform().localRotation(), want)), 0.9999f);
    EXPECT_FALSE(bedButtons[c.bed]->activeSelf());
  }
  EXPECT_FALSE(bedCams[0]->getComponent<bedEyes>()->lookAtMorva);
  EXPECT_FALSE(bedButtons[0]->getComponent<bedButton>()->PlayerHiding);
  EXPECT_FALSE(bedButtons[1]->getComponent<bedButton2>()->PlayerHiding);
  EXPECT_FALSE(bedButtons[2]->getComponent<bedButton3>()->PlayerHiding);
}

TEST_F(DayEndTest, UnderTheBedAHiddenRigIsNotTurned) {
  // The holder is still off from SetUp. The yaw of 5 and the raised flag are marks: if the rig
  // were put back, the yaw would become 90 and the flag would fall.
  bedCams[1]->transform().setLocalEulerAngles({0, 5, 0});
  bedCams[1]->getComponent<bedEyes2>()->lookAtMorva = true;
  underBed->startEndDayUnderBed();
  runFor(7);
  EXPECT_NEAR(bedCams[1]->transform().localEulerAngles().y, 5, 1e-3);
  EXPECT_TRUE(bedCams[1]->getComponent<bedEyes2>()->lookAtMorva);
}

// --- the doors

TEST_F(DayEndTest, EveryDoorOfTheHouseGetsItsCloseClip) {
  // A pointer to a member picks the door's field on resetDay, so one loop can fill all the fields
  // in the table and read them back.
  struct Door {
    Ref<Object> resetDay::*field;
    const char* clip;
  };
  const Door table[] = {
      {&resetDay::door1, "InnerdoorClose"},
      {&resetDay::door4, "InnerdoorClose"},
      {&resetDay::door5, "SmallDoorClose"},
      {&resetDay::door10, "SmallDoorClose"},
      {&resetDay::door7, "Garde1Close"},
      {&resetDay::door9, "Garde1Close"},
      {&resetDay::loda1, "Loda1Close"},
      {&resetDay::loda12, "Loda1Close"},
      {&resetDay::loda3, "Loda2Close"},
      {&resetDay::loda10, "Loda2Close"},
      {&resetDay::kylDoor, "KylClose"},
      {&resetDay::kitchenDoor4, "KitchenDoor1Close"},
      {&resetDay::kitchenDoor5, "KitchenDoor2Close"},
      {&resetDay::vitrinDoor1, "VitrindoorVRLClose"},
      {&resetDay::vitrinDoor2, "VitrindoorVRRClose"},
      {&resetDay::vitrinDoor3, "VitrindoorHallLClose"},
      {&resetDay::vitrinDoor4, "VitrindoorHallClose"},
  };
  // All twelve clips go on each door. With just the right clip present, a call for a wrong one
  // could go unnoticed; this way it would show up as playing.
  const std::initializer_list<const char*> every = {
      "InnerdoorClose",     "SmallDoorClose",     "Garde1Close",          "Loda1Close",
      "Loda2Close",         "KylClose",           "KitchenDoor1Close",    "KitchenDoor2Close",
      "VitrindoorVRLClose", "VitrindoorVRRClose", "VitrindoorHallLClose", "VitrindoorHallClose"};
  int n = 0;
  for (const Door& d : table) {
    Object* o = make("door" + std::to_string(n++));
    addClips(o, every);
    // The pointer to member is applied to doors after d.field is read, so this sets the field
    // named in the table row.
    doors->*d.field = Ref<Object>(o);
  }
  doors->resetDays();
  for (const Door& d : table) {
    auto* a = (doors->*d.field)->getComponent<Animation>();
    // Each door is checked against the whole list: its own clip must play and the other eleven
    // must not, 17 doors by 12 clips.
    for (const char* clip : every)
      EXPECT_EQ(a->isPlaying(clip), std::string(clip) == d.clip) << d.clip << " / " << clip;
  }
}

// --- Morva's return after a knock-out

TEST_F(DayEndTest, TheRestoreTimesFollowTheDifficulty) {
  struct Case {
    int diff;
    float afterKnockOut, afterShot;
  };
  // Columns are the difficulty, the seconds after a knock-out and the seconds after a shot. The
  // last two rows expect 7, the value written beforehand, because difficulties 4 and 9 leave the
  // timer alone.
  const Case table[] = {{0, 30, 60}, {1, 90, 120}, {2, 0, 30}, {3, 0, 15}, {4, 7, 7}, {9, 7, 7}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.diff);
    settings().setInt(keys::kDifficulty, c.diff);
    restart->timerCount = 7;
    restart->setTime();
    EXPECT_EQ(restart->timerCount, c.afterKnockOut);
    // Written back to 7 before the second call; otherwise a setTime2 that did nothing could pass
    // on the value left by setTime.
    restart->timerCount = 7;
    restart->setTime2();
    EXPECT_EQ(restart->timerCount, c.afterShot);
  }
}

TEST_F(DayEndTest, OnNormalSheComesBackThirtySecondsAfterTheRagdoll) {
  morvaAI->hitByArrow = true;
  // No difficulty is stored in this test, so the default applies and gives the 30 seconds of row
  // 0. The flag must still be up at 29.9 s and down by 30.1 s.
  restart->setTime();
  restart->startTimer = true;
  runFor(29.9);
  EXPECT_TRUE(morvaAI->hitByArrow);
  EXPECT_TRUE(restart->startTimer);
  runFor(0.2);
  EXPECT_FALSE(morvaAI->hitByArrow);
  EXPECT_FALSE(restart->startTimer);
}

TEST_F(DayEndTest, OnHardAKnockOutEndsInTheFirstFrameAndAShotTakesThirtySeconds) {
  settings().setInt(keys::kDifficulty, 2);
  morvaAI->hitByGun = true;
  // On difficulty 2 this sets the timer to 0, so the countdown is over in the first frame in which
  // it runs.
  restart->setTime();
  restart->startTimer = true;
  frames(1);
  EXPECT_FALSE(morvaAI->hitByGun);
  // The first restore has just cleared the flag; it is raised again so the second countdown has
  // something to clear.
  morvaAI->hitByGun = true;
  restart->setTime2();
  restart->startTimer2 = true;
  runFor(29.9);
  EXPECT_TRUE(morvaAI->hitByGun);
  runFor(0.2);
  EXPECT_FALSE(morvaAI->hitByGun);
}

TEST_F(DayEndTest, InPracticeTheCountdownStartsFromWhatTimerCountHolds) {
  settings().setInt(keys::kDifficulty, 4);
  restart->timerCount = 5;
  // Difficulty 4 leaves the timer as it is, so the 5 written above is what counts down, and she is
  // freed between 4.9 and 5.1 s.
  restart->setTime2();
  restart->startTimer2 = true;
  morvaAI->freeze = true;
  runFor(4.9);
  EXPECT_TRUE(morvaAI->freeze);
  runFor(0.2);
  EXPECT_FALSE(morvaAI->freeze);
}

TEST_F(DayEndTest, TwoCountdownsRunTheOneTimerDownTwiceAsFastAndEachRestoresHerOnce) {
  restart->timerCount = 10;
  // Both flags draw on the one timerCount and each takes off the frame's time, so 10 seconds are
  // gone after 5. At 4.9 s, 10 - 9.8 = 0.2 is left.
  restart->startTimer = restart->startTimer2 = true;
  runFor(4.9);
  EXPECT_TRUE(restart->startTimer);
  EXPECT_TRUE(restart->startTimer2);
  EXPECT_NEAR(restart->timerCount, 10 - 2 * 4.9, 1e-3);
  // The clock reaches 5.02 s. Both flags have to fall: the countdown that first finds the timer
  // used up must not keep the other from ending too.
  runFor(0.12);
  EXPECT_FALSE(restart->startTimer);
  EXPECT_FALSE(restart->startTimer2);
}

TEST_F(DayEndTest, AFallDeathWithNoCountdownStaysSetAndEndsTheNextOneAtOnce) {
  restart->playerFallDead = true;
  // Without a countdown the flag is not acted on, and it is not dropped either; it waits for the
  // next one.
  frames(5);
  EXPECT_TRUE(restart->playerFallDead);
  // With 60 seconds on the timer, an end after a single frame can only come from playerFallDead.
  // Its fall along with bastuKilled shows that the full restore ran and used the flag up.
  restart->timerCount = 60;
  restart->startTimer = true;
  morvaAI->bastuKilled = true;
  frames(1);
  EXPECT_FALSE(restart->startTimer);
  EXPECT_FALSE(restart->playerFallDead);
  EXPECT_FALSE(morvaAI->bastuKilled);
}

TEST_F(DayEndTest, TheRestorePutsHerAtTheDrawnPointWithHerKnockOutCleared) {
  morvaBody->setActive(false);
  eyeLock->setActive(true);
  morvaAI->hitByArrow = morvaAI->hitByCar = morvaAI->ragdollSpawn = morvaAI->morvaInBastu = true;
  morvaAI->bastuTimeOff = morvaAI->morvaIsFollow = morvaAI->seePlayer = true;
  morvaAI->bastuTimer = 2;
  morvaAI->bastuDoorTimer = 3;
  // So little time is left that one frame uses it up, and the restore happens in the very next
  // frame.
  restart->timerCount = 0.01f;
  restart->startTimer = true;
  frames(1);
  // RandomNR holds the number of the point, counted from 1. The two assertions stop the test
  // before n - 1 could index outside the four points.
  int n = static_cast<int>(restart->RandomNR);
  ASSERT_GE(n, 1);
  ASSERT_LE(n, 4);
  EXPECT_TRUE(near(morva->transform().position(), restartPoints[n - 1]->transform().position()));
  EXPECT_TRUE(morva->activeSelf());
  EXPECT_TRUE(morvaBody->activeSelf());
  EXPECT_FALSE(eyeLock->activeSelf());
  EXPECT_FALSE(morvaAI->hitByArrow || morvaAI->hitByCar || morvaAI->ragdollSpawn ||
               morvaAI->morvaInBastu || morvaAI->bastuTimeOff || morvaAI->morvaIsFollow ||
               morvaAI->seePlayer);
  // The sauna's two timers are filled up again, from 2 to 15 and from 3 to 20. Clearing the flags
  // alone would leave the next visit with the little time that remained.
  EXPECT_EQ(morvaAI->bastuTimer, 15);
  EXPECT_EQ(morvaAI->bastuDoorTimer, 20);
  EXPECT_TRUE(morvaAI->waypointStop);
}

TEST_F(DayEndTest, EveryOneOfTheFourPointsIsDrawn) {
  bool seen[4] = {};
  for (int i = 0; i < 60; ++i) {
    // A timer of 0 ends in one frame, so each pass makes exactly one draw.
    restart->timerCount = 0;
    restart->startTimer = true;
    frames(1);
    // The draw runs from 1 to 4 and the array from 0 to 3. If the four points are equally likely,
    // 60 draws miss one of them about once in eight million runs.
    seen[static_cast<int>(restart->RandomNR) - 1] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(DayEndTest, AfterAKnockOutTheTeddyStillProvokesHerButTheSpidersDeathNoLonger) {
  struct Case {
    bool teddy, spiderDead;
    bool teddyAfter, spiderDeadAfter, hunting;
  };
  // Columns are teddy and dead spider before, then the same two after, then whether she hunts. The
  // last row is the odd one: with both set, the teddy flag is cleared as well and she does not
  // hunt.
  const Case table[] = {{false, false, false, false, false},
                        {false, true, false, false, false},
                        {true, false, true, false, true},
                        {true, true, false, false, false}};
  for (const Case& c : table) {
    SCOPED_TRACE(::testing::Message() << c.teddy << c.spiderDead);
    // The passes share one agent and one clip. Both speeds go back to their calm values each time,
    // or a hunt in the third row would still show in the fourth.
    agent->speed = 1.2f;
    morvaAnim->getComponent<Animation>()->setSpeed("Walk", 1);
    morvaAI->morvasVarSpeed = 4.5f;
    morvaAI->morvasAnimSpeed = 1.8f;
    morvaAI->playerHaveTeddy = c.teddy;
    morvaAI->spiderIsDead = c.spiderDead;
    // Called directly, with no countdown and no frame between, so nothing else can change the
    // speeds before they are read.
    restart->noArrow();
    EXPECT_EQ(morvaAI->playerHaveTeddy, c.teddyAfter);
    EXPECT_EQ(morvaAI->spiderIsDead, c.spiderDeadAfter);
    // On a hunt she takes her own variable speeds, 4.5 for walking and 1.8 for the clip; otherwise
    // both stay at the calm 1.2 and 1 set above.
    EXPECT_EQ(agent->speed, c.hunting ? 4.5f : 1.2f);
    EXPECT_EQ(morvaAnim->getComponent<Animation>()->state("Walk")->speed(), c.hunting ? 1.8f : 1);
  }
}

// --- the floor under the house

TEST_F(DayEndTest, FallingOntoTheResetFloorBringsThePlayerBackAndSwapsTheAmbience) {
  // Added to the player here and not in the fixture, as the other tests need no floor. Sound1 is
  // the yard and Sound2 the house, the same order as in the day's end.
  auto* reset = player->addComponent<playerResetFloor>();
  reset->player.reset(player);
  reset->playerResetPos.reset(point("playerResetPos", {10, 0, 6}));
  reset->Sound1.reset(&yardAmbience->object());
  reset->Sound2.reset(&houseAmbience->object());
  Object* floor = make("ResetFloor");
  auto* floorCollider = floor->addComponent<BoxCollider>();
  Object* grass = make("Golv");
  grass->setTag("grus");
  auto* grassCollider = grass->addComponent<BoxCollider>();
  player->transform().setPosition({30, -20, 30});

  // A collider with some other tag comes first and must not move him; the tag decides, not the
  // mere contact.
  reset->onTriggerEnter(*grassCollider);
  EXPECT_TRUE(near(player->transform().position(), {30, -20, 30}));
  floor->setTag("resetfloor");
  reset->onTriggerEnter(*floorCollider);
  EXPECT_TRUE(near(player->transform().position(), {10, 0, 6}));
  EXPECT_TRUE(yardAmbience->fadeDown);
  EXPECT_TRUE(houseAmbience->fadeUp);
  // The opposite flags are checked too, so swapping the two sounds, or fading both the same way,
  // fails.
  EXPECT_FALSE(yardAmbience->fadeUp);
  EXPECT_FALSE(houseAmbience->fadeDown);
}

TEST_F(DayEndTest, TheBatVolumeFiresOnceForThePlayerOnly) {
  Object* bats = make("cellarBats");
  bats->setActive(false);
  Object* volume = make("resetFloorTrigger");
  auto* trigger = volume->addComponent<resetFloorTrigger>();
  trigger->bats.reset(bats);
  // The volume is its own holder, so firing removes the trigger with it. That is what makes it
  // fire once.
  trigger->triggerHolder.reset(volume);
  auto* morvaCollider = morva->addComponent<SphereCollider>();
  auto* playerCollider = player->addComponent<SphereCollider>();
  morva->setTag("morva");

  // Morva goes first: had she set it off, the volume would be gone and the bats awake before the
  // player arrived. The frame that follows gives such a removal time to show.
  trigger->onTriggerEnter(*morvaCollider);
  frames(1);
  EXPECT_FALSE(bats->activeSelf());
  EXPECT_NE(world().find("resetFloorTrigger"), nullptr);
  trigger->onTriggerEnter(*playerCollider);
  // After this frame the volume is gone, so neither volume nor trigger may be used any more; the
  // test looks it up by name instead.
  frames(1);
  EXPECT_TRUE(bats->activeSelf());
  EXPECT_EQ(world().find("resetFloorTrigger"), nullptr);
}

// --- in the house

class HouseDayEndTest : public GameTest {};

// Repeats the main checks on the loaded scene, where the references come from the scene's own
// data. It would catch a field left unwired there, which the hand-made scene cannot show.
TEST_F(HouseDayEndTest, TheHousesEndOfDayLaysThePlayerInBedAndPutsMorvaAtHerStart) {
  load("Scene");
  frames(2);
  Object& player = object("Player");
  Object& morva = object("MorvaParent");
  // Both are moved off their start points first, so their positions at the end prove that the
  // day's end moved them.
  player.transform().setPosition({12, 0, 8});
  morva.transform().setPosition({14, 0, 8});
  auto* end = object("GameController").getComponent<endDay>();
  ASSERT_NE(end, nullptr);
  end->startEndDay();
  runFor(7.1);
  EXPECT_FALSE(player.activeSelf());
  EXPECT_TRUE(near(player.transform().position(), object("PlayerSpawn").transform().position()));
  EXPECT_TRUE(near(morva.transform().position(), object("MorvaStartPos").transform().position()));
  EXPECT_FALSE(morva.getComponent<EnemyAIMorva>()->enabled());
  auto* stick = object("UI").findChild("JoystickParent/joystickTexture");
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->getComponent<ScreenTexture>()->alpha(), 0);
  EXPECT_FALSE(end->enDayStart);
}

// A whole turn of the day in the house: the first morning, a capture's end of the day, and the
// second morning that brings the player and Morva back.
TEST_F(HouseDayEndTest, TheSecondMorningFollowsTheEndOfTheFirstDay) {
  load("Scene");
  // Long enough for the first morning to run out: the assertions below require a count of 1 and
  // Morva's AI switched on before the day may end.
  runFor(25);
  Object& player = object("Player");
  auto* day = object("GameController").getComponent<startNewDay>();
  auto* morvaAI = object("MorvaParent").getComponent<EnemyAIMorva>();
  ASSERT_NE(day, nullptr);
  ASSERT_EQ(day->daysCounter, 1);
  ASSERT_TRUE(morvaAI->enabled());
  player.transform().setPosition({12, 0, 8});

  object("GameController").getComponent<endDay>()->startEndDay();
  // Just past the end of the day: the count is already 2, yet the player is hidden and the AI off.
  // Bringing them back is left to the morning.
  runFor(7.1);
  EXPECT_EQ(day->daysCounter, 2);
  EXPECT_FALSE(player.activeSelf());
  EXPECT_FALSE(morvaAI->enabled());
  runFor(20);
  ASSERT_TRUE(player.activeSelf());
  EXPECT_TRUE(near(player.transform().position(), object("PlayerSpawn").transform().position()));
  EXPECT_TRUE(morvaAI->enabled());
  auto* stick = object("UI").findChild("JoystickParent/joystickTexture");
  ASSERT_NE(stick, nullptr);
  // The day's end left the stick at 0, so a half here shows that the morning restored it;
  // otherwise the player would get an invisible stick.
  EXPECT_EQ(stick->getComponent<ScreenTexture>()->alpha(), 0.5f);
}

TEST_F(HouseDayEndTest, APlayerFallenBelowTheHouseComesBackAtTheResetPoint) {
  load("Scene");
  frames(2);
  Object& player = object("Player");
  player.transform().setPosition({10, -16.5f, 10});
  // Waits up to ten frames for the physics to report the contact and stops as soon as he is above
  // -5. If he never comes back, the loop still ends and the distance checks fail.
  for (int i = 0; i < 10 && player.transform().position().y < -5; ++i) frames(1);
  // Back in the hall: where the point is, give or take what his body settles in a frame.
  Vec3 offset = player.transform().position() - object("playerResetPos").transform().position();
  // Sideways he must be almost exactly at the point; the height gets a wider limit, since his body
  // may drop or be pushed up a little in the same frame.
  EXPECT_LT(glm::length(Vec2(offset.x, offset.z)), 0.1f);
  EXPECT_LT(std::abs(offset.y), 0.5f);
}

}  // namespace
}  // namespace morva::testing
