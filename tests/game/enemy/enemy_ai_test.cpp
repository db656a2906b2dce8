// Morva's mind: a small house of her scale built here (a floor with her navmesh, sixteen
// waypoints, a door ahead of her) for the rules, and the real house for her patrol, her hunt
// and a door she opens.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/flow/settings_keys.h"
#include "game/player/camera_follow.h"
#include "game/player/hiding.h"
#include "game/ui/music_fades.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

class MorvaBodyTest : public GameTest {};

TEST_F(MorvaBodyTest, AStandingAgentStandsIdleAndAMissingBodyIsLeftAlone) {
  Object* holder = world().create("animationHolder");
  addClips(*holder, {"Walk", "idle"});
  auto* agent = world().create("MorvaParent")->addComponent<NavMeshAgent>();
  walkOrIdle(animationOn(Ref<Object>(holder)), agent);
  EXPECT_TRUE(holder->getComponent<Animation>()->isPlaying("idle"));
  EXPECT_FALSE(agentMoving(nullptr));
  walkOrIdle(nullptr, agent);  // nothing to play on: nothing happens
}

TEST_F(MorvaBodyTest, TheSettingsSheReadsAreRawAndAbsentReadsAsZero) {
  EXPECT_EQ(storedDifficulty(world()), 0);
  EXPECT_FALSE(nightmareOn(world()));
  settings().setInt(keys::kDifficulty, kPractice);
  settings().setInt(keys::kNightmare, 1);
  EXPECT_TRUE(isPractice(world()));
  EXPECT_TRUE(nightmareOn(world()));
}

constexpr float kEyeHeight = 2.35f;

// Morva at the origin looking north (+z) over a 60 m floor ("Golv"), the sixteen waypoints in
// a row 20 m to the east, the player's eye far away to the south, and the hubs she talks to.
// Her mesh is built only by the tests that let her walk; without it she stands where she is
// put and every rule is read off one step.
class MorvaRules : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    Object* floor = world().create("Golv");
    floor->setTag("golv");
    floor->transform().setPosition({0, -0.1f, 0});
    floor->addComponent<BoxCollider>()->setSize({60, 0.2f, 60});
    auto* source = floor->addComponent<NavMeshSource>();
    source->size = {60, 0.2f, 60};
    for (int i = 1; i <= 16; ++i)
      world().create("Nav" + std::to_string(i))->transform().setPosition({20, 0, -30 + 4.0f * i});

    player = world().create("Player");
    player->setTag("Player");
    player->transform().setPosition({0, 0, -25});
    eye = world().create("Main Camera", player);
    eye->transform().setLocalPosition({0, kEyeHeight, 0});

    controller = world().create("GameController");
    tidy = controller->addComponent<furnitureControlls>();
    hunt = world().create("MorvaHuntMusic")->addComponent<fadeUpDownMorvaHunt>();
    teddy = world().create("TeddyMusic")->addComponent<fadeUpDownTeddyMusic>();

    morva = world().create("MorvaParent");
    morva->setTag("morva");
    agent = morva->addComponent<NavMeshAgent>();
    agent->height = 2.6f;
    agent->stoppingDistance = 2.0f;
    ai = morva->addComponent<EnemyAIMorva>();
    holder = world().create("animationHolder", morva);
    addClips(*holder,
             {"Walk", "idle", "Look", "lookBed", "Hit", "arrowHit", "freezeTrap", "pepperHit"});
    ai->animationHolder.reset(holder);
    ai->myTransform.reset(morva);
    ai->morvaEye.reset(child("MorvaEyes", {0, kEyeHeight, 0}));
    ai->morvaEyeColor = ai->morvaEye;
    ai->morvaEye->addComponent<MeshRenderer>();
    ai->doorRay.reset(child("doorRay", {0, 1.6f, 0}));
    ai->checkGround.reset(child("checkGround", {0, 0.1f, 0}));
    ai->bearTrapSP.reset(child("bearTrapSP", {0, 0, -0.8f}));
    ai->gameController.reset(controller);
    ai->MorvaHuntMusicHolder.reset(&hunt->object());
    ai->teddyMusicHolder.reset(&teddy->object());
    Object* trap = world().createTemplate("BearTrap");
    ai->bearTrap.reset(trap);
    ai->bearTrapOrganic.reset(trap);
  }

  Object* child(const std::string& name, Vec3 at) {
    Object* o = world().create(name, morva);
    o->transform().setLocalPosition(at);
    return o;
  }
  Object* place(const std::string& name, Vec3 at) {
    Object* o = world().create(name);
    o->transform().setPosition(at);
    return o;
  }
  void buildMesh() { ASSERT_TRUE(world().service<Navigation>()->build(world())); }
  // One physics step.
  void step() { frames(1); }
  void putPlayerEyeAt(float metresNorth) { player->transform().setPosition({0, 0, metresNorth}); }
  Animation& bodyClips() { return *holder->getComponent<Animation>(); }
  const std::string targetName() { return ai->target ? ai->target->name() : "(none)"; }
  Color eyeColour() { return ai->morvaEyeColor->getComponent<MeshRenderer>()->material(0)->color; }
  // She has seen the player once and hunts him; from here on he is out of her sight.
  void startHunt() {
    ai->seePlayer = true;
    step();
    ai->seePlayer = false;
  }

  Object* player = nullptr;
  Object* eye = nullptr;
  Object* controller = nullptr;
  Object* morva = nullptr;
  Object* holder = nullptr;
  furnitureControlls* tidy = nullptr;
  fadeUpDownMorvaHunt* hunt = nullptr;
  fadeUpDownTeddyMusic* teddy = nullptr;
  NavMeshAgent* agent = nullptr;
  EnemyAIMorva* ai = nullptr;
};

// --- start and the waypoint draw

TEST_F(MorvaRules, StartFindsHerPartsAndPatrolsAtTheWalkingSpeed) {
  ai->hitByArrow = ai->MorvaGonnaSmack = ai->playerInPrison = true;
  step();
  EXPECT_EQ(ai->navComponent, agent);
  EXPECT_EQ(ai->player.get(), player);
  EXPECT_EQ(ai->playerPos.get(), eye);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ai->nav[i]->name(), "Nav" + std::to_string(i + 1));
  EXPECT_FALSE(ai->hitByArrow || ai->MorvaGonnaSmack || ai->playerInPrison);
  EXPECT_EQ(agent->speed, 1.2f);
  EXPECT_GE(ai->number, 1);
  EXPECT_LE(ai->number, 32);
  EXPECT_EQ(targetName(), "Nav" + std::to_string((int(ai->number) + 1) / 2));
}

TEST_F(MorvaRules, EachDrawNamesItsWaypointTwoDrawsAWaypoint) {
  step();
  for (int draw = 1; draw <= 32; ++draw) {
    ai->number = float(draw);
    ai->newNav();
    EXPECT_EQ(targetName(), "Nav" + std::to_string(int(std::ceil(draw / 2.0)))) << draw;
  }
  ai->number = 31;
  ai->newNav();
  EXPECT_EQ(targetName(), "Nav16");
  ai->number = 2;
  ai->newNav();
  EXPECT_EQ(targetName(), "Nav1");
}

// The safety timer draws afresh each time it fires: over 3200 draws every number of 1..32
// comes up, and each waypoint gets its sixteenth, give or take the luck of the draw.
TEST_F(MorvaRules, TheDrawIsEvenOverTheSixteenWaypoints) {
  step();
  std::map<std::string, int> visits;
  std::map<int, int> numbers;
  const int draws = 3200;
  for (int i = 0; i < draws; ++i) {
    ai->safeTimer = 79.99f;
    step();
    ++visits[targetName()];
    ++numbers[int(ai->number)];
  }
  EXPECT_EQ(visits.size(), 16u);
  EXPECT_EQ(numbers.size(), 32u);
  for (const auto& [name, n] : visits) {
    EXPECT_GT(n, draws / 16 * 0.75) << name;
    EXPECT_LT(n, draws / 16 * 1.25) << name;
  }
}

TEST_F(MorvaRules, TheHuntingSpeedsFollowTheDifficulty) {
  struct Row {
    int stored;
    float speed, clip;
  };
  const Row rows[] = {{0, 4.3f, 2.0f}, {1, 3.0f, 1.5f}, {2, 5.0f, 2.7f}, {3, 7.0f, 3.3f},
                      {4, 4.3f, 2.0f}, {5, 7.0f, 3.3f}, {7, 9.0f, 9.5f}};
  for (const Row& row : rows) {
    settings().setInt(keys::kDifficulty, row.stored);
    Object* other = world().create("Another");
    auto* her = other->addComponent<EnemyAIMorva>();
    her->morvasVarSpeed = 9.0f;  // the scene's values, kept for a level the table lacks
    her->morvasAnimSpeed = 9.5f;
    step();
    EXPECT_EQ(her->morvasVarSpeed, row.speed) << row.stored;
    EXPECT_EQ(her->morvasAnimSpeed, row.clip) << row.stored;
    world().destroy(other);
  }
}

// --- arriving and waiting

class MorvaArrival : public MorvaRules {
 public:
  // Under way to a waypoint `metres` east of her.
  void underWayTo(float metres) {
    step();
    ai->target.reset(world().find("Nav1"));
    ai->target->transform().setPosition({20, 0, 0});
    step();
    ASSERT_TRUE(ai->waypointStart);
    ai->target->transform().setPosition({metres, 0, 0});
  }
};

TEST_F(MorvaArrival, SheArrivesOnlyStrictlyWithinFiveMetres) {
  underWayTo(5.0f);
  step();
  EXPECT_TRUE(ai->waypointStart);
  EXPECT_FALSE(ai->waypointStop);
  ai->target->transform().setPosition({4.99f, 0, 0});
  step();
  EXPECT_FALSE(ai->waypointStart);
  EXPECT_TRUE(ai->waypointStop);
  EXPECT_FALSE(ai->startTimerSearch);  // a waypoint is no noise marker
}

TEST_F(MorvaArrival, AGoalOnAnotherStoreyIsNoArrivalHoweverNearTheStraightLine) {
  // 4.3 m straight up (the next storey) is still under way; 2.1 m up (a stair) is near.
  underWayTo(0.0f);
  ai->target->transform().setPosition({0, 4.3f, 0});
  step();
  EXPECT_TRUE(ai->waypointStart);
  EXPECT_FALSE(ai->waypointStop);
  EXPECT_GE(ai->distanceWaypoint, 5.0f);
  ai->target->transform().setPosition({1, 2.1f, 0});
  step();
  EXPECT_TRUE(ai->waypointStop);
}

TEST_F(MorvaArrival, AFirstWaypointAlreadyWithinReachIsAnArrivalAndTheWaitFollows) {
  for (int i = 1; i <= 16; ++i)
    world().find("Nav" + std::to_string(i))->transform().setPosition({2, 0, 0});
  step();
  step();
  EXPECT_TRUE(ai->waypointStop) << "she counts as arrived at once";
  runFor(9.9);
  EXPECT_GT(ai->timer, 9.5f);
  runFor(0.3);
  // Her ten seconds are up: she draws again (every waypoint stands here, so she is there).
  EXPECT_LT(ai->timer, 0.5f);
  EXPECT_LT(ai->safeTimer, 0.5f);
}

TEST_F(MorvaArrival, WithTheCellShutEveryStepIsAnArrival) {
  underWayTo(20.0f);
  ai->prisondoorClosed = true;
  step();
  EXPECT_TRUE(ai->waypointStop);
}

TEST_F(MorvaArrival, SheWaitsTenSecondsAtAWaypointThenDrawsTheNext) {
  underWayTo(3.0f);
  step();
  ASSERT_TRUE(ai->waypointStop);
  runFor(9.9);
  EXPECT_TRUE(ai->waypointStop);
  EXPECT_EQ(targetName(), "Nav1");
  EXPECT_GT(ai->safeTimer, 9.0f);
  runFor(0.2);
  EXPECT_LT(ai->safeTimer, 0.2f);  // a new draw: newNav starts the safety timer again
}

TEST_F(MorvaArrival, AtANoiseMarkerSheSearchesAndTidiesFifteenSecondsLater) {
  step();
  Object* marker = place("TempNavObjects(Clone)", {20, 0, 0});
  ai->morvaHearObject = true;
  step();
  EXPECT_EQ(ai->target.get(), marker);
  EXPECT_EQ(agent->speed, ai->morvasVarSpeed);
  EXPECT_TRUE(ai->waypointStart);
  marker->transform().setPosition({4, 0, 0});
  step();
  EXPECT_TRUE(ai->startTimerSearch);
  EXPECT_TRUE(ai->MorvaSearching);
  step();
  EXPECT_TRUE(bodyClips().isPlaying("Look"));  // standing, she searches
  int before = tidy->cleanUps;
  runFor(14.8);
  EXPECT_FALSE(ai->startTimerSearch);  // the 8 s search is over
  EXPECT_FALSE(ai->morvaHearObject);
  EXPECT_EQ(tidy->cleanUps, before);
  runFor(0.4);
  EXPECT_EQ(tidy->cleanUps, before + 1);  // 15 s after she reached the marker
}

// --- the noise goal

TEST_F(MorvaRules, TheNoiseGoalIsTheNewestMarker) {
  step();
  struct Case {
    bool old, current;
    const char* goal;
  };
  const Case cases[] = {{true, true, "TempNavObjects(Clone)"},
                        {false, true, "TempNavObjects(Clone)"},
                        {true, false, "Nav1"},
                        {false, false, "Nav7"}};
  for (const Case& c : cases) {
    Object* old = c.old ? place("TempNavObjects(Clone)Old", {5, 0, 5}) : nullptr;
    Object* current = c.current ? place("TempNavObjects(Clone)", {6, 0, 6}) : nullptr;
    ai->target.reset(world().find("Nav7"));
    ai->morvaHearObject = true;
    ai->resetSafeTimer = false;
    step();
    EXPECT_EQ(targetName(), c.goal) << c.old << c.current;
    // With nowhere to go she drops the noise and keeps her goal.
    EXPECT_EQ(ai->morvaHearObject, c.old || c.current) << c.old << c.current;
    if (old) old->setActive(false);
    if (current) current->setActive(false);
  }
}

TEST_F(MorvaRules, NewNavClearsTheMarkersOnlyWhenNoNoiseWaits) {
  step();
  Object* marker = place("TempNavObjects(Clone)", {6, 0, 6});
  marker->setTag("noiseobject");
  ai->morvaHearObject = true;
  ai->newNav();
  frames(1);
  EXPECT_NE(world().find("TempNavObjects(Clone)"), nullptr);
  ai->morvaHearObject = false;
  ai->newNav();
  EXPECT_EQ(ai->NPoints.size(), 1u);
  frames(1);
  EXPECT_EQ(world().find("TempNavObjects(Clone)"), nullptr);
}

// --- the safety timer

TEST_F(MorvaRules, TheSafetyTimerSendsHerOnAfterEightySeconds) {
  step();
  place("TempNavObjects(Clone)", {6, 0, 6});
  ai->morvaHearObject = true;
  ai->resetSafeTimer = true;  // this noise goal has had its one fresh start
  ai->safeTimer = 79.97f;
  step();
  EXPECT_GT(ai->safeTimer, 79.9f);
  EXPECT_TRUE(ai->morvaHearObject);
  step();
  EXPECT_LT(ai->safeTimer, 1.0f);
  EXPECT_FALSE(ai->morvaHearObject);
}

TEST_F(MorvaRules, TheSafetyTimerLeavesThePlayerAsHerGoalAndStartsAgain) {
  step();
  ai->target.reset(player);
  ai->number = 5;
  ai->safeTimer = 79.99f;
  step();
  EXPECT_LT(ai->safeTimer, 1.0f);
  EXPECT_EQ(ai->target.get(), player);
  EXPECT_EQ(ai->number, 5);  // no new draw
}

// --- her eyes

TEST_F(MorvaRules, HerEyesGlowRedWhileProvokedAndSevenSecondsMore) {
  step();
  ai->playerHaveTeddy = true;
  step();
  EXPECT_NEAR(eyeColour().r, 0.2264151f, 1e-6);
  EXPECT_EQ(eyeColour().g, 0.0f);
  EXPECT_TRUE(teddy->startFade);
  ai->playerHaveTeddy = false;
  runFor(6.9);
  EXPECT_NEAR(eyeColour().r, 0.2264151f, 1e-6);
  EXPECT_TRUE(ai->morvaEyeColorTimerOn);
  runFor(0.2);
  EXPECT_NEAR(eyeColour().r, 0.5882353f, 1e-6);
  EXPECT_NEAR(eyeColour().b, 0.5882353f, 1e-6);
  EXPECT_FALSE(teddy->startFade);
}

// Grey only when the timer is strictly past 7 s: a step that lands on 7 exactly is still red.
TEST_F(MorvaRules, HerEyesTurnGreyOnlyStrictlyAfterSevenSeconds) {
  step();
  ai->playerHaveTeddy = true;
  step();
  ai->playerHaveTeddy = false;
  ai->morvaEyeColorTimer = 7.0f - 0.02f;
  step();
  ASSERT_EQ(ai->morvaEyeColorTimer, 7.0f);
  EXPECT_TRUE(ai->morvaEyeColorTimerOn);
  step();
  EXPECT_FALSE(ai->morvaEyeColorTimerOn);
}

// --- seeing, hunting, losing him

TEST_F(MorvaRules, SightStartsTheHuntAtTheHuntingSpeed) {
  settings().setInt(keys::kNightmare, 1);
  step();
  ai->seePlayer = true;
  ai->morvaHearObject = true;
  step();
  EXPECT_TRUE(ai->huntPlayer);
  EXPECT_TRUE(ai->morvaIsFollow);
  EXPECT_FALSE(ai->morvaHearObject);
  EXPECT_TRUE(hunt->startFade);
  EXPECT_EQ(ai->target.get(), player);
  EXPECT_EQ(agent->speed, 4.3f);
  EXPECT_EQ(agent->stoppingDistance, 2.0f);
  EXPECT_EQ(bodyClips().state("Walk")->speed(), 2.0f);
}

TEST_F(MorvaRules, SixSecondsOutOfSightSheSearchesEightSecondsThenWalksOn) {
  settings().setInt(keys::kNightmare, 1);
  step();
  startHunt();
  runFor(5.9);
  EXPECT_TRUE(ai->morvaIsFollow);
  runFor(0.2);
  EXPECT_FALSE(ai->morvaIsFollow || ai->huntPlayer);
  EXPECT_FALSE(hunt->startFade);
  EXPECT_TRUE(ai->startTimerSearch && ai->MorvaSearching);
  step();
  EXPECT_EQ(agent->speed, 0.0f);
  EXPECT_TRUE(bodyClips().isPlaying("Look"));
  runFor(7.7);
  EXPECT_TRUE(ai->startTimerSearch);
  EXPECT_EQ(ai->target.get(), player);
  runFor(0.3);
  EXPECT_FALSE(ai->startTimerSearch || ai->MorvaSearching);
  EXPECT_EQ(ai->target->name().rfind("Nav", 0), 0u) << targetName();
  EXPECT_EQ(agent->speed, 1.2f);
  EXPECT_EQ(bodyClips().state("Walk")->speed(), 0.9f);
}

TEST_F(MorvaRules, SeeingHimAgainKeepsTheHuntGoing) {
  step();
  startHunt();
  runFor(5.0);
  ai->seePlayer = true;
  step();
  ai->seePlayer = false;
  runFor(5.0);
  EXPECT_TRUE(ai->morvaIsFollow);
}

// On practice her eyes never glow, doors do not stop her, she drops no bear traps and the
// teddy and the car do not set her hunting; sight still does.
TEST_F(MorvaRules, PracticeSwitchesOffTheGlowTheDoorsTheTrapsAndTheProvokedHunts) {
  settings().setInt(keys::kDifficulty, kPractice);
  Object* door = place("Door", {0, 1.6f, 2});
  door->setTag("innerdoorClosed");
  door->addComponent<BoxCollider>()->setSize({3, 3.2f, 0.1f});
  addClips(*door, {"InnerdoorOpen"});
  step();
  ai->playerHaveTeddy = true;
  runFor(3.0);
  EXPECT_FALSE(ai->morvaEyeColorTimerOn);
  EXPECT_FALSE(ai->morvaIsFollow);
  EXPECT_FALSE(ai->morvaSeeDoor);
  EXPECT_FALSE(door->getComponent<Animation>()->isPlaying("InnerdoorOpen"));
  ai->playerHaveTeddy = false;
  ai->playerStartCar = true;
  step();
  EXPECT_FALSE(ai->morvaIsFollow || ai->seePlayer);
  ai->playerStartCar = false;
  // A search ends without a trap.
  ai->startTimerSearch = ai->MorvaSearching = true;
  runFor(8.1 + 12.0);
  EXPECT_EQ(world().find("BearTrap(Clone)"), nullptr);
  ai->seePlayer = true;
  step();
  EXPECT_TRUE(ai->morvaIsFollow);
}

TEST_F(MorvaRules, OnNormalASearchEndsWithABearTrapTenSecondsLater) {
  step();
  ai->startTimerSearch = ai->MorvaSearching = true;
  runFor(8.1);
  runFor(10.5);
  EXPECT_TRUE(ai->droppingBeartrap);
  EXPECT_EQ(agent->speed, 0.0f);
  runFor(1.0);
  Object* trap = world().find("BearTrap(Clone)");
  ASSERT_NE(trap, nullptr);
  EXPECT_NEAR(glm::distance(trap->transform().position(), Vec3(0, 0, -0.8f)), 0, 1e-4);
  runFor(1.0);
  EXPECT_FALSE(ai->droppingBeartrap);
  EXPECT_EQ(agent->speed, 1.2f);
}

TEST_F(MorvaRules, TheTeddyAndTheCarSetHerHuntingWithoutSight) {
  step();
  ai->playerHaveTeddy = true;
  step();
  EXPECT_TRUE(ai->morvaIsFollow);
  EXPECT_FALSE(ai->seePlayer);
  ai->playerHaveTeddy = false;
  ai->morvaIsFollow = ai->huntPlayer = false;
  ai->playerStartCar = true;
  step();
  EXPECT_TRUE(ai->morvaIsFollow);
  EXPECT_TRUE(ai->seePlayer);
}

// --- her clips while she stands, her facing and who is near

TEST_F(MorvaRules, StandingSheLooksAboutWhenSheHeardSomethingElseSheIdles) {
  step();
  bodyClips().crossFade("Walk", 0);
  ai->stopWalk = false;
  ai->morvaHearObject = true;
  place("TempNavObjects(Clone)", {30, 0, 30});
  step();
  EXPECT_TRUE(ai->stopWalk);
  EXPECT_TRUE(bodyClips().isPlaying("Look"));
  ai->stopWalk = false;
  ai->morvaHearObject = false;
  bodyClips().crossFade("Walk", 0);
  frames(20);
  EXPECT_TRUE(bodyClips().isPlaying("idle"));
  EXPECT_FALSE(bodyClips().isPlaying("Walk"));
}

// Near her, the player is turned to at her turn rate (3 rad/s here): a quarter turn takes
// about half a second.
TEST_F(MorvaRules, SheTurnsToThePlayerNearHerAtHerTurnRate) {
  ai->speed = 3.0f;
  step();
  player->transform().setPosition({5, 0, 0});  // due east
  ai->playerNearMorva = true;
  ai->MorvaGonnaSmack = true;  // keeps him near while she does not hunt him
  step();
  float turned = std::acos(glm::dot(morva->transform().forward(), Vec3(0, 0, 1)));
  EXPECT_NEAR(turned, 3.0f * 0.02f, 0.01f);
  runFor(0.6);
  EXPECT_GT(glm::dot(morva->transform().forward(), Vec3(1, 0, 0)), 0.999f);
  ai->playerHiding = true;  // hidden in a volume he is not turned to
  player->transform().setPosition({0, 0, -5});
  runFor(0.5);
  EXPECT_GT(glm::dot(morva->transform().forward(), Vec3(1, 0, 0)), 0.999f);
}

TEST_F(MorvaRules, ThePlayerIsNoLongerNearHerOnlyBeyondSixMetres) {
  struct Case {
    bool hunting, smack, targetIsPlayer;
    float metres;
    bool stillNear;
  };
  const Case cases[] = {
      {true, false, true, 5.9f, true},    {true, false, true, 6.1f, false},
      {false, false, false, 6.1f, false}, {false, true, false, 6.1f, true},
      {false, false, true, 6.1f, true},   {false, false, false, 5.9f, true},
  };
  step();
  for (const Case& c : cases) {
    ai->distance = c.metres;
    ai->morvaIsFollow = c.hunting;
    ai->MorvaGonnaSmack = c.smack;
    ai->target.reset(c.targetIsPlayer ? player : world().find("Nav3"));
    ai->playerNearMorva = true;
    ai->MorvaDecisions();
    EXPECT_EQ(ai->playerNearMorva, c.stillNear)
        << c.hunting << c.smack << c.targetIsPlayer << " " << c.metres;
  }
}

// --- the capture

class MorvaCapture : public MorvaRules {};

TEST_F(MorvaCapture, SheStrikesOnlyStrictlyWithinHerReachAndNeverAtAHiddenPlayer) {
  struct Case {
    float metres;
    bool EnemyAIMorva::*hidden;
    bool caught;
  };
  const Case cases[] = {
      {3.99f, nullptr, true},
      {4.0f, nullptr, false},
      {2.0f, &EnemyAIMorva::playerHidingInCoffin, false},
      {2.0f, &EnemyAIMorva::playerHidingInCoffinBackyard, false},
      {2.0f, &EnemyAIMorva::playerHidingInCar, false},
      {2.0f, &EnemyAIMorva::playerInHole, false},
  };
  step();
  for (const Case& c : cases) {
    ai->playerGetCaught = ai->attackingPlayer = ai->morvaIsFollow = false;
    ai->playerHidingInCoffin = ai->playerHidingInCoffinBackyard = false;
    ai->playerHidingInCar = ai->playerInHole = false;
    if (c.hidden) ai->*c.hidden = true;
    putPlayerEyeAt(c.metres);
    ai->seePlayer = true;
    step();
    EXPECT_EQ(ai->playerGetCaught, c.caught) << c.metres;
    EXPECT_EQ(ai->attackingPlayer, c.caught) << c.metres;
  }
}

TEST_F(MorvaCapture, NotSeeingHimSheDoesNotStrike) {
  step();
  putPlayerEyeAt(2.0f);
  step();
  EXPECT_FALSE(ai->playerGetCaught);
}

// The ground ray: on the stairs her reach is 4.5 m, back on a floor 4.0 m again.
TEST_F(MorvaCapture, OnTheStairsHerReachIsLonger) {
  Object* stairs = place("StairColliderC", {0, 0, 0});  // 5 cm above the floor
  stairs->addComponent<BoxCollider>()->setSize({3, 0.1f, 3});
  step();
  EXPECT_TRUE(ai->seeStairs);
  EXPECT_EQ(ai->attackDistance, 4.5f);
  putPlayerEyeAt(4.4f);
  ai->seePlayer = true;
  step();
  EXPECT_TRUE(ai->playerGetCaught);
  ai->playerGetCaught = false;
  ai->seePlayer = false;
  stairs->setActive(false);
  step();
  EXPECT_FALSE(ai->seeStairs);
  EXPECT_EQ(ai->attackDistance, 4.0f);
  ai->seePlayer = true;
  step();
  EXPECT_FALSE(ai->playerGetCaught);
}

// --- her trigger volume

TEST_F(MorvaRules, OnlyHerOwnSphereTellsHerThePlayerIsNear) {
  auto* sphere = morva->addComponent<SphereCollider>();
  sphere->radius = 3.0f;
  sphere->center = {0, 1.3f, 0};
  sphere->setTrigger(true);
  // Another behaviour's wider sphere on a child of hers.
  auto* sees = child("MorvaSeeTrigger", {0, 0, 0})->addComponent<SphereCollider>();
  sees->radius = 3.5f;
  sees->center = {0, 1.3f, 0};
  sees->setTrigger(true);
  auto* body = player->addComponent<CharacterController>();
  body->setHeight(2.76f);
  body->setRadius(0.5f);
  body->setCenter({0, 1.38f, 0});
  player->transform().setPosition({0, 0, 3.8f});  // inside the child's sphere only
  step();
  step();
  EXPECT_FALSE(ai->playerNearMorva || ai->MorvaGonnaSmack);
  player->transform().setPosition({0, 0, 2.0f});
  step();
  step();
  EXPECT_TRUE(ai->playerNearMorva);
  EXPECT_TRUE(ai->MorvaGonnaSmack);
  EXPECT_EQ(ai->target.get(), player);
  EXPECT_TRUE(world().log().contains("Plyaer near"));
  player->transform().setPosition({0, 0, 12.0f});
  step();
  step();
  EXPECT_FALSE(ai->MorvaGonnaSmack);
  // Hidden in a volume, he is not near her however close he stands.
  ai->playerNearMorva = false;
  ai->playerHiding = true;
  player->transform().setPosition({0, 0, 2.0f});
  step();
  step();
  EXPECT_FALSE(ai->playerNearMorva);
}

// --- a door ahead of her, 2 m north of her door ray

class MorvaDoors : public MorvaRules {
 public:
  Object& door(const std::string& tag) {
    Object* d = place("Door", {0, 1.6f, 2});
    d->setTag(tag);
    d->addComponent<BoxCollider>()->setSize({3, 3.2f, 0.1f});
    addClips(*d, {"InnerdoorOpen", "InnerdoorLocked", "SmallDoorOpen", "Garde1Open"});
    return *d;
  }
  bool playing(Object& d, const char* clip) { return d.getComponent<Animation>()->isPlaying(clip); }
  // Steps until `done` holds, at most `seconds`; answers the time it took.
  double stepUntil(const std::function<bool()>& done, double seconds) {
    double start = world().time().time;
    while (!done() && world().time().time - start < seconds + 1e-6) step();
    return world().time().time - start;
  }
};

TEST_F(MorvaDoors, SheStandsTwoSecondsAtAClosedDoorAndOpensIt) {
  for (auto [tag, clip] : {std::pair{"innerdoorClosed", "InnerdoorOpen"},
                           std::pair{"smalldoorClosed", "SmallDoorOpen"}}) {
    Object& d = door(tag);
    step();
    EXPECT_TRUE(ai->morvaSeeDoor) << tag;
    EXPECT_EQ(agent->speed, 0.0f);
    runFor(1.9);
    EXPECT_FALSE(playing(d, clip)) << tag;
    // The step that opens it sends her on.
    double waited = stepUntil([&] { return playing(d, clip); }, 0.2);
    EXPECT_LT(waited, 0.2) << tag;
    EXPECT_EQ(agent->speed, 1.2f) << tag;
    d.setActive(false);
    step();
    EXPECT_FALSE(ai->morvaSeeDoor);
  }
}

// Someone else opens the door she stands at, or it goes from her way: she walks on at once.
TEST_F(MorvaDoors, ADoorOpenedOrGoneBeforeSheOpensItSendsHerOn) {
  for (bool opened : {true, false}) {
    Object& d = door("innerdoorClosed");
    step();
    ASSERT_EQ(agent->speed, 0.0f);
    runFor(1.0);
    if (opened)
      d.setTag("innerdoorOpen");
    else
      d.setActive(false);
    step();
    EXPECT_FALSE(ai->morvaSeeDoor) << opened;
    EXPECT_EQ(agent->speed, 1.2f) << (opened ? "opened under her nose" : "gone from her way");
    d.setActive(false);
    step();
  }
}

TEST_F(MorvaDoors, ALockedInnerDoorIsRattledTwoSecondsAndOpenedAtFour) {
  Object& d = door("innerdoorLocked");
  step();
  EXPECT_TRUE(ai->morvaSeeLockedDoor);
  EXPECT_TRUE(playing(d, "InnerdoorLocked"));
  EXPECT_EQ(agent->speed, 0.0f);
  runFor(3.8);
  EXPECT_FALSE(playing(d, "InnerdoorOpen"));
  runFor(0.2);
  EXPECT_TRUE(playing(d, "InnerdoorOpen"));
  EXPECT_EQ(agent->speed, 1.2f);
}

// A door that stays locked (its behaviour missing here) she gives up on at 10 s and overlooks
// until her ray sees no door; the steel door she never opens.
TEST_F(MorvaDoors, SheGivesUpOnALockedDoorAfterTenSecondsUntilHerRaySeesNone) {
  for (const char* tag : {"innerdoorLocked", "steeldoorLocked"}) {
    Object& d = door(tag);
    step();
    ai->target.reset(world().find("Nav3"));
    runFor(9.8);
    EXPECT_TRUE(ai->morvaSeeLockedDoor) << tag;
    EXPECT_EQ(playing(d, "InnerdoorOpen"), std::string(tag) == "innerdoorLocked") << tag;
    runFor(0.3);
    EXPECT_FALSE(ai->morvaSeeLockedDoor) << tag;
    EXPECT_TRUE(ai->stopSeeLockedDoor) << tag;
    EXPECT_LT(ai->safeTimer, 0.5f) << tag;  // newNav: she walks off to a new waypoint
    runFor(3.0);
    EXPECT_FALSE(ai->morvaSeeLockedDoor) << tag;  // overlooked now
    d.setTag("Untagged");
    step();
    EXPECT_FALSE(ai->stopSeeLockedDoor) << tag;
    d.setActive(false);
    step();
  }
}

TEST_F(MorvaDoors, TheSteelDoorIsOnlyRattled) {
  Object& d = door("steeldoorLocked");
  step();
  EXPECT_TRUE(playing(d, "InnerdoorLocked"));
  runFor(4.1);
  EXPECT_FALSE(playing(d, "InnerdoorOpen"));
  EXPECT_EQ(agent->speed, 1.2f);  // she walks on (and keeps bumping it)
}

TEST_F(MorvaDoors, TheBarredSaunaDoorHoldsHerAndSheNeverOverlooksIt) {
  Object& d = door("bastudoorLocked");
  step();
  EXPECT_TRUE(ai->morvaSeeLockedDoor);
  EXPECT_FALSE(playing(d, "InnerdoorLocked"));
  EXPECT_EQ(agent->speed, 0.0f);
  runFor(10.1);
  EXPECT_FALSE(ai->stopSeeLockedDoor);
  EXPECT_FALSE(playing(d, "InnerdoorOpen"));
}

TEST_F(MorvaDoors, SheOpensAWardrobeOnlyHuntingAPlayerWhoHides) {
  Object& d = door("garde1Closed");
  step();
  runFor(3.0);
  EXPECT_FALSE(playing(d, "Garde1Open"));  // not hunting
  startHunt();
  runFor(3.0);
  EXPECT_FALSE(playing(d, "Garde1Open"));  // hunting, but he is not hiding
  ai->playerHiding = true;
  runFor(1.9);
  EXPECT_FALSE(playing(d, "Garde1Open"));
  runFor(0.2);
  EXPECT_TRUE(playing(d, "Garde1Open"));
}

// --- the sauna

class MorvaSauna : public MorvaRules {
 public:
  void SetUp() override {
    MorvaRules::SetUp();
    saunaDoor = place("BastuDoor", {0, 1.6f, -6});  // behind her: her ray does not see it
    saunaDoor->setTag("bastudoorLocked");
    addClips(*saunaDoor, {"InnerdoorOpen"});
    carving = place("BastuDoorCarv", {0, 0, -6})->addComponent<NavMeshObstacle>();
    carving->carving = true;
    ai->bastuDoor.reset(saunaDoor);
    ai->bastuDoorCarv.reset(&carving->object());
    step();
    ai->morvaInBastu = true;
    ai->bastuBomNere = true;
  }
  Object* saunaDoor = nullptr;
  NavMeshObstacle* carving = nullptr;
};

TEST_F(MorvaSauna, WithTheHeaterOffTheDoorGivesAfterTwentySecondsAndOpensThirtyLater) {
  runFor(19.9);
  EXPECT_EQ(saunaDoor->tag(), "bastudoorLocked");
  EXPECT_TRUE(carving->carving);
  runFor(0.2);
  EXPECT_EQ(saunaDoor->tag(), "innerdoorLocked");
  EXPECT_FALSE(carving->carving);
  EXPECT_TRUE(ai->StartbastuSafeTimer);
  runFor(29.8);
  EXPECT_FALSE(saunaDoor->getComponent<Animation>()->isPlaying("InnerdoorOpen"));
  runFor(0.3);
  EXPECT_TRUE(saunaDoor->getComponent<Animation>()->isPlaying("InnerdoorOpen"));
  EXPECT_FALSE(ai->bastuKilled);
}

TEST_F(MorvaSauna, WithTheHeaterOnSheDiesInFifteenSeconds) {
  ai->bastuswitchOn = true;
  runFor(14.9);
  EXPECT_FALSE(ai->bastuKilled);
  runFor(0.2);
  EXPECT_TRUE(ai->bastuKilled);
  EXPECT_FALSE(ai->morvaInBastu);
}

TEST_F(MorvaSauna, TheBarLiftedWithTheHeaterOffStartsTheDoorsCountAgain) {
  runFor(10.0);
  ai->bastuBomNere = false;
  step();
  EXPECT_EQ(ai->bastuDoorTimer, 20.0f);
}

// --- hiding places she saw him enter

class MorvaHiding : public MorvaRules {
 public:
  void SetUp() override {
    MorvaRules::SetUp();
    ai->bedtargetTemp1.reset(place("bedtargetTemp1", {3, 0, 0}));  // east of her
    Object* cam = world().create("BedCam1");
    eyes = cam->addComponent<bedEyes>();
    ai->bedCam1.reset(cam);
    ai->optionButton.reset(world().create("optionButton"));
    ai->allBedButtons.reset(world().create("allBedButtons"));
    step();
  }
  void hideUnderBedInHerSight() {
    startHunt();
    ai->seePlayer = true;
    ai->playerHidingUnderBed = ai->hidingUnderBed1 = true;
    step();
  }
  bedEyes* eyes = nullptr;
};

TEST_F(MorvaHiding, SeenGoingUnderABedSheTurnsToItWaitsThreeSecondsAndLooks) {
  hideUnderBedInHerSight();
  EXPECT_EQ(targetName(), "bedtargetTemp1");
  EXPECT_FALSE(ai->seePlayer);
  putPlayerEyeAt(1.0f);  // close, but out of sight under the bed: no capture
  runFor(2.9);
  EXPECT_FALSE(ai->morvaLookUnderBed);
  EXPECT_FALSE(ai->playerGetCaught);
  EXPECT_EQ(agent->speed, 0.0f);
  EXPECT_GT(glm::dot(morva->transform().forward(), Vec3(1, 0, 0)), 0.99f);  // turned east
  runFor(0.2);
  EXPECT_TRUE(ai->morvaLookUnderBed);
  EXPECT_TRUE(bodyClips().isPlaying("lookBed"));
  EXPECT_TRUE(eyes->lookAtMorva);
  EXPECT_FALSE(ai->optionButton->activeSelf());
  EXPECT_FALSE(ai->allBedButtons->activeSelf());
}

// On her mesh she runs from where she saw him to the bed's point and stops short of it.
TEST_F(MorvaHiding, SheRunsToTheBedsPointFirst) {
  ai->bedtargetTemp1->transform().setPosition({12, 0, 0});
  buildMesh();
  hideUnderBedInHerSight();
  EXPECT_EQ(targetName(), "bedtargetTemp1");
  runFor(1.0);
  EXPECT_GT(morva->transform().position().x, 2.0f);  // on her way east
  EXPECT_FALSE(ai->morvaLookUnderBed);
  runFor(4.5);  // 4 m short of it in about 2 s, then her 3 s
  EXPECT_TRUE(ai->morvaLookUnderBed);
  EXPECT_LT(ai->distanceWaypoint, 4.0f);
  EXPECT_GT(glm::dot(morva->transform().forward(), Vec3(1, 0, 0)), 0.99f);
  EXPECT_TRUE(eyes->lookAtMorva);
}

TEST_F(MorvaHiding, APlayerOutOfTheBedBeforeThreeSecondsIsNotLookedFor) {
  hideUnderBedInHerSight();
  runFor(2.5);
  ai->playerHidingUnderBed = ai->hidingUnderBed1 = false;
  runFor(2.0);
  EXPECT_FALSE(ai->morvaLookUnderBed);
  EXPECT_FALSE(eyes->lookAtMorva);
}

TEST_F(MorvaHiding, SeenClimbingIntoACoffinSheTakesHimOutAfterThreeSeconds) {
  ai->coffintargetTemp4.reset(place("coffintargetTemp4", {-3, 0, 0}));
  startHunt();
  ai->seePlayer = true;
  ai->playerHidingInCoffin = ai->hidingInCoffin4 = true;
  putPlayerEyeAt(1.0f);
  step();
  EXPECT_EQ(targetName(), "coffintargetTemp4");
  ai->seePlayer = false;
  runFor(2.9);
  EXPECT_TRUE(ai->optionButton->activeSelf());
  EXPECT_FALSE(ai->playerGetCaught);  // never by distance in a coffin
  runFor(0.2);
  EXPECT_FALSE(ai->optionButton->activeSelf());
  EXPECT_LT(ai->timerBed, 0.2f);
}

// --- the real house

// The house after its first morning, Morva awake. Her eye and the senses around her are
// switched off: the tests say when she sees the player.
class MorvaInTheHouse : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    morva = &object("MorvaParent");
    ai = morva->getComponent<EnemyAIMorva>();
    agent = morva->getComponent<NavMeshAgent>();
    for (int i = 0; i < 40 * 50 && !ai->enabled(); ++i) frames(1);
    ASSERT_TRUE(ai->enabled()) << "the morning never woke her";
    frames(2);  // her start
    switchOff(object("MorvaEyes"), "EnemyEye");
    switchOff(*morva, "FoV");
    if (Object* sees = world().find("MorvaSeeTrigger")) sees->setActive(false);
  }
  static void switchOff(Object& o, const std::string& type) {
    for (const auto& c : o.components())
      if (c->typeName() == type) c->setEnabled(false);
  }
  Vec3 at(const std::string& name) { return object(name).transform().position(); }
  // Puts her at a spot, looking along the yaw, with a waypoint for a goal.
  void send(Vec3 from, float yaw, const std::string& to) {
    morva->transform().setPosition(from);
    morva->transform().setRotation(quatFromEuler({0, yaw, 0}));
    ai->target.reset(&object(to));
    ai->waypointStop = false;  // under way, not waiting anywhere
    ai->waypointStart = true;
    ai->timer = ai->safeTimer = 0;
    ai->morvaHearObject = false;  // whatever the morning made her hear and look for
    ai->startTimerSearch = ai->MorvaSearching = false;
    ai->timerSearch = 0;
    ai->seeStairs = false;  // nor her longer reach of the stairs
    ai->attackDistance = 4.0f;
    frames(1);
  }
  Animation& bodyClips() { return *ai->animationHolder->getComponent<Animation>(); }

  Object* morva = nullptr;
  EnemyAIMorva* ai = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(MorvaInTheHouse, HerSixteenWaypointsAreFoundAndStandOnHerMesh) {
  auto* nav = world().service<Navigation>();
  for (int i = 0; i < 16; ++i) {
    ASSERT_TRUE(ai->nav[i]) << i + 1;
    EXPECT_EQ(ai->nav[i]->name(), "Nav" + std::to_string(i + 1));
    NavHit hit;
    Vec3 p = ai->nav[i]->transform().position();
    ASSERT_TRUE(nav->samplePosition(p, 0.5f, hit)) << ai->nav[i]->name() << " is off her mesh";
    EXPECT_LT(std::abs(hit.position.y - p.y), 0.3f) << ai->nav[i]->name();
  }
}

TEST_F(MorvaInTheHouse, SheWalksFromWaypointToWaypointAtTheWalkingPace) {
  int arrivals = 0;
  bool wasWaiting = ai->waypointStop;
  bool walkedAtThePace = false;
  std::map<std::string, int> goals;
  for (int i = 0; i < 300 * 50; ++i) {
    frames(1);
    if (ai->target) ++goals[ai->target->name()];
    if (agentMoving(agent) && !ai->morvaSeeDoor && !ai->morvaSeeLockedDoor && !ai->MorvaSearching)
      walkedAtThePace |= agent->speed == 1.2f && bodyClips().state("Walk")->speed() == 0.9f &&
                         bodyClips().isPlaying("Walk");
    if (ai->waypointStop && !wasWaiting) {
      ++arrivals;
      EXPECT_LT(ai->distanceWaypoint, 5.0f) << ai->target->name();
      EXPECT_EQ(ai->target->name().rfind("Nav", 0), 0u) << ai->target->name();
    }
    wasWaiting = ai->waypointStop;
    ASSERT_FALSE(ai->morvaIsFollow);
  }
  EXPECT_GE(arrivals, 2);
  EXPECT_GE(goals.size(), 3u);
  EXPECT_TRUE(walkedAtThePace);
}

// She walks from the workshop into the cellar corridor: the door between stops her, she
// opens it by its clip, the door's own behaviour swings it open, and she walks through.
TEST_F(MorvaInTheHouse, SheOpensAClosedInnerDoorAndWalksThrough) {
  Object& door = object("C2ToC5Door");  // across the workshop's north wall, z 9.5
  ASSERT_EQ(door.tag(), "innerdoorClosed");
  world().create("CorridorSpot")->transform().setPosition({19.0f, -4.5f, 11.2f});
  send({12.7f, -4.5f, 4.0f}, 0, "CorridorSpot");
  bool stoppedAtIt = false;
  for (int i = 0; i < 10 * 50 && door.tag() == "innerdoorClosed"; ++i) {
    frames(1);
    stoppedAtIt |= ai->morvaSeeDoor && agent->speed == 0;
  }
  EXPECT_TRUE(stoppedAtIt);
  EXPECT_NE(door.tag(), "innerdoorClosed");
  runFor(2.0);
  EXPECT_EQ(door.tag(), "innerdoorOpen");
  // Through the doorway and along the corridor to a spot 6 m east of it.
  for (int i = 0; i < 20 * 50 && ai->distanceWaypoint >= 5.0f; ++i) frames(1);
  EXPECT_LT(ai->distanceWaypoint, 5.0f);
  EXPECT_GT(morva->transform().position().z, 10.0f) << "she is still in the workshop";
}

// The kitchen's back door is locked: she rattles it, stands at it and opens it at 4 s, and
// walks out into the backyard.
TEST_F(MorvaInTheHouse, SheRattlesTheLockedBackDoorAndOpensItAtFourSeconds) {
  Object& door = object("backDoor");  // in the kitchen's north wall, z 20
  ASSERT_EQ(door.tag(), "innerdoorLocked");
  send({10.1f, 0, 17.5f}, 0, "Nav8");
  auto& clips = *door.getComponent<Animation>();
  bool rattled = false;
  double start = world().time().time;
  while (!ai->morvaSeeLockedDoor && world().time().time - start < 3) frames(1);
  ASSERT_TRUE(ai->morvaSeeLockedDoor);
  double atTheDoor = world().time().time;
  while (!clips.isPlaying("InnerdoorOpen") && world().time().time - atTheDoor < 6) {
    frames(1);
    rattled |= clips.isPlaying("InnerdoorLocked");
  }
  EXPECT_TRUE(rattled);
  EXPECT_NEAR(world().time().time - atTheDoor, 4.0, 0.05);
  runFor(1.5);
  EXPECT_EQ(door.tag(), "innerdoorOpen");
  for (int i = 0; i < 15 * 50 && morva->transform().position().z < 21.5f; ++i) frames(1);
  EXPECT_GT(morva->transform().position().z, 21.5f) << "she is still in the kitchen";
}

// Barred in the sauna with the heater off: the door she cannot open holds her; 20 s after the
// bar went down it reads as a locked inner door, no longer cut out of her mesh, and she opens
// it 4 s later.
TEST_F(MorvaInTheHouse, BarredInTheColdSaunaSheGetsOutOnceTheDoorGives) {
  Object& door = object("bastuDoor");  // in the cabin's west wall
  auto* cut = object("bastuDoorCarv").getComponent<NavMeshObstacle>();
  send({22.0f, 0, 16.4f}, -90, "Nav1");
  // What the bar's going down does, with her inside.
  door.setTag("bastudoorLocked");
  cut->setCarving(true);
  ai->morvaInBastu = ai->bastuBomNere = true;
  ai->bastuswitchOn = false;
  runFor(1.0);
  EXPECT_TRUE(ai->morvaSeeLockedDoor);
  EXPECT_EQ(agent->speed, 0.0f);
  runFor(18.8);
  EXPECT_EQ(door.tag(), "bastudoorLocked");
  double start = world().time().time;
  while (door.tag() == "bastudoorLocked" && world().time().time - start < 1) frames(1);
  EXPECT_NEAR(world().time().time - start, 0.2, 0.05);  // 20 s after the bar went down
  EXPECT_EQ(door.tag(), "innerdoorLocked");
  EXPECT_FALSE(cut->carvingOn());
  auto& clips = *door.getComponent<Animation>();
  double retagged = world().time().time;
  bool rattled = false;
  while (!clips.isPlaying("InnerdoorOpen") && world().time().time - retagged < 6) {
    frames(1);
    rattled |= clips.isPlaying("InnerdoorLocked");
  }
  EXPECT_TRUE(clips.isPlaying("InnerdoorOpen"));
  EXPECT_TRUE(rattled);
  // At the earliest 4 s after it gave (she shuffles at it meanwhile, the count restarting
  // whenever her ray slips off it).
  EXPECT_GE(world().time().time - retagged, 4.0 - 0.03);
  EXPECT_LT(world().time().time - retagged, 5.0);
  runFor(1.5);
  EXPECT_EQ(door.tag(), "innerdoorOpen");
  EXPECT_FALSE(ai->bastuKilled);
}

// Provoked (the teddy taken), her eyes in the house glow red and the teddy music fades up;
// 7 s after the provocation ends they are grey again and the music fades out.
TEST_F(MorvaInTheHouse, ProvokedHerEyesGlowRedAndTheTeddyMusicPlays) {
  auto* eyes = object("MorvaEyes").getComponent<MeshRenderer>();
  auto* music = object("teddyMusicHolder").getComponent<fadeUpDownTeddyMusic>();
  ai->playerHaveTeddy = true;
  frames(1);
  EXPECT_NEAR(eyes->material(0)->color.r, 0.2264151f, 1e-6);
  EXPECT_EQ(eyes->material(0)->color.g, 0.0f);
  EXPECT_TRUE(music->startFade);
  EXPECT_TRUE(ai->morvaIsFollow);
  ai->playerHaveTeddy = false;
  runFor(7.2);
  EXPECT_NEAR(eyes->material(0)->color.g, 0.5882353f, 1e-6);
  EXPECT_FALSE(music->startFade);
}

// In the hall with the player 5 m ahead in her sight: she hunts him at the level's speed,
// catches him within her reach and the day ends; the next morning comes.
TEST_F(MorvaInTheHouse, SeeingThePlayerSheHuntsAndCatchesHimAndTheDayEnds) {
  send({12.5f, 0, 3.5f}, 0, "Nav1");
  object("Player").transform().setPosition({12.5f, 0.1f, 8.5f});
  bool huntedAtTheLevelsPace = false;
  for (int i = 0; i < 5 * 50 && !ai->playerGetCaught; ++i) {
    ai->seePlayer = true;
    frames(1);
    huntedAtTheLevelsPace |= ai->morvaIsFollow && agent->speed == 4.3f;
  }
  EXPECT_TRUE(huntedAtTheLevelsPace);
  ASSERT_TRUE(ai->playerGetCaught);
  EXPECT_TRUE(ai->attackingPlayer);
  EXPECT_LT(ai->distance, 4.0f);
  auto* days = object("GameController").getComponent<startNewDay>();
  float day = days->daysCounter;
  for (int i = 0; i < 20 * 50 && days->daysCounter == day; ++i) frames(1);
  EXPECT_EQ(days->daysCounter, day + 1);
  EXPECT_FALSE(ai->playerGetCaught);
}

// In the player's bedroom, hunting him, she sees him slip under bed 1: she turns to the bed,
// waits her 3 s, looks under it, the view from under the bed turns to her, the bed's caught
// sound plays, and the day ends under the bed.
TEST_F(MorvaInTheHouse, SeenSlippingUnderHisBedHeIsLookedForThereAndTheDayEnds) {
  // She stands by the far wall, just out of her reach of him at the bed's side; she sees him
  // as the bed's hide button switches his body off and marks the bed.
  object("Player").transform().setPosition({20.0f, 5.75f, 14.5f});
  send({22.2f, 4.3f, 19.6f}, 180, "Nav1");
  object("Player").setActive(false);
  ai->playerHidingUnderBed = ai->hidingUnderBed1 = true;
  ai->seePlayer = true;
  frames(1);
  EXPECT_TRUE(ai->morvaIsFollow);
  EXPECT_FALSE(ai->playerGetCaught);
  EXPECT_EQ(ai->target->name(), "bedtargetTemp1");
  auto* eyes = ai->bedCam1->getComponent<bedEyes>();
  ASSERT_NE(eyes, nullptr);
  runFor(1.0);
  EXPECT_FALSE(ai->morvaLookUnderBed);
  for (int i = 0; i < 3 * 50 && !ai->morvaLookUnderBed; ++i) frames(1);
  ASSERT_TRUE(ai->morvaLookUnderBed);
  EXPECT_TRUE(eyes->lookAtMorva);
  EXPECT_TRUE(bodyClips().isPlaying("lookBed"));
  EXPECT_TRUE(audio().playCount("playerCaught") > 0);
  auto* days = object("GameController").getComponent<startNewDay>();
  for (int i = 0; i < 20 * 50 && days->daysCounter == 1; ++i) frames(1);
  EXPECT_EQ(days->daysCounter, 2);
}

}  // namespace
}  // namespace morva::testing
