// The noises that call Morva: the one alert (her flags, the sound before or after the marker,
// the markers' two names and the half-second clean-up) tried on every source of the family
// through a table, each source's settling with both sides of its waits, the clock, the
// collapsing attic floor and the markers' own timed end; then things that really fall on a
// floor, and the real house.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound_effects.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/noise_alert.h"
#include "game/enemy/noise_props.h"
#include "game/enemy/noise_sources.h"
#include "game/flow/day_start.h"
#include "game/items/inventory.h"
#include "game/items/plank_hole.h"
#include "tests/game/game_fixture.h"
#include "tests/game/house/house_fixture.h"

namespace morva::testing {
namespace {

using namespace morva::game;
using noise::kMarker;
using noise::kOldMarker;

// makeSource gives this clip name to the sources that carry an impact sound, so one playCount in
// soundsSoFar covers them whichever type is under test.
constexpr const char* kImpact = "thud1";

// On the marker template: notes, as each marker is made, how many of the sources' sounds had
// been made (the clock's strike counts from the moment it is asked for), so a test can tell a
// sound before the marker from one after it.
struct MarkerBirth {
  // The total at the marker's birth, not a difference. With one touch in a fresh world it is 1
  // when the sound came first and 0 when it came later or not at all.
  size_t soundsBefore;
};
// Kept outside the fixture because the probe is copied with the marker and holds no pointer back
// to the test. It must be emptied before a touch whose births are counted, as SetUp and
// placeMarker do.
std::vector<MarkerBirth> births;
// Set by SetUp with a lambda that reads the fixture's audio and clock, and emptied by TearDown.
// The probe checks that it is set before calling it.
std::function<size_t()> soundsSoFar;

// Sits on the marker template, so each copy of it runs awake while the source is still in the
// middle of its alert. That is the moment at which the order of sound and marker can be read.
class MarkerProbe : public Component {
 public:
  const char* typeName() const override { return "MarkerProbe"; }
  void awake() override {
    if (soundsSoFar) births.push_back({soundsSoFar()});
  }
};

// When the sound comes, relative to the making of the marker.
enum class Sounds { None, Before, After };
// The two kinds differ only when an old marker lies in the world without a current one: Always
// then places a new marker, OldOnly destroys the old one and places nothing. With no marker at
// all, or with a current one, both place a new marker.
enum class Kind { Always, OldOnly };

// What each source is expected to do, written apart from the game's own table.
struct SourceCase {
  const char* type;
  // Must not be empty: several tests take the first entry as the touch that sets the source off.
  std::vector<const char*> alerting;
  std::vector<const char*> quiet;
  // How far the alert reaches. 3 sets morvaHearObject and clears startTimerSearch and
  // MorvaSearching, 4 also puts timerSearch to zero, and 5 also clears resetSafeTimer.
  int flags;  // 3, 4 or 5
  Sounds sound;
  Kind kind;
  // Whether the marker that was renamed to the old name is destroyed half a second later. Without
  // it the old marker stays.
  bool cleanUp;
  // Whether a second touch is ignored after the first has alerted her.
  bool once;
};

const std::vector<SourceCase>& family() {
  // Built once and holding nothing from the world, so the rows stay valid while the tests tear the
  // world down and set it up again between them.
  static const std::vector<SourceCase> cases = {
      {"MorvaHear",
       {"Player"},
       {"golv", "grus", "Untagged"},
       3,
       Sounds::After,
       Kind::OldOnly,
       false,
       false},
      {"klockaTrigger",
       {"Player"},
       {"golv", "Untagged"},
       3,
       Sounds::Before,
       Kind::OldOnly,
       false,
       false},
      {"noiceObjectFalls",
       {"golv", "grus"},
       {"Player", "Untagged"},
       4,
       Sounds::None,
       Kind::OldOnly,
       true,
       false},
      {"objectFallFloor",
       {"golv"},
       {"grus", "Player", "Untagged"},
       5,
       Sounds::Before,
       Kind::Always,
       true,
       true},
      {"ObjectFallFloorMultiple",
       {"golv"},
       {"grus", "Player"},
       4,
       Sounds::After,
       Kind::Always,
       true,
       false},
      {"ObjectFallFloorDestroys",
       {"golv"},
       {"grus", "Player"},
       4,
       Sounds::Before,
       Kind::Always,
       true,
       true},
      {"ljusstakeFallFloar",
       {"golv"},
       {"grus", "Player"},
       5,
       Sounds::Before,
       Kind::Always,
       true,
       false},
      {"objectsFallFloorTavla",
       {"golv"},
       {"grus", "Player"},
       5,
       Sounds::Before,
       Kind::OldOnly,
       true,
       false},
      {"HandObjectFalls",
       {"golv"},
       {"grus", "Player", "resetfloor"},
       5,
       Sounds::Before,
       Kind::OldOnly,
       true,
       false},
      {"PlanksMakesSound",
       {"golv"},
       {"grus", "Player"},
       5,
       Sounds::After,
       Kind::OldOnly,
       true,
       false},
      {"KartongMakeSound",
       {"golv"},
       {"grus", "Player"},
       5,
       Sounds::Before,
       Kind::OldOnly,
       true,
       false},
      {"objectSoundAndDestroys",
       {"golv"},
       {"grus", "Player"},
       5,
       Sounds::Before,
       Kind::OldOnly,
       true,
       false},
  };
  return cases;
}

// Builds a small world with one collider per tag, a switched-off Morva, the marker template, the
// clock and the reset point. A test makes a source with makeSource, calls touch, then reads her
// flags, the marker names and the play counts. The pointers belong to the current world, so they
// must be taken again after a new SetUp.
class NoiseTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    world().registry().add<MarkerProbe>();
    births.clear();
    // The clock only raises startKlock when asked and plays on its next frame, so the raised flag
    // counts as one sound. When the flag drops, playCount("clock") has gone up by one, and the
    // total stays 1 across that frame instead of showing 0 and then 1.
    soundsSoFar = [this] {
      return audio().playCount(kImpact) + audio().playCount("clock") +
             (clock && clock->startKlock ? 1 : 0);
    };
    // One collider for each tag the tests use. They are handed to onTriggerEnter directly, so
    // where they stand does not matter to the source.
    for (const char* tag : {"golv", "grus", "Player", "Untagged", "resetfloor"}) {
      // Far below everything: touched only when a test says so.
      Object* o = world().create(std::string("Touch_") + tag);
      o->setTag(tag);
      o->transform().setPosition({0, -100, 0});
      touches[tag] = o->addComponent<BoxCollider>();
    }
    Object* morvaObject = world().create("MorvaParent");
    morva = morvaObject->addComponent<EnemyAIMorva>();
    // With her own behaviour off, a change in her flags comes from the source under test and not
    // from her update.
    morva->setEnabled(false);
    markerTemplate = world().createTemplate("TempNavObjects");
    markerTemplate->setTag("noiseobject");
    // The probe is part of the template, so markers made by a source carry it without the source
    // knowing.
    markerTemplate->addComponent<MarkerProbe>();
    clockObject = world().create("klocka");
    clockObject->addComponent<AudioSource>();
    world().create("Pendulum", clockObject);
    addClips(*clockObject, {"Klocka"});
    clock = clockObject->addComponent<klockaRinger>();
    // Must be the same name that soundsSoFar counts.
    clock->klockljud.name = "clock";
    // The place where an item that fell out of the world is put back; the test of HandObjectFalls
    // expects exactly this position.
    Object* reset = world().create("ObjectResetPoint");
    reset->transform().setPosition({10, 1.2f, 8});
  }
  void TearDown() override {
    // Emptied before the world goes, so a probe that wakes during the tear-down cannot reach audio
    // or a clock that is on its way out.
    soundsSoFar = nullptr;
    GameTest::TearDown();
  }

  // A piece hanging still in the air with its trigger child, which carries the source.
  NoiseSource* makeSource(const std::string& type, Vec3 at = {3, 10, 4}) {
    // The piece, trigger and collider members describe the latest source only. A test that makes
    // two sources has to keep the first one's objects itself.
    piece = world().create("Piece");
    piece->transform().setPosition(at);
    pieceBox = piece->addComponent<BoxCollider>();
    pieceCapsule = piece->addComponent<CapsuleCollider>();
    pieceBody = piece->addComponent<Rigidbody>();
    // Without gravity the piece stays where it was put, so the marker's expected position is known
    // and no real landing adds a noise.
    pieceBody->setUseGravity(false);
    trigger = world().create("NoiseTrigger", piece);
    // Half a unit above the piece's centre, so a marker placed at the piece instead of at the
    // trigger would be noticed: for the default place, height 10 against 10.5.
    trigger->transform().setLocalPosition({0, 0.5f, 0});
    triggerBox = trigger->addComponent<BoxCollider>();
    triggerBox->setTrigger(true);
    trigger->addComponent<AudioSource>();
    auto* source =
        static_cast<NoiseSource*>(trigger->addComponent(world().registry().create(type)));
    source->spawnObject.reset(markerTemplate);
    // Sources whose row takes her from the scene are wired here, as the scene would do it. The
    // others are left empty and find her in their start, which the frame at the end of this method
    // runs.
    if (source->row().morvaFromScene) source->Morva.reset(&morva->object());
    // These casts fill whichever fields the type has. They are separate ifs and not a chain
    // because one source can match more than one of them.
    if (auto* falling = dynamic_cast<FallingNoise*>(source)) falling->ParentObject.reset(piece);
    if (auto* impact = dynamic_cast<ImpactNoise*>(source)) impact->ObjectLjud.name = kImpact;
    if (auto* tavla = dynamic_cast<objectsFallFloorTavla*>(source))
      tavla->ObjectLjud = {ClipAsset{{kImpact}}};
    if (auto* board = dynamic_cast<MorvaHear*>(source)) board->PlayerLjud.name = kImpact;
    if (auto* volume = dynamic_cast<klockaTrigger*>(source)) volume->ljudHolder.reset(clockObject);
    frames(1);  // its start looks her up
    return source;
  }

  // Calls the handler directly, without a physics contact. A touch can therefore be repeated at
  // will, even after the source has switched its own collider off.
  void touch(NoiseSource& source, const char* tag) { source.onTriggerEnter(*touches[tag]); }

  // Her flags as a search under way leaves them.
  void searching() {
    // Each value is the opposite of what an alert writes: false before true, 3 before 0. A flag
    // that was left alone can then be told from one that was written.
    morva->morvaHearObject = false;
    morva->startTimerSearch = morva->MorvaSearching = true;
    morva->timerSearch = 3;
    morva->resetSafeTimer = true;
  }

  Object* marker() { return world().find(kMarker); }
  Object* oldMarker() { return world().find(kOldMarker); }
  // Stands for a marker left by an earlier noise, by default far from the piece at {3, 10, 4}. The
  // copy carries the probe and records a birth, so births is cleared afterwards and counts only
  // what the source makes.
  Object* placeMarker(const char* name, Vec3 at = {20, 0, 20}) {
    Object* m = world().instantiate(*markerTemplate, at, Quat(1, 0, 0, 0));
    m->setName(name);
    births.clear();
    return m;
  }
  size_t impacts() { return soundsSoFar(); }

  std::map<std::string, Collider*> touches;
  EnemyAIMorva* morva = nullptr;
  Object* markerTemplate = nullptr;
  Object* clockObject = nullptr;
  klockaRinger* clock = nullptr;
  Object* piece = nullptr;
  BoxCollider* pieceBox = nullptr;
  CapsuleCollider* pieceCapsule = nullptr;
  Rigidbody* pieceBody = nullptr;
  Object* trigger = nullptr;
  BoxCollider* triggerBox = nullptr;
};

// --- the alert, source by source

TEST_F(NoiseTest, EverySourceAlertsOnItsOwnTagsWithItsFlagsAndSoundAroundANewMarker) {
  for (const SourceCase& c : family()) {
    for (const char* tag : c.alerting) {
      SCOPED_TRACE(std::string(c.type) + " touched by " + tag);
      // The framework has already run SetUp once, so each round first takes that world down and
      // then builds its own. The last round's world is left for the framework's own TearDown.
      TearDown();
      SetUp();
      NoiseSource* source = makeSource(c.type);
      searching();
      touch(*source, tag);
      EXPECT_TRUE(morva->morvaHearObject);
      EXPECT_FALSE(morva->startTimerSearch);
      EXPECT_FALSE(morva->MorvaSearching);
      // The search timer starts at 3 and has to stay there for a three-flag source; four and five
      // flags put it to zero.
      EXPECT_EQ(morva->timerSearch, c.flags >= 4 ? 0.0f : 3.0f);
      // resetSafeTimer was set to true, so it survives three and four flags and is cleared by
      // five.
      EXPECT_EQ(morva->resetSafeTimer, c.flags < 5);
      ASSERT_NE(marker(), nullptr);
      EXPECT_EQ(marker()->tag(), "noiseobject");
      EXPECT_LT(glm::distance(marker()->transform().position(), trigger->transform().position()),
                1e-4f);
      EXPECT_EQ(impacts(), c.sound == Sounds::None ? 0u : 1u);
      ASSERT_EQ(births.size(), 1u);
      // The total alone is 1 for a sound on either side of the marker. The number noted at the
      // birth is what separates Before from After.
      EXPECT_EQ(births[0].soundsBefore, c.sound == Sounds::Before ? 1u : 0u);
    }
  }
}

TEST_F(NoiseTest, OtherTagsLeaveHerAndTheHouseAlone) {
  for (const SourceCase& c : family()) {
    for (const char* tag : c.quiet) {
      SCOPED_TRACE(std::string(c.type) + " touched by " + tag);
      TearDown();
      SetUp();
      NoiseSource* source = makeSource(c.type);
      // Sets the flags to values an alert would overwrite, so finding them unchanged proves that
      // the source stayed quiet.
      searching();
      touch(*source, tag);
      EXPECT_FALSE(morva->morvaHearObject);
      EXPECT_TRUE(morva->MorvaSearching);
      EXPECT_EQ(marker(), nullptr);
      EXPECT_EQ(impacts(), 0u);
    }
  }
}

TEST_F(NoiseTest, ANewNoiseRenamesTheMarkerBeforeItAndTheCleaningSourcesDestroyItHalfASecondLater) {
  for (const SourceCase& c : family()) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    NoiseSource* source = makeSource(c.type);
    // A current marker is already lying there, which is the case that leads to renaming and, for
    // the cleaning sources, to the clean-up.
    Object* before = placeMarker(kMarker);
    touch(*source, c.alerting[0]);
    EXPECT_EQ(before->name(), kOldMarker);
    ASSERT_NE(marker(), nullptr);
    EXPECT_NE(marker(), before);
    ASSERT_EQ(births.size(), 1u);
    EXPECT_EQ(births[0].soundsBefore, c.sound == Sounds::Before ? 1u : 0u);
    EXPECT_EQ(impacts(), c.sound == Sounds::None ? 0u : 1u);
    // The two runs stand on either side of the half second: after 0.48 s the old marker must still
    // be there, after 0.52 s it must be gone if the source cleans up.
    runFor(0.48);
    EXPECT_EQ(oldMarker(), before);
    runFor(0.04);
    EXPECT_EQ(oldMarker() == nullptr, c.cleanUp);
    EXPECT_NE(marker(), nullptr) << "the new marker stays";
  }
}

TEST_F(NoiseTest, OnlyAnOldMarkerIsDestroyedAndReplacedByTheAlwaysKindOnly) {
  for (const SourceCase& c : family()) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    NoiseSource* source = makeSource(c.type);
    placeMarker(kOldMarker);
    searching();
    touch(*source, c.alerting[0]);
    // Gives the destroyed marker a frame to leave the world before it is looked up by name.
    frames(1);
    EXPECT_EQ(oldMarker(), nullptr);
    EXPECT_TRUE(morva->morvaHearObject) << "her flag is set either way";
    bool placed = c.kind == Kind::Always;
    EXPECT_EQ(marker() != nullptr, placed);
    EXPECT_EQ(births.size(), placed ? 1u : 0u);
    // Before sounds in any case, After only if a marker was placed. So MorvaHear, which is After
    // and OldOnly, gives 0 here, while ObjectFallFloorMultiple, After and Always, gives 1.
    size_t sounds = c.sound == Sounds::Before || (c.sound == Sounds::After && placed) ? 1 : 0;
    EXPECT_EQ(impacts(), sounds) << "a sound after the marker needs a marker";
  }
}

TEST_F(NoiseTest, TheLatchedSourcesAlertOnceAndTheOthersEveryTime) {
  for (const SourceCase& c : family()) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    NoiseSource* source = makeSource(c.type);
    touch(*source, c.alerting[0]);
    // Long enough for the half-second clean-up to be over, and shorter than the shortest settling
    // wait of 3 s, so the second touch reaches a source that is still in place.
    runFor(1);
    // Cleared by hand so that the flag shows whether the second touch alerted her. As touch goes
    // past the colliders, this tests the source's own latch and not a switched-off trigger.
    morva->morvaHearObject = false;
    touch(*source, c.alerting[0]);
    EXPECT_EQ(morva->morvaHearObject, !c.once);
  }
}

// --- two noises and the creak

TEST_F(NoiseTest, TwoNoisesAFifthOfASecondApartLeaveHerTheSecondMarker) {
  NoiseSource* first = makeSource("objectFallFloor", {2, 10, 2});
  // The second makeSource replaces the trigger member, so the first one is kept for the distance
  // check below.
  Object* firstTrigger = trigger;
  NoiseSource* second = makeSource("objectFallFloor", {8, 10, 8});
  touch(*first, "golv");
  Object* firstMarker = marker();
  ASSERT_NE(firstMarker, nullptr);
  // The first noise found no marker to rename, so the clean-up that matters starts with the
  // second. If it were timed from the first noise, the old marker would be gone 0.3 s after the
  // second, and the check at 0.48 s would fail.
  runFor(0.2);
  touch(*second, "golv");
  EXPECT_EQ(firstMarker->name(), kOldMarker);
  ASSERT_NE(marker(), nullptr);
  EXPECT_LT(glm::distance(marker()->transform().position(), trigger->transform().position()),
            1e-4f);
  EXPECT_GT(glm::distance(marker()->transform().position(), firstTrigger->transform().position()),
            1);
  runFor(0.48);
  EXPECT_EQ(oldMarker(), firstMarker);
  runFor(0.04);
  EXPECT_EQ(oldMarker(), nullptr) << "gone 0.5 s after the second noise";
  EXPECT_NE(marker(), nullptr);
}

TEST_F(NoiseTest, ACreakLeavesTheMarkerBeforeItOldUntilAnotherSourceCleansUp) {
  NoiseSource* board = makeSource("MorvaHear", {2, 10, 2});
  NoiseSource* plate = makeSource("ObjectFallFloorMultiple", {8, 10, 8});
  // Held as Ref, which turns empty when its object is destroyed. The names cannot tell these
  // markers apart, because both carry the old name after the plate falls.
  Ref<Object> before(placeMarker(kMarker));
  touch(*board, "Player");
  Ref<Object> creak(marker());
  EXPECT_EQ(before->name(), kOldMarker);
  runFor(10);
  EXPECT_EQ(oldMarker(), before.get()) << "the creak never cleans up";
  touch(*plate, "golv");
  EXPECT_EQ(creak->name(), kOldMarker);
  // Half a second for the plate's clean-up and a little over. Two old markers lie in the world at
  // that time, and the one from before the creak is the one that goes.
  runFor(0.52);
  EXPECT_FALSE(before) << "the plate's clean-up takes the marker the creak left";
  EXPECT_TRUE(creak) << "one old marker a clean-up";
  EXPECT_NE(marker(), nullptr);
}

TEST_F(NoiseTest, AnOldOnlySourceWithOnlyAnOldMarkerLeavesHerFlagSetAndNoMarker) {
  NoiseSource* board = makeSource("KartongMakeSound");
  placeMarker(kOldMarker);
  touch(*board, "golv");
  frames(1);
  EXPECT_TRUE(morva->morvaHearObject);
  EXPECT_EQ(marker(), nullptr);
  EXPECT_EQ(oldMarker(), nullptr);
  // Looks by tag as well, so a marker left under some other name would be found too.
  EXPECT_EQ(world().findWithTag("noiseobject"), nullptr);
}

// --- each source's settling, both sides of its waits

TEST_F(NoiseTest, ADroppedCallerStopsAtOnceAndIsGoneFiveSecondsLater) {
  NoiseSource* caller = makeSource("noiceObjectFalls");
  // This source stops and removes the object it sits on, not the piece above it, so the trigger
  // needs a body of its own here.
  auto* body = trigger->addComponent<Rigidbody>();
  touch(*caller, "grus");
  EXPECT_TRUE(body->isKinematic);
  // Stops at 4.98 s and then at 5.02 s after the touch, on either side of the five-second wait.
  runFor(4.98);
  EXPECT_FALSE(trigger->isDestroyed());
  EXPECT_NE(world().find("NoiseTrigger"), nullptr);
  runFor(0.04);
  EXPECT_EQ(world().find("NoiseTrigger"), nullptr);
}

struct SettleCase {
  const char* type;
  // Seconds from the touch to the moment the piece is renamed, made kinematic and loses its box
  // collider, when there is no old marker to clean up first.
  double settleAfter;
  // Whether the trigger's own collider goes off at the touch itself, long before the piece
  // settles.
  bool ownColliderOff;
  // Whether the piece's capsule collider goes off together with its box.
  bool bothColliders;
  double goneAfter;  // after settling; 0: stays
};

TEST_F(NoiseTest, AFallenPieceLiesStillAndIsMarkedKnockedOverAfterItsWait) {
  const SettleCase cases[] = {
      {"objectFallFloor", 5.0, true, false, 0},
      {"ObjectFallFloorMultiple", 5.0, true, false, 0},
      {"ObjectFallFloorDestroys", 3.0, true, false, 10.0},
      {"ljusstakeFallFloar", 3.0, true, true, 0},
      {"objectsFallFloorTavla", 6.0, false, false, 0},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    NoiseSource* source = makeSource(c.type);
    touch(*source, "golv");
    // Read straight after the touch. No marker was lying there, so there is no clean-up to wait
    // for and the collider is already off.
    EXPECT_EQ(triggerBox->enabled(), !c.ownColliderOff);
    runFor(c.settleAfter - 0.02);
    EXPECT_EQ(piece->name(), "Piece");
    EXPECT_TRUE(pieceBox->enabled());
    EXPECT_FALSE(pieceBody->isKinematic);
    runFor(0.04);
    // The suffix is the mark of a knocked-over piece. From here on the piece can no longer be
    // found by its plain name.
    EXPECT_EQ(piece->name(), "Piece(Clone)");
    EXPECT_FALSE(pieceBox->enabled());
    EXPECT_EQ(pieceCapsule->enabled(), !c.bothColliders);
    EXPECT_TRUE(pieceBody->isKinematic);
    if (c.goneAfter > 0) {
      // For ObjectFallFloorDestroys the clock stands at 3.02 s here. Running 9.96 s brings it to
      // 12.98 s, and 0.04 s more to 13.02 s, on either side of 3 s settling plus 10 s lying.
      runFor(c.goneAfter - 0.04);
      EXPECT_NE(world().find("Piece(Clone)"), nullptr);
      runFor(0.04);
      EXPECT_EQ(world().find("Piece(Clone)"), nullptr);
    } else {
      // Far longer than the ten seconds after which the destroying source removes its piece, so a
      // piece meant to stay shows that it does.
      runFor(20);
      EXPECT_NE(world().find("Piece(Clone)"), nullptr);
    }
  }
}

TEST_F(NoiseTest, APieceThatClattersAgainWhileTheOldMarkerIsCleanedUpAlertsAgainAndKeepsOneSuffix) {
  for (const char* type : {"ObjectFallFloorMultiple", "ljusstakeFallFloar"}) {
    SCOPED_TRACE(type);
    TearDown();
    SetUp();
    NoiseSource* source = makeSource(type);
    // With a marker to rename, the source first waits for the clean-up, and its trigger stays on
    // for that half second. This is what lets a second landing through.
    placeMarker(kMarker);
    touch(*source, "golv");
    EXPECT_TRUE(triggerBox->enabled()) << "its collider goes off after the clean-up's wait";
    runFor(0.3);
    morva->morvaHearObject = false;
    touch(*source, "golv");
    EXPECT_TRUE(morva->morvaHearObject);
    // Brings the time since the first touch to 0.52 s, just past the first clean-up.
    runFor(0.22);
    EXPECT_FALSE(triggerBox->enabled());
    // Covers the settling of both landings. The slower source waits 5 s, and after the second
    // touch at 0.3 s with its half-second clean-up that ends by 5.8 s, while the whole run lasts
    // 6.52 s.
    runFor(6);
    EXPECT_EQ(piece->name(), "Piece(Clone)");
  }
}

TEST_F(NoiseTest, APaintingGetsItsSuffixOnceHoweverOftenItLands) {
  auto* painting = static_cast<objectsFallFloorTavla*>(makeSource("objectsFallFloorTavla"));
  touch(*painting, "golv");
  // The second landing comes while the first six-second wait is still running, so two waits end,
  // at 6 s and at 7 s. The run of 7 s below reaches 8 s and passes both.
  runFor(1);
  touch(*painting, "golv");
  runFor(7);
  EXPECT_EQ(piece->name(), "Piece(Clone)");
  EXPECT_TRUE(painting->notMore);
  // Asks for the name once more after notMore is set; the suffix must not be added a second time.
  painting->nameIt();
  EXPECT_EQ(piece->name(), "Piece(Clone)");
}

TEST_F(NoiseTest, APaintingPlaysOneOfItsSoundsEachAsLikely) {
  auto* painting = static_cast<objectsFallFloorTavla*>(makeSource("objectsFallFloorTavla"));
  painting->ObjectLjud = {ClipAsset{{"thud1"}}, ClipAsset{{"thud2"}}, ClipAsset{{"thudHeavy"}}};
  // With 300 landings and three clips, about 100 plays are expected for each. The spread is about
  // 8, so the bounds 70 and 130 leave over three and a half times that on both sides.
  for (int i = 0; i < 300; ++i) touch(*painting, "golv");
  for (const char* clip : {"thud1", "thud2", "thudHeavy"}) {
    EXPECT_GT(audio().playCount(clip), 70u) << clip;
    EXPECT_LT(audio().playCount(clip), 130u) << clip;
  }
}

TEST_F(NoiseTest, ADroppedItemThatFellOutOfTheWorldIsPutOnTheHallTableWithoutANoise) {
  // Put far below the floor and, on the next line, given a fall speed, as an item that has dropped
  // out of the world would be.
  NoiseSource* item = makeSource("HandObjectFalls", {40, -18, 40});
  pieceBody->setVelocity({0, -20, 0});
  touch(*item, "resetfloor");
  EXPECT_LT(glm::distance(piece->transform().position(), Vec3(10, 1.2f, 8)), 1e-4f);
  EXPECT_FALSE(morva->morvaHearObject);
  // A touch by the player must neither move the item again nor make a noise.
  touch(*item, "Player");
  EXPECT_LT(glm::distance(piece->transform().position(), Vec3(10, 1.2f, 8)), 1e-4f);
  EXPECT_EQ(marker(), nullptr);
  // Longer than the longest settling wait in the table above, 6 s, so a rename that was merely
  // late would still show.
  runFor(10);
  EXPECT_EQ(piece->name(), "Piece") << "an item never counts as knocked over";
  EXPECT_TRUE(triggerBox->enabled());
}

TEST_F(NoiseTest, PlanksBoxesAndBottlesLetThePlayerThroughTwoSecondsAfterTheirNoise) {
  for (const char* type : {"PlanksMakesSound", "KartongMakeSound", "objectSoundAndDestroys"}) {
    SCOPED_TRACE(type);
    TearDown();
    SetUp();
    auto* source = static_cast<WalkThroughNoise*>(makeSource(type));
    // Fetched anew in each round, because the service belongs to the world that SetUp has just
    // built.
    auto* physics = world().service<PhysicsWorld>();
    Collider* player = touches["Player"];
    touch(*source, "Player");
    EXPECT_FALSE(physics->collisionIgnored(*pieceBox, *player)) << "no noise made yet";
    touch(*source, "golv");
    // At 1.98 s haveMakedSound is still down, and the player's touch changes nothing. At 2.02 s it
    // is up.
    runFor(1.98);
    EXPECT_FALSE(source->haveMakedSound);
    touch(*source, "Player");
    EXPECT_FALSE(physics->collisionIgnored(*pieceBox, *player));
    runFor(0.04);
    EXPECT_TRUE(source->haveMakedSound);
    // The touch is made again after the flag has gone up, because the source passes the player
    // through in answer to a touch.
    touch(*source, "Player");
    EXPECT_TRUE(physics->collisionIgnored(*pieceBox, *player));
    EXPECT_EQ(piece->name(), "Piece") << "these never count as knocked over";
  }
}

TEST_F(NoiseTest, TheBottlesAreGoneTenSecondsAfterTheyBroke) {
  NoiseSource* bottle = makeSource("objectSoundAndDestroys");
  touch(*bottle, "golv");
  // Checks at 9.98 s and 10.02 s after the noise. The whole piece goes, not only its trigger.
  runFor(9.98);
  EXPECT_NE(world().find("Piece"), nullptr);
  runFor(0.04);
  EXPECT_EQ(world().find("Piece"), nullptr);
}

// --- the clock, the attic floor, the markers' timed end

TEST_F(NoiseTest, WalkingPastTheClockMakesItStrikeOnItsNextFrame) {
  NoiseSource* volume = makeSource("klockaTrigger");
  touch(*volume, "Player");
  // The touch leaves only a request. The clock takes it up in its own update, so no sound has been
  // counted yet.
  EXPECT_TRUE(clock->startKlock);
  EXPECT_EQ(audio().playCount("clock"), 0u);
  frames(1);
  EXPECT_FALSE(clock->startKlock);
  EXPECT_EQ(audio().playCount("clock"), 1u);
  EXPECT_TRUE(clockObject->getComponent<Animation>()->isPlaying("Klocka"));
  // The clock lowered startKlock when it struck, so further frames without a new touch stay
  // silent.
  frames(5);
  EXPECT_EQ(audio().playCount("clock"), 1u) << "once per walk-by";
  touch(*volume, "Player");
  frames(1);
  EXPECT_EQ(audio().playCount("clock"), 2u);
}

TEST_F(NoiseTest, TheRottenAtticBoardsFallUnderThePlayerAndOpenTheHole) {
  std::vector<Rigidbody*> boards;
  for (int i = 1; i <= 4; ++i) {
    Object* bit = world().create("bit" + std::to_string(i));
    bit->transform().setPosition({float(i), 8.6f, 10});
    bit->addComponent<BoxCollider>();
    auto* body = bit->addComponent<Rigidbody>();
    // The boards hang in place while kinematic. Breaking the floor means making these bodies
    // dynamic again so that they fall.
    body->setKinematic(true);
    boards.push_back(body);
  }
  Object* hole = world().create("placePlankTrigger");
  auto* plank = hole->addComponent<placePlanka>();
  Object* sounds = world().create("SoundEffects");
  auto* effects = sounds->addComponent<soundEffects>();
  Object* volume = world().create("triggerFallFloor");
  auto* floor = volume->addComponent<triggerFallFloor>();
  // The volume works through references that the scene normally fills, so they are wired by hand
  // here before the first frame.
  floor->bit1.reset(world().find("bit1"));
  floor->bit2.reset(world().find("bit2"));
  floor->bit3.reset(world().find("bit3"));
  floor->bit4.reset(world().find("bit4"));
  floor->placePlankTrigger.reset(hole);
  floor->soundHolder.reset(sounds);
  (void)effects;
  frames(1);
  floor->onTriggerEnter(*touches["golv"]);
  for (Rigidbody* b : boards) EXPECT_TRUE(b->isKinematic) << "only the player breaks them";
  floor->onTriggerEnter(*touches["Player"]);
  for (Rigidbody* b : boards) EXPECT_FALSE(b->isKinematic);
  EXPECT_TRUE(plank->holeOpen);
  // The volume removes itself when the player has stepped in. The frame lets that take effect
  // before the lookup.
  frames(1);
  EXPECT_EQ(world().find("triggerFallFloor"), nullptr);
  EXPECT_FALSE(morva->morvaHearObject) << "no alert of its own";
}

TEST_F(NoiseTest, ACopyWithATimedEndIsGoneFiveSecondsAfterItStarts) {
  Object* maker = world().createTemplate("NoiseMaker");
  maker->addComponent<destroyTempNav>();
  // Frames pass before the copy is made, so the five seconds have to count from the copy's own
  // start and not from the making of the template.
  frames(3);
  world().instantiate(*maker, {1, 1, 1}, Quat(1, 0, 0, 0));
  runFor(4.98);
  // A copy gets "(Clone)" after its template's name, so this lookup cannot mean the template.
  EXPECT_NE(world().find("NoiseMaker(Clone)"), nullptr);
  runFor(0.04);
  EXPECT_EQ(world().find("NoiseMaker(Clone)"), nullptr);
}

// --- the alert for the weapons and traps

TEST_F(NoiseTest, TheAlertAloneWritesOnlyTheFlagsItsRuleNames) {
  struct Case {
    noise::Flags flags;
    bool hears, timerReset, safeReset;
  };
  const Case cases[] = {{noise::Flags::None, false, false, false},
                        {noise::Flags::Three, true, false, false},
                        {noise::Flags::Four, true, true, false},
                        {noise::Flags::Five, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    searching();
    Object* old = world().find(kMarker);
    // The marker of the round before would be renamed by the next alert. Removing it makes each
    // round begin with no marker, where even the OldOnly kind places one.
    if (old) world().destroy(old);
    frames(1);
    noise::Noise n{Ref<Object>(&morva->object()),
                   Ref<Object>(markerTemplate),
                   {5, 0, 5},
                   Quat(1, 0, 0, 0),
                   nullptr};
    // The alert is a sequence and needs a component to run it. The checks follow without a frame
    // between, so the flags and the marker must be written in the sequence's first step.
    morva->startSequence(noise::alert(
        world(), {c.flags, noise::Sound::None, noise::Marker::OldOnly, false}, std::move(n)));
    EXPECT_EQ(morva->morvaHearObject, c.hears);
    EXPECT_EQ(morva->MorvaSearching, !c.hears);
    // searching put the timer at 3, so zero means that the alert wrote it: true for Four and Five,
    // false for None and Three.
    EXPECT_EQ(morva->timerSearch == 0, c.timerReset);
    EXPECT_EQ(!morva->resetSafeTimer, c.safeReset);
    EXPECT_NE(marker(), nullptr) << "a marker whoever is told";
  }
}

// --- things that really fall

TEST_F(NoiseTest, AVaseFallingOffATableOntoTheFloorCallsHerWhereItLands) {
  Object* floor = world().create("Golv");
  floor->setTag("golv");
  floor->addComponent<BoxCollider>()->setSize({20, 0.2f, 20});
  // The box is 0.2 high and centred at -0.1, so the floor's top lies at height 0.
  floor->transform().setPosition({0, -0.1f, 0});
  Object* vase = world().create("Vase");
  vase->transform().setPosition({1, 1.5f, 1});
  vase->addComponent<BoxCollider>()->setSize({0.3f, 0.5f, 0.3f});
  vase->addComponent<Rigidbody>();
  Object* fall = world().create("FallTrigger", vase);
  // The trigger is 0.54 high against the vase's 0.5, so it reaches 0.02 below it and meets the
  // floor even though the vase itself is stopped there.
  fall->addComponent<BoxCollider>()->setSize({0.34f, 0.54f, 0.34f});
  fall->getComponent<BoxCollider>()->setTrigger(true);
  // A trigger meets the floor only on a body of its own.
  auto* carried = fall->addComponent<Rigidbody>();
  // Kinematic and without gravity, the trigger's body does not fall by itself but is carried along
  // by the vase.
  carried->setKinematic(true);
  carried->setUseGravity(false);
  fall->addComponent<AudioSource>();
  // Morva is not set on this source. It finds her in its start, in the frame run below.
  auto* source = fall->addComponent<HandObjectFalls>();
  source->ParentObject.reset(vase);
  source->spawnObject.reset(markerTemplate);
  source->ObjectLjud.name = "vaseBreak";
  frames(1);
  EXPECT_FALSE(morva->morvaHearObject);
  // The vase's underside starts at 1.25 above the floor. Under ordinary gravity that is a fall of
  // about half a second, so the landing is well within this time.
  runFor(1.5);
  EXPECT_TRUE(morva->morvaHearObject);
  EXPECT_EQ(audio().playCount("vaseBreak"), 1u);
  ASSERT_NE(marker(), nullptr);
  // A standing vase has its centre at 0.25, half its height. The tolerance leaves room for the
  // trigger touching a little earlier and for a tilt.
  EXPECT_LT(glm::distance(marker()->transform().position(), Vec3(1, 0.25f, 1)), 0.3f);
}

// --- the real house

class NoiseHouseTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    // The morning would wake her: the noises are watched with her mind off.
    if (auto* day = object("GameController").getComponent<startNewDay>())
      world().sequences().stopAllOf(*day);
    morva = object("MorvaParent").getComponent<EnemyAIMorva>();
    morva->setEnabled(false);
  }
  Object* marker() { return world().find(kMarker); }
  Object* walkerAt(const Vec3& spot) {
    Object* o = walker(spot, kStandingHeight);
    // The boards, the clock's volume and the attic floor answer to this tag, so a walker without
    // it would set nothing off.
    o->setTag("Player");
    return o;
  }
  EnemyAIMorva* morva = nullptr;
};

TEST_F(NoiseHouseTest, TheHouseAtRestMakesNoNoise) {
  // The creaking boards are switched on for this check, so they too must stay quiet with nobody
  // standing on them.
  for (Object* boards : objectsNamed(world(), "KnarrandeGolv")) boards->setActive(true);
  runFor(3);
  EXPECT_FALSE(morva->morvaHearObject);
  if (Object* m = marker()) {
    // Reports where the noise was made, which points to the piece or trigger that caused it.
    Vec3 at = m->transform().position();
    ADD_FAILURE() << "a noise at " << at.x << " " << at.y << " " << at.z;
  }
  EXPECT_EQ(world().find(kOldMarker), nullptr);
  for (const auto& piece : furnitureControlls::pieces())
    EXPECT_NE(world().find(piece.restored), nullptr) << piece.restored << " fell by itself";
}

TEST_F(NoiseHouseTest, EveryPieceHearsTheFloorOnATriggerThatRidesOnItAndHasItsPlace) {
  // Names the source type expected on each piece. The lookup below uses at(), which throws for a
  // missing name, so a piece added to the furniture table needs a row here too.
  const std::map<std::string, std::string> sources = {
      {"LitetBordVR", "objectFallFloor"},
      {"LampaVR", "objectFallFloor"},
      {"TavlaVR", "objectsFallFloorTavla"},
      {"RumBVTavla", "objectsFallFloorTavla"},
      {"RumBVLampa", "objectFallFloor"},
      {"LjusstakeHall", "ljusstakeFallFloar"},
      {"LjusstakeHall2", "ljusstakeFallFloar"},
      {"LjusstakeCellar", "ljusstakeFallFloar"},
      {"LitenTavla1", "objectsFallFloorTavla"},
      {"LitenTavla2", "objectsFallFloorTavla"},
      {"LitenTavla3", "objectsFallFloorTavla"},
      {"TavlaSR1", "objectsFallFloorTavla"},
      {"ChairSR1", "ObjectFallFloorMultiple"},
      {"Galge", "objectFallFloor"},
      {"LampaSR2", "objectFallFloor"},
      {"LitetBordSR3", "objectFallFloor"},
      {"TavlaSR3", "objectsFallFloorTavla"},
      {"TavlaKitchen", "objectsFallFloorTavla"},
      {"Tallrik1", "ObjectFallFloorMultiple"},
      {"Tallrik2", "ObjectFallFloorMultiple"},
      {"Tallrik3", "ObjectFallFloorMultiple"},
      {"GallerDoor", "objectFallFloor"},
      {"WoodenBox", "objectFallFloor"},
      {"Pedistal", "objectFallFloor"},
      {"ManikinDoll", "objectFallFloor"},
      {"MetalCanOuthouse", "ObjectFallFloorMultiple"},
      {"OldHouseTavla", "objectsFallFloorTavla"},
  };
  auto* furniture = object("GameController").getComponent<furnitureControlls>();
  ASSERT_NE(furniture, nullptr);
  for (size_t i = 0; i < furnitureControlls::kPieces; ++i) {
    const auto& row = furnitureControlls::pieces()[i];
    SCOPED_TRACE(row.restored);
    Object& piece = object(row.restored);
    auto* body = piece.getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic) << "the player can knock it over";
    Object* trigger = piece.findChild("NoiseTrigger");
    ASSERT_NE(trigger, nullptr);
    // Gives null both when the trigger lacks the expected component and when that component is not
    // a FallingNoise, so the one check below covers both.
    auto* source = dynamic_cast<FallingNoise*>(trigger->findComponent(sources.at(row.restored)));
    ASSERT_NE(source, nullptr);
    // The source renames and stills its ParentObject, so a reference to another object would
    // settle the wrong piece.
    EXPECT_EQ(source->ParentObject.get(), &piece);
    EXPECT_EQ(source->Morva.get(), &object("MorvaParent"));
    ASSERT_NE(source->spawnObject.get(), nullptr);
    EXPECT_EQ(source->spawnObject->name(), "TempNavObjects");
    // The trigger needs a kinematic body of its own to meet the floor while it rides on the piece.
    ASSERT_NE(trigger->getComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(trigger->getComponent<Rigidbody>()->isKinematic);
    EXPECT_NE(trigger->getComponent<AudioSource>(), nullptr);
    ASSERT_NE(furniture->templates[i].get(), nullptr);
    EXPECT_EQ(furniture->templates[i]->name(), row.restored);
    EXPECT_TRUE(furniture->templates[i]->isTemplate());
    ASSERT_NE(furniture->restingPoints[i].get(), nullptr);
    // The resting point must lie within 0.05 of where the piece stands in the house.
    EXPECT_LT(glm::distance(furniture->restingPoints[i]->transform().position(),
                            piece.transform().position()),
              0.05f);
  }
}

TEST_F(NoiseHouseTest, ACreakingBoardUnderThePlayerCallsHerToIt) {
  // The boards have to be switched on before the walker comes.
  object("KnarrandeGolv").setActive(true);
  frames(1);
  walkerAt({10.5f, 0, 6.5f});  // KG3 in the hall
  runFor(0.5);
  EXPECT_TRUE(morva->morvaHearObject);
  ASSERT_NE(marker(), nullptr);
  EXPECT_LT(glm::distance(marker()->transform().position(), Vec3(10.5f, 0.25f, 6.5f)), 0.05f);
  // Any of the three creaks will do, so their counts are added. More than one is allowed, since
  // the walker may touch a board again.
  EXPECT_GE(audio().playCount("creak1") + audio().playCount("creak2") + audio().playCount("creak3"),
            1u);
}

TEST_F(NoiseHouseTest, WalkingPastTheClockMakesItStrikeAndCallsHer) {
  walkerAt({14.1f, 0, 8.5f});
  runFor(0.5);
  EXPECT_TRUE(morva->morvaHearObject);
  EXPECT_EQ(audio().playCount("clockStrike"), 1u);
  EXPECT_TRUE(object("klocka").getComponent<Animation>()->isPlaying("Klocka"));
}

TEST_F(NoiseHouseTest, ADroppedVaseCallsHerWhereItLands) {
  // The item exists as a template and not as an object in the world, so it is looked up with
  // findTemplate and copied.
  Object* drop = world().findTemplate("newvas");
  ASSERT_NE(drop, nullptr);
  world().instantiate(*drop, {12, 1.5f, 5}, Quat(1, 0, 0, 0));
  runFor(2);
  EXPECT_TRUE(morva->morvaHearObject);
  ASSERT_NE(marker(), nullptr);
  // Wide enough for the height of the trigger above the floor and for some drift as the vase
  // lands.
  EXPECT_LT(glm::distance(marker()->transform().position(), Vec3(12, 0, 5)), 0.6f);
  EXPECT_GE(audio().playCount("thud1"), 1u);
}

TEST_F(NoiseHouseTest, AnAtticPlankKnockedDownCallsHerAndLetsThePlayerThrough) {
  Object& plank = object("PlankaVind");
  // The plank is held by a kinematic body. Freeing it stands in for the knock that would bring it
  // down.
  plank.getComponent<Rigidbody>()->setKinematic(false);
  // Has to cover the fall and then the two seconds that pass before haveMakedSound goes up.
  runFor(3);
  EXPECT_TRUE(morva->morvaHearObject);
  ASSERT_NE(marker(), nullptr);
  auto* source = plank.findChild("NoiseTrigger")->getComponent<PlanksMakesSound>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->haveMakedSound);
}

TEST_F(NoiseHouseTest, ACardboardBoxTippedOnItsSideCallsHer) {
  Object& box = object("cellarKartong1");
  runFor(1);
  EXPECT_FALSE(morva->morvaHearObject) << "standing, it is quiet";
  Vec3 p = box.transform().position();
  // Raised by 0.45 as it is turned on its side, so the box has room to come down and its trigger
  // meets the floor in a real fall.
  box.transform().setPositionAndRotation(p + Vec3(0, 0.45f, 0), quatFromEuler({90, 8, 0}));
  runFor(2);
  EXPECT_TRUE(morva->morvaHearObject);
  EXPECT_NE(marker(), nullptr);
}

TEST_F(NoiseHouseTest, TheRottenAtticBoardsGiveWayUnderThePlayer) {
  walkerAt({18, 8.6f, 10.5f});
  runFor(0.3);
  // The volume is gone once it has dropped the boards, so its absence shows that the player set it
  // off.
  EXPECT_EQ(world().find("triggerFallFloor"), nullptr);
  for (const char* bit : {"bit1", "bit2", "bit3", "bit4"})
    EXPECT_FALSE(object(bit).getComponent<Rigidbody>()->isKinematic) << bit;
  EXPECT_TRUE(object("placePlankTrigger").getComponent<placePlanka>()->holeOpen);
}

TEST_F(NoiseHouseTest, ACellCallerSwitchedOnDropsToTheFloorCallsHerAndIsGone) {
  Object& callers = object("PrisonNoiseObjects");
  Object* caller = callers.findChild("noiceObject1");
  ASSERT_NE(caller, nullptr);
  // The caller is switched off in the house. Its fall and its timed end begin from here.
  caller->setActive(true);
  runFor(1);
  EXPECT_TRUE(morva->morvaHearObject);
  ASSERT_NE(marker(), nullptr);
  EXPECT_LT(glm::distance(marker()->transform().position(), Vec3(6.5f, -4.5f, 14)), 0.2f);
  EXPECT_TRUE(caller->getComponent<Rigidbody>()->isKinematic) << "it stops where it fell";
  Ref<Object> gone(caller);
  // Together with the second above this makes 5.1 s since it was switched on, just past its five
  // seconds.
  runFor(4.1);
  EXPECT_FALSE(gone) << "its copy clears itself 5 s after it started";
}

TEST_F(NoiseHouseTest, EveryItemsDropTemplateAndTheTeddyCallHerWhereTheyLand) {
  auto* inventory = object("GameController").getComponent<InventoryController>();
  ASSERT_NE(inventory, nullptr);
  Declaration d;
  // Collects the controller's declared fields with pointers to their values, so the templates are
  // found by their fields and need no second list here.
  inventory->declare(d);
  int templates = 0;
  for (const Field& f : d.fields) {
    // The variant holds a pointer to the Ref, and get_if returns a pointer to that one, which is
    // why the object is reached through two steps below.
    auto* ref = std::get_if<Ref<Object>*>(&f.ptr);
    if (!ref || f.name.rfind("new", 0) != 0 || f.name == "newArrow") continue;
    SCOPED_TRACE(f.name);
    Object* drop = (*ref)->get();
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(drop->isTemplate());
    Object* trigger = drop->findChild("FallTrigger");
    ASSERT_NE(trigger, nullptr);
    auto* source = trigger->getComponent<HandObjectFalls>();
    ASSERT_NE(source, nullptr);
    // The reference has to point inside the template, at the dropped object itself.
    EXPECT_EQ(source->ParentObject.get(), drop);
    EXPECT_NE(source->spawnObject.get(), nullptr);
    EXPECT_FALSE(source->ObjectLjud.empty());
    EXPECT_NE(trigger->getComponent<AudioSource>(), nullptr);
    ++templates;
  }
  // Without a count the loop would also pass if the name filter matched nothing.
  EXPECT_EQ(templates, 41) << "the 41 items, the teddy's template among them";
}

// Each source is given a second Morva before its first frame. MorvaHear and klockaTrigger must
// keep her, while the others replace her with the one their start finds.
TEST_F(NoiseTest, TheBoardsAndTheClockKeepTheirScenesMorvaAndTheOthersLookHerUp) {
  for (const SourceCase& c : family()) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    Object* elsewhere = world().create("SomeoneElse");
    elsewhere->addComponent<EnemyAIMorva>()->setEnabled(false);
    Object* holder = world().create("Holder");
    holder->addComponent<BoxCollider>()->setTrigger(true);
    // Made by hand and not through makeSource, which would already have run the start with its own
    // wiring.
    auto* source =
        static_cast<NoiseSource*>(holder->addComponent(world().registry().create(c.type)));
    source->Morva.reset(elsewhere);
    frames(1);
    bool fromScene = std::string(c.type) == "MorvaHear" || std::string(c.type) == "klockaTrigger";
    EXPECT_EQ(source->Morva.get(), fromScene ? elsewhere : &morva->object());
  }
}

TEST_F(NoiseHouseTest, ThePlayerWalkingIntoTheLivingRoomTableKnocksItOverAndItCallsHer) {
  // Held by pointer because the table's name changes when it settles, after which a lookup by the
  // plain name would no longer find it.
  Object* table = &object("LitetBordVR");
  Object* body = walkerAt({6, 0, 4.6f});
  // Two units a second for two seconds, so up to four units along z, through the place where the
  // table stands.
  body->getComponent<HouseWalker>()->speed = {0, 0, 2};
  runFor(2);
  // Halts the walker so that it does not go on pushing the table while it settles.
  body->getComponent<HouseWalker>()->speed = {0, 0, 0};
  EXPECT_TRUE(morva->morvaHearObject) << "it fell over onto the floor";
  ASSERT_NE(marker(), nullptr);
  // An objectFallFloor piece settles 5 s after its landing, so 6 s more is enough for the rename.
  runFor(6);
  EXPECT_EQ(table->name(), "LitetBordVR(Clone)") << "it settled and is marked knocked over";
}

}  // namespace
}  // namespace morva::testing
