// Morva's knock-outs, pepper blindness and her side of a capture, and the small behaviours
// around her (the ragdoll's break, the car's bumpers, the attic planks, the cell's doorway,
// her voice and steps), on small stages built here; and one knock-out in the real house.

#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/common/gone_text.h"
#include "game/common/sound_effects.h"
#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_break.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/morva_triggers.h"
#include "game/enemy/morva_voice.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_caught.h"
#include "game/flow/player_dead.h"
#include "game/flow/settings_keys.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/spider.h"
#include "game/player/player_crawl.h"
#include "game/ui/music_fades.h"
#include "tests/game/blood_overlay.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Names the clip of one of a component's sound fields, as a scene file does.
void setClip(Component& c, const char* field, const std::string& clip) {
  // The component lists its fields in the declaration, and the one with this name gives a pointer
  // to its asset slot, whose id is overwritten. The field must be an asset slot, since std::get
  // throws for any other kind. A wrong field name ends this helper alone: the calling test is
  // marked as failed but goes on with no clip set.
  Declaration d;
  c.declare(d);
  const Field* f = d.find(field);
  ASSERT_NE(f, nullptr) << field;
  std::get<AssetSlot>(f->ptr).id->name = clip;
}

const std::vector<std::string> kMorvaClips = {"Walk", "idle",     "Look",       "lookBed",
                                              "Hit",  "arrowHit", "freezeTrap", "pepperHit"};

// The order carries meaning: normal, easy, hard and extreme, then the same four for the shot. A
// stored difficulty is the index into the first half and +4 leads to its shot text, so 2 gives
// morvaGoneHardText1 and 2 + 4 = 6 gives morvaGoneHardShotText. The array of references in build()
// has to keep the same order.
const char* const kGoneTexts[] = {"morvaGoneNormalText1",    "morvaGoneEasyText1",
                                  "morvaGoneHardText1",      "morvaGoneExtremeText1",
                                  "morvaGoneNormalShotText", "morvaGoneEasyShotText",
                                  "morvaGoneHardShotText",   "morvaGoneExtremeShotText"};

// Morva on a stage of her own: her body, eye, blind effect, music, game controller, ragdoll
// templates and gone texts, and the player with what her capture touches.
class MorvaStage : public GameTest {
 protected:
  // Tests that need several stages call TearDown() and SetUp() themselves in a loop. Pointers
  // taken from the old stage are stale after that, so a test has to read the members again, and
  // flags or settings are set after SetUp(), not before it.
  void SetUp() override {
    GameTest::SetUp();
    build();
    frames(1);  // her start clears the knock-out flags; tests raise theirs afterwards
  }

  // Remembers the object under its name for later lookups. A rebuilt stage makes the same names
  // again, so the entries of the old stage are overwritten and not left dangling.
  Object* make(const char* name, Object* parent = nullptr) {
    Object* o = world().create(name, parent);
    made[name] = o;
    return o;
  }

  void build() {
    controller = make("GameController");
    dead = controller->addComponent<playerDead>();
    restart = controller->addComponent<morvaRestart>();
    trap = BloodOverlay::on(*controller);

    morvaObject = make("MorvaParent");
    morvaObject->setTag("morva");
    // The knock-out test compares the ragdoll with this place and this turn of 40 degrees. Neither
    // is zero, so a ragdoll left at the origin or unturned would fail.
    morvaObject->transform().setPosition({3, 0, 7});
    morvaObject->transform().setEulerAngles({0, 40, 0});
    // A speed above zero, so that the many checks for a speed of 0 show that something stopped
    // her.
    morvaObject->addComponent<NavMeshAgent>()->speed = 1.2f;
    body = morvaObject->addComponent<CapsuleCollider>();
    // She carries two colliders: the solid capsule, kept in `body`, and this trigger sphere around
    // it. The bumper test depends on the two being told apart.
    morvaObject->addComponent<SphereCollider>()->isTrigger = true;
    ai = morvaObject->addComponent<EnemyAIMorva>();
    Object* holder = make("animationHolder", morvaObject);
    addClips(*holder, kMorvaClips);
    clips = holder->getComponent<Animation>();
    ai->animationHolder.reset(holder);
    ai->morvaDisaper.reset(make("MorvaBody", holder));
    Object* eyes = make("MorvaEyes", morvaObject);
    eye = eyes->addComponent<EnemyEye>();
    ai->morvaEye.reset(eyes);
    ai->morvaLock.reset(make("MorvaEyeLock", morvaObject));
    // Off at the start, because blind() takes an active lock as one of the signs of her blindness.
    ai->morvaLock->setActive(false);
    ai->morvaCloseTrigger.reset(make("MorvaBlindSensor", morvaObject));
    music = make("MorvaHuntMusicHolder")->addComponent<fadeUpDownMorvaHunt>();
    ai->MorvaHuntMusicHolder.reset(&music->object());
    ai->gameController.reset(controller);

    // These are templates and not objects on the stage, so a ragdoll shows up in the world only
    // once it has been spawned. clone() then finds it by the template's name with "(Clone)" behind
    // it.
    for (auto [field, name] : {std::pair{&EnemyAIMorva::morvaRagdoll, "MorvaRagdoll"},
                               std::pair{&EnemyAIMorva::morvaForceRagdoll, "MorvaForceRagdoll"},
                               std::pair{&EnemyAIMorva::morvaFreezedoll, "MorvaFreezedoll"}})
      (ai->*field).reset(world().createTemplate(name));
    Ref<Object>* texts[] = {&ai->morvaGoneNormalText1,    &ai->morvaGoneEasyText1,
                            &ai->morvaGoneHardText1,      &ai->morvaGoneExtremeText1,
                            &ai->morvaGoneNormalShotText, &ai->morvaGoneEasyShotText,
                            &ai->morvaGoneHardShotText,   &ai->morvaGoneExtremeShotText};
    // Pairs each reference with the name at the same index, so a text moved in one list and not in
    // the other would make the tests look at the wrong difficulty.
    for (size_t i = 0; i < std::size(texts); ++i) {
      Object* text = make(kGoneTexts[i]);
      text->addComponent<MorvaGoneText>();
      texts[i]->reset(text);
    }

    playerObject = make("Player");
    playerObject->setTag("Player");
    caught = playerObject->addComponent<playerCaught>();
    ai->Player.reset(playerObject);
    Object* crouch = make("CrouchButtonParent");
    ai->playerHukaKnappParent.reset(crouch);
    crawl = make("PlayerHukarSigButton", crouch)->addComponent<playerCrawl>();
    ai->playerHukaKnapp.reset(&crawl->object());
    Object* sounds = make("SoundEffects");
    auto* effects = sounds->addComponent<soundEffects>();
    setClip(*effects, "playerGetHit", "thud1");
    setClip(*effects, "CarOut", "carOut");
    ai->playerSounds.reset(sounds);
    // The names matter as well as the fields: the hiding cases look up these objects in `made` by
    // the same strings. ObjectHolder is the one whose object has another name, "HandHolder".
    for (auto [field, name] : {std::pair{&EnemyAIMorva::PlayerCoffinPos, "PlayerCoffinPos"},
                               std::pair{&EnemyAIMorva::PlayerCoffinBYPos, "PlayerCoffinBYPos"},
                               std::pair{&EnemyAIMorva::PlayerCarPos, "PlayerCarPos"},
                               std::pair{&EnemyAIMorva::coffinHead1, "coffinHead1"},
                               std::pair{&EnemyAIMorva::coffinHead2, "coffinHead2"},
                               std::pair{&EnemyAIMorva::carHead, "carHead"},
                               std::pair{&EnemyAIMorva::coffinLock, "coffinLock"},
                               std::pair{&EnemyAIMorva::coffinLockBY, "coffinLockBY"},
                               std::pair{&EnemyAIMorva::engineOnSound, "engineOnSound"},
                               std::pair{&EnemyAIMorva::engineOffSound, "engineOffSound"},
                               std::pair{&EnemyAIMorva::engineStartSound, "engineStartSound"},
                               std::pair{&EnemyAIMorva::ObjectHolder, "HandHolder"}})
      (ai->*field).reset(make(name));
    // Three places well apart, so that a player put at the wrong hiding place is noticed.
    ai->PlayerCoffinPos->transform().setPosition({14, -4.5f, 16.2f});
    ai->PlayerCoffinBYPos->transform().setPosition({18, 0, 41.8f});
    ai->PlayerCarPos->transform().setPosition({25.2f, 0, 8.8f});
    spider = make("Spider")->addComponent<spiderControll>();
    ai->Spider.reset(&spider->object());
  }

  void setDifficulty(int stored) { settings().setInt(keys::kDifficulty, stored); }
  // The name must be one that build() has made. For an unknown name the map would add a null
  // entry, and the call through it would crash.
  bool textShown(const char* name) { return made[name]->getComponent<MorvaGoneText>()->textOnOff; }
  int shownTexts() {
    int n = 0;
    for (const char* name : kGoneTexts) n += textShown(name) ? 1 : 0;
    return n;
  }
  Object* clone(const std::string& templ) { return world().find(templ + "(Clone)"); }
  // Counts the kinds of ragdoll present, not the ragdolls: two clones of one template still count
  // as 1. A result of 1 therefore rules out a second kind, but not a second copy of the same kind.
  int clones() {
    int n = 0;
    for (const char* t : {"MorvaRagdoll", "MorvaForceRagdoll", "MorvaFreezedoll"})
      n += clone(t) ? 1 : 0;
    return n;
  }
  NavMeshAgent& agent() { return *morvaObject->getComponent<NavMeshAgent>(); }

  std::map<std::string, Object*> made;
  Object* controller = nullptr;
  playerDead* dead = nullptr;
  morvaRestart* restart = nullptr;
  BloodOverlay trap;
  Object* morvaObject = nullptr;
  CapsuleCollider* body = nullptr;
  EnemyAIMorva* ai = nullptr;
  Animation* clips = nullptr;
  EnemyEye* eye = nullptr;
  fadeUpDownMorvaHunt* music = nullptr;
  Object* playerObject = nullptr;
  playerCaught* caught = nullptr;
  playerCrawl* crawl = nullptr;
  spiderControll* spider = nullptr;
};

// --- the knock-outs

struct KnockOutCase {
  const char* name;
  // A pointer to the member and not to a flag of one Morva, because the stage is rebuilt for each
  // case and `ai` is then another object.
  bool EnemyAIMorva::*flag;
  const char* clip;  // or null
  float clipSpeed;
  bool untagged;
  // With 0 the ragdoll is expected within the same frame that sees the flag. Otherwise the test
  // looks 0.1 s before and 0.1 s after this time.
  float wait;  // seconds before the ragdoll
  const char* ragdoll;
  bool shot;  // the shot's texts
};

// The shot is the odd one out: it alone keeps her tag, has its own ragdoll and uses the shot's
// texts. The car shares the arrow's ragdoll but has neither clip nor wait.
const KnockOutCase kKnockOuts[] = {
    {"arrow", &EnemyAIMorva::hitByArrow, "arrowHit", 0.8f, true, 3.0f, "MorvaRagdoll", false},
    {"gun", &EnemyAIMorva::hitByGun, nullptr, 0, false, 0, "MorvaForceRagdoll", true},
    {"car", &EnemyAIMorva::hitByCar, nullptr, 0, true, 0, "MorvaRagdoll", false},
    {"freeze", &EnemyAIMorva::freeze, "freezeTrap", 1.0f, true, 2.5f, "MorvaFreezedoll", false},
};

// The gone text each stored difficulty shows (index into kGoneTexts, shot texts +4), or none.
std::optional<int> textFor(int difficulty) {
  // Stored values 0 to 3 are their own index, and 5 shares the extreme text. With 4, and with
  // anything outside the list such as 6, no text is expected at all.
  switch (difficulty) {
    case 0:
    case 1:
    case 2:
    case 3:
      return difficulty;
    case 5:
      return 3;
    default:
      return std::nullopt;
  }
}

class KnockOutTest : public MorvaStage {};

TEST_F(KnockOutTest, EachKnockOutHasItsClipTagWaitRagdollAndGoneTextOnEveryDifficulty) {
  for (const KnockOutCase& k : kKnockOuts) {
    for (int difficulty : {0, 1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(std::string(k.name) + " on difficulty " + std::to_string(difficulty));
      // The framework has already called SetUp() once before the test body, so each round first
      // takes that stage down. The last stage built here is taken down by the framework, which
      // keeps the calls in balance over all 28 rounds.
      TearDown();
      SetUp();
      setDifficulty(difficulty);
      // Raised beforehand so that the check further down shows the knock-out ending the hunt, and
      // not a flag that was false all along.
      ai->huntPlayer = true;
      ai->*k.flag = true;
      frames(1);
      EXPECT_TRUE(ai->ragdollSpawn);
      EXPECT_TRUE(music->morvaDead);
      EXPECT_FALSE(ai->huntPlayer);
      EXPECT_EQ(agent().speed, 0);
      EXPECT_EQ(morvaObject->tag(), k.untagged ? "Untagged" : "morva");
      if (k.clip) {
        EXPECT_TRUE(clips->isPlaying(k.clip));
        EXPECT_FLOAT_EQ(clips->state(k.clip)->speed(), k.clipSpeed);
      }
      if (k.wait > 0) {
        // For the arrow with its 3.0 s this stops at about 2.9 s, when nothing may have spawned
        // and her own body must still be shown. The next 0.2 s carry it past 3.0 s.
        runFor(k.wait - 0.1);
        EXPECT_EQ(clones(), 0) << "the ragdoll waits for its clip";
        EXPECT_TRUE(ai->morvaDisaper->activeSelf());
        runFor(0.2);
      }
      Object* ragdoll = clone(k.ragdoll);
      // A missing ragdoll ends the whole test here, because the next lines read its transform. The
      // cases that were still to come are then not run.
      ASSERT_NE(ragdoll, nullptr);
      EXPECT_EQ(clones(), 1);
      EXPECT_LT(glm::length(ragdoll->transform().position() - Vec3(3, 0, 7)), 1e-4f);
      EXPECT_NEAR(ragdoll->transform().eulerAngles().y, 40, 1e-3);
      EXPECT_FALSE(ai->morvaDisaper->activeSelf());
      // For the gun on difficulty 5, textFor gives 3, and 3 + 4 = 7 picks
      // morvaGoneExtremeShotText. The count checks that no other text came up beside it, and on 4
      // and 6 that there is none.
      std::optional<int> text = textFor(difficulty);
      EXPECT_EQ(shownTexts(), text ? 1 : 0);
      if (text) {
        EXPECT_TRUE(textShown(kGoneTexts[*text + (k.shot ? 4 : 0)]));
      }
    }
  }
}

TEST_F(KnockOutTest, AnArrowAndAShotInTheSameStepFellHerByTheArrow) {
  // The shot's flag is raised first, yet the arrow has to win: the choice must come from her own
  // order of checks. No difficulty is set here, and the text expected is the normal one.
  ai->hitByGun = true;
  ai->hitByArrow = true;
  frames(1);
  EXPECT_TRUE(clips->isPlaying("arrowHit"));
  EXPECT_EQ(morvaObject->tag(), "Untagged");
  runFor(3.1);
  EXPECT_NE(clone("MorvaRagdoll"), nullptr);
  EXPECT_EQ(clone("MorvaForceRagdoll"), nullptr);
  EXPECT_TRUE(textShown("morvaGoneNormalText1"));
  EXPECT_FALSE(textShown("morvaGoneNormalShotText"));
}

TEST_F(KnockOutTest, TheCarBeatsTheFreezeTrapAndTheShotBeatsTheCar) {
  // The freeze trap would play its clip and wait 2.5 s, while the car drops the ragdoll at once. A
  // MorvaRagdoll after a single frame therefore already tells which of the two was taken.
  ai->freeze = ai->hitByCar = true;
  frames(1);
  EXPECT_NE(clone("MorvaRagdoll"), nullptr);
  EXPECT_FALSE(clips->isPlaying("freezeTrap"));
  TearDown();
  SetUp();
  ai->hitByCar = ai->hitByGun = true;
  frames(1);
  EXPECT_NE(clone("MorvaForceRagdoll"), nullptr);
  EXPECT_EQ(clones(), 1);
}

TEST_F(KnockOutTest, ASecondHitWhileSheIsDownOnlyTellsTheMusicAgain) {
  ai->hitByCar = true;
  frames(1);
  ASSERT_EQ(clones(), 1);
  // Lowered by hand, so that finding it raised again shows the second hit did reach the music.
  // huntPlayer works the other way round: a fresh knock-out would clear it, so it has to stay
  // raised.
  music->morvaDead = false;
  ai->hitByGun = true;
  ai->huntPlayer = true;
  frames(1);
  EXPECT_TRUE(music->morvaDead);
  EXPECT_TRUE(ai->huntPlayer) << "the second hit starts nothing";
  // Longer than the longest wait in the table, 3.0 s, so a second ragdoll that was merely delayed
  // would have appeared by now.
  runFor(3.5);
  EXPECT_EQ(clones(), 1);
  EXPECT_EQ(clone("MorvaForceRagdoll"), nullptr);
  EXPECT_EQ(shownTexts(), 1);
}

TEST_F(KnockOutTest, BackOnHerFeetSheIsTaggedAsHerselfAgain) {
  ai->hitByCar = true;
  frames(1);
  ASSERT_EQ(morvaObject->tag(), "Untagged");
  // The restart component has to know her before noArrow() is called. The frame after it gives her
  // own update the chance to see the cleared flags and put the tag back.
  restart->Morva.reset(morvaObject);
  restart->noArrow();  // what her return does
  frames(1);
  EXPECT_EQ(morvaObject->tag(), "morva") << "so the weapons and traps can find her again";
}

TEST_F(KnockOutTest, WhileAnEndingPlaysSheStaysStoppedWithoutRagdollOrText) {
  for (const KnockOutCase& k : kKnockOuts) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    dead->endSceneRunning = true;
    ai->*k.flag = true;
    frames(1);
    // Outlasts each wait in the table. As ragdollSpawn is still raised below, the knock-out itself
    // did begin, and it is the ending that holds back the ragdoll, the text and the hiding of her
    // body.
    runFor(3.5);
    EXPECT_TRUE(ai->ragdollSpawn);
    EXPECT_EQ(agent().speed, 0);
    EXPECT_EQ(clones(), 0);
    EXPECT_TRUE(ai->morvaDisaper->activeSelf());
    EXPECT_EQ(shownTexts(), 0);
  }
}

TEST_F(KnockOutTest, AnEndingThatStartsDuringTheArrowsWaitStillKeepsTheRagdollAway) {
  ai->hitByArrow = true;
  frames(1);
  // The arrow's wait is 3.0 s, so the ending begins about 1 s before it is over. The next 1.5 s
  // lead past the moment of the ragdoll, which means the ending must be looked at after the wait
  // and not just when the arrow hits.
  runFor(2.0);
  dead->endSceneRunning = true;
  runFor(1.5);
  EXPECT_EQ(clones(), 0);
  EXPECT_EQ(shownTexts(), 0);
}

TEST_F(KnockOutTest, TheSaunaKillLeavesTheKnockOutRagdollAfterThreeSeconds) {
  // Here the sequence is started directly instead of by a hit flag and a frame. It uses the
  // arrow's sequence with the same 3 s wait, so it ends in the same ragdoll and the same text.
  ai->bastuKilled = true;
  ai->startSequence(ai->morvaHitByArrow());
  runFor(2.9);
  EXPECT_EQ(clones(), 0);
  runFor(0.2);
  EXPECT_NE(clone("MorvaRagdoll"), nullptr);
  EXPECT_TRUE(textShown("morvaGoneNormalText1"));
}

// --- pepper

class PepperTest : public MorvaStage {
 protected:
  // What the spray's hit does.
  void spray() {
    // The two flags end at different times: hitByPepper lasts as long as the blindness, while
    // hitByPepperStart goes down when the clip has played out. Both have to be raised for a hit.
    ai->hitByPepper = true;
    ai->hitByPepperStart = true;
  }
  bool blind() {
    // Blindness shows in four places at once: the flag, her body's collider, her eye and the lock.
    // A false result only says that one of them differs, so the tests for her recovery check them
    // one by one.
    return ai->hitByPepper && !body->enabled() && !eye->enabled() && ai->morvaLock->activeSelf();
  }
};

TEST_F(PepperTest, SheIsBlindForThirtySecondsAndCannotBeSeenOrBumpedMeanwhile) {
  ai->seePlayer = ai->morvaIsFollow = ai->playerNearMorva = ai->huntPlayer = true;
  ai->morvaCloseTrigger->setActive(true);
  spray();
  frames(1);
  EXPECT_TRUE(blind());
  EXPECT_FALSE(ai->seePlayer || ai->morvaIsFollow || ai->playerNearMorva || ai->huntPlayer);
  EXPECT_TRUE(ai->morvaPepperReact);
  EXPECT_TRUE(clips->isPlaying("pepperHit"));
  EXPECT_EQ(agent().speed, 0);
  // The blindness is 30 s long. This run ends at 29.88 s, just before it is over, and the 0.2 s
  // further down lead to 30.08 s, just after it.
  runFor(29.9 - 0.02);
  EXPECT_TRUE(blind());
  EXPECT_FALSE(clips->isPlaying("pepperHit")) << "the clip has played out";
  runFor(0.2);
  EXPECT_FALSE(ai->hitByPepper);
  EXPECT_TRUE(body->enabled());
  EXPECT_TRUE(eye->enabled());
  EXPECT_FALSE(ai->morvaLock->activeSelf());
  EXPECT_FALSE(ai->morvaCloseTrigger->activeSelf());
  // The timer is back at its full length, ready for the next spray, and has not been left at zero.
  EXPECT_FLOAT_EQ(ai->blindTimer, 30);
  EXPECT_TRUE(clips->isPlaying("pepperHit")) << "she rubs her eyes once more as she recovers";
}

TEST_F(PepperTest, TheEndOfTheClipSendsHerOnWhileStillBlind) {
  spray();
  frames(1);
  // The clip lasts 2.8 s, so at 2.0 s the start flag must still be up and at 3.5 s it must be
  // down. The blindness itself goes on for much longer.
  runFor(2.0);
  EXPECT_TRUE(ai->hitByPepperStart);
  runFor(1.5);  // "pepperHit" lasts 2.8 s
  EXPECT_FALSE(ai->hitByPepperStart);
  EXPECT_TRUE(blind());
}

TEST_F(PepperTest, CaughtWhileBlindSheSeesAgainAndHerBlindnessStartsAfresh) {
  spray();
  frames(1);
  runFor(10);
  // About 20 s should be left of the 30. The check makes sure that the timer really was running,
  // as otherwise the 30 found after the capture would prove nothing.
  ASSERT_LT(ai->blindTimer, 21);
  ai->playerGetCaught = true;
  frames(1);
  EXPECT_FLOAT_EQ(ai->blindTimer, 30);
  EXPECT_TRUE(body->enabled());
  EXPECT_TRUE(eye->enabled());
  EXPECT_FALSE(ai->morvaLock->activeSelf());
  // More than a full blindness. If the timer still ran during a capture, it would have ended in
  // this time and hitByPepper would be down.
  runFor(35);
  EXPECT_TRUE(ai->hitByPepper) << "during the capture the blindness does not run down";
  EXPECT_FLOAT_EQ(ai->blindTimer, 30);
}

// --- her side of a capture

class CaptureTest : public MorvaStage {
 protected:
  // As her attack starts it: a capture is under way from now on.
  void capture() {
    // Both flags go up before the sequence starts, as in an attack. The tests look at the results
    // without running a frame first, so they rely on startSequence() carrying the sequence out at
    // once as far as its first wait.
    ai->playerGetCaught = ai->attackingPlayer = true;
    ai->startSequence(ai->Playercaught());
  }
  bool playerTaken() { return caught->morvaTakePlayer && caught->startFOV; }
};

TEST_F(CaptureTest, AFirstCaptureHandsThePlayerToHisOwnCaptureAndStopsHer) {
  ai->MorvaGonnaSmack = true;
  crawl->PlayerHukarSig = true;  // caught crouching
  capture();
  EXPECT_TRUE(playerTaken());
  EXPECT_FALSE(crawl->PlayerHukarSig) << "stood up";
  EXPECT_FALSE(ai->playerHukaKnappParent->activeSelf());
  EXPECT_FALSE(ai->MorvaGonnaSmack);
  EXPECT_EQ(agent().speed, 0);
  EXPECT_TRUE(clips->isPlaying("idle"));
  // Enough to pass the 0.9 s at which the last capture would show its hit on the screen, so
  // neither the strike nor the hit is just late.
  runFor(1.0);
  EXPECT_FALSE(clips->isPlaying("Hit")) << "only the last capture strikes";
  EXPECT_FALSE(trap.hitShown());
}

TEST_F(CaptureTest, UnderABedTheBedsOwnCaptureTakesThePlayer) {
  ai->playerHidingUnderBed = true;
  crawl->PlayerHukarSig = true;
  capture();
  EXPECT_FALSE(playerTaken());
  EXPECT_TRUE(crawl->PlayerHukarSig) << "left as he was";
  EXPECT_EQ(agent().speed, 0);
}

TEST_F(CaptureTest, AKnockOutOrAHoleEndsItAtOnce) {
  for (bool EnemyAIMorva::*flag :
       {&EnemyAIMorva::hitByArrow, &EnemyAIMorva::hitByGun, &EnemyAIMorva::bastuKilled,
        &EnemyAIMorva::hitByCar, &EnemyAIMorva::hitByPepperStart, &EnemyAIMorva::freeze,
        &EnemyAIMorva::playerInHole}) {
    TearDown();
    SetUp();
    ai->*flag = true;
    // Serves as a marker: a capture that goes ahead lowers this flag, as the first test of this
    // group shows. Finding it still raised means that the sequence stopped before it got there.
    ai->MorvaGonnaSmack = true;
    capture();
    EXPECT_FALSE(playerTaken());
    EXPECT_TRUE(ai->MorvaGonnaSmack);
  }
}

struct HidingCase {
  const char* name;
  bool EnemyAIMorva::*flag;  // or null: nowhere
  const char* standsAt;      // where the player is put, or null
  const char* head;          // the hiding view switched off, or null
  const char* lid;           // the lid thrown open, or null
  Vec3 lidAngles;
};

// The last row has no flag and no objects. It is the capture in the open, which the checks treat
// differently from the three hiding places in several points.
const HidingCase kHidingPlaces[] = {
    {"house coffin",
     &EnemyAIMorva::playerHidingInCoffin,
     "PlayerCoffinPos",
     "coffinHead1",
     "coffinLock",
     {-153.846f, 0, 0}},
    {"backyard coffin",
     &EnemyAIMorva::playerHidingInCoffinBackyard,
     "PlayerCoffinBYPos",
     "coffinHead2",
     "coffinLockBY",
     {165.669f, 0, 0}},
    {"car", &EnemyAIMorva::playerHidingInCar, "PlayerCarPos", "carHead", nullptr, {}},
    {"nowhere", nullptr, nullptr, nullptr, nullptr, {}},
};

TEST_F(CaptureTest, TheLastCapturePullsThePlayerOutOfHisHidingPlaceAndStrikes) {
  for (const HidingCase& h : kHidingPlaces) {
    SCOPED_TRACE(h.name);
    TearDown();
    SetUp();
    ai->playerCaughtLastTime = true;
    if (h.flag) ai->*h.flag = true;
    ai->playerNearMorva = ai->MorvaGonnaSmack = ai->playerStartCar = true;
    ai->morvaStandBesideCar = true;
    // The player starts switched off, and the engine sounds and the holder start in the opposite
    // state to the one expected when he is dragged from the car. In the other cases the same
    // objects must stay as they are set here.
    playerObject->setActive(false);
    ai->engineOnSound->setActive(true);
    ai->engineStartSound->setActive(true);
    ai->engineOffSound->setActive(false);
    ai->ObjectHolder->setActive(false);
    audio().clearPlays();
    capture();
    bool car = h.flag == &EnemyAIMorva::playerHidingInCar;
    bool nowhere = !h.flag;
    if (h.standsAt) {
      EXPECT_LT(glm::length(playerObject->transform().position() -
                            made[h.standsAt]->transform().position()),
                1e-4f);
      EXPECT_TRUE(playerObject->activeSelf());
      EXPECT_FALSE(made[h.head]->activeSelf());
    }
    if (h.lid) {
      Quat want = quatFromEuler(h.lidAngles);
      // A quaternion and its negative are the same rotation, so the absolute value of the dot
      // product is compared with 1. Comparing the angles would be unreliable, since a pitch beyond
      // 90 degrees, such as -153.846, can be read back as another set of angles.
      EXPECT_NEAR(std::abs(glm::dot(made[h.lid]->transform().localRotation(), want)), 1, 1e-5);
    }
    EXPECT_EQ(ai->playerNearMorva, !nowhere);
    EXPECT_EQ(ai->playerStartCar, !car);
    EXPECT_EQ(ai->morvaStandBesideCar, !car);
    EXPECT_EQ(ai->engineOnSound->activeSelf(), !car);
    EXPECT_EQ(ai->engineStartSound->activeSelf(), !car);
    EXPECT_EQ(ai->engineOffSound->activeSelf(), car);
    EXPECT_EQ(ai->ObjectHolder->activeSelf(), car);
    // The strike.
    EXPECT_TRUE(playerTaken());
    EXPECT_TRUE(clips->isPlaying("Hit"));
    EXPECT_EQ(spider->playerCaught, nowhere) << "the spider stands still while she has him";
    // The blow lands 0.6 s into the strike and the hit appears 0.3 s later, at 0.9 s. The looks
    // are at 0.58 s, 0.88 s and 0.92 s, so the first two must find nothing and the last one must
    // find it.
    runFor(0.58);
    EXPECT_FALSE(trap.hitShown());
    runFor(0.3);
    EXPECT_FALSE(trap.hitShown()) << "the grip comes 0.3 s after the blow";
    EXPECT_TRUE(ai->MorvaGonnaSmack);
    runFor(0.04);
    EXPECT_TRUE(trap.hitShown());
    // In the open the flag stays raised even after the hit. From a hiding place it is down by now,
    // although it was still up at 0.88 s.
    EXPECT_EQ(ai->MorvaGonnaSmack, nowhere);
    EXPECT_FALSE(ai->engineOffSound->activeSelf());
    EXPECT_EQ(agent().speed, 0);
  }
}

TEST_F(CaptureTest, ThePlayerIsHitOutInTheOpenSixTenthsOfASecondIntoTheBlow) {
  ai->playerCaughtLastTime = true;
  audio().clearPlays();
  capture();
  // The two looks, at 0.58 s and 0.62 s, close in on the blow at 0.6 s from both sides. The sound
  // must not come early and must be played exactly once.
  runFor(0.58);
  EXPECT_EQ(audio().playCount("thud1"), 0u);
  runFor(0.04);
  EXPECT_EQ(audio().playCount("thud1"), 1u);
}

TEST_F(CaptureTest, TheCarsDoorIsHeardWhenSheDragsThePlayerOut) {
  ai->playerCaughtLastTime = ai->playerHidingInCar = true;
  audio().clearPlays();
  capture();
  EXPECT_EQ(audio().playCount("carOut"), 1u);
}

TEST_F(CaptureTest, TheSpiderIsToldOnlyWhenItIsAbout) {
  spider->object().setActive(false);
  ai->playerCaughtLastTime = true;
  capture();
  EXPECT_FALSE(spider->playerCaught);
}

TEST_F(CaptureTest, InNightmareTheHuntMusicStingsTheBlow) {
  ai->playerCaughtLastTime = true;
  capture();
  // The first half runs without the nightmare setting and shows that the sting is not part of an
  // ordinary last capture. The stage is then rebuilt, so the flag on the music starts afresh.
  EXPECT_FALSE(music->morvaSmackPlayer);
  TearDown();
  SetUp();
  settings().setInt(keys::kNightmare, 1);
  ai->playerCaughtLastTime = true;
  capture();
  EXPECT_TRUE(music->morvaSmackPlayer);
  EXPECT_TRUE(music->playerCaught);
}

TEST_F(CaptureTest, ToldNotToHitSheOnlyStandsThere) {
  ai->playerCaughtLastTime = true;
  ai->dontHitPlayer = true;
  ai->MorvaGonnaSmack = true;
  capture();
  EXPECT_TRUE(clips->isPlaying("idle"));
  EXPECT_FALSE(clips->isPlaying("Hit"));
  EXPECT_FALSE(playerTaken());
  runFor(1.0);
  EXPECT_FALSE(trap.hitShown());
  EXPECT_TRUE(ai->MorvaGonnaSmack);
  EXPECT_EQ(agent().speed, 0);
}

// --- the ragdoll's break

class BreakTest : public MorvaStage {
 protected:
  // A ragdoll as the templates have it: the hips with the chest, head and arms riding on
  // them as kinematic bodies, the break on the chest.
  MorvaBreak& ragdoll(float fadeStartTime = 10) {
    // Named as a spawned clone would be, because gone() searches the world for exactly this name.
    doll = world().create("MorvaRagdoll(Clone)");
    doll->transform().setPosition({3, 20, 7});  // high above anything
    hips = world().create("ragdollTexture", doll);
    for (const char* name : {"top", "head", "leftArm", "RightArm"}) {
      Object* part = world().create(name, hips);
      part->addComponent<Rigidbody>()->isKinematic = true;
      parts.push_back(part);
    }
    top = parts[0]->addComponent<MeshCollider>();
    joint = parts[1]->addComponent<HingeJoint>();
    joint->setEnabled(false);  // as the templates have it until the break
    auto* brk = parts[0]->addComponent<MorvaBreak>();
    brk->fadeStartTime = fadeStartTime;
    brk->parent.reset(doll);
    brk->top.reset(parts[0]);
    brk->head.reset(parts[1]);
    brk->leftArm.reset(parts[2]);
    brk->RightArm.reset(parts[3]);
    setClip(*brk, "crashLjud", "iceBreak");
    // Her return: the countdown puts her back at a start point with her flags cleared.
    restart->Morva.reset(morvaObject);
    // The restart gets both her object and the body that a knock-out hides, as it needs them to
    // bring her back.
    restart->MorvaBody.reset(ai->morvaDisaper.get());
    // She is down while the ragdoll lies there. Tests tell by these flags whether she has been
    // handed back: still raised means she is waiting, lowered means she has returned.
    ai->hitByArrow = ai->ragdollSpawn = true;
    return *brk;
  }
  // Broken means that all four parts have left their parent and are moved by physics, that the
  // chest's mesh collider is convex and that the head's hinge is switched on. A ragdoll that has
  // come apart only halfway counts as not broken.
  bool broken() {
    for (Object* part : parts)
      if (part->parent() || part->getComponent<Rigidbody>()->isKinematic) return false;
    return top->convex && joint->enabled();
  }
  // After the break the parts no longer hang under the doll, so its disappearance alone does not
  // prove that they have gone. The chest is looked up separately and stands for the other three.
  bool gone() { return world().find("MorvaRagdoll(Clone)") == nullptr && !world().find("top"); }

  Object* doll = nullptr;
  Object* hips = nullptr;
  std::vector<Object*> parts;
  MeshCollider* top = nullptr;
  HingeJoint* joint = nullptr;
};

TEST_F(BreakTest, AfterItsTimeTheRagdollFallsApartAndFiveSecondsLaterHandsHerBack) {
  ragdoll(10);
  audio().clearPlays();
  runFor(9.9);
  EXPECT_FALSE(broken());
  EXPECT_EQ(audio().playCount("iceBreak"), 0u);
  runFor(0.2);
  EXPECT_TRUE(broken());
  EXPECT_EQ(audio().playCount("iceBreak"), 1u);
  // The break came at 10 s and the pieces go 5 s later. This leads to about 14.7 s, when they must
  // still lie there, and the next 0.4 s to about 15.1 s, when they must be gone.
  runFor(4.6);
  EXPECT_FALSE(gone());
  EXPECT_FALSE(restart->startTimer);
  runFor(0.4);
  EXPECT_TRUE(gone());
  EXPECT_TRUE(restart->startTimer);
  EXPECT_NEAR(restart->timerCount, 30, 0.1) << "normal: back 30 s after the ragdoll has gone";
  EXPECT_TRUE(ai->hitByArrow);
}

TEST_F(BreakTest, OnExtremeItBreaksAfterFifteenSecondsAndSheIsBackAsItGoes) {
  setDifficulty(kExtreme);
  // The same 10 s as in the normal case, yet on extreme the break is expected at 15 s: not at 14.9
  // s, but at 15.1 s. The pieces then go at about 20 s.
  ragdoll(10);
  runFor(14.9);
  EXPECT_FALSE(broken());
  runFor(0.2);
  EXPECT_TRUE(broken());
  runFor(4.6);
  EXPECT_TRUE(ai->hitByArrow);
  runFor(0.4);
  EXPECT_TRUE(gone());
  EXPECT_FALSE(ai->hitByArrow) << "extreme: no wait once the ragdoll has gone";
  EXPECT_FALSE(ai->ragdollSpawn);
}

TEST_F(BreakTest, WhenTheFadeHasTakenTheBodyFirstTheLoosePiecesGoWithoutASecondReturn) {
  auto& brk = ragdoll(10);
  // Called directly, so the ragdoll is apart from the first moment. That is why the loose pieces
  // survive when the doll is destroyed below.
  brk.startBrake();  // lying on the floor
  runFor(3);
  world().destroy(doll);  // the fade, hurried by the player's deadly fall, has handed her back
  frames(1);
  // Adds up to about 14.8 s, and the next step to 15.2 s. The pieces keep to 10 + 5 = 15 s from
  // the start, not to 5 s after the early break. With the doll already destroyed, gone() now
  // depends on the chest alone.
  runFor(11.8);
  EXPECT_FALSE(gone()) << "the loose pieces go at the usual time";
  runFor(0.4);
  EXPECT_TRUE(gone());
  EXPECT_FALSE(restart->startTimer);
}

TEST_F(BreakTest, LyingOnTheFloorItComesApartAtOnceButGoesAtTheUsualTime) {
  auto& brk = ragdoll(10);
  Object* floor = world().create("Golv");
  floor->setTag("golv");
  auto* slab = floor->addComponent<BoxCollider>();
  brk.onTriggerEnter(*slab);
  EXPECT_TRUE(broken());
  EXPECT_EQ(audio().playCount("iceBreak"), 1u);
  Object* wall = world().create("Wall");
  // Lowered by hand so that a break set off by the wall would raise it again. It is put back
  // afterwards, because the ragdoll really has broken and the timed break must find that out.
  brk.haveBreaked = false;
  brk.onTriggerEnter(*wall->addComponent<BoxCollider>());
  EXPECT_FALSE(brk.haveBreaked) << "only the floor breaks it";
  brk.haveBreaked = true;
  // Passes the 10 s at which the ragdoll would break by itself. The sound count stays at 1, and
  // the pieces are still there until 15 s.
  runFor(10.1);
  EXPECT_EQ(audio().playCount("iceBreak"), 1u) << "it breaks once";
  EXPECT_FALSE(gone());
  runFor(5.0);
  EXPECT_TRUE(gone());
}

// --- the car's bumpers

class CarHitTest : public MorvaStage {
 protected:
  // The bumper is made after the rest of the stage, because she must already exist when it looks
  // for her by name.
  void SetUp() override {
    MorvaStage::SetUp();
    bumper = world().create("carHitFront")->addComponent<carHitMorva>();
    frames(1);  // it finds her by name
  }
  carHitMorva* bumper = nullptr;
};

TEST_F(CarHitTest, TheCarKnocksHerDownOnceAndNotWhileSheStandsBesideIt) {
  ASSERT_EQ(bumper->Morva.get(), morvaObject);
  ai->morvaStandBesideCar = true;
  bumper->onTriggerEnter(*body);
  EXPECT_FALSE(ai->hitByCar);
  // A contact that is refused must not use up the bumper's single hit, or the real one below would
  // do nothing.
  EXPECT_FALSE(bumper->noMoreHit);
  Object* stranger = world().create("Crate");
  bumper->onTriggerEnter(*stranger->addComponent<BoxCollider>());
  EXPECT_FALSE(ai->hitByCar);
  ai->morvaStandBesideCar = false;
  bumper->onTriggerEnter(*body);
  EXPECT_TRUE(ai->hitByCar);
  EXPECT_TRUE(bumper->noMoreHit);
  ai->hitByCar = false;  // she is back
  bumper->onTriggerEnter(*body);
  EXPECT_FALSE(ai->hitByCar) << "one hit per bumper";
}

TEST_F(CarHitTest, TheBumperMeetsHerBodyNotTheVolumeAroundHer) {
  morvaObject->addComponent<Rigidbody>()->isKinematic = true;
  body->radius = 0.45f;
  body->height = 2.7f;
  morvaObject->getComponent<SphereCollider>()->radius = 3;
  auto* volume = bumper->object().addComponent<BoxCollider>();
  volume->isTrigger = true;
  volume->size = {2, 2, 0.8f};
  // The bumper is 0.8 m deep, so it reaches from z 8.6 to 9.4. Her body ends at 7 + 0.45 = 7.45,
  // but the sphere around her reaches to 10, so only the sphere is touched. Moved to 7.5, the
  // bumper begins at 7.1 and overlaps her body.
  bumper->object().transform().setPosition({3, 1, 9});  // 2 m in front of her
  frames(3);
  EXPECT_FALSE(ai->hitByCar);
  bumper->object().transform().setPosition({3, 1, 7.5f});
  frames(3);
  EXPECT_TRUE(ai->hitByCar);
}

// --- the attic planks

TEST_F(MorvaStage, AtTheFootOfTheAtticStairsTheLaidPlanksFallAndTheVolumeGoes) {
  Object* volume = world().create("stopMorva");
  auto* stop = volume->addComponent<stopMorva>();
  setClip(*stop, "taBortPlanka", "thud2");
  std::vector<Object*> planks;
  for (const char* name : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) {
    Object* plank = world().create(name);
    plank->setTag("plankavind");
    plank->addComponent<BoxCollider>();
    plank->addComponent<Rigidbody>()->isKinematic = true;
    planks.push_back(plank);
  }
  stop->planka1.reset(planks[0]);
  stop->planka2.reset(planks[1]);
  stop->planka3.reset(planks[2]);
  // The rename is the only thing that sets this plank apart, as its tag and its body stay like the
  // others'. It must keep both when the rest fall, and so only two sounds are expected.
  planks[1]->setName("planka");  // the player knocked this one off and carries it
  Object* stranger = world().create("Crate");
  stop->onTriggerEnter(*stranger->addComponent<BoxCollider>());
  EXPECT_TRUE(planks[0]->getComponent<Rigidbody>()->isKinematic);
  audio().clearPlays();
  stop->onTriggerEnter(*body);
  for (int i : {0, 2}) {
    EXPECT_FALSE(planks[i]->getComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(planks[i]->tag(), "plankawalk");
  }
  EXPECT_TRUE(planks[1]->getComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(planks[1]->tag(), "plankavind");
  EXPECT_EQ(audio().playCount("thud2"), 2u);
  // The volume removes itself, which is checked only after a frame has passed.
  frames(1);
  EXPECT_EQ(world().find("stopMorva"), nullptr);
}

// --- the cell's doorway

class PrisonDoorwayTest : public MorvaStage {
 protected:
  void SetUp() override {
    MorvaStage::SetUp();
    doorway = world().create("PrisonDoorTrigger")->addComponent<morvaClosePrisondoor>();
    doorway->morva.reset(morvaObject);
    doorway->noiceObjects.reset(world().create("PrisonNoiseObjects"));
    lamp = world().create("Kameralampa")->addComponent<camLampBlink>();
    doorway->camSound.reset(&lamp->object());
    // The player of the common stage has no collider of his own, and the doorway is told who walks
    // through by a collider.
    playerBody = playerObject->addComponent<BoxCollider>();
  }
  morvaClosePrisondoor* doorway = nullptr;
  camLampBlink* lamp = nullptr;
  BoxCollider* playerBody = nullptr;
};

TEST_F(PrisonDoorwayTest, ThePlayerWalkingOutOfTheCellIsNoLongerShutIn) {
  ai->playerInPrison = ai->playerHiding = true;
  doorway->onTriggerEnter(*playerBody);
  EXPECT_FALSE(ai->playerInPrison);
  EXPECT_FALSE(ai->playerHiding);
  EXPECT_TRUE(doorway->playerEscaped);
  // The order matters: he has left before she comes in. The escape remembered by the doorway keeps
  // her from taking the cell for shut.
  doorway->onTriggerEnter(*body);
  EXPECT_FALSE(ai->prisondoorClosed) << "she finds nobody shut in";
}

TEST_F(PrisonDoorwayTest, FindingTheCellShutSheSearchesTheRestOfASearchThereOnce) {
  ai->morvaHearObject = true;
  doorway->onTriggerEnter(*body);
  EXPECT_TRUE(ai->prisondoorClosed);
  EXPECT_FALSE(ai->morvaHearObject);
  EXPECT_TRUE(ai->startTimerSearch);
  EXPECT_FLOAT_EQ(ai->timerSearch, 4.0f);
  EXPECT_FALSE(doorway->noiceObjects->activeSelf());
  EXPECT_TRUE(lamp->soundOff);
  // A value unlike 4, so that a second search begun here would show. The door flag is lowered for
  // the same reason.
  ai->timerSearch = 7;
  ai->prisondoorClosed = false;
  doorway->onTriggerEnter(*body);
  EXPECT_FLOAT_EQ(ai->timerSearch, 7) << "only the first time";
  EXPECT_FALSE(ai->prisondoorClosed);
}

TEST_F(PrisonDoorwayTest, SeeingThePlayerInTheCellSheDoesNotTakeItForShut) {
  ai->seePlayer = true;
  // Raised beforehand, so that its going down shows she corrects an earlier belief and does not
  // merely leave it alone. The visit also uses up the doorway's first time, though no search
  // begins.
  ai->prisondoorClosed = true;
  doorway->doorClosed = true;
  doorway->onTriggerEnter(*body);
  EXPECT_FALSE(ai->prisondoorClosed);
  EXPECT_FALSE(doorway->firstTime);
  EXPECT_FALSE(ai->startTimerSearch);
  doorway->onTriggerStay(*body);
  EXPECT_FALSE(doorway->doorClosed);
}

// --- her voice and her steps

TEST_F(MorvaStage, HerLinesAreAllEquallyLikelyAndHerCackleIsHeardWhereSheIs) {
  Object* mouth = world().create("morvaSounds", morvaObject);
  mouth->addComponent<AudioSource>();
  auto* voice = mouth->addComponent<MorvaSounds>();
  voice->Mlaugh = {ClipAsset{{"mutter1"}}, ClipAsset{{"mutter2"}}, ClipAsset{{"laugh"}}};
  voice->skratt = ClipAsset{{"skratt"}};
  audio().clearPlays();
  std::map<std::string, int> heard;
  // Three lines share 3000 draws, so each is expected about 1000 times with a spread of roughly
  // 26. The limits of 900 and 1100 lie almost four spreads away, which makes a chance failure
  // rare, while a line left out or clearly favoured is caught.
  for (int i = 0; i < 3000; ++i) {
    voice->startMorvaSound();
    heard[mouth->getComponent<AudioSource>()->clip().name]++;
  }
  for (const char* line : {"mutter1", "mutter2", "laugh"}) {
    EXPECT_GT(heard[line], 900) << line;
    EXPECT_LT(heard[line], 1100) << line;
  }
  audio().clearPlays();
  voice->morvaSkrattar();
  ASSERT_EQ(audio().playCount("skratt"), 1u);
  const PlayRecord& cackle = audio().plays().back();
  EXPECT_TRUE(cackle.oneShot);
  // A full spatial blend together with her mouth's position means that the cackle comes from where
  // she stands and is not played flat in the player's ears.
  EXPECT_FLOAT_EQ(cackle.spatialBlend, 1);
  EXPECT_FLOAT_EQ(cackle.volume, 1);
  EXPECT_LT(glm::length(cackle.position - mouth->transform().position()), 1e-4f);
}

TEST_F(MorvaStage, HerWalkStepsOnWoodAndOnGravelAtEachFootfall) {
  Object* holder = ai->animationHolder.get();
  holder->addComponent<AudioSource>();
  auto* steps = holder->addComponent<MorvaFootstep>();
  steps->footstepMorva = {ClipAsset{{"stepWood1"}}, ClipAsset{{"stepWood2"}}};
  steps->footstepGrusMorva = {ClipAsset{{"stepGravel1"}}};
  audio().clearPlays();
  clips->play("Walk");
  runFor(2.6);  // two strides of 1.3 s, two footfalls each
  size_t wood = audio().playCount("stepWood1") + audio().playCount("stepWood2");
  // Two strides with two footfalls each give 4 steps. A fifth is allowed, because the run ends
  // right where the next stride begins.
  EXPECT_GE(wood, 4u);
  EXPECT_LE(wood, 5u);
  EXPECT_EQ(audio().playCount("stepGravel1"), 0u);
  // Switched while the walk goes on, so the very next footfalls must use the gravel. One stride of
  // 1.3 s gives exactly two of them, and none on wood.
  steps->walkGrus = true;
  audio().clearPlays();
  runFor(1.3);
  EXPECT_EQ(audio().playCount("stepGravel1"), 2u);
  EXPECT_EQ(audio().playCount("stepWood1") + audio().playCount("stepWood2"), 0u);
}

// --- the real house

class ReactionsInTheHouse : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(1);
    morva = &object("MorvaParent");
    ai = morva->getComponent<EnemyAIMorva>();
    // Her body is put where each volume is; her agent would walk it back to her mesh.
    morva->getComponent<NavMeshAgent>()->setEnabled(false);
  }
  void standAt(const Vec3& feet) {
    morva->transform().setPosition(feet);
    // A few frames, so that physics notices the new place and reports the volumes she now stands
    // in.
    frames(3);
  }
  Object* morva = nullptr;
  EnemyAIMorva* ai = nullptr;
};

TEST_F(ReactionsInTheHouse, HerBodyMeetsTheAtticStairsTheCellsDoorwayAndTheCarsBumper) {
  ASSERT_NE(ai, nullptr);
  // Switching off the component stops its own updates, but the volumes can still set its flags,
  // and those are what is read below.
  ai->setEnabled(false);  // her mind stays out of it
  std::vector<Object*> planks;
  for (const char* name : {"PlankaVind", "PlankaVind2", "PlankaVind3"})
    planks.push_back(&object(name));
  standAt({11.25f, 4.3f, 12.7f});
  for (Object* plank : planks) {
    EXPECT_FALSE(plank->getComponent<Rigidbody>()->isKinematic) << plank->name();
    EXPECT_EQ(plank->tag(), "plankawalk");
  }
  EXPECT_EQ(world().find("stopMorva"), nullptr);

  Object* doorway = object("C6PrisonBlock").findChild("PrisonDoorTrigger");
  ASSERT_NE(doorway, nullptr);
  // Switched on here so that the volume can react to her whatever state the scene left it in. The
  // same is done with the bumpers below.
  doorway->setActive(true);
  standAt({5.8f, -4.5f, 16.5f});
  EXPECT_TRUE(ai->prisondoorClosed);
  EXPECT_FLOAT_EQ(ai->timerSearch, 4.0f);

  Object* bumpers = object("Car").findChild("CarHitTriggers");
  ASSERT_NE(bumpers, nullptr);
  bumpers->setActive(true);
  // At the bumper's far corner, clear of the volume beside the car by more than her reach.
  standAt({29.3f, 0, 5.25f});
  EXPECT_FALSE(ai->morvaStandBesideCar);
  EXPECT_TRUE(ai->hitByCar);
}

TEST_F(ReactionsInTheHouse, TheKnockOutAndFrozenRagdollsBreakTheShotOneOnlyFades) {
  for (auto [name, breaks] : {std::pair{"MorvaRagdoll", true}, std::pair{"MorvaFreezedoll", true},
                              std::pair{"MorvaForceRagdoll", false}}) {
    // The templates themselves are examined and nothing is spawned. The references inside them
    // must therefore point to the template's own parts, which the comparisons with t check.
    Object* t = world().findTemplate(name);
    ASSERT_NE(t, nullptr) << name;
    Object* chest = t->findChild("ragdollTexture/top");
    ASSERT_NE(chest, nullptr) << name;
    auto* brk = chest->getComponent<MorvaBreak>();
    EXPECT_EQ(brk != nullptr, breaks) << name;
    if (brk) {
      EXPECT_EQ(brk->parent.get(), t);
      EXPECT_EQ(brk->head.get(), t->findChild("ragdollTexture/head"));
      EXPECT_FALSE(brk->crashLjud.empty());
      // The pieces go fadeStartTime plus the fixed time after the break, and 10 + 5 = 15 would
      // pass. A fadeStartTime raised too far would let the fade begin while the pieces still lie
      // there.
      EXPECT_LT(brk->fadeStartTime + MorvaBreak::kGoneAfterBreak, 20)
          << "its pieces go before the fade it also carries would start";
    }
  }
}

TEST_F(ReactionsInTheHouse, TheLastCaptureOpensTheHouseCoffinAndHerWalkIsHeard) {
  // Checks that the scene file has filled in each of these references. The small stage sets them
  // by hand, so a gap in the scene would not be noticed there.
  for (const Ref<Object>* field :
       {&ai->PlayerCoffinPos, &ai->PlayerCoffinBYPos, &ai->PlayerCarPos, &ai->coffinHead1,
        &ai->coffinHead2, &ai->carHead, &ai->coffinLock, &ai->coffinLockBY, &ai->Spider,
        &ai->playerSounds, &ai->engineOnSound, &ai->engineOffSound, &ai->engineStartSound,
        &ai->ObjectHolder, &ai->morvaRagdoll, &ai->morvaForceRagdoll, &ai->morvaFreezedoll})
    EXPECT_TRUE(*field);
  ai->playerCaughtLastTime = ai->playerHidingInCoffin = true;
  ai->playerGetCaught = ai->attackingPlayer = true;
  ai->startSequence(ai->Playercaught());
  EXPECT_LT(glm::length(object("Player").transform().position() -
                        ai->PlayerCoffinPos->transform().position()),
            1e-3f);
  EXPECT_NEAR(std::abs(glm::dot(ai->coffinLock->transform().localRotation(),
                                quatFromEuler({-153.846f, 0, 0}))),
              1, 1e-5);

  // Cleared after the capture, so that its sounds are not counted along with the steps.
  audio().clearPlays();
  Animation* body = ai->animationHolder->getComponent<Animation>();
  body->play("Walk");
  runFor(1.3);
  size_t steps = 0;
  // The scene's walk may pick any of these wood clips for a footfall, so their counts are added
  // up. One stride of 1.3 s must give 2 in total, whichever clips were drawn.
  for (const char* clip : {"stepWood1", "stepWood2", "stepWood3", "stepWood4"})
    steps += audio().playCount(clip);
  EXPECT_EQ(steps, 2u) << "two footfalls a stride";
}

}  // namespace
}  // namespace morva::testing
