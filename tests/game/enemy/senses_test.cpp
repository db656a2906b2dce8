// Morva's senses: her eye, the sphere cast ahead of her, the volumes around her and by the
// car, the cell's camera and its lamp, in small rooms built here and in the real house.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/camera_see.h"
#include "game/enemy/debug_overlay.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/senses.h"
#include "game/flow/settings_keys.h"
#include "game/house/prison_door.h"
#include "game/items/pick_up.h"
#include "game/player/player_crawl.h"
#include "tests/game/game_fixture.h"
#include "tests/support/house_places.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Both eye points share this height, so the squared distance between them is the floor distance
// squared: 25 m apart gives exactly the 625 the range tests count on.
constexpr float kEyeHeight = 2.35f;  // hers, and the player's eye point in these rooms
// These are the numbers as stored in the settings. They do not rise with difficulty: 0 is normal
// and 1 is easy, so never compare them with < or >.
constexpr int kNormal = 0, kEasy = 1, kHard = 2, kExtreme = 3, kPractice = 4;

// A floor, Morva at the origin facing north (+z) with her eye, and the player: his 2.76 m
// capsule on the player-body layer, and his eye point with its small solid sphere.
class SensesTest : public GameTest {
 public:
  // The eye is added last, once the player, his eye point and the crouch button exist to be wired
  // to it. Tests then start from a room that has already run one frame.
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->addComponent<BoxCollider>()->setSize({200, 0.2f, 200});
    // The box is 0.2 m thick and centred 0.1 m down, which puts its top at y = 0, the height the
    // feet positions refer to.
    floor->transform().setPosition({0, -0.1f, 0});

    morvaObject = world().create("MorvaParent");
    morvaObject->setTag("morva");
    morva = morvaObject->addComponent<EnemyAIMorva>();
    morva->setEnabled(false);  // only her flags take part here
    auto* capsule = morvaObject->addComponent<CapsuleCollider>();
    capsule->radius = 0.45f;
    capsule->height = 2.7f;
    // Half of the 2.7 m height, so the capsule stands on the object's origin and her position is
    // that of her feet.
    capsule->center = {0, 1.35f, 0};
    morvaObject->addComponent<Rigidbody>()->isKinematic = true;

    eyeObject = world().create("MorvaEyes", morvaObject);
    // As a child of hers the eye turns and moves with her, so tests steer her look by moving
    // MorvaParent.
    eyeObject->transform().setLocalPosition({0, kEyeHeight, 0});
    auto* cam = eyeObject->addComponent<Camera>();
    cam->fieldOfView = 60;
    cam->setEnabled(false);

    crouch = world().create("PlayerHukarSigButton")->addComponent<playerCrawl>();

    playerObject = world().create("Player");
    playerObject->setTag("Player");
    playerObject->setLayer(EnemyEye::kPlayerBodyLayer);
    auto* cc = playerObject->addComponent<CharacterController>();
    cc->height = 2.76f;
    cc->radius = 0.5f;
    head = world().create("Main Camera", playerObject);
    // The player object sits at the middle of his capsule, 1.38 m above his feet (half of 2.76).
    // The remaining 0.97 m brings the eye point to 2.35 m above the floor.
    head->transform().setLocalPosition({0, kEyeHeight - 1.38f, 0});
    head->addComponent<SphereCollider>()->radius = 0.15f;
    placePlayer({0, 0, 25});

    eye = eyeObject->addComponent<EnemyEye>();
    eye->myTransform.reset(eyeObject);
    eye->target.reset(head);
    eye->morva.reset(morvaObject);
    eye->playerCrouch.reset(&crouch->object());
    frames(1);
  }

  // His feet at `feet`.
  void placePlayer(Vec3 feet) { playerObject->transform().setPosition(feet + Vec3(0, 1.38f, 0)); }
  // The eye takes up a new difficulty on its next look, so a test can switch it between two looks
  // in the same room.
  void difficulty(int stored) { settings().setInt(keys::kDifficulty, stored); }
  // One look with a verdict to keep or change.
  bool lookWith(bool before) {
    // A look can set the verdict, clear it or leave it alone. Seeding it both ways tells these
    // apart: a result that follows the seed means the look changed nothing.
    morva->seePlayer = before;
    frames(1);
    return morva->seePlayer;
  }
  // `at` is the middle of the box, so a wall that stands on the floor needs half its height as y.
  Object* wall(Vec3 at, Vec3 size) {
    Object* w = world().create("Wall");
    w->transform().setPosition(at);
    w->addComponent<BoxCollider>()->setSize(size);
    return w;
  }

  // Plain pointers to objects the world created; the fixture never deletes them.
  Object* morvaObject = nullptr;
  EnemyAIMorva* morva = nullptr;
  Object* eyeObject = nullptr;
  EnemyEye* eye = nullptr;
  playerCrawl* crouch = nullptr;
  Object* playerObject = nullptr;
  Object* head = nullptr;
};

// --- the eye

TEST_F(SensesTest, ThePlayerStanding25MetresAwayInPlainSightIsSeenOnNormalNotOnEasy) {
  difficulty(kNormal);
  EXPECT_TRUE(lookWith(false)) << "625 < 700";
  EXPECT_EQ(eye->seeRange, 700);
  EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::InPicture);
  EXPECT_NEAR(eye->lastSquaredDistance, 625, 0.01f);
  difficulty(kEasy);
  // Being too far does not clear her sight, it only prevents a new sighting. One look from each
  // starting value is needed to show that.
  EXPECT_FALSE(lookWith(false)) << "625 >= 200: too far, not newly seen";
  EXPECT_TRUE(lookWith(true)) << "too far: the previous verdict stays";
  EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::TooFar);
}

TEST_F(SensesTest, TheLineLooksThroughHisCapsuleAndHitsTheSphereOfHisEyePoint) {
  auto* physics = world().service<PhysicsWorld>();
  ASSERT_NE(physics, nullptr);
  RaycastHit hit;
  // The layer was set on the player object alone, not on its child, so leaving that layer out
  // removes the capsule but keeps the small sphere.
  ASSERT_TRUE(physics->linecast(eyeObject->transform().position(), head->transform().position(),
                                ~(1u << EnemyEye::kPlayerBodyLayer), hit));
  EXPECT_EQ(hit.object, head);
  EXPECT_EQ(hit.object->name(), "Main Camera");
  ASSERT_TRUE(
      physics->linecast(eyeObject->transform().position(), head->transform().position(), hit));
  // At eye height the capsule's surface is met at about 24.5 m and the sphere's at 24.85 m, so an
  // unmasked line stops at the body.
  EXPECT_EQ(hit.object, playerObject) << "without the mask the capsule would stand in the way";
}

// One case for the range table. The range is in square metres because the eye compares squared
// distances: 400 means 20 m.
struct RangeRow {
  int stored;
  bool crouching, hiding;
  float squaredRange;
};

// Each row is checked twice: directly through sightRange, then by a real look from just inside and
// just outside that range, which also proves the eye feeds the right stance and difficulty into
// it.
TEST_F(SensesTest, SightRangeByStanceAndDifficultyOnBothSidesOfEachEdge) {
  // Crouching and hiding count alike and add up: on normal the range is 700 with neither, 500 with
  // either one and 300 with both. The last two rows store values that are no known difficulty;
  // they get the same ranges as easy and practice.
  const std::vector<RangeRow> rows = {
      {kHard, true, true, 400},       {kExtreme, true, true, 400},   {kNormal, true, true, 300},
      {kEasy, true, true, 100},       {kPractice, true, true, 100},  {kHard, true, false, 600},
      {kExtreme, false, true, 600},   {kNormal, true, false, 500},   {kNormal, false, true, 500},
      {kEasy, false, true, 150},      {kPractice, true, false, 150}, {kHard, false, false, 800},
      {kExtreme, false, false, 800},  {kNormal, false, false, 700},  {kEasy, false, false, 200},
      {kPractice, false, false, 200}, {7, false, false, 200},        {-1, true, true, 100},
  };
  for (const RangeRow& row : rows) {
    // Names the row in a failure message, since all rows share the same checks.
    SCOPED_TRACE(::testing::Message() << "stored " << row.stored << " crouching " << row.crouching
                                      << " hiding " << row.hiding);
    EXPECT_EQ(EnemyEye::sightRange(row.stored, row.crouching, row.hiding), row.squaredRange);
    difficulty(row.stored);
    crouch->PlayerHukarSig = row.crouching;
    morva->playerHiding = row.hiding;
    // One square metre to either side is a matter of centimetres: for 700 he stands at about 26.44
    // m, then at 26.48 m. Straight ahead of her, so that only the distance can decide.
    placePlayer({0, 0, std::sqrt(row.squaredRange - 1)});
    EXPECT_TRUE(lookWith(false)) << "just inside";
    EXPECT_EQ(eye->seeRange, row.squaredRange);
    placePlayer({0, 0, std::sqrt(row.squaredRange + 1)});
    EXPECT_FALSE(lookWith(false)) << "just outside";
  }
}

TEST_F(SensesTest, ExactlyAtHerRangeHeIsNotNewlySeen) {
  difficulty(kHard);
  crouch->PlayerHukarSig = true;
  morva->playerHiding = true;
  // Moves the eye point alone, straight to its world position, because the squared distance has to
  // come out as exactly 400 for this edge. The body stays behind at 25 m.
  head->transform().setPosition({0, kEyeHeight, 20});
  // The range itself is already outside: he is newly seen only while the squared distance is less
  // than 400.
  EXPECT_FALSE(lookWith(false));
  ASSERT_EQ(eye->lastSquaredDistance, 400.0f);
  EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::TooFar);
}

TEST_F(SensesTest, BeforeItsFirstLookTheRangeIs250OnHardElse200) {
  // The starting range is set when an eye starts, so each difficulty needs a new eye.
  for (int stored : {kHard, kNormal, kExtreme}) {
    difficulty(stored);
    Object* o = world().create("OtherEye");
    auto* other = o->addComponent<EnemyEye>();
    world().frame(0);  // start without a look: no eye camera, no target
    // Only hard starts with 250. Extreme starts with 200, although both use the same ranges once
    // the eye looks.
    EXPECT_EQ(other->seeRange, stored == kHard ? 250 : 200) << stored;
    EXPECT_EQ(other->layerMask, ~(1 << 10));
  }
}

TEST_F(SensesTest, InTheCellOrAHoleHeIsNeverNewlySeenNorUnseenInPlainView) {
  difficulty(kNormal);
  // Goes through the two flags by pointer and puts each back afterwards, so each is shown to be
  // enough on its own.
  for (bool* hidden : {&morva->playerInPrison, &morva->playerInHole}) {
    *hidden = true;
    // At 625 of 700 he would be newly seen here without the flag, so the flag alone makes the
    // difference.
    EXPECT_FALSE(lookWith(false));
    EXPECT_TRUE(lookWith(true));
    EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::InPictureButHidden);
    *hidden = false;
  }
}

TEST_F(SensesTest, OutOfThePictureClearsHerSight) {
  difficulty(kNormal);
  // 60° high and 16:9 wide: about 45.8° to each side.
  const float halfWidth = std::atan(std::tan(glm::radians(30.0f)) * EnemyEye::kPictureAspect);
  EXPECT_NEAR(glm::degrees(halfWidth), 45.8f, 0.1f);
  auto atAngle = [&](float degrees) {
    float a = glm::radians(degrees);
    // Walks him round a 10 m circle about her, 0° being straight ahead and positive angles to her
    // right. At 100 square metres he is well within the 700, so only the angle counts.
    placePlayer({10 * std::sin(a), 0, 10 * std::cos(a)});
  };
  // 44° and 47° lie on either side of the 45.8° edge.
  atAngle(44);
  EXPECT_TRUE(lookWith(false));
  atAngle(-44);
  EXPECT_TRUE(lookWith(false));
  atAngle(47);
  // Starts from true on purpose: leaving the picture has to clear her sight, not merely fail to
  // set it.
  EXPECT_FALSE(lookWith(true));
  EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::OutOfPicture);
  // Directly behind her he is not off to the side at all, so this passes only if the look also
  // checks that he is in front.
  placePlayer({0, 0, -10});
  EXPECT_FALSE(lookWith(true)) << "behind her";
}

TEST_F(SensesTest, AWallBetweenThemClearsHerSightOnTheNextFrame) {
  difficulty(kNormal);
  ASSERT_TRUE(lookWith(false));
  // Standing on the floor, 4 m high and 3 m to each side of the line between them, it covers that
  // line at 2.35 m, halfway to the player.
  wall({0, 2, 12}, {6, 4, 0.2f});
  frames(1);
  EXPECT_FALSE(morva->seePlayer);
  EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::Blocked);
  // On easy 625 is beyond 200, where a clear line would keep the earlier true. Getting false shows
  // that the wall takes precedence over the distance.
  difficulty(kEasy);
  EXPECT_FALSE(lookWith(true)) << "a wall clears her sight even beyond her range";
}

TEST_F(SensesTest, ALineThatHitsNothingChangesNothing) {
  difficulty(kNormal);
  // The line already ignores his capsule, so without the sphere there is nothing left for it to
  // meet.
  head->getComponent<SphereCollider>()->setEnabled(false);
  EXPECT_TRUE(lookWith(true));
  EXPECT_FALSE(lookWith(false));
  EXPECT_EQ(eye->lastVerdict, EnemyEye::Verdict::NothingHit);
}

// --- the sphere cast ahead of her

TEST_F(SensesTest, TheSphereCastAheadOfHerAlertsHerToThePlayerAndLogsWhatItHit) {
  auto* fov = morvaObject->addComponent<FoV>();
  fov->radius = 1.0f;
  frames(1);
  // The test never sets this link; the component finds her controller itself.
  EXPECT_EQ(fov->morvaController, morva);
  EXPECT_TRUE(fov->playerInRange) << "25 m ahead: the cast has no length limit";
  EXPECT_TRUE(morva->playerStartCar);
  EXPECT_TRUE(world().log().contains("player in Range"));

  // The first alert has already logged "player in Range", which would spoil the check below that
  // it is absent. The other message, "player not in Range", does not contain that text, so the two
  // searches do not mix.
  world().log().clearRecent();
  wall({0, 1.5f, 8}, {6, 3, 0.2f});
  frames(1);
  EXPECT_FALSE(fov->playerInRange);
  EXPECT_FALSE(morva->playerStartCar);
  EXPECT_TRUE(world().log().contains("player not in Range"));
  EXPECT_FALSE(world().log().contains("player in Range"));

  // Something else alerted her (the car's engine): a wall ahead does not take that back.
  morva->playerStartCar = true;
  // playerInRange is already false here. The alert is taken back only when the cast loses a player
  // it had, not on each frame that it hits something else.
  frames(2);
  EXPECT_TRUE(morva->playerStartCar);
  EXPECT_FALSE(fov->playerInRange);

  // Turned to an empty side of the world it hits nothing and changes nothing.
  fov->playerInRange = true;
  morva->playerStartCar = true;
  // Both flags were set to true by hand just before, so either one turning false would show that
  // an empty cast wrote to it.
  morvaObject->transform().setEulerAngles({-90, 0, 0});  // straight up
  frames(1);
  EXPECT_TRUE(fov->playerInRange);
  EXPECT_TRUE(morva->playerStartCar);
}

// --- the volumes

TEST_F(SensesTest, HerSeeVolumeSeesThePlayerOnlyWhileHeIsWithinHerReach) {
  // Her eye writes seePlayer as well. With it off, changes to the flag below come from the volume.
  eye->setEnabled(false);
  morva->seePlayer = false;
  Object* volume = world().create("MorvaSeeTrigger", morvaObject);
  auto* sphere = volume->addComponent<SphereCollider>();
  sphere->radius = 3.5f;
  // A ball of 3.5 m around her chest: the player 2 m away is inside it and at 20 m he is outside.
  sphere->center = {0, 1.3f, 0};
  sphere->isTrigger = true;
  volume->addComponent<morvaSeePlayerTrigger>()->morva.reset(morvaObject);
  placePlayer({0, 0, 2});
  frames(3);
  EXPECT_FALSE(morva->seePlayer) << "in the volume but not near her";
  morva->playerNearMorva = true;
  frames(1);
  EXPECT_TRUE(morva->seePlayer);
  // Cleared by hand, so the true that follows has to come from his leaving.
  morva->seePlayer = false;
  placePlayer({0, 0, 20});
  frames(1);
  EXPECT_TRUE(morva->seePlayer) << "leaving it, near her";
  morva->seePlayer = false;
  // The same way in and out again, now out of her reach: neither entering nor leaving may set the
  // flag.
  morva->playerNearMorva = false;
  placePlayer({0, 0, 2});
  frames(2);
  placePlayer({0, 0, 20});
  frames(2);
  EXPECT_FALSE(morva->seePlayer);
}

TEST_F(SensesTest, ThePlayerWalkingIntoTheBlindedWomanWakesHerUp) {
  auto* capsule = morvaObject->getComponent<CapsuleCollider>();
  // Her capsule and eye start switched off, as the sensor is expected to switch both on again when
  // the player touches it.
  capsule->setEnabled(false);
  eye->setEnabled(false);
  morva->hitByPepper = true;
  Object* sensor = world().create("MorvaBlindSensor", morvaObject);
  sensor->transform().setLocalPosition({0, 1.3f, 0});
  auto* sphere = sensor->addComponent<SphereCollider>();
  sphere->radius = 1.6f;
  sphere->isTrigger = true;
  auto* close = sensor->addComponent<MorvaCloseSensor>();
  close->morva.reset(morvaObject);
  close->morvaEye.reset(eyeObject);

  // Something else walking in changes nothing.
  Object* crate = world().create("Crate");
  crate->transform().setPosition({0, 1, 1});
  // The crate lies well inside the 1.6 m sphere, about a metre from its middle, so it is ignored
  // for what it is and not for where it is.
  crate->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
  crate->addComponent<Rigidbody>()->isKinematic = true;
  frames(2);
  EXPECT_TRUE(sensor->activeSelf());
  EXPECT_TRUE(morva->hitByPepper);
  world().destroy(crate);

  placePlayer({0, 0, 1.5f});
  frames(2);
  EXPECT_TRUE(capsule->enabled());
  EXPECT_TRUE(eye->enabled());
  EXPECT_FALSE(morva->hitByPepper);
  // Having woken her, the sensor switches itself off.
  EXPECT_FALSE(sensor->activeSelf());
}

TEST_F(SensesTest, SheStandsBesideTheCarWhileInItsVolume) {
  eye->setEnabled(false);
  placePlayer({0, 0, 40});
  Object* volume = world().create("morvaStandCarTrigger");
  volume->transform().setPosition({25.1f, 1.5f, 8.75f});
  auto* box = volume->addComponent<BoxCollider>();
  // Centred on the position above, the box covers x from 24.2 to 26 and z from 6 to 11.5. She
  // enters it at (25.1, 8); at x = 20 her body is more than 3 m short of it.
  box->setSize({1.8f, 3, 5.5f});
  box->isTrigger = true;
  volume->addComponent<morvaStandCarTrigger>()->morva.reset(morvaObject);

  // The player in it is not her.
  placePlayer({25.1f, 0, 8.75f});
  frames(2);
  EXPECT_FALSE(morva->morvaStandBesideCar);
  placePlayer({0, 0, 40});
  morvaObject->transform().setPosition({25.1f, 0, 8});
  frames(2);
  EXPECT_TRUE(morva->morvaStandBesideCar);
  morva->morvaStandBesideCar = false;
  frames(1);
  EXPECT_TRUE(morva->morvaStandBesideCar) << "set again while she stays";
  morvaObject->transform().setPosition({20, 0, 8});
  frames(2);
  EXPECT_FALSE(morva->morvaStandBesideCar);
}

// --- the cell's camera and its lamp

class CellCameraTest : public SensesTest {
 public:
  // Adds the cell to the base room: the camera's volume and everything it is wired to. The player
  // is moved 40 m off first, so that walkIn is his first entry.
  void SetUp() override {
    SensesTest::SetUp();
    // Keeps her sight out of these tests, which are about the camera.
    eye->setEnabled(false);
    placePlayer({0, 0, 40});
    Object* volume = world().create("kameraSeeTrigger");
    volume->transform().setPosition({2.4f, 1.5f, 16.5f});
    auto* box = volume->addComponent<BoxCollider>();
    // The volume covers x from 0.3 to 4.5 and z from 13.2 to 19.8. Morva at the origin and the
    // player at z = 40 both start outside it.
    box->setSize({4.2f, 3, 6.6f});
    box->isTrigger = true;
    cam = volume->addComponent<cameraSeeTrigger>();
    cam->Morva.reset(morvaObject);

    Object* hand = world().create("HandHolder");
    pickUp = hand->addComponent<PickUp>();
    // Only its playerInPrison flag matters here, and the camera has to set that even while the
    // component is off.
    pickUp->setEnabled(false);
    cam->player.reset(hand);

    // Starts inactive, so the camera has to switch it on.
    cam->doorTrigger.reset(hidden("PrisonDoorTrigger"));
    lampObject = world().create("Kameralampa");
    lamp = lampObject->addComponent<camLampBlink>();
    cam->cameraAlarm.reset(lampObject);

    door = world().create("prisonDoor");
    addClips(*door, {"prisondoorClose", "prisondoorOpen"});
    prison = door->addComponent<prisonDoorOpenClose>();
    cam->prisonDoor.reset(door);

    // All three planks are wired alike and differ only by name. The camera takes away the two with
    // the expected names and leaves the third.
    cam->planka1.reset(world().create("PlankaVind"));
    cam->planka2.reset(world().create("PlankaVind2"));
    cam->planka3.reset(world().create("ThirdPlank"));  // "PlankaVind3" already knocked off

    Object* callers = world().create("PrisonNoiseObjects");
    for (int i = 0; i < 4; ++i) {
      // The array counts from 0 and the names from 1: callers_[0] is noiceObject1.
      callers_[i] = hidden("noiceObject" + std::to_string(i + 1));
      callers_[i]->setParent(callers);
    }
    cam->noiceObject1.reset(callers_[0]);
    cam->noiceObject2.reset(callers_[1]);
    cam->noiceObject3.reset(callers_[2]);
    cam->noiceObject4.reset(callers_[3]);
    frames(1);
  }
  Object* hidden(const std::string& name) {
    Object* o = world().create(name);
    o->setActive(false);
    return o;
  }
  // Counts the callers by their own switch. Nothing turns an earlier one off when the next begins,
  // so the count runs from 1 up to 4 during a sequence.
  int callersOn() const {
    int n = 0;
    for (Object* o : callers_) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  // The middle of the camera's volume.
  void walkIn() { placePlayer({2.4f, 0, 16.5f}); }
  void walkOut() { placePlayer({0, 0, 40}); }

  cameraSeeTrigger* cam = nullptr;
  PickUp* pickUp = nullptr;
  Object* lampObject = nullptr;
  camLampBlink* lamp = nullptr;
  Object* door = nullptr;
  prisonDoorOpenClose* prison = nullptr;
  Object* callers_[4] = {};
};

TEST_F(CellCameraTest, ThePlayerWalkingIntoTheCellIsLockedInAndSheIsCalled) {
  walkIn();
  // A single frame after he steps in is enough for the lock, the door and the first call.
  frames(1);
  EXPECT_TRUE(cam->camSee);
  EXPECT_TRUE(morva->playerInPrison);
  EXPECT_TRUE(morva->playerHiding);
  EXPECT_TRUE(pickUp->playerInPrison);
  EXPECT_TRUE(world().find("PrisonDoorTrigger"));
  EXPECT_TRUE(cam->camActivated);
  EXPECT_TRUE(cam->doorClosed);
  EXPECT_TRUE(door->getComponent<Animation>()->isPlaying("prisondoorClose"));
  EXPECT_TRUE(prison->doorLocked || !prison->DoorOpen);
  EXPECT_FALSE(cam->planka1->activeSelf());
  EXPECT_FALSE(cam->planka2->activeSelf());
  EXPECT_TRUE(cam->planka3->activeSelf()) << "its plank was already gone";
  EXPECT_EQ(callersOn(), 1);
  EXPECT_TRUE(callers_[0]->activeSelf());
}

TEST_F(CellCameraTest, TheCallsComeAt0_15_30And45SecondsAndSilenceTheLamp) {
  walkIn();
  frames(1);
  const double entered = world().time().time;
  // Runs on to a moment counted from his entry rather than by a fixed step, so that small
  // overshoots of one run do not add up over 45 seconds.
  auto at = [&](double t) { runFor(entered + t - world().time().time); };
  for (int call = 1; call <= 3; ++call) {
    SCOPED_TRACE(call);
    // Looks a tenth of a second before and after each call: 1 caller on at 14.9 s and 2 at 15.1 s,
    // up to 4 at 45.1 s.
    at(15.0 * call - 0.1);
    EXPECT_EQ(callersOn(), call);
    at(15.0 * call + 0.1);
    EXPECT_EQ(callersOn(), call + 1);
    EXPECT_TRUE(callers_[call]->activeSelf());
  }
  // Checked once the fourth and last call has come.
  EXPECT_TRUE(lamp->soundOff);
}

TEST_F(CellCameraTest, TheCameraLocksTheCellOnlyOnce) {
  walkIn();
  frames(2);
  walkOut();
  frames(2);
  // Wipes the traces of the first entry, so that whatever is on or set afterwards came later.
  for (Object* o : callers_) o->setActive(false);
  morva->playerInPrison = false;
  walkIn();
  // Long enough for the first sequence's call at 15 s and too short for the one at 30 s. A second
  // sequence would switch callers_[0] on again and make the count 2.
  runFor(20);
  EXPECT_EQ(callersOn(), 1) << "only the first sequence's second call";
  EXPECT_TRUE(callers_[1]->activeSelf());
  EXPECT_FALSE(morva->playerInPrison) << "no second lock";
}

TEST_F(CellCameraTest, MorvaWalkingIntoTheCellEndsHerPlayerInTheCell) {
  // Set by hand, as if the player had been locked in earlier; her entry has to clear it.
  morva->playerInPrison = true;
  morvaObject->transform().setPosition({2.4f, 0, 16.5f});
  frames(2);
  EXPECT_FALSE(morva->playerInPrison);
  EXPECT_FALSE(cam->camSee) << "she sets nothing off";
}

// The lamp: a bulb child with a material, a light and a source for the beep.
class LampTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    lampObject = world().create("Kameralampa");
    light = lampObject->addComponent<Light>();
    lampObject->addComponent<AudioSource>();
    bulb = world().create("Bulb", lampObject)->addComponent<MeshRenderer>();
    // Only the two textures and the clip are given to the lamp. Its light, sound source and bulb
    // are already there for it to find by itself.
    lamp = lampObject->addComponent<camLampBlink>();
    lamp->red.name = "camLampRed";
    lamp->grey.name = "camLampGrey";
    lamp->pipljud.name = "click2";
    frames(1);
  }
  std::string texture() { return bulb->material(0)->mainTexture; }
  // Counts the voices now on the lamp's source that play the given clip; each match adds 1.
  int voicesOf(const std::string& clip) {
    int n = 0;
    for (auto* v : lampObject->getComponent<AudioSource>()->voices()) n += v->clip == clip;
    return n;
  }

  Object* lampObject = nullptr;
  Light* light = nullptr;
  MeshRenderer* bulb = nullptr;
  camLampBlink* lamp = nullptr;
};

// One blink is half a second of grey with the light off, then half a second of red with the light
// on, the beep coming with the red. The looks at about 0.45, 0.55 and 1.05 s fall on both sides of
// the changes.
TEST_F(LampTest, BlinksGreyAndRedWithABeepEverySecond) {
  lamp->startBlink = true;
  frames(1);
  EXPECT_EQ(texture(), "camLampGrey");
  EXPECT_FALSE(light->enabled());
  runFor(0.45);
  EXPECT_EQ(texture(), "camLampGrey");
  EXPECT_EQ(lamp->beeps, 0);
  runFor(0.1);
  EXPECT_EQ(texture(), "camLampRed");
  EXPECT_TRUE(light->enabled());
  EXPECT_EQ(lamp->beeps, 1);
  runFor(0.5);
  EXPECT_EQ(texture(), "camLampGrey");
  // Each blink starts on the frame after the last one ended: a second and a frame apart.
  std::vector<double> beepTimes;
  // `last` starts at the present count, so the beep already made is not timed. Frames of 0.02 s go
  // by until five new beeps are noted.
  for (int last = lamp->beeps; beepTimes.size() < 5; world().frame(0.02f))
    if (lamp->beeps != last) {
      last = lamp->beeps;
      beepTimes.push_back(world().time().time);
    }
  // A blink of 1 s plus one frame of 0.02 s gives 1.02 s from beep to beep.
  for (size_t i = 1; i < beepTimes.size(); ++i)
    EXPECT_NEAR(beepTimes[i] - beepTimes[i - 1], 1.02, 1e-3) << i;
  EXPECT_EQ(voicesOf("click2"), 1) << "the beep is the lamp's own clip";
}

TEST_F(LampTest, SilencedItStopsOnGrey) {
  lamp->startBlink = true;
  runFor(0.6);
  // At 0.6 s the lamp is in its first red half and has beeped once, so it is silenced while red.
  ASSERT_EQ(lamp->beeps, 1);
  lamp->soundOff = true;
  runFor(0.5);
  EXPECT_EQ(texture(), "camLampGrey");
  runFor(5);
  EXPECT_EQ(texture(), "camLampGrey");
  EXPECT_EQ(lamp->beeps, 1);
  EXPECT_FALSE(light->enabled());
  // The lamp resets its own start flag when it stops.
  EXPECT_FALSE(lamp->startBlink);
}

TEST_F(LampTest, SilencedDuringTheGreyHalfItShowsRedOnceWithoutABeep) {
  lamp->startBlink = true;
  runFor(0.2);
  // Silenced 0.2 s in, before the red half begins. The blink under way is still finished, but the
  // beep is left out and no other blink follows.
  lamp->soundOff = true;
  runFor(0.4);
  EXPECT_EQ(texture(), "camLampRed");
  EXPECT_EQ(lamp->beeps, 0);
  runFor(1);
  EXPECT_EQ(texture(), "camLampGrey");
}

// --- the real house

class HouseSensesTest : public GameTest {
 public:
  // Loads the whole house scene, so these tests check the wiring and measures the small rooms
  // above take for granted.
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(3);
  }
  // Her feet at `feet` turned to `yaw` (0 north, 90 east), the player's feet at `player`.
  void stand(Vec3 feet, float yaw, Vec3 player) {
    Object& her = object("MorvaParent");
    her.transform().setPosition(feet);
    her.transform().setEulerAngles({0, yaw, 0});
    // Raised by half his capsule's height, as in the small rooms, so that callers can give the
    // position of his feet.
    object("Player").transform().setPosition(player + Vec3(0, 1.38f, 0));
  }
  EnemyAIMorva& morva() { return *object("MorvaParent").getComponent<EnemyAIMorva>(); }
  EnemyEye& eye() { return *object("MorvaEyes").getComponent<EnemyEye>(); }
};

TEST_F(HouseSensesTest, HerEyeIsWiredToThePlayersEyePoint) {
  EXPECT_EQ(eye().target.get(), &object("Main Camera"));
  EXPECT_EQ(eye().myTransform.get(), &object("MorvaEyes"));
  EXPECT_EQ(eye().layerMask, ~(1 << EnemyEye::kPlayerBodyLayer));
  ASSERT_NE(eye().cam, nullptr);
  EXPECT_FALSE(eye().cam->enabled()) << "her eye camera renders nothing";
  auto* sphere = object("Main Camera").getComponent<SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FALSE(sphere->isTrigger);
  // The same sizes as in the small rooms: 0.15 m for the eye point's sphere and 1 m for the cast
  // ahead of her. Change them together, or those tests no longer stand for the house.
  EXPECT_FLOAT_EQ(sphere->radius, 0.15f);
  EXPECT_FLOAT_EQ(object("MorvaParent").getComponent<FoV>()->radius, 1.0f);
}

TEST_F(HouseSensesTest, SheSeesThePlayerAcrossTheHallButNotThroughTheLivingRoomWall) {
  // The hall, lit by its lamps: she stands by the exit door and looks north along it.
  stand({13.5f, 0, 1.5f}, 0, {13.5f, 0, 8.5f});
  // Cleared by hand, so a true must come from the frames that follow. At 7 m, 49 square metres, he
  // is within even the smallest range of 100, whatever difficulty is stored.
  morva().seePlayer = false;
  frames(2);
  EXPECT_TRUE(morva().seePlayer) << verdictName(eye().lastVerdict);
  // The player in the living room behind the wall between it and the hall, straight ahead of
  // her as she looks west.
  stand({12.5f, 0, 8}, -90, {5, 0, 8});
  // He is 7.5 m away, about 56 square metres, so distance cannot be what hides him.
  frames(1);
  EXPECT_FALSE(morva().seePlayer) << verdictName(eye().lastVerdict);
  EXPECT_EQ(eye().lastVerdict, EnemyEye::Verdict::Blocked);
}

TEST_F(HouseSensesTest, SheStandsBesideTheCarInTheGarage) {
  stand(house::places::kCartargetTemp, 0, {12.5f, 0, 6.5f});
  frames(3);
  EXPECT_TRUE(morva().morvaStandBesideCar);
  // 1.5 m outside it, her 3 m reach (which carries her tag) still overlaps it: not her body.
  stand({22.7f, 0, 8.8f}, 0, {12.5f, 0, 6.5f});
  frames(3);
  EXPECT_FALSE(morva().morvaStandBesideCar) << "her reach is not her";
}

TEST_F(HouseSensesTest, TheCellsCameraLocksThePlayerInAndCallsHer) {
  object("Player").transform().setPosition(house::places::kCellarCell + Vec3(0, 1.4f, 0));
  frames(2);
  auto* cam = object("kameraSeeTrigger").getComponent<cameraSeeTrigger>();
  EXPECT_TRUE(cam->camSee);
  EXPECT_TRUE(morva().playerInPrison);
  EXPECT_TRUE(object("HandHolder").getComponent<PickUp>()->playerInPrison);
  EXPECT_NE(world().find("noiceObject1"), nullptr);
  // The second call is due only 15 seconds after he enters.
  EXPECT_EQ(world().find("noiceObject2"), nullptr);
  runFor(1.2);
  EXPECT_FALSE(object("prisonDoor").getComponent<prisonDoorOpenClose>()->DoorOpen);
  auto* lamp = object("Kameralampa").getComponent<camLampBlink>();
  bool sawRed = false, sawGrey = false;
  // The conditional picks which of the two flags to set, so each frame notes the colour shown and
  // both must turn up within 60 frames.
  for (int i = 0; i < 60; ++i, frames(1)) (lamp->showingRed ? sawRed : sawGrey) = true;
  EXPECT_TRUE(sawRed && sawGrey) << "the lamp blinks";
  EXPECT_TRUE(object("Kameralampa").getComponent<Light>()->enabled() == lamp->showingRed);
}

// --- the debug overlay of her mind

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  // The text has to lie within a single line; one that runs over a line break is not found.
  for (const auto& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(SensesTest, TheOverlayTellsHerFlagsTargetSightAndNoiseMarkers) {
  difficulty(kNormal);
  // Gives the eye a look on normal, so the overlay has a fresh verdict and range to report.
  frames(1);
  morva->huntPlayer = true;
  morva->hitByArrow = true;
  Object* nav5 = world().create("Nav5");
  // 3 m across and 4 m ahead is 5 m from her, in agreement with the distanceWaypoint set below.
  nav5->transform().setPosition({3, 0, 4});
  morva->target.reset(nav5);
  morva->distanceWaypoint = 5;
  world().create("TempNavObjects(Clone)")->transform().setPosition({1, 0, 2});
  // Two objects of the same name on purpose: the overlay has to count both, as the "2 old" below
  // expects.
  world().create("(Clone)Old");
  world().create("(Clone)Old");
  auto lines = morvaMindLines(world());
  EXPECT_TRUE(mentions(lines, "hunting YES")) << morvaMindLine(world());
  EXPECT_TRUE(mentions(lines, "following no"));
  EXPECT_TRUE(mentions(lines, "seeing YES"));
  EXPECT_TRUE(mentions(lines, "knock-out: arrow"));
  EXPECT_TRUE(mentions(lines, "target: Nav5, 5.0 m"));
  // The range is shown as its square root, 26.5 m for 700, beside the squared figure.
  EXPECT_TRUE(mentions(lines, "eye: seen, range 26.5 m (700 m2), player 25.0 m"));
  EXPECT_TRUE(mentions(lines, "noise markers: 1 new, 2 old, newest at (1.0, 0.0, 2.0)"));
  EXPECT_EQ(morvaMindLine(world()).find('\n'), std::string::npos);
}

TEST_F(SensesTest, ItsKeyShowsAndHidesTheOverlay) {
  auto& overlay = *game->morvaMind;
  ASSERT_FALSE(overlay.shown);
  // The overlay's objects exist only while it is shown.
  EXPECT_EQ(world().find(MorvaMindOverlay::kRootName), nullptr);
  // A camera behind her, looking where she looks, so her target shows in the 3D view.
  Object* view = world().create("View");
  view->transform().setPosition({0, 3, -4});
  view->addComponent<Camera>();
  morva->target.reset(head);
  // The key is held for one frame and then let go, so that the next press counts as a new one.
  game->input->keyDown("F3");
  frames(1);
  game->input->keyUp("F3");
  frames(1);
  EXPECT_TRUE(overlay.shown);
  Object* root = world().find(MorvaMindOverlay::kRootName);
  ASSERT_NE(root, nullptr);
  // Checked before the first child is taken, since indexing an empty list would crash the test
  // instead of failing it.
  ASSERT_FALSE(root->children().empty());
  Object* panel = root->children()[0];
  ASSERT_EQ(panel->name(), "Panel");
  ASSERT_FALSE(panel->children().empty());
  Object* text = panel->children()[0];
  EXPECT_NE(text->getComponent<Text>()->text.find("MORVA"), std::string::npos);
  std::vector<std::string> labels;
  // Gathers the labels of the markers now active, in child order. The comparison below is exact,
  // so an extra marker or another order fails too.
  for (Object* marker : root->children())
    if (marker->activeSelf() && marker->name() == "Marker")
      labels.push_back(marker->getComponent<Text>()->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"M", "T"}));

  game->input->keyDown("F3");
  frames(1);
  game->input->keyUp("F3");
  frames(2);
  EXPECT_FALSE(overlay.shown);
  EXPECT_EQ(world().find(MorvaMindOverlay::kRootName), nullptr);
}

TEST_F(SensesTest, AHeadlessRunPrintsHerMindEverySoManySeconds) {
  std::vector<std::string> printed;
  game->morvaMind->dumpEvery = 1;
  // Catches the lines in a list instead of letting them be printed.
  game->morvaMind->print = [&](const std::string& line) { printed.push_back(line); };
  // Lines come at 0, 1 and 2 seconds. Stopping just short of 3 keeps a fourth from slipping in.
  runFor(2.99);
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_NE(printed[0].find("MORVA"), std::string::npos);
  EXPECT_NE(printed[2].find("2.0"), std::string::npos) << printed[2];
}

}  // namespace
}  // namespace morva::testing
