// The house's creatures and scares, each on a small stage built here: the attic spider with
// its volumes and the hatch, the crow in its cage, the cellar rats on a floor of their own,
// the sauna's volumes and the one-shot scares.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/navigation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_caught.h"
#include "game/house/crow.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/rats.h"
#include "game/house/sauna.h"
#include "game/house/scares.h"
#include "game/house/spider.h"
#include "game/house/spider_hatch.h"
#include "game/house/spider_volumes.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// A null reference counts as not shown, and so does an object whose own flag is on under a parent
// that is off. A false result therefore doesn't tell which of the three cases holds.
bool shown(const Ref<Object>& o) {
  return o && o->activeInHierarchy();
}

// The name is all the clip carries here, and it is the string the tests later hand to playCount.
ClipAsset clip(const char* name) {
  return ClipAsset{{name}};
}

// Reaches a clip slot by its declared field name instead of by member. The assertion for an
// unknown field only returns from this helper, so the calling test runs on after the failure; a
// field of another kind makes std::get throw.
void setClip(Component& c, const char* field, const std::string& clip) {
  Declaration d;
  c.declare(d);
  const Field* f = d.find(field);
  ASSERT_NE(f, nullptr) << field;
  std::get<AssetSlot>(f->ptr).id->name = clip;
}

// A stage with a player, Morva and the game controller's blood overlay and restart, which the
// creatures tell what they do to the player.
class CreatureStage : public GameTest {
 protected:
  // The catch, AI and restart scripts are disabled, and the tests use them as plain records: a
  // creature sets a flag on them and the test reads it back.
  void SetUp() override {
    GameTest::SetUp();
    player = world().create("Player");
    player->setTag("Player");
    playerBody = player->addComponent<BoxCollider>();
    caught = player->addComponent<playerCaught>();
    caught->setEnabled(false);

    Object* morva = world().create("MorvaParent");
    morva->setTag("morva");
    morvaBody = morva->addComponent<BoxCollider>();
    ai = morva->addComponent<EnemyAIMorva>();
    ai->setEnabled(false);

    controller = world().create("GameController");
    restart = controller->addComponent<morvaRestart>();
    restart->setEnabled(false);
    blood = controller->addComponent<playerInBeartrap>();
    // Both overlays start hidden, so finding one active proves that a creature switched it on.
    blood->bloodScreenBitenTexture.reset(hidden("bloodScreenBitenTexture"));
    blood->bloodScreenTexture.reset(hidden("bloodScreenTexture"));

    // The crate gets no tag, which makes it the body that is neither player, Morva nor bolt in the
    // checks that a volume ignores strangers.
    other = world().create("Crate")->addComponent<BoxCollider>();
    arrow = tagged("Bolt", "arrow");
  }

  Object* hidden(const char* name, Object* parent = nullptr) {
    Object* o = world().create(name, parent);
    o->setActive(false);
    return o;
  }
  Object* shownObject(const char* name, Object* parent = nullptr) {
    return world().create(name, parent);
  }
  // Returns the collider, not the object, because the volumes' trigger methods are handed the
  // component that entered.
  BoxCollider* tagged(const char* name, const char* tag) {
    Object* o = world().create(name);
    o->setTag(tag);
    return o->addComponent<BoxCollider>();
  }
  // The yaw is in degrees about the vertical axis: 0 faces north (+z), 90 east (+x) and 180 south
  // (-z).
  Object* point(const char* name, Vec3 at, float yaw = 0) {
    Object* o = world().create(name);
    o->transform().setPosition(at);
    o->transform().setEulerAngles({0, yaw, 0});
    return o;
  }

  Object* player = nullptr;
  BoxCollider* playerBody = nullptr;
  playerCaught* caught = nullptr;
  BoxCollider* morvaBody = nullptr;
  EnemyAIMorva* ai = nullptr;
  Object* controller = nullptr;
  morvaRestart* restart = nullptr;
  playerInBeartrap* blood = nullptr;
  BoxCollider* other = nullptr;
  BoxCollider* arrow = nullptr;
};

// --- the spider

// The attic at the house's scale: the nest at the origin, the player's point 8 m south, the
// back-off point 5 m west, the plate 6 m east. The spider starts in its nest facing south.
class SpiderTest : public CreatureStage {
 protected:
  // The body is a child of spiderParent and both begin at the nest. Hunting moves the body, while
  // some steps put the parent somewhere, so the tests check the two positions separately.
  void SetUp() override {
    CreatureStage::SetUp();
    parent = point("spiderParent", kNest, 180);
    Object* body = world().create("Spider", parent);
    body->setTag("Spider");
    spiderBody = body->addComponent<BoxCollider>();
    spider = body->addComponent<spiderControll>();
    spider->gameController.reset(controller);
    spider->Player.reset(player);
    spider->Morva.reset(&ai->object());
    spider->spiderParent.reset(parent);
    spider->PlayerPos.reset(point("PlayerPos", {0, 0, -8}));
    spider->spiderStartPosition.reset(point("spiderStartPosition", kNest, 180));
    // Beside the player's point but not on it, and far from the nest, so that being placed here
    // can't be mistaken for running at the player or for staying home.
    spider->spiderPlayerPosition.reset(point("spiderPlayerPosition", {1, 0, -7}, 90));
    spider->spiderNestPosition.reset(point("spiderNestPosition", kNest));
    spider->spiderNotHuntPosition.reset(point("spiderNotHuntPosition", {-5, 0, 0}));
    spider->FoodPlate.reset(point("FoodPlate", {6, 0, 0}));
    // The hunt runs at about this speed in metres a second; the run to the plate is measured at
    // twice as much.
    spider->spiderSpeed = 5;
    spider->damping = 4;
    spider->foodCollider.reset(hidden("foodCollider", body));
    spider->playerCollider.reset(hidden("playerCollider", body));
    Object* sounds = world().create("soundEffectHolder", body);
    auto* effects = sounds->addComponent<spiderSoundEffects>();
    effects->spiderSee = clip("spiderSee");
    effects->SpiderAttack = clip("spiderAttack");
    effects->SpiderDie = clip("spiderDie");
    spider->soundEffectHolder.reset(sounds);
    spider->playerHukaKnappParent.reset(shownObject("playerHukaKnappParent"));
    spider->inactivateSpider.reset(shownObject("inactivateSpider"));
    // Objects that the spider switches on start hidden and those it switches off start shown, so
    // each switch can be told from the starting state.
    spider->inactivateSpiderTrigger.reset(hidden("inactivateSpiderTrigger"));
    spider->spiderTrigger2.reset(hidden("spiderTrigger2"));
    spider->meatOnPlate.reset(shownObject("meatOnPlate"));
    spider->leavetrigger.reset(shownObject("leavetrigger"));

    // Must exist before the volumes are made, because volume() copies the pointer as it stands at
    // that moment.
    backOff = hidden("spiderbackOfPoint");
    area = volume<spiderTrigger>("spiderTrigger");
    leave = volume<playerLeaveSpider>("playerLeaveSpider");
    home = volume<resetSpider>("resetSpider");
    home->SpiderTrigger1.reset(hidden("SpiderTrigger1"));
    // The same object as the spider's own second trigger, so whatever either of them does to it is
    // seen by both.
    home->SpiderTrigger2.reset(spider->spiderTrigger2.get());
    bite = volume<spiderHitPlayer>("spiderHitPlayer");
    bite->Player.reset(player);
    backoffPoint = backOff->addComponent<SpiderBackoff>();
    backoffPoint->Spider.reset(body);
    frames(1);
    // Drops whatever played while the stage was set up, so the counts in the tests begin at zero.
    audio().clearPlays();
  }

  // Makes a trigger volume wired to the spider. The requires check is settled at compile time: a
  // type with a spiderbackOfPoint member gets the back-off object, and for the others the
  // assignment is not compiled at all.
  template <class V>
  V* volume(const char* name) {
    auto* v = world().create(name)->addComponent<V>();
    v->Spider.reset(&spider->object());
    if constexpr (requires { v->spiderbackOfPoint; }) v->spiderbackOfPoint.reset(backOff);
    return v;
  }
  // Starts a hunt by calling the area's trigger method directly, without moving any body into it.
  // The frames give the spider time to leave its nest. A failed assertion here ends only the
  // helper, not the test that called it.
  void hunting() {
    area->onTriggerEnter(*playerBody);
    frames(5);
    ASSERT_FALSE(spider->spiderInNest);
  }
  Vec3 at() const { return spider->transform().position(); }
  // Distance on the level only; height is left out so that a target on a step doesn't count as
  // farther away.
  float to(const Ref<Object>& p) const {
    Vec3 d = p->transform().position() - at();
    return glm::length(Vec3(d.x, 0, d.z));
  }

  static constexpr Vec3 kNest{0, 0, 0};

 public:
  // Public because the lambdas in the Leaving parameters are not members, yet reach area and leave
  // through a SpiderTest reference.
  Object* parent = nullptr;
  BoxCollider* spiderBody = nullptr;
  spiderControll* spider = nullptr;
  Object* backOff = nullptr;
  spiderTrigger* area = nullptr;
  playerLeaveSpider* leave = nullptr;
  resetSpider* home = nullptr;
  spiderHitPlayer* bite = nullptr;
  SpiderBackoff* backoffPoint = nullptr;
};

TEST_F(SpiderTest, ThePlayerInItsAreaIsHuntedWithOneCryAndItsBiteColliderOn) {
  area->onTriggerEnter(*other);
  frames(3);
  EXPECT_FALSE(spider->huntPlayer);
  EXPECT_EQ(at(), kNest) << "only the player starts a hunt";

  area->onTriggerEnter(*playerBody);
  // The distance is 8 m at this point. At 5 m/s half a second covers about 2.5 m, leaving about
  // 5.5 m, which is under the 6 m limit checked below.
  float before = to(spider->PlayerPos);
  runFor(0.5);
  EXPECT_FALSE(spider->spiderInNest);
  EXPECT_LT(to(spider->PlayerPos), before - 2.0f) << "runs at him at its speed";
  EXPECT_TRUE(shown(spider->playerCollider));
  EXPECT_FALSE(shown(spider->foodCollider));
  // Some frames of hunting have passed, so a count of one also shows that the cry isn't repeated
  // each frame.
  EXPECT_EQ(audio().playCount("spiderSee"), 1u);
}

TEST_F(SpiderTest, ItTurnsTowardsThePlayerOnTheLevel) {
  // The 3 m of height would tilt a spider that looked straight at the point; a forward y of zero
  // shows that it turns about the vertical only.
  spider->PlayerPos->transform().setPosition({8, 3, 0});  // east of it, a step up
  area->onTriggerEnter(*playerBody);
  runFor(1.5);
  Vec3 f = spider->transform().forward();
  EXPECT_NEAR(f.y, 0, 1e-4f);
  // South is an x of 0 and east an x of 1, so 0.5 stands for a turn of at least 30 degrees.
  EXPECT_GT(f.x, 0.5f) << "turned from south towards the east";
}

// Walking out of its area, or into its far edge, is leaving it.
struct Leaving {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  void (*leave)(SpiderTest&, Component&);
};
class SpiderLeaving : public SpiderTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(SpiderLeaving, WhileItSitsInItsNestNothingChanges) {
  spider->huntPlayer = true;
  spider->playerCaught = true;  // so it stays in the nest with the hunt flag set
  frames(2);
  ASSERT_TRUE(spider->spiderInNest);
  // The hunt flag was set by hand above, so a leave that wrongly acted on a nesting spider would
  // show by clearing it.
  GetParam().leave(*this, *playerBody);
  EXPECT_TRUE(spider->huntPlayer);
  EXPECT_FALSE(spider->spiderResetNow);
  EXPECT_FALSE(backOff->activeSelf());
}

// Follows the whole retreat. Leaving clears the hunt and switches the back-off point on, reaching
// that point starts a wait, the end of the wait starts the run home, and the nest volume ends it.
// Each stage is one flag on the spider, and the flag before it must be cleared.
TEST_P(SpiderLeaving, WhileItHuntsItBacksOffAndThenGoesHome) {
  hunting();
  GetParam().leave(*this, *other);
  EXPECT_TRUE(spider->huntPlayer) << "only the player leaving counts";
  GetParam().leave(*this, *playerBody);
  EXPECT_FALSE(spider->huntPlayer);
  EXPECT_TRUE(spider->spiderResetNow);
  EXPECT_TRUE(backOff->activeSelf());
  // The flags change inside the volume's call, but the swap of colliders is only checked after the
  // spider has had a frame.
  frames(1);
  EXPECT_TRUE(shown(spider->foodCollider));
  EXPECT_FALSE(shown(spider->playerCollider));
  runFor(3);
  EXPECT_LT(to(spider->spiderNotHuntPosition), 2.0f) << "it went to the back-off point";

  // Arrival is reported by hand: the spider's collider is passed to the point, whose method ends
  // the retreat and hides the point again.
  backoffPoint->onTriggerEnter(*spiderBody);
  EXPECT_FALSE(spider->spiderResetNow);
  EXPECT_TRUE(spider->spiderBackoff);
  EXPECT_FALSE(backOff->activeSelf());
  Vec3 waiting = at();
  // Brackets a wait of seven seconds: still waiting at 6.9, running home at 7.1.
  runFor(6.9);
  EXPECT_FALSE(spider->spiderRunToNest);
  EXPECT_LT(glm::distance(at(), waiting), 1e-3f) << "it waits where it stopped";
  runFor(0.2);
  EXPECT_TRUE(spider->spiderRunToNest);
  EXPECT_FALSE(spider->spiderBackoff);
  runFor(2);
  EXPECT_LT(to(spider->spiderNestPosition), 2.0f);

  // As at the back-off point, being home is reported by a volume and not read from the distance;
  // the run above was only checked to within 2 m.
  home->onTriggerEnter(*spiderBody);
  EXPECT_TRUE(spider->spiderInNest);
  EXPECT_FALSE(spider->spiderRunToNest);
  EXPECT_TRUE(home->SpiderTrigger1->activeSelf());
  Vec3 rests = at();
  runFor(1);
  EXPECT_EQ(at(), rests);
}

TEST_P(SpiderLeaving, WhileItBitesNothingChanges) {
  hunting();
  // The bite ends the hunt by itself. If leaving the area during it also started the retreat, the
  // spider would be in two sequences at once.
  bite->onTriggerEnter(*playerBody);
  GetParam().leave(*this, *playerBody);
  EXPECT_FALSE(spider->spiderResetNow);
  EXPECT_FALSE(backOff->activeSelf());
}

// Runs each SpiderLeaving test once for each way out, so both volumes have to obey the same rules.
// A captureless lambda converts to the plain function pointer in Leaving.
INSTANTIATE_TEST_SUITE_P(
    Ways, SpiderLeaving,
    ::testing::Values(
        Leaving{"outOfTheArea", [](SpiderTest& t, Component& c) { t.area->onTriggerExit(c); }},
        Leaving{"intoTheFarEdge", [](SpiderTest& t, Component& c) { t.leave->onTriggerEnter(c); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Counted from the bite, the samples fall at 0.5 s for the second touch, 0.95 and 1.05 s around
// the move to the body, and 7.95 and 8.15 s around the return home. The steps therefore lie at
// about one and eight seconds.
TEST_F(SpiderTest, TheBiteKillsThePlayerOnceAndTheSpiderGoesHomeAfterIt) {
  hunting();
  bite->onTriggerEnter(*other);
  EXPECT_FALSE(spider->SpiderBitePlayer);

  bite->onTriggerEnter(*playerBody);
  EXPECT_TRUE(spider->SpiderBitePlayer);
  EXPECT_FALSE(spider->huntPlayer);
  EXPECT_TRUE(caught->spiderBitePlayer);
  // The bite is passed on to the player's script, Morva's AI and the restart, all within the call
  // to the volume; no frame has run in between.
  EXPECT_TRUE(ai->playerGetCaught);
  EXPECT_TRUE(ai->playerFallDeath);
  EXPECT_TRUE(restart->playerFallDead);
  EXPECT_FALSE(spider->playerHukaKnappParent->activeSelf());
  EXPECT_FALSE(shown(spider->foodCollider));
  EXPECT_EQ(audio().playCount("spiderAttack"), 1u);
  EXPECT_TRUE(blood->bloodScreenBitenTexture->activeSelf());

  // The body brushing the bite volume again starts no second bite.
  caught->spiderBitePlayer = false;
  // Both marks of the first bite are wiped, so a second bite would have to set them again and be
  // noticed.
  blood->bloodScreenBitenTexture->setActive(false);
  runFor(0.5);
  bite->onTriggerEnter(*playerBody);
  // The attack is also called directly, because the guard must hold in the attack itself and not
  // only in the volume that calls it.
  spider->attack();
  EXPECT_FALSE(caught->spiderBitePlayer);
  EXPECT_FALSE(blood->bloodScreenBitenTexture->activeSelf());
  EXPECT_EQ(audio().playCount("spiderAttack"), 1u);

  runFor(0.45);
  EXPECT_NE(parent->transform().position(), spider->spiderPlayerPosition->transform().position());
  runFor(0.1);
  EXPECT_LT(glm::distance(parent->transform().position(),
                          spider->spiderPlayerPosition->transform().position()),
            1e-4f)
      << "a second after the bite it stands beside the body";
  // The body ran off from its parent during the hunt, so moving the parent alone would leave the
  // spider standing at an offset.
  EXPECT_LT(glm::distance(at(), spider->spiderPlayerPosition->transform().position()), 1e-4f)
      << "the spider itself, not only its parent, after running away from it";
  runFor(6.9);
  EXPECT_TRUE(spider->SpiderBitePlayer);
  runFor(0.2);
  EXPECT_LT(glm::distance(parent->transform().position(), kNest), 1e-4f);
  EXPECT_TRUE(spider->spiderInNest);
  EXPECT_FALSE(spider->SpiderBitePlayer);
  EXPECT_TRUE(spider->inactivateSpiderTrigger->activeSelf());
  EXPECT_FALSE(spider->spiderTrigger2->activeSelf());

  // The next hunt cries and bites with its sounds again.
  hunting();
  // Counts of two show that the guards which kept the cry and the bite to one sound were released
  // when the spider got home.
  bite->onTriggerEnter(*playerBody);
  EXPECT_EQ(audio().playCount("spiderSee"), 2u);
  EXPECT_EQ(audio().playCount("spiderAttack"), 2u);
}

TEST_F(SpiderTest, MeatDrawsItToThePlateToEatAndThenHome) {
  spider->foodTime = true;
  // The crate in its area starts no hunt; it is foodTime that takes the spider out of the nest.
  area->onTriggerEnter(*other);
  runFor(0.3);
  EXPECT_FALSE(spider->spiderInNest);
  // Three tenths of a second at 10 m/s cover 3 m of the 6 m to the plate, leaving 3 m.
  EXPECT_NEAR(to(spider->FoodPlate), 3.0f, 0.3f) << "10 m/s straight at the plate";
  EXPECT_TRUE(shown(spider->foodCollider));
  EXPECT_FALSE(shown(spider->playerCollider));

  // At the plate (what spiderFoodTrigger does).
  spider->foodTime = false;
  spider->spiderStartEat = true;
  // It is still about 3 m from the plate. The flag starts the meal, not the distance, so it eats
  // where it stands and must not move.
  Vec3 eating = at();
  // Samples at 9.9 and 10.1 seconds put the end of the meal at ten. Only then is the meat hidden
  // and the second trigger switched on.
  runFor(9.9);
  EXPECT_TRUE(spider->spiderStartEat);
  EXPECT_EQ(at(), eating);
  runFor(0.2);
  EXPECT_FALSE(spider->spiderStartEat);
  EXPECT_TRUE(spider->spiderRunToNest);
  EXPECT_TRUE(spider->spiderTrigger2->activeSelf());
  EXPECT_FALSE(spider->meatOnPlate->activeSelf());
  runFor(1.0);
  EXPECT_LT(to(spider->spiderNestPosition), 3.0f);
}

TEST_F(SpiderTest, MorvaCatchingThePlayerFreezesItUntilTheDaysEnd) {
  hunting();
  spider->morvaCaughtPlayer();
  EXPECT_TRUE(spider->playerCaught);
  // The nest flag is set on the spot, out on the floor, and the spider doesn't travel home for it.
  // It holds the spider still, so the flag alone doesn't prove where the spider is.
  EXPECT_TRUE(spider->spiderInNest);
  EXPECT_TRUE(spider->inactivateSpiderTrigger->activeSelf());
  Vec3 frozen = at();
  runFor(1);
  EXPECT_EQ(at(), frozen);

  spider->morvaCaughtPlayerReset();
  EXPECT_FALSE(spider->playerCaught);
  EXPECT_FALSE(spider->huntPlayer);
  // Only the reset puts the parent back at the nest; until then the spider stays where it was
  // caught out.
  EXPECT_LT(glm::distance(parent->transform().position(), kNest), 1e-4f);
}

// Killed while Morva stands, it provokes her; while she lies knocked out she knows nothing.
class SpiderKilled : public SpiderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpiderKilled, ItDiesForGoodAndItsObjectsGoEightSecondsLater) {
  bool knockedOut = GetParam();
  // Set before the kill, because whether Morva is provoked is decided inside spiderIsDead and
  // checked straight after it.
  ai->ragdollSpawn = knockedOut;
  hunting();
  spider->spiderIsDead();
  EXPECT_TRUE(spider->spiderDead);
  // Standing gives true for both flags and knocked out gives false for both; the rest of the test
  // is the same in either case.
  EXPECT_EQ(ai->playerHaveTeddy, !knockedOut);
  EXPECT_EQ(ai->spiderIsDead, !knockedOut);
  EXPECT_FALSE(shown(spider->playerCollider));
  EXPECT_FALSE(spider->leavetrigger->activeSelf());
  EXPECT_EQ(audio().playCount("spiderDie"), 1u);
  Vec3 lies = at();
  // The bite collider is hidden by now, but the method is called directly, so the refusal has to
  // come from the dead state itself.
  bite->onTriggerEnter(*playerBody);
  EXPECT_FALSE(spider->SpiderBitePlayer) << "a dead spider does not bite";
  EXPECT_FALSE(caught->spiderBitePlayer);
  // Samples at 7.9 and 8.1 seconds bracket the eight; the body must not drift during them.
  runFor(7.9);
  EXPECT_EQ(at(), lies);
  EXPECT_TRUE(spider->inactivateSpider->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(spider->inactivateSpider->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Morva, SpiderKilled, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "knockedOut" : "standing");
});

// The hatch button over the nest.
class SpiderHatch : public SpiderTest {
 protected:
  // The hatch gets trigger objects of its own, apart from those the spider and the nest volume
  // hold, so what it does to them can't disturb theirs.
  void SetUp() override {
    SpiderTest::SetUp();
    Object* points = world().create("SpiderPoints");
    hatch = world().create("spiderLuckaButton")->addComponent<shootSpiderButton>();
    hatch->spider.reset(&spider->object());
    hatch->spiderTrigger1.reset(shownObject("spiderTrigger1"));
    hatch->spiderTrigger2.reset(shownObject("spiderTrigger2b"));
    hatch->leaveTrigger.reset(shownObject("leaveTrigger"));
    hatch->shootbutton.reset(shownObject("shootbutton"));
    hatch->foodPos.reset(shownObject("foodPos"));
    hatch->spiderNestpos.reset(shownObject("spiderNestpos", points));
    hatch->spiderStartpos.reset(shownObject("spiderStartpos", points));
    frames(1);
  }
  shootSpiderButton* hatch = nullptr;
};

// In the nest the whole spider object is switched off, and no hunt may be left pending on it.
TEST_F(SpiderHatch, ShutsTheSpiderInWhileItNests) {
  hatch->closeSpiderlucka();
  EXPECT_FALSE(spider->object().activeSelf());
  EXPECT_FALSE(spider->huntPlayer);
}

TEST_F(SpiderHatch, SendsItHuntingWhenItIsOut) {
  // The food flag is the way out of the nest here, so the button is pressed on a spider that is
  // out but not yet hunting.
  spider->foodTime = true;
  frames(2);
  ASSERT_FALSE(spider->spiderInNest);
  hatch->closeSpiderlucka();
  EXPECT_TRUE(spider->object().activeSelf());
  EXPECT_TRUE(spider->huntPlayer);
  // The hunt must replace the run to the plate, otherwise both would claim the spider; closing in
  // on the player's point below shows which one won.
  EXPECT_FALSE(spider->foodTime);
  float before = to(spider->PlayerPos);
  runFor(0.5);
  EXPECT_LT(to(spider->PlayerPos), before - 1.0f);
}

// --- the crow

class CrowTest : public CreatureStage {
 protected:
  // Each phase of the crow is an object of its own, of which the flight and meal ones start
  // hidden. The tests read the crow's state from which of them is active.
  void SetUp() override {
    CreatureStage::SetUp();
    Object* cage = world().create("CrowCage");
    cage->addComponent<AudioSource>();
    crow = cage->addComponent<CrowControl>();
    crow->CrowBur.reset(shownObject("CrowBur", cage));
    crow->CrowFlyAnim.reset(shownObject("CrowFlyAnim", cage));
    crow->CrowFlyEat.reset(hidden("CrowFlyEat", cage));
    crow->CrowFlyBack.reset(hidden("CrowFlyBack", cage));
    crow->CrowEat.reset(hidden("CrowEat", cage));
    Object* door = shownObject("BurDoor", cage);
    // The tag is replaced with Untagged once the door is open, which is how the test sees that the
    // door was used up.
    door->setTag("burdoor");
    crow->BurDoor.reset(door);
    crow->Seed.reset(hidden("Seed"));
    Object* plate = shownObject("seedPlate");
    crow->seedPlate.reset(plate);
    crow->crowGone.reset(shownObject("crowGone", cage));
    Object* noise = world().createTemplate("MorvaHear");
    crow->MorvaHear.reset(noise);
    crow->MorvaHearSP.reset(point("MorvaHearSP", {3, 0, 1}));
    crow->crowShootLjud = clip("crowAttack");
    shot = world().create("crowArrowShot")->addComponent<crowArrowShot>();
    shot->crow.reset(cage);
    frames(1);
    audio().clearPlays();
  }
  // A spawned copy carries "(Clone)" in its name, so finding that name means a noise was made and
  // not just that the template exists.
  bool heard() { return world().find("MorvaHear(Clone)") != nullptr; }

  CrowControl* crow = nullptr;
  crowArrowShot* shot = nullptr;
};

// Counted from the first frame, the samples fall at about 1.15 s while it eats, 4.15 s with the
// seed gone, 6.15 s on its way back and 7.25 s in the cage again. isFlying stays set through the
// meal and clears only at the end.
TEST_F(CrowTest, SeedCallsItOutOfTheCageToEatAndBackAgain) {
  crow->CrowStartEat = true;
  frames(1);
  EXPECT_TRUE(crow->isFlying);
  EXPECT_TRUE(crow->burdoorIsOpen);
  EXPECT_EQ(crow->BurDoor->tag(), "Untagged");
  EXPECT_TRUE(crow->Seed->activeSelf());
  EXPECT_FALSE(crow->CrowBur->activeSelf());
  EXPECT_TRUE(crow->CrowFlyEat->activeSelf());
  EXPECT_FALSE(crow->crowGone->activeSelf());
  runFor(1.15);
  EXPECT_TRUE(crow->CrowEat->activeSelf());
  EXPECT_FALSE(crow->CrowFlyEat->activeSelf());
  runFor(3.0);
  EXPECT_FALSE(crow->Seed->activeSelf());
  runFor(2.0);
  EXPECT_TRUE(crow->CrowFlyBack->activeSelf());
  EXPECT_FALSE(crow->CrowEat->activeSelf());
  EXPECT_TRUE(crow->isFlying);
  runFor(1.1);
  EXPECT_FALSE(crow->isFlying);
  EXPECT_FALSE(crow->CrowStartEat);
  EXPECT_TRUE(crow->CrowBur->activeSelf());
  EXPECT_TRUE(crow->crowGone->activeSelf());
  // The setup gives the plate no tag, so this one was put on by the crow's return.
  EXPECT_EQ(crow->seedPlate->tag(), "birdseedplate");
  EXPECT_TRUE(crow->burdoorIsOpen) << "the door stays open";
}

TEST_F(CrowTest, ABoltIntoTheCageFliesTheCrowOnlyTheFirstTime) {
  shot->onTriggerEnter(*other);
  frames(1);
  EXPECT_FALSE(crow->shootInBur);

  shot->onTriggerEnter(*arrow);
  frames(1);
  EXPECT_EQ(audio().playCount("crowAttack"), 1u);
  EXPECT_FALSE(crow->CrowBur->activeSelf());
  EXPECT_TRUE(crow->burdoorIsOpen);
  // The whole flight is short: on the way back after 0.35 s and in the cage by 0.65 s, with both
  // shot flags cleared.
  runFor(0.35);
  EXPECT_TRUE(crow->CrowFlyBack->activeSelf());
  runFor(0.3);
  EXPECT_TRUE(crow->CrowBur->activeSelf());
  EXPECT_FALSE(crow->shootInBur);
  EXPECT_FALSE(crow->crowGetShoot);

  for (int bolt = 2; bolt <= 3; ++bolt) {
    shot->onTriggerEnter(*arrow);
    // Looks at the cage in each frame and not just at the end, because a short flight could be
    // over before a single late check.
    for (int i = 0; i < 40; ++i) {
      frames(1);
      ASSERT_TRUE(crow->CrowBur->activeSelf()) << "bolt " << bolt << " only makes it cry";
    }
    // The first bolt accounts for one cry, so the total equals the number of the bolt: 2 after the
    // second, 3 after the third.
    EXPECT_EQ(audio().playCount("crowAttack"), size_t(bolt));
    EXPECT_FALSE(crow->shootInBur);
  }
}

TEST_F(CrowTest, ThePeckAlwaysEndsWithANoiseForMorva) {
  crow->playerSteal = true;
  frames(1);
  EXPECT_TRUE(crow->isAttacking);
  // Brackets the peck at about a second and a half: silent at 1.45 s, heard at 1.55 s.
  runFor(1.45);
  EXPECT_FALSE(heard());
  runFor(0.1);
  ASSERT_TRUE(heard());
  EXPECT_EQ(world().find("MorvaHear(Clone)")->transform().position(), Vec3(3, 0, 1));
  EXPECT_FALSE(crow->playerSteal);
  EXPECT_FALSE(crow->isAttacking);
}

TEST_F(CrowTest, AReachIntoTheNestWhileItIsAwayIsPeckedWhenItIsBack) {
  crow->CrowStartEat = true;
  frames(1);
  // The theft is flagged while the crow is out and has to wait. At 3 s it is still eating, and by
  // 7.5 s it has been home since about 7.25 s and is pecking. Another 1.6 s outlasts the peck of
  // 1.5 s, so the noise must be there.
  crow->playerSteal = true;
  runFor(3);
  EXPECT_FALSE(crow->isAttacking);
  runFor(4.5);
  EXPECT_TRUE(crow->isAttacking);
  runFor(1.6);
  EXPECT_TRUE(heard());
}

// --- the rats

// A 20 × 20 m cellar floor with one rat in the middle; more can be let in.
class RatTest : public CreatureStage {
 protected:
  void SetUp() override {
    CreatureStage::SetUp();
    Object* floor = world().create("CellarFloor");
    // The floor is 0.2 m thick and its centre sits 0.1 m down, which puts its top at height 0,
    // where the rats are placed.
    floor->transform().setPosition({0, -0.1f, 0});
    floor->addComponent<NavMeshSource>()->size = {20, 0.2f, 20};
    // The mesh is built after the floor is added and before a rat exists, so the agents have
    // something to stand on. A failure here in SetUp keeps the test body from running.
    ASSERT_TRUE(world().service<Navigation>()->build(world()));
    rat = makeRat("Rat1", {0, 0, 0});
    frames(1);
  }
  ratController* makeRat(const char* name, Vec3 at) {
    Object* o = world().create(name);
    o->transform().setPosition(at);
    auto* agent = o->addComponent<NavMeshAgent>();
    agent->radius = 0.25f;
    agent->height = 0.4f;
    agent->acceleration = 12;
    agent->stoppingDistance = 0.2f;
    o->addComponent<AudioSource>();
    auto* r = o->addComponent<ratController>();
    r->wanderRadius = 5;
    // The pause before a run, in seconds; the rat tests sample on both sides of it.
    r->waitingTimer = 1.5f;
    r->boxCol.reset(o->addComponent<BoxCollider>());
    r->ratNoise = clip("ratSqueak");
    return r;
  }
  // Compares with exactly zero, so a rat that is still slowing down counts as moving.
  static bool moving(const ratController& r) { return r.agent->velocity() != Vec3(0); }

  ratController* rat = nullptr;
};

TEST_F(RatTest, AStandingRatDrawsAGoalAtOnceButStillPausesBeforeItRuns) {
  frames(2);
  EXPECT_TRUE(rat->ratS);
  EXPECT_TRUE(rat->wait) << "a goal is drawn the frame after it stands";
  EXPECT_GE(rat->wanderTimer, 10);
  EXPECT_LE(rat->wanderTimer, 29);
  EXPECT_TRUE(rat->boxCol->enabled());
  Vec3 goal = rat->agent->destination();
  // The goal lies within the wander radius of 5 m; the extra centimetre allows for rounding and
  // for the snap to the mesh.
  EXPECT_LE(glm::length(goal - rat->transform().position()), 5.01f);
  // With the two frames before it, 1.3 s is still inside the pause of 1.5 s, and the further 0.4 s
  // is past it.
  runFor(1.3);
  EXPECT_FALSE(moving(*rat)) << "it pauses waitingTimer seconds";
  EXPECT_EQ(rat->agent->speed, 0);
  runFor(0.4);
  EXPECT_TRUE(moving(*rat));
  EXPECT_EQ(rat->agent->speed, ratController::kRunSpeed);
  EXPECT_TRUE(rat->ratR);
  EXPECT_FALSE(rat->ratS);
  EXPECT_FALSE(rat->boxCol->enabled()) << "a running rat never trips the player";

  // At its goal it stands, draws the next one at once and pauses again.
  for (int i = 0; i < 300 && moving(*rat); ++i) frames(1);
  ASSERT_FALSE(moving(*rat));
  frames(2);
  EXPECT_TRUE(rat->wait);
  EXPECT_NE(rat->agent->destination(), goal);
  EXPECT_TRUE(rat->boxCol->enabled());
  runFor(1.3);
  EXPECT_FALSE(moving(*rat));
}

TEST_F(RatTest, TwoRatsRunningAtOnceKeepApart) {
  ratController* second = makeRat("Rat2", {6, 0, 0});
  runFor(2);  // both past their first pause
  // Each rat is sent to where the other one started, so their paths run against each other.
  ASSERT_TRUE(rat->agent->setDestination({6, 0, 0}));
  ASSERT_TRUE(second->agent->setDestination({0, 0, 0}));
  // Larger than any distance on the floor, whose diagonal is about 28 m, so the first frame
  // replaces it.
  float closest = 100;
  bool bothRan = false;
  for (int i = 0; i < 150; ++i) {
    frames(1);
    Vec3 d = rat->transform().position() - second->transform().position();
    closest = std::min(closest, glm::length(Vec3(d.x, 0, d.z)));
    // Without this the test could pass with one rat standing still and no real meeting.
    bothRan = bothRan || (moving(*rat) && moving(*second));
  }
  EXPECT_TRUE(bothRan);
  // Each agent has a radius of 0.25 m, so two bodies touch at 0.5 m; 2 cm are allowed for the
  // steps of the simulation.
  EXPECT_GE(closest, 0.5f - 0.02f) << "their bodies never overlap";
}

TEST_F(RatTest, ABiteHurtsThePlayerCallsMorvaAndEndsTheRatsPause) {
  Object* hurt = world().create("footstepScriptHolder");
  addClips(*hurt, {"playerHurt"});
  auto* biteVolume = world().create("ratBite", &rat->object())->addComponent<ratBite>();
  biteVolume->playerAnim.reset(hurt);
  biteVolume->noiseobject.reset(world().createTemplate("noise"));
  biteVolume->noiseDropPoint.reset(point("Rat1NoisePoint", {0, 0.3f, 0}));
  biteVolume->gameController.reset(controller);
  biteVolume->ratController.reset(&rat->object());
  biteVolume->ratNoise = clip("ratSqueak");
  biteVolume->ratNoise2 = clip("ratSqueak2");
  // Puts the rat in its pause with a goal already drawn, which is the state the bite has to break
  // off.
  frames(2);
  ASSERT_TRUE(rat->wait);

  biteVolume->onTriggerEnter(*other);
  // The crate must not push the timer on; only a few frames have passed, so it is still far below
  // the pause of 1.5 s.
  EXPECT_LT(rat->Waittimer, 1);

  biteVolume->onTriggerEnter(*playerBody);
  EXPECT_TRUE(hurt->getComponent<Animation>()->isPlaying("playerHurt"));
  EXPECT_TRUE(blood->bloodScreenTexture->activeSelf());
  EXPECT_NE(world().find("noise(Clone)"), nullptr);
  EXPECT_EQ(audio().playCount("ratSqueak"), 1u);
  // The bite only moves the rat's timer; the rat itself ends the pause in its next frame.
  frames(1);
  EXPECT_FALSE(rat->wait) << "the pause ends at once";
  EXPECT_EQ(rat->agent->speed, ratController::kRunSpeed);

  for (BoxCollider* startle : {arrow, morvaBody}) {
    // Set back each time so that the second body has to end the pause by itself and can't profit
    // from the first.
    rat->Waittimer = 0;
    biteVolume->onTriggerEnter(*startle);
    EXPECT_EQ(rat->Waittimer, ratBite::kPauseOver);
  }
  // One squeak of the second kind for each of the two startles, while the count of the first stays
  // at the one from the player's bite.
  EXPECT_EQ(audio().playCount("ratSqueak2"), 2u);
  EXPECT_EQ(audio().playCount("ratSqueak"), 1u);
}

// --- the sauna

class SaunaTest : public CreatureStage {
 protected:
  void SetUp() override {
    CreatureStage::SetUp();
    sauna = world().create("BastuTrigger")->addComponent<BastuTrigger>();
    sauna->morva.reset(&ai->object());
    // Odd starting values, different from each other and from the 15 and 20 of a fresh countdown,
    // so a restart can't be missed.
    ai->bastuTimer = 3;
    ai->bastuDoorTimer = 4;
  }
  BastuTrigger* sauna = nullptr;
};

TEST_F(SaunaTest, ThePlayerInsideHides) {
  sauna->onTriggerEnter(*other);
  EXPECT_FALSE(ai->playerHiding);
  sauna->onTriggerEnter(*playerBody);
  EXPECT_TRUE(ai->playerHiding);
  EXPECT_FALSE(ai->morvaInBastu);
  sauna->onTriggerExit(*playerBody);
  EXPECT_FALSE(ai->playerHiding);
  EXPECT_EQ(ai->bastuTimer, 3) << "only her leaving restarts the countdowns";
}

// Her leaving clears her flag unless the bar is down; the countdowns start afresh either way.
class SaunaBar : public SaunaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SaunaBar, MorvaWalkingOutRestartsTheCountdowns) {
  bool barDown = GetParam();
  sauna->onTriggerEnter(*morvaBody);
  EXPECT_TRUE(ai->morvaInBastu);
  EXPECT_FALSE(ai->playerHiding);
  // The bar comes down only after she is inside, since it matters when she walks out.
  ai->bastuBomNere = barDown;
  sauna->onTriggerExit(*morvaBody);
  EXPECT_EQ(ai->morvaInBastu, barDown);
  EXPECT_EQ(ai->bastuTimer, 15);
  EXPECT_EQ(ai->bastuDoorTimer, 20);
}

INSTANTIATE_TEST_SUITE_P(Door, SaunaBar, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "barDown" : "barUp");
});

TEST_F(SaunaTest, TheSteamComesOnAndGoesOffAtTheDoor) {
  Object* steam = hidden("bastuSteam");
  auto* on = world().create("TriggerBastuOn")->addComponent<TriggerBastuOn>();
  auto* off = world().create("TriggerBastuOff")->addComponent<TriggerBastuOff>();
  on->bastuSteam.reset(steam);
  off->bastuSteam.reset(steam);
  // Morva crosses each trigger before the player does, so the steam is seen to stay off and then
  // to stay on for her.
  on->onTriggerEnter(*morvaBody);
  EXPECT_FALSE(steam->activeSelf());
  on->onTriggerEnter(*playerBody);
  EXPECT_TRUE(steam->activeSelf());
  off->onTriggerEnter(*morvaBody);
  EXPECT_TRUE(steam->activeSelf());
  off->onTriggerEnter(*playerBody);
  EXPECT_FALSE(steam->activeSelf());
}

// --- the scares

using ScareTest = CreatureStage;

// Reads the colour of the renderer's first material, not the color field the test fills in, so it
// sees what the fade did to the material. The object must have a MeshRenderer.
float alphaOf(Object& o) {
  return o.getComponent<MeshRenderer>()->material(0)->color.a;
}

TEST_F(ScareTest, TheGhostFadesInOutAndInAgainThenIsGone) {
  Object* ghost = hidden("kelmira");
  auto* body = world().create("kelmiraTexture", ghost);
  body->addComponent<MeshRenderer>()->color = {1, 1, 1, 0};
  auto* hair = world().create("kelmiraHairTexture", ghost);
  hair->addComponent<MeshRenderer>()->color = {1, 1, 1, 0};
  Object* motes = world().create("particleSys", ghost);
  auto* scare = ghost->addComponent<kelmiraAppear>();
  scare->kelmiraTexture.reset(body);
  scare->kelmiraHairTexture.reset(hair);
  scare->particleSys.reset(motes);
  scare->fadeSpeed = 10;  // 0.1 of alpha a second
  frames(3);
  EXPECT_EQ(alphaOf(*body), 0) << "nothing before its object is switched on";

  // Time counts from here. At 0.1 a second, five seconds up give 0.5, four down leave 0.1 and five
  // up again give 0.6. The particles go off between 16.9 and 17.1 s and the ghost is gone between
  // 20.9 and 21.1 s.
  ghost->setActive(true);
  runFor(5.0);
  EXPECT_NEAR(alphaOf(*body), 0.5f, 0.01f);
  EXPECT_NEAR(alphaOf(*hair), 0.5f, 0.01f);
  runFor(4.0);
  EXPECT_NEAR(alphaOf(*body), 0.1f, 0.01f);
  runFor(5.0);
  EXPECT_NEAR(alphaOf(*body), 0.6f, 0.01f);
  runFor(2.9);
  EXPECT_TRUE(motes->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(motes->activeSelf());
  runFor(3.8);
  EXPECT_NE(world().find("kelmira"), nullptr);
  runFor(0.2);
  EXPECT_EQ(world().find("kelmira"), nullptr);
}

TEST_F(ScareTest, WalkingPastTakesTheGhostAway) {
  Object* ghost = shownObject("kelmira");
  auto* past = world().create("deactivateKelmira")->addComponent<deactivateKelmira>();
  past->kelmira.reset(ghost);
  past->onTriggerEnter(*other);
  EXPECT_TRUE(ghost->activeSelf());
  past->onTriggerEnter(*playerBody);
  // The ghost is switched off within the call, while the volume itself is looked for only after a
  // frame, when it is gone for good.
  EXPECT_FALSE(ghost->activeSelf());
  frames(1);
  EXPECT_EQ(world().find("deactivateKelmira"), nullptr);
}

TEST_F(ScareTest, TheMannequinLooksAfterThePlayerForFiveSecondsWithOneSound) {
  Object* holder = world().create("SoundEffects");
  // The field and the clip deliberately carry different names here: the sound is declared as
  // manakinLook but counted as batsFlap.
  setClip(*holder->addComponent<soundEffects>(), "manakinLook", "batsFlap");
  player->transform().setPosition({4, 0, 0});  // east of the mannequin, which faces north
  Object* doll = world().create("ManikinDoll");
  auto* look = world().create("manikinMove", doll)->addComponent<manikinMove>();
  look->damping = 2;
  frames(1);
  // The test never sets Player, so the component must have found the player for itself within the
  // first frame.
  ASSERT_TRUE(look->Player);
  look->onTriggerEnter(*other);
  runFor(1);
  EXPECT_EQ(look->transform().forward().x, 0) << "only the player sets it off";

  look->onTriggerEnter(*playerBody);
  EXPECT_EQ(audio().playCount("batsFlap"), 1u);
  runFor(2);
  // An x of 0.9 means it faces within about 26 degrees of east, where the player stands.
  EXPECT_GT(look->transform().forward().x, 0.9f);
  player->transform().setPosition({0, 0, -4});
  // Brings the look to 4.9 s, so it is still turning; the next 0.2 s pass the five seconds.
  runFor(2.9);
  EXPECT_LT(look->transform().forward().z, -0.9f) << "it follows him while it looks";
  EXPECT_TRUE(look->startStopMoving);
  runFor(0.2);
  EXPECT_FALSE(look->startStopMoving);
  Vec3 facing = look->transform().forward();
  // The player moves west after the look is over, so an unchanged facing shows that it no longer
  // follows him.
  player->transform().setPosition({-4, 0, 0});
  runFor(1);
  EXPECT_LT(glm::distance(look->transform().forward(), facing), 1e-4f);

  look->onTriggerEnter(*playerBody);
  EXPECT_EQ(audio().playCount("batsFlap"), 1u) << "its sound plays once";
  runFor(36);
  // Only the moving part below the doll removes itself, which is why the search goes through the
  // doll's children.
  EXPECT_EQ(doll->getComponentInChildren<manikinMove>(), nullptr);
  EXPECT_NE(world().find("ManikinDoll"), nullptr) << "the mannequin itself stays";
}

TEST_F(ScareTest, TheFaceFlashesForATenthOfASecondOnce) {
  Object* face = hidden("momFaceScare");
  auto* head = world().create("MomHead")->addComponent<MomHead>();
  head->momFaceScare.reset(face);
  frames(2);
  EXPECT_FALSE(face->activeSelf());
  head->faceReady = true;
  frames(1);
  EXPECT_TRUE(face->activeSelf());
  runFor(0.06);
  // Asked 0.06 s into the flash. If that restarted the tenth of a second, the face would still
  // show at 0.12 s, when it is checked.
  head->faceReady = true;  // asked again during the flash
  runFor(0.06);
  EXPECT_FALSE(face->activeSelf());
  // Asks again before each of twenty frames, so a second flash of even one frame would be caught.
  for (int i = 0; i < 20; ++i) {
    head->faceReady = true;
    frames(1);
    ASSERT_FALSE(face->activeSelf());
  }
}

TEST_F(ScareTest, TheFlyingHeadShowsFiveSecondsAfterItsRigAndGoesASecondAfterItsEnd) {
  Object* head = hidden("head");
  Object* rig = hidden("MomHeadFly");
  rig->addComponent<startMomHead>()->head.reset(head);
  Object* end = hidden("MomFlyEnd");
  end->addComponent<selfDestructMomFly>()->head.reset(head);
  // Longer than the five seconds of the delay, so a countdown that ran while the rig was hidden
  // would already have shown the head.
  runFor(6);
  EXPECT_FALSE(head->activeSelf()) << "nothing before the rig is switched on";
  rig->setActive(true);
  runFor(4.9);
  EXPECT_FALSE(head->activeSelf());
  runFor(0.2);
  EXPECT_TRUE(head->activeSelf());
  // Switching this object on starts its own countdown of one second, sampled at 0.9 and 1.1 s,
  // after which the head is destroyed and not merely hidden.
  end->setActive(true);
  runFor(0.9);
  EXPECT_NE(world().find("head"), nullptr);
  runFor(0.2);
  EXPECT_EQ(world().find("head"), nullptr);
}

TEST_F(ScareTest, TheSkullFallsOnceAsThePlayerPasses) {
  Object* skull = world().create("cellarSkull");
  skull->addComponent<SphereCollider>();
  auto* body = skull->addComponent<Rigidbody>();
  body->setKinematic(true);
  auto* shelf = world().create("skullTrigger")->addComponent<skullTrigger>();
  shelf->skull.reset(skull);
  shelf->onTriggerEnter(*other);
  EXPECT_TRUE(body->isKinematic);
  shelf->onTriggerEnter(*playerBody);
  EXPECT_FALSE(body->isKinematic);
  // Fixed in place again by hand, so a second release would be visible.
  body->setKinematic(true);
  shelf->onTriggerEnter(*playerBody);
  EXPECT_TRUE(body->isKinematic) << "once";
}

TEST_F(ScareTest, TheBatsFlyUpWhenSomethingLandsAndAreGoneTwoSecondsLater) {
  Object* bats = hidden("cellarBats");
  Object* holder = world().create("TriggerBatsHolder");
  auto* trigger = world().create("TriggerBats", holder)->addComponent<TriggerBats>();
  trigger->bats.reset(bats);
  trigger->triggerHolder.reset(holder);
  auto* gone = world().create("destroyBats")->addComponent<destroyBats>();
  gone->bats.reset(bats);
  // Longer than the two seconds the bats may stay, so a countdown that ran while they were hidden
  // would have changed the timer.
  runFor(3);
  EXPECT_EQ(gone->timer, destroyBats::kShown) << "no count while they are hidden";

  trigger->onTriggerEnter(*playerBody);
  EXPECT_FALSE(bats->activeSelf()) << "only something landing on the floor";
  // The tag is what sets it off: the vase is tagged as floor, and the player's body above was
  // refused.
  trigger->onTriggerEnter(*tagged("Vase", "floor"));
  EXPECT_TRUE(bats->activeSelf());
  frames(1);
  // The trigger takes its whole holder with it, so the bats can't be called up a second time from
  // here.
  EXPECT_EQ(world().find("TriggerBatsHolder"), nullptr);
  // With the frame before it this is just short of two seconds; the next 0.2 s go past it.
  runFor(1.9);
  EXPECT_TRUE(bats->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(bats->activeSelf());
  // The timer is back at its full value, ready to count again if the bats were ever shown once
  // more.
  EXPECT_EQ(gone->timer, destroyBats::kShown);
}

}  // namespace
}  // namespace morva::testing
