// The weapons: a small range built here (a floor, the player's weapon rig 2 m up looking
// north, Morva and whatever a case puts in front of the rig), the spray and its can, the work
// table of the shotgun's parts, the gas can's blast and the spider's hatch.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/controls.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/player_caught.h"
#include "game/house/bear_trap.h"
#include "game/house/crossbow.h"
#include "game/house/crow.h"
#include "game/house/gas_can.h"
#include "game/house/pepper_spray.h"
#include "game/house/rats.h"
#include "game/house/shotgun.h"
#include "game/house/shotgun_parts.h"
#include "game/house/small_devices.h"
#include "game/house/spider.h"
#include "game/house/spider_hatch.h"
#include "game/items/inventory.h"
#include "game/items/pick_up.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Goes through the component's own declaration to reach a field by name. The slot found points at
// the component's member, so the name written there outlives the local Declaration. The null check
// returns at once on an unknown name, which works only because this function returns void.
void setClip(Component& c, const char* field, const std::string& clip) {
  Declaration d;
  c.declare(d);
  const Field* f = d.find(field);
  ASSERT_NE(f, nullptr) << field;
  std::get<AssetSlot>(f->ptr).id->name = clip;
}

// False for an empty reference, for one whose object has been destroyed, and for an object that is
// switched on itself but sits under a hidden parent.
bool shown(const Ref<Object>& o) {
  return o && o->activeInHierarchy();
}

constexpr Vec3 kEye{0, 2, 0};       // the rig's aim, looking north (+z)
constexpr Vec3 kAside{30, 0, -30};  // out of every aim

// The range. Morva is only her flags here (her mind is off) unless a test wakes her.
class WeaponsTest : public GameTest {
 public:
  using GameTest::world;

  // Builds everything into the current world and then steps it once. Derived fixtures call this
  // first and add their own objects, and a few cases call it again inside a loop to start over.
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->setTag("golv");
    // The slab is 0.2 thick and centred at -0.1, so its top lies exactly at y = 0, the height
    // Morva's feet are put at.
    floor->addComponent<BoxCollider>()->setSize({60, 0.2f, 60});
    floor->transform().setPosition({0, -0.1f, 0});

    controller = world().create("GameController");
    inv = controller->addComponent<InventoryController>();
    // Switched off, the inventory serves here as a set of flags that the weapons read and clear
    // and the cases check.
    inv->setEnabled(false);

    sounds = world().create("SoundEffects");
    auto* effects = sounds->addComponent<soundEffects>();
    // The clip names are chosen here so that a case can ask the audio how often each one was
    // played.
    setClip(*effects, "GunShoot", "gunShot");
    setClip(*effects, "CrossbowShoot", "crossbowShoot");

    morva = world().create("MorvaParent");
    morva->setTag("morva");
    morva->transform().setPosition(kAside);  // out of the way until a case needs her
    auto* capsule = morva->addComponent<CapsuleCollider>();
    // The front of the capsule is 0.5 nearer the eye than her position, which is why morvaAhead
    // adds 0.5. The centre at 1.38 is half of 2.76, so her feet are at her own origin.
    capsule->radius = 0.5f;
    capsule->height = 2.76f;
    capsule->center = {0, 1.38f, 0};
    // Kinematic, so gravity and pushes leave her where a case puts her by writing her transform.
    morva->addComponent<Rigidbody>()->setKinematic(true);
    ai = morva->addComponent<EnemyAIMorva>();
    ai->setEnabled(false);

    Object* rig = world().create("WeaponRig");
    rig->transform().setPosition(kEye);
    Object* eye = world().create("SeeRay", rig);
    Object* hands = world().create("HandHolder");
    pickUp = hands->addComponent<PickUp>();
    pickUp->setEnabled(false);
    // The gun starts loaded, and a shot clears this flag. A case that needs a shell for a later
    // shot has to set it again.
    pickUp->oldShotgunLoaded = true;

    gun = rig->addComponent<shootGun>();
    gun->SeeRay1.reset(eye);
    gun->Morva.reset(morva);
    gun->ammoCheckHolder.reset(hands);
    gun->soundHolder.reset(sounds);
    gun->shootButton = hidden("shootButton", true);
    gun->muzzleFlash = hidden("muzzleFlash");
    gun->noiceDP = hidden("noiceDP", true);
    gun->noiceDP->transform().setPosition({0, 0, 0});
    // A template is only a pattern to copy. Copies carry "(Clone)" after the name, so looking for
    // "NoiseMaker(Clone)" finds what the shot made and not this object.
    gun->morvaHearSound.reset(world().createTemplate("NoiseMaker"));
    gun->shotgunAnim = hidden("shotgunAnim", true);
    addClips(*gun->shotgunAnim, {"Shoot"});
    gun->playerShootAnim = hidden("playerShootAnim", true);
    addClips(*gun->playerShootAnim, {"shootGun"});
    gun->power = 300;

    bow = rig->addComponent<ShootArrow>();
    bow->SeeRay.reset(eye);
    bow->bulletSpawn.reset(world().create("bulletSpawn", rig));
    bow->gameController.reset(controller);
    bow->soundHolder.reset(sounds);
    bow->shootButton = hidden("arrowButton", true);
    bow->laddad = hidden("Armborstladdad", true);
    bow->Oladdad = hidden("ArmborstOladdad");
    bow->Arrow = hidden("arrowArmborst", true);
    dart = world().createTemplate("Dart");
    dart->setTag("arrow");
    // The dart template has to exist by now, because boltTemplate() stores it in the bolt's
    // arrowHit. Built in the other order, the bolt would hold an empty reference and have nothing
    // to turn into.
    bow->arrow.reset(boltTemplate());
    // Both flags have to go down together when the crossbow fires, so both start up.
    inv->haveArrow = inv->armborstArrowOK = true;

    // No component is handed a reference to this object. The landing code has to find it by itself
    // when it brings a lost bolt back.
    resetPoint = world().create("ObjectResetPoint");
    resetPoint->transform().setPosition({-5, 1, -5});
    // One step with everything in place, before any case changes a flag or moves an object.
    frames(1);
  }

  // Despite the name, the object is visible when on is true. Things a shot should hide are made
  // with true, things it should reveal with the default false. The world keeps the object and the
  // result only refers to it.
  Ref<Object> hidden(const std::string& name, bool on = false) {
    Object* o = world().create(name);
    o->setActive(on);
    return Ref<Object>(o);
  }

  // The fired bolt as the house makes it: a light body with a trigger that feels what it
  // meets, its hit on Morva and its landing.
  Object* boltTemplate() {
    Object* bolt = world().createTemplate("Bolt");
    bolt->setTag("arrow");
    auto* body = bolt->addComponent<Rigidbody>();
    body->mass = 0.1f;
    // Without gravity a fired bolt keeps the line it was launched on, so its velocity can be
    // compared directly with the aim.
    body->useGravity = false;
    auto* feel = bolt->addComponent<SphereCollider>();
    feel->radius = 0.1f;
    feel->isTrigger = true;
    bolt->addComponent<AudioSource>();
    auto* hit = bolt->addComponent<arrowHit>();
    // How far the bolt sinks in on a hit: one that meets Morva at z = 5.45 ends up at 5.60.
    hit->depth = 0.15f;
    hit->arrow.reset(dart);
    auto* falls = bolt->addComponent<arrowFalls>();
    falls->spawnObject.reset(world().createTemplate("TempNavObjects"));
    falls->ObjectLjud.name = "pickUp";
    return bolt;
  }

  // A bolt that has just left the crossbow, held still where it is put.
  Object* boltAt(const Vec3& where) {
    // The quaternion is written w first, so this is no rotation at all and the bolt points along
    // +z. Kinematic, it then moves only when the case moves it, which lets time pass without the
    // bolt travelling.
    Object* bolt = world().instantiate(*bow->arrow, where, Quat{1, 0, 0, 0});
    bolt->getComponent<Rigidbody>()->setKinematic(true);
    // Set on each copy, since the object it must name does not exist while the template is being
    // built.
    bolt->getComponent<arrowFalls>()->ParentObject.reset(bolt);
    return bolt;
  }

  // Something the rig can shoot: a board 3 m tall whose face is `distance` ahead of the eye.
  Object* target(const std::string& tag, float distance, Object* parent = nullptr) {
    Object* o = world().create("Target " + tag, parent);
    o->setTag(tag);
    // Centred at eye height, the board covers y from 0.5 to 3.5, so a level aim meets its middle.
    o->addComponent<BoxCollider>()->setSize({1.5f, 3, 0.2f});
    // The position is the centre of a board 0.2 thick. For a distance of 6 the centre is at z =
    // 6.1 and the face at 6.0, and the gas can cases count on that 6.1.
    o->transform().setPosition({0, 2, distance + 0.1f});
    return o;
  }

  // Morva standing with her front `distance` ahead of the eye.
  void morvaAhead(float distance) { morva->transform().setPosition({0, 0, distance + 0.5f}); }

  // Raises the same flag the fire button raises and lets the gun act on it in its own step, so
  // aim, range and ammunition all play their part. Calling gun->hit directly goes round them.
  void fire() {
    gun->shooting = true;
    frames(1);
  }

  // Morva with her mind on: her body's clips, her ragdolls and the game controller. Answers
  // the object her clips play on.
  Object* wakeMorva() {
    // Needed only where her own reaction is checked. In the other cases she stays switched off, so
    // the flags the weapons raise remain as they were set and can be read afterwards.
    Object* holder = world().create("animationHolder", morva);
    addClips(*holder,
             {"Walk", "idle", "Look", "lookBed", "Hit", "arrowHit", "freezeTrap", "pepperHit"});
    ai->animationHolder.reset(holder);
    ai->morvaDisaper.reset(world().create("MorvaBody", holder));
    ai->morvaLock.reset(world().create("MorvaEyeLock", morva));
    morva->addComponent<NavMeshAgent>();
    // The loop goes over pointers to members, so each ragdoll field gets its own template. The two
    // names differ so that a case can tell which ragdoll she was swapped for.
    for (auto [field, name] : {std::pair{&EnemyAIMorva::morvaRagdoll, "MorvaRagdoll"},
                               std::pair{&EnemyAIMorva::morvaForceRagdoll, "MorvaForceRagdoll"}})
      (ai->*field).reset(world().createTemplate(name));
    ai->gameController.reset(controller);
    // Switched on last, when the clips, the agent and the references above are all there for her
    // first step to use.
    ai->setEnabled(true);
    return holder;
  }

  Object* controller = nullptr;
  InventoryController* inv = nullptr;
  Object* sounds = nullptr;
  Object* morva = nullptr;
  EnemyAIMorva* ai = nullptr;
  PickUp* pickUp = nullptr;
  shootGun* gun = nullptr;
  ShootArrow* bow = nullptr;
  Object* dart = nullptr;
  Object* resetPoint = nullptr;
};

// --- the shotgun

TEST_F(WeaponsTest, TheShotgunReachesThirteenMetresAndNoFarther) {
  // The two distances stand 0.1 either side of the limit. For 12.9 her centre goes to z = 13.4,
  // and the capsule's front, half a metre nearer, is what the aim meets.
  for (auto [distance, hits] : {std::pair{12.9f, true}, std::pair{13.1f, false}}) {
    SCOPED_TRACE(distance);
    ai->hitByGun = false;
    // Both are raised beforehand so that a hit can be seen to clear them and a miss to leave them
    // alone.
    ai->spiderIsDead = ai->playerHaveTeddy = true;
    morvaAhead(distance);
    // Her new place has to pass through a step before the shot, so that the aim is tested against
    // where she stands now.
    frames(1);
    fire();
    EXPECT_EQ(ai->hitByGun, hits);
    // Brought down, she forgets what provoked her.
    EXPECT_EQ(ai->spiderIsDead, !hits);
    EXPECT_EQ(ai->playerHaveTeddy, !hits);
  }
}

TEST_F(WeaponsTest, AShotIntoEmptyAirIsStillSpentHeardAndSeen) {
  fire();
  EXPECT_FALSE(gun->shooting);
  EXPECT_FALSE(pickUp->oldShotgunLoaded);
  EXPECT_FALSE(shown(gun->shootButton));
  EXPECT_EQ(audio().playCount("gunShot"), 1u);
  EXPECT_NE(world().find("NoiseMaker(Clone)"), nullptr);
  EXPECT_TRUE(gun->shotgunAnim->getComponent<Animation>()->isPlaying("Shoot"));
  EXPECT_TRUE(gun->playerShootAnim->getComponent<Animation>()->isPlaying("shootGun"));
  EXPECT_TRUE(shown(gun->muzzleFlash));
  // The flash is on in the frame of the shot and has to be gone a tenth of a second later.
  runFor(0.1);
  EXPECT_FALSE(shown(gun->muzzleFlash));
  // More frames without another press show that the pending flag was used up and does not fire
  // again each step.
  frames(5);
  EXPECT_EQ(audio().playCount("gunShot"), 1u) << "one press, one shot";
}

TEST_F(WeaponsTest, TheShotPushesWhatItHitsAlongTheAim) {
  Object* box = target("Untagged", 5);
  auto* body = box->addComponent<Rigidbody>();
  // With gravity off and nothing touching it, whatever speed the box has comes from the shot.
  body->useGravity = false;
  frames(1);
  fire();
  // The push is given during the shot's frame, so another step follows before the velocity is
  // read.
  frames(1);
  EXPECT_GT(body->velocity().z, 1.0f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 0.5f);
}

// What the shot does, by the tag of what it hits.
struct TagCase {
  const char* name;
  const char* tag;
  // Runs once the target exists and before the first question is asked, so it may add the
  // component or parent that the effect acts on and that happened then looks up.
  std::function<void(WeaponsTest&, Object& hit)> setUp;
  // Asked before and after the hit. The first answer has to be false, which rules out a case that
  // would pass without the shot doing anything.
  std::function<bool(WeaponsTest&, Object& hit)> happened;
};

class ShotTagTest : public WeaponsTest {
 protected:
  void run(const TagCase& c) {
    SCOPED_TRACE(c.name);
    Object* hit = target(c.tag, 6);
    c.setUp(*this, *hit);
    EXPECT_FALSE(c.happened(*this, *hit)) << "before the shot";
    // The object is handed over directly, so boards left at the same spot by earlier cases cannot
    // come between the gun and this one.
    gun->hit(*hit);
    EXPECT_TRUE(c.happened(*this, *hit));
  }

  // Made on first use and then returned again, so a loop works on one spider and must reset its
  // fields each round. It gets Morva because its death provokes her, and it is switched off so
  // that its own behaviour does not change the flags.
  spiderControll& spider() {
    if (!gun->Spider) {
      Object* s = world().create("Spider");
      auto* spider = s->addComponent<spiderControll>();
      spider->setEnabled(false);
      spider->Morva.reset(morva);
      gun->Spider.reset(s);
    }
    return *gun->Spider->getComponent<spiderControll>();
  }
  // Takes the gun's field by reference and fills it if it is empty, so the same code serves rat1
  // and rat2.
  ratController& rat(Ref<Object>& field, const char* name) {
    if (!field) {
      Object* r = world().create(name);
      r->addComponent<ratController>()->setEnabled(false);
      field.reset(r);
    }
    return *field->getComponent<ratController>();
  }
  // The crow alive in its cage, its dead models hidden.
  void cage() {
    // Makes three new objects on every call and points the gun at them. The ones from an earlier
    // call stay in the world, but the gun no longer refers to them, so each round starts with a
    // living crow.
    gun->crow = hidden("Crow", true);
    gun->crowBurDead = hidden("crowBurDead");
    gun->crowEatDead = hidden("crowEatDead");
  }
};

void nothing(WeaponsTest&, Object&) {}

const TagCase kTagCases[] = {
    {"Morva falls", "morva", nothing, [](WeaponsTest& t, Object&) { return t.ai->hitByGun; }},
    {"a bear trap snaps", "beartrap",
     [](WeaponsTest&, Object& trap) { trap.addComponent<BearTrap>()->setEnabled(false); },
     [](WeaponsTest&, Object& trap) { return trap.getComponent<BearTrap>()->beartrapShot; }},
    {"the steel door's lock plate gives", "skjutplatta",
     [](WeaponsTest& t, Object&) {
       // The lock sits on another object than the one hit: the gun has to reach it through its own
       // Skjutplatta reference, which is set here.
       Object* plate = t.world().create("Skjutplatta");
       plate->addComponent<SkjutplattaDoor>()->setEnabled(false);
       t.gun->Skjutplatta.reset(plate);
     },
     [](WeaponsTest& t, Object&) {
       return t.gun->Skjutplatta->getComponent<SkjutplattaDoor>()->doorUnlocked;
     }},
    {"a shot into the cage door flies the crow", "burdoor",
     [](WeaponsTest& t, Object& door) {
       // The control belongs to the cage and the tag to its door, so the door is hung under the
       // cage for the gun to find the control on the parent.
       Object* cage = t.world().create("CrowCage");
       cage->addComponent<CrowControl>()->setEnabled(false);
       door.setParent(cage);
     },
     [](WeaponsTest&, Object& door) {
       return door.parent()->getComponent<CrowControl>()->shootInBur;
     }},
};

TEST_F(ShotTagTest, EachTagHasItsEffect) {
  // All the cases share one range without a reset between them. This works because each looks at a
  // flag that no other case touches.
  for (const TagCase& c : kTagCases) run(c);
}

TEST_F(ShotTagTest, EitherRatStopsForLong) {
  for (auto [tag, field] :
       {std::pair{"rat1", &shootGun::rat1}, std::pair{"rat2", &shootGun::rat2}}) {
    SCOPED_TRACE(tag);
    ratController& r = rat(gun->*field, tag);
    // Cleared first so that the 100 read afterwards can only have been written by this hit.
    r.Waittimer = 0;
    gun->hit(*target(tag, 6));
    EXPECT_EQ(r.Waittimer, 100.0f);
  }
}

TEST_F(ShotTagTest, AShotAtTheNestSendsTheSpiderHuntingUnlessItIsBiting) {
  for (bool biting : {false, true}) {
    SCOPED_TRACE(biting);
    // The same spider is used in both rounds, so the hunt started in the first must be called off
    // before the second.
    spider().huntPlayer = false;
    spider().SpiderBitePlayer = biting;
    gun->hit(*target("spidernest", 6));
    EXPECT_EQ(spider().huntPlayer, !biting);
  }
}

TEST_F(ShotTagTest, KillingTheSpiderProvokesMorvaUnlessSheIsDown) {
  for (bool down : {false, true}) {
    SCOPED_TRACE(down);
    // ragdollSpawn is what marks her as already down. The spider dies either way, and only the two
    // provocation flags depend on it.
    ai->ragdollSpawn = down;
    ai->playerHaveTeddy = ai->spiderIsDead = false;
    spider().spiderDead = false;
    gun->hit(*target("Spider", 6));
    EXPECT_TRUE(spider().spiderDead);
    EXPECT_EQ(ai->playerHaveTeddy, !down);
    EXPECT_EQ(ai->spiderIsDead, !down);
  }
}

TEST_F(ShotTagTest, TheCrowDiesWhereItSitsAndProvokesMorvaUnlessSheIsDown) {
  // Each tag is paired with the dead model that must appear for it. The other model must stay
  // hidden, so a shot that revealed both would fail.
  for (auto [tag, dead] : {std::pair{"crowbur", &shootGun::crowBurDead},
                           std::pair{"croweat", &shootGun::crowEatDead}}) {
    for (bool down : {false, true}) {
      SCOPED_TRACE(std::string(tag) + (down ? " while she is down" : ""));
      // The previous round hid the crow and showed a dead model, so the cage is built anew.
      cage();
      ai->ragdollSpawn = down;
      ai->playerHaveTeddy = ai->spiderIsDead = false;
      gun->hit(*target(tag, 6));
      EXPECT_FALSE(shown(gun->crow));
      EXPECT_TRUE(shown(gun->*dead));
      EXPECT_FALSE(shown(dead == &shootGun::crowBurDead ? gun->crowEatDead : gun->crowBurDead));
      EXPECT_EQ(ai->playerHaveTeddy, !down);
      EXPECT_EQ(ai->spiderIsDead, !down);
    }
  }
}

TEST_F(ShotTagTest, AnUntaggedHitChangesNothing) {
  cage();
  gun->hit(*target("Untagged", 6));
  EXPECT_FALSE(ai->hitByGun);
  EXPECT_TRUE(shown(gun->crow));
  EXPECT_FALSE(ai->playerHaveTeddy);
}

// --- the gas can

class GasCanTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    can = target("gascan", 6);
    can->setName("GasCanBomb");
    bomb = can->addComponent<explode>();
    blast = world().create("explosion", can);
    // Placed at the centre of the can, which is at z = 6.1. The blast must still be there once it
    // no longer depends on the can being visible.
    blast->transform().setLocalPosition({0, 0, 0});
    auto* sphere = blast->addComponent<SphereCollider>();
    sphere->radius = 4;
    sphere->isTrigger = true;
    blastTrigger = blast->addComponent<explodeTrigger>();
    // Hidden until the can goes off, so that its trigger feels nobody beforehand.
    blast->setActive(false);
    bomb->explosion.reset(blast);
    bomb->parent.reset(can);
    frames(1);
  }

  // The player's body, standing `distance` from the can.
  Object* player(float distance) {
    Object* p = world().create("Player");
    p->setTag("Player");
    // Level with the can along z and to its side by the distance given, so a distance of 2 is well
    // inside the blast's radius of 4.
    p->transform().setPosition({distance, 0.5f, 6.1f});
    auto* cc = p->addComponent<CharacterController>();
    cc->height = 2.76f;
    cc->center = {0, 1.38f, 0};
    return p;
  }

  Object* can = nullptr;
  explode* bomb = nullptr;
  Object* blast = nullptr;
  explodeTrigger* blastTrigger = nullptr;
};

TEST_F(GasCanTest, TheCanExplodesOnceAndTheBlastOutlivesTheCan) {
  fire();
  EXPECT_TRUE(gun->shootingOnGascan);
  EXPECT_FALSE(can->activeSelf());
  EXPECT_TRUE(blast->activeInHierarchy()) << "hiding the can must not put its blast out";
  EXPECT_NEAR(blast->transform().position().z, 6.1f, 1e-4);

  // Put back as it was, the can is shot again: nothing.
  blast->setActive(false);
  // The can is made visible again and given a frame, so that the second shot has something to
  // meet.
  can->setActive(true);
  frames(1);
  // The first shot used up the load. Without a new one, a can left whole would prove nothing about
  // the can.
  pickUp->oldShotgunLoaded = true;
  fire();
  EXPECT_TRUE(can->activeSelf());
  EXPECT_FALSE(blast->activeSelf());
}

TEST_F(GasCanTest, TheFirstOfMorvaOrThePlayerReachedWithinASecondTakesTheBlast) {
  Object* p = player(2);
  auto* caught = p->addComponent<playerCaught>();
  caught->setEnabled(false);
  // Morva stands 2 m to one side and the player 2 m to the other, so neither is favoured by
  // distance.
  morva->transform().setPosition({-2, 0, 6.1f});
  frames(1);
  bomb->explodeNow();
  frames(3);
  // Expected whoever is struck, since the case does not settle which of the two it is. The flag
  // therefore marks the blast as spent and does not prove that Morva was the one hit.
  EXPECT_TRUE(blastTrigger->morvaHit);
  // Both stand in the blast from its first step; only one of them gets it.
  EXPECT_NE(ai->hitByGun, caught->explodingPlayer);
}

TEST_F(GasCanTest, MorvaWalkingIntoTheBlastFallsOnlyInItsFirstSecond) {
  // The moments lie 0.1 s either side of the one second limit. She is put 2 m from the centre each
  // time, so only the time differs.
  for (auto [after, falls] : {std::pair{0.9, true}, std::pair{1.1, false}}) {
    SCOPED_TRACE(after);
    SetUp();  // a fresh range for each side
    bomb->explodeNow();
    runFor(after);
    morva->transform().setPosition({2, 0, 6.1f});
    frames(2);
    EXPECT_EQ(ai->hitByGun, falls);
    TearDown();
  }
}

// --- the crossbow

TEST_F(WeaponsTest, TheCrossbowFiresABoltAtWhatTheAimMeets) {
  target("Untagged", 20);
  // The bolt starts beside and below the eye, at (0.3, 1.8, 0), while the aim is still taken from
  // the eye.
  bow->bulletSpawn->transform().setLocalPosition({0.3f, -0.2f, 0});
  bow->shooting = true;
  frames(1);
  Object* bolt = world().find("Bolt(Clone)");
  ASSERT_NE(bolt, nullptr);
  Vec3 velocity = bolt->getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(glm::length(velocity), 30.0f, 0.1f);
  // The direction runs from the bolt's starting point to where the eye's aim meets the board, (0,
  // 2, 20). A dot product above 0.999 allows about 2.6 degrees between them.
  Vec3 toHit = glm::normalize(Vec3{0, 2, 20} - Vec3{0.3f, 1.8f, 0});
  EXPECT_GT(glm::dot(glm::normalize(velocity), toHit), 0.999f);
  EXPECT_GT(glm::dot(bolt->transform().forward(), toHit), 0.999f);
  EXPECT_FALSE(bow->shooting);
  EXPECT_FALSE(inv->haveArrow);
  EXPECT_FALSE(inv->armborstArrowOK);
  EXPECT_FALSE(shown(bow->shootButton));
  EXPECT_TRUE(shown(bow->Oladdad));
  EXPECT_FALSE(shown(bow->laddad));
  EXPECT_FALSE(shown(bow->Arrow));
  EXPECT_EQ(audio().playCount("crossbowShoot"), 1u);
}

TEST_F(WeaponsTest, APressIntoEmptyAirWaitsForSomethingToAimAt) {
  bow->shooting = true;
  // Unlike the shotgun, the crossbow does not spend its shot on nothing: the flag and the bolt are
  // both kept. The aim is level, so it does not meet the floor either.
  frames(5);
  EXPECT_EQ(world().find("Bolt(Clone)"), nullptr);
  EXPECT_TRUE(bow->shooting);
  EXPECT_TRUE(inv->armborstArrowOK);
  target("Untagged", 99);
  frames(1);
  EXPECT_NE(world().find("Bolt(Clone)"), nullptr);
  EXPECT_FALSE(bow->shooting);
}

TEST_F(WeaponsTest, ABoltHitsMorvaOnlyInItsFirstTwoSeconds) {
  // Each round gets a bolt of its own because the two seconds are counted per bolt. It waits at x
  // = 10, away from everything, until its time is nearly up or just past.
  for (auto [flying, hits] : {std::pair{1.9, true}, std::pair{2.1, false}}) {
    SCOPED_TRACE(flying);
    ai->hitByArrow = false;
    ai->playerHaveTeddy = true;
    Object* bolt = boltAt({10, 1.5f, 0});
    runFor(flying);
    morvaAhead(5);
    // With her front at 5 her centre is at z = 5.5, so 5.45 puts the bolt inside her capsule.
    bolt->transform().setPosition({0, 1.5f, 5.45f});
    frames(2);
    EXPECT_EQ(ai->hitByArrow, hits);
    EXPECT_EQ(ai->playerHaveTeddy, !hits);
    // She is moved aside and the bolt destroyed, followed by a frame, so the next round begins
    // with nothing touching her.
    morva->transform().setPosition(kAside);
    world().destroy(bolt);
    frames(1);
  }
}

TEST_F(WeaponsTest, ABoltInMorvaSticksAndComesBackAsADartTwoSecondsLater) {
  morvaAhead(5);
  frames(1);
  // Starts a metre short of her front and spends a frame there, so that the later move makes the
  // bolt enter her instead of beginning inside her.
  Object* bolt = boltAt({0, 1.5f, 4.0f});
  // This reference turns empty when the bolt is destroyed. The plain pointer would not show that
  // and must not be used afterwards.
  Ref<Object> held(bolt);
  frames(1);
  bolt->transform().setPosition({0, 1.5f, 5.45f});
  frames(2);
  ASSERT_TRUE(ai->hitByArrow);
  EXPECT_EQ(bolt->parent(), morva);
  // With its collider gone the stuck bolt can feel nothing more, so it cannot hit her again or
  // count as landed.
  EXPECT_EQ(bolt->getComponent<Collider>(), nullptr);
  EXPECT_TRUE(bolt->getComponent<Rigidbody>()->isKinematic);
  Vec3 stuckAt = bolt->transform().position();
  EXPECT_NEAR(stuckAt.z, 5.45f + 0.15f, 1e-3) << "sunk in by its depth";
  morva->transform().setPosition({1, 0, 5.5f});  // she staggers, the bolt with her
  runFor(1.9);
  EXPECT_TRUE(held);
  EXPECT_EQ(world().find("Dart(Clone)"), nullptr);
  runFor(0.2);
  EXPECT_FALSE(held);
  Object* again = world().find("Dart(Clone)");
  ASSERT_NE(again, nullptr);
  // She moved from x = 0 to x = 1 after the hit, so a dart at 1 shows that it appears where the
  // bolt is at the end and not where it struck.
  EXPECT_NEAR(again->transform().position().x, 1.0f, 1e-3);
}

TEST_F(WeaponsTest, ABoltOnTheFloorCallsMorvaOnce) {
  // These start as if she were in the middle of a search, so that the landing can be seen to break
  // it off and set its timer back to 0.
  ai->startTimerSearch = ai->MorvaSearching = true;
  ai->timerSearch = 4;
  ai->resetSafeTimer = true;
  Object* bolt = boltAt({3, 1, 3});
  frames(1);
  EXPECT_FALSE(ai->morvaHearObject);
  // The bolt's trigger has a radius of 0.1, so at this height it reaches 0.05 below the floor's
  // surface and the two overlap.
  bolt->transform().setPosition({3, 0.05f, 3});
  frames(2);
  EXPECT_TRUE(ai->morvaHearObject);
  EXPECT_FALSE(ai->startTimerSearch);
  EXPECT_FALSE(ai->MorvaSearching);
  EXPECT_EQ(ai->timerSearch, 0.0f);
  EXPECT_TRUE(ai->resetSafeTimer) << "a bolt leaves her safety timer alone";
  EXPECT_NE(world().find("TempNavObjects(Clone)"), nullptr);
  EXPECT_EQ(audio().playCount("pickUp"), 1u);

  // Bouncing up and down again: no second call.
  ai->morvaHearObject = false;
  bolt->transform().setPosition({3, 1, 3});
  frames(2);
  bolt->transform().setPosition({3, 0.05f, 3});
  frames(2);
  EXPECT_FALSE(ai->morvaHearObject);
  EXPECT_EQ(audio().playCount("pickUp"), 1u);
}

TEST_F(WeaponsTest, ABoltFindingOnlyAnOldMarkerClearsItAndPlacesNone) {
  // The leftover has a longer name than a fresh marker. The landing still calls Morva and destroys
  // the leftover, but puts no new marker down and makes no sound.
  Ref<Object> old(world().create("TempNavObjects(Clone)Old"));
  Object* bolt = boltAt({3, 1, 3});
  frames(1);
  bolt->transform().setPosition({3, 0.05f, 3});
  frames(2);
  EXPECT_TRUE(ai->morvaHearObject);
  EXPECT_FALSE(old);
  EXPECT_EQ(world().find("TempNavObjects(Clone)"), nullptr);
  EXPECT_EQ(audio().playCount("pickUp"), 0u) << "its clatter comes with a marker only";
}

TEST_F(WeaponsTest, ABoltThatFellOutOfTheHouseComesBackToTheTable) {
  Object* under = world().create("ResetFloor");
  under->setTag("resetfloor");
  under->transform().setPosition({0, -18, 0});
  auto* volume = under->addComponent<BoxCollider>();
  // Five high around y = -18, the volume reaches from -20.5 to -15.5. The bolt begins below it at
  // -30 and is then moved inside.
  volume->setSize({60, 5, 60});
  volume->isTrigger = true;
  Object* bolt = boltAt({3, -30, 3});
  frames(1);
  bolt->transform().setPosition({3, -18, 3});
  frames(2);
  EXPECT_NEAR(glm::length(bolt->transform().position() - resetPoint->transform().position()), 0,
              1e-3);
  EXPECT_FALSE(ai->morvaHearObject);
}

// The flags the shots raise are the ones her own physics step knocks her down by.
TEST_F(WeaponsTest, TheShotAndTheBoltBringMorvaDownByHerOwnReactions) {
  Object* holder = wakeMorva();
  morvaAhead(8);
  frames(2);

  fire();
  frames(2);
  EXPECT_TRUE(ai->ragdollSpawn);
  EXPECT_NE(world().find("MorvaForceRagdoll(Clone)"), nullptr);

  // Brings her back to where the first half began. With ragdollSpawn still raised by the shot, the
  // check after the bolt would pass without the bolt doing anything.
  ai->hitByGun = ai->ragdollSpawn = false;
  morva->setTag("morva");
  Object* bolt = boltAt({0, 1.5f, 7.0f});
  frames(1);
  bolt->transform().setPosition({0, 1.5f, 8.45f});
  frames(2);
  EXPECT_TRUE(ai->ragdollSpawn);
  EXPECT_TRUE(holder->getComponent<Animation>()->isPlaying("arrowHit"));
  // The bolt first plays its clip and the ragdoll comes later, within this time. It is also the
  // plain ragdoll, where the shot brought the forced one at once.
  runFor(3.1);
  EXPECT_NE(world().find("MorvaRagdoll(Clone)"), nullptr);
}

// --- the fire buttons

TEST_F(WeaponsTest, TheFireButtonsOnlyMarkAShotPending) {
  Object* gunButton = world().create("shootButton UI");
  auto* gb = gunButton->addComponent<Button>();
  auto* fireGun = gunButton->addComponent<shootGunButton>();
  fireGun->btn1.reset(gb);
  fireGun->shootHolder.reset(&gun->object());
  Object* bowButton = world().create("arrowButton UI");
  auto* bb = bowButton->addComponent<Button>();
  auto* fireBow = bowButton->addComponent<shootArrowButton>();
  fireBow->btn1.reset(bb);
  fireBow->shootHolder.reset(&bow->object());
  // Gives the two button components a step to connect themselves to their buttons before the
  // clicks.
  frames(1);
  // No frame runs between the click and the check, because the gun would use the flag up in its
  // next step.
  gb->click();
  EXPECT_TRUE(gun->shooting);
  bb->click();
  EXPECT_TRUE(bow->shooting);
}

// --- the pepper spray

class SprayTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    Object* buttonObject = world().create("sprayButton");
    button = buttonObject->addComponent<Button>();
    spray = buttonObject->addComponent<sprayPepper>();
    spray->btn1.reset(button);
    Object* cloud = world().create("sprayParticle");
    cloud->transform().setPosition({0, 2, 1.5f});
    auto* reach = cloud->addComponent<BoxCollider>();
    // Centred at z = 1.5 and three long, the cloud reaches from the rig to z = 3. Morva's front at
    // 2.5 is therefore inside it and at 3.5 outside.
    reach->setSize({1, 1, 3});
    reach->isTrigger = true;
    hit = cloud->addComponent<PepperSprayHit>();
    hit->morva.reset(morva);
    hit->MorvaClosetrigger = hidden("MorvaBlindSensor");
    cloud->setActive(false);
    spray->spray.reset(cloud);
    spray->soundHolder = hidden("spraySoundholder");
    Object* canObject = world().create("checkSpray");
    can = canObject->addComponent<checkSprayCounter>();
    can->sprayCounter = 5;
    can->sprayEmptyText = hidden("sprayEmptyText");
    spray->checkSpray.reset(canObject);
    frames(1);
  }

  // The click alone only reaches the button, and the frame after it lets the spray and the can's
  // counter act on it.
  void press() {
    button->click();
    frames(1);
  }

  Button* button = nullptr;
  sprayPepper* spray = nullptr;
  PepperSprayHit* hit = nullptr;
  checkSprayCounter* can = nullptr;
};

TEST_F(SprayTest, TwoPressesWithinASecondSprayOnce) {
  press();
  EXPECT_TRUE(spray->sprayTime);
  EXPECT_TRUE(shown(spray->spray));
  EXPECT_TRUE(shown(spray->soundHolder));
  EXPECT_EQ(can->sprayCounter, 4.0f);
  // The second press falls halfway through the spray and must cost nothing. The waits then add up
  // to about 0.9 s, with the cloud still there, and 1.05 s, with it gone.
  runFor(0.5);
  press();
  EXPECT_EQ(can->sprayCounter, 4.0f);
  runFor(0.4);
  EXPECT_TRUE(shown(spray->spray));
  runFor(0.15);
  EXPECT_FALSE(shown(spray->spray));
  EXPECT_FALSE(shown(spray->soundHolder));
  EXPECT_FALSE(spray->sprayTime);
  press();
  EXPECT_EQ(can->sprayCounter, 3.0f);
}

TEST_F(SprayTest, ASprayCutShortDoesNotEndTheNextOneEarly) {
  press();
  runFor(0.6);
  spray->sprayTime = false;  // the player hid
  press();
  // By now about 1.2 s have passed since the first press. An end still due from that one would
  // have come some 0.4 s into the second spray.
  runFor(0.6);
  EXPECT_TRUE(shown(spray->spray)) << "the second spray runs its own second";
  runFor(0.5);
  EXPECT_FALSE(shown(spray->spray));
}

TEST_F(SprayTest, AnEmptyCanShowsItsHintForThreeSecondsAndChangesNothingElse) {
  can->sprayCounter = 0;
  press();
  EXPECT_FALSE(spray->sprayTime);
  EXPECT_FALSE(shown(spray->spray));
  EXPECT_EQ(can->sprayCounter, 0.0f);
  EXPECT_TRUE(shown(can->sprayEmptyText));
  runFor(2.0);
  press();  // a second press starts the hint's time again
  // About 4.9 s after the first press but only 2.9 s after the second, so the hint can still be up
  // only if its three seconds began again.
  runFor(2.9);
  EXPECT_TRUE(shown(can->sprayEmptyText));
  runFor(0.2);
  EXPECT_FALSE(shown(can->sprayEmptyText));
  EXPECT_FALSE(can->textTimerOnOff);
}

TEST_F(SprayTest, TheCloudBlindsMorvaInItsReach) {
  for (auto [distance, blinded] : {std::pair{2.5f, true}, std::pair{3.5f, false}}) {
    SCOPED_TRACE(distance);
    ai->hitByPepper = ai->hitByPepperStart = false;
    ai->morvaPepperReact = true;
    // A value other than 30, so that a hit is seen to set the timer and a miss to leave it at 12.
    ai->blindTimer = 12;
    hit->MorvaClosetrigger->setActive(false);
    morvaAhead(distance);
    frames(1);
    press();
    frames(2);
    EXPECT_EQ(ai->hitByPepper, blinded);
    EXPECT_EQ(ai->hitByPepperStart, blinded);
    EXPECT_EQ(ai->morvaPepperReact, !blinded);
    EXPECT_EQ(ai->blindTimer, blinded ? 30.0f : 12.0f);
    EXPECT_EQ(shown(hit->MorvaClosetrigger), blinded);
    // Longer than a spray lasts, so that the next round's press is taken as a new one.
    runFor(1.1);
  }
}

TEST_F(SprayTest, TheCloudBlindsMorvaByHerOwnReaction) {
  Object* holder = wakeMorva();
  morvaAhead(2);
  frames(2);
  press();
  frames(2);
  EXPECT_TRUE(holder->getComponent<Animation>()->isPlaying("pepperHit"));
  EXPECT_FALSE(morva->getComponent<CapsuleCollider>()->enabled()) << "blind, she cannot be bumped";
}

// --- the work table

class ShotgunTableTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    Object* volume = world().create("shotgunTable");
    volume->transform().setPosition({10, 1, 10});
    auto* box = volume->addComponent<BoxCollider>();
    // The trigger covers x and z from 8.5 to 11.5 and y from 0 to 2. The walker starts at the
    // origin, well outside it.
    box->setSize({3, 2, 3});
    box->isTrigger = true;
    volume->addComponent<AudioSource>();
    table = volume->addComponent<DeliverShotgunParts>();
    table->gameController.reset(controller);
    table->placeObjectSound.name = "pickUp";
    for (auto* ref : {&table->shotgunPart1Table, &table->shotgunPart2Table,
                      &table->shotgunPart3Table, &table->Shotgun, &table->moreAmmo})
      *ref = hidden("table model");
    for (auto* ref : {&table->shotgunPart1Hand, &table->shotgunPart2Hand, &table->shotgunPart3Hand})
      *ref = hidden("hand model");
    table->dropObjectButton = hidden("dropObjectButton");
    walker = world().create("Player");
    walker->setTag("Player");
    walker->transform().setPosition({0, 0.1f, 0});
    auto* cc = walker->addComponent<CharacterController>();
    cc->height = 2.76f;
    cc->center = {0, 1.38f, 0};
    frames(1);
  }

  // Puts a part in hand without picking it up: the inventory flag, the model in the hand and the
  // drop button, all of which laying it down must undo. The index counts from 0, so 1 stands for
  // havegunDel2.
  void holdPart(int n) {
    (inv->*DeliverShotgunParts::parts()[n].inHand) = true;
    setActive(table->*DeliverShotgunParts::parts()[n].handModel, true);
    setActive(table->dropObjectButton, true);
  }
  // Writes the position directly instead of walking there, then gives the trigger two frames to
  // feel the player.
  void toTheTable() {
    walker->transform().setPosition({10, 0, 10});
    frames(2);
  }
  void awayFromIt() {
    walker->transform().setPosition({0, 0.1f, 0});
    frames(2);
  }

  DeliverShotgunParts* table = nullptr;
  Object* walker = nullptr;
};

TEST_F(ShotgunTableTest, TheThirdPartInAnyOrderRevealsTheGunAndItsShells) {
  // In these three orders each part comes last exactly once, so each of them is tried as the one
  // that completes the gun.
  for (std::vector<int> order : {std::vector<int>{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(order));
    SetUp();
    for (size_t i = 0; i < order.size(); ++i) {
      const auto& part = DeliverShotgunParts::parts()[order[i]];
      holdPart(order[i]);
      toTheTable();
      EXPECT_FALSE(inv->*part.inHand);
      EXPECT_TRUE(table->*part.onTable);
      EXPECT_FALSE(shown(table->*part.handModel));
      EXPECT_FALSE(shown(table->dropObjectButton));
      // The last part's own table model must already be hidden after its delivery, because the
      // whole gun takes the place of all three.
      const bool last = i + 1 == order.size();
      EXPECT_EQ(shown(table->*part.tableModel), !last);
      EXPECT_EQ(shown(table->Shotgun), last);
      EXPECT_EQ(shown(table->moreAmmo), last);
      awayFromIt();
    }
    for (const auto& part : DeliverShotgunParts::parts())
      EXPECT_FALSE(shown(table->*part.tableModel)) << "the gun is one piece now";
    // One sound for each part laid down, and none extra for the gun appearing.
    EXPECT_EQ(audio().playCount("pickUp"), 3u);
    TearDown();
  }
}

TEST_F(ShotgunTableTest, OnlyThePlayerWithAPartInHandLaysOneDown) {
  // Empty hands first: reaching the table alone must not mark any part as delivered.
  toTheTable();
  EXPECT_FALSE(table->shotgunPart1 || table->shotgunPart2 || table->shotgunPart3);
  awayFromIt();
  holdPart(1);
  frames(3);
  EXPECT_TRUE(inv->havegunDel2) << "away from the table he keeps it";
  // The same body holding the same part, but without the player's tag, so the table has to ignore
  // it.
  walker->setTag("Untagged");
  toTheTable();
  EXPECT_TRUE(inv->havegunDel2);
  EXPECT_FALSE(table->shotgunPart2);
}

// --- the spider's hatch

class HatchTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    Object* buttonObject = world().create("spiderLuckaButton");
    buttonObject->setTag("shootbutton");
    // Straight ahead at eye height. The cube's face is at z = 5.5, within the shotgun's reach.
    buttonObject->transform().setPosition({0, 2, 6});
    // Solid, for the shot to find it; a bolt's own trigger feels it all the same.
    buttonObject->addComponent<BoxCollider>()->setSize({1, 1, 1});
    hatch = buttonObject->addComponent<shootSpiderButton>();
    hatch->luckaAnim = hidden("spiderLucka", true);
    addClips(*hatch->luckaAnim, {"SpiderLuckaClose"});
    hatch->luckaAnim->addComponent<AudioSource>();
    hatch->luckaFaller.name = "pickUp";
    Object* s = world().create("Spider");
    spider = s->addComponent<spiderControll>();
    spider->setEnabled(false);
    hatch->spider.reset(s);
    Object* points = world().create("SpiderPoints");
    hatch->spiderNestpos.reset(world().create("spiderNestPosition", points));
    hatch->spiderStartpos.reset(world().create("spiderStartPosition", points));
    for (auto* ref :
         {&hatch->spiderTrigger1, &hatch->spiderTrigger2, &hatch->leaveTrigger, &hatch->foodPos})
      *ref = hidden("spider part", true);
    hatch->shootbutton.reset(buttonObject);
    frames(1);
  }

  // Looks at both signs of the fall. The count must be exactly one, so a hatch that fell twice
  // would fail here too.
  bool hatchFell() {
    return hatch->luckaAnim->getComponent<Animation>()->isPlaying("SpiderLuckaClose") &&
           audio().playCount("pickUp") == 1;
  }

  shootSpiderButton* hatch = nullptr;
  spiderControll* spider = nullptr;
};

TEST_F(HatchTest, WithTheSpiderInItsNestTheHatchShutsItInForGood) {
  spider->spiderInNest = true;
  hatch->closeSpiderlucka();
  EXPECT_TRUE(hatch->buttonShot);
  EXPECT_TRUE(hatchFell());
  // Reads each object's own switch, not shown(), so an object hidden merely through its parent
  // would not pass.
  for (const Ref<Object>* gone :
       {&hatch->spider, &hatch->spiderTrigger1, &hatch->spiderTrigger2, &hatch->leaveTrigger,
        &hatch->foodPos, &hatch->spiderNestpos, &hatch->shootbutton})
    EXPECT_FALSE((*gone)->activeSelf());
  EXPECT_FALSE(spider->huntPlayer);
}

TEST_F(HatchTest, WithTheSpiderOutTheHatchSendsItHuntingAndMovesItsPoints) {
  spider->spiderInNest = false;
  spider->foodTime = true;
  hatch->closeSpiderlucka();
  EXPECT_TRUE(hatch->buttonShot);
  EXPECT_TRUE(hatchFell());
  EXPECT_TRUE(spider->huntPlayer);
  EXPECT_FALSE(spider->foodTime);
  EXPECT_TRUE(shown(hatch->spider));
  // The feeding place stays when the spider is out, whereas shutting the spider in its nest
  // removes it as well.
  EXPECT_TRUE(shown(hatch->foodPos));
  for (const Ref<Object>* gone :
       {&hatch->spiderTrigger1, &hatch->spiderTrigger2, &hatch->leaveTrigger})
    EXPECT_FALSE((*gone)->activeSelf());
  auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-4f; };
  // These are positions relative to the parent of the two points, so moving that parent would not
  // change what is expected here.
  EXPECT_TRUE(near(hatch->spiderNestpos->transform().localPosition(), {20.28f, 91.04f, -17.06f}));
  EXPECT_TRUE(near(hatch->spiderStartpos->transform().localPosition(), {22.68f, 90.5774f, -9.64f}));
}

TEST_F(HatchTest, TheHatchFallsOnceAndNotOnASpiderBitingThePlayer) {
  spider->spiderInNest = false;
  spider->SpiderBitePlayer = true;
  hatch->closeSpiderlucka();
  // A refused attempt must not mark the button as used, or the hatch could not be closed once the
  // bite is over.
  EXPECT_FALSE(hatch->buttonShot);
  EXPECT_FALSE(spider->huntPlayer);

  spider->SpiderBitePlayer = false;
  hatch->closeSpiderlucka();
  // Set up so that a third call which still acted would show: the hunt is called off by hand, and
  // with the spider in its nest a working hatch would hide it.
  spider->huntPlayer = false;
  spider->spiderInNest = true;
  hatch->closeSpiderlucka();
  EXPECT_FALSE(spider->huntPlayer);
  EXPECT_TRUE(shown(hatch->spider)) << "fallen once, the hatch does no more";
}

TEST_F(HatchTest, AShotOrABoltWorksTheButton) {
  spider->spiderInNest = true;
  fire();
  EXPECT_TRUE(hatch->buttonShot);

  // Begins again with an unused button, because the shot has already worked this one.
  SetUp();
  spider->spiderInNest = true;
  Object* bolt = boltAt({0, 2, 3});
  frames(1);
  // From z = 3, clear of the button, into the middle of the cube, which spans 5.5 to 6.5.
  bolt->transform().setPosition({0, 2, 6});
  frames(2);
  EXPECT_TRUE(hatch->buttonShot);
  TearDown();
}

}  // namespace
}  // namespace morva::testing
