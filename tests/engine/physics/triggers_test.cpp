/*
 * Drives a PhysicsWorld frame by frame and checks which enter, stay and exit callbacks reach the
 * two sides of a trigger pair. Recorder turns each callback into a text line, so a test moves,
 * disables or destroys something, runs steps and compares the lines with the expected list. The
 * Triggers fixture starts with a crate outside one volume, while TriggerEdges sets two volumes
 * face to face to pin down where inside begins. Callbacks are read only after steps, because the
 * pairs are worked out while a frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "house_block.h"

namespace morva::test {
namespace {

// Writes every trigger callback it gets as "enter Other", "stay Other", "exit Other".
class Recorder : public Component {
 public:
  // The log is borrowed, not owned, and may be null. Recorders that share one show the order of
  // callbacks across objects, which the separate `seen` lists cannot.
  explicit Recorder(std::vector<std::string>* log = nullptr) : log_(log) {}
  const char* typeName() const override { return "TestRecorder"; }
  void onTriggerEnter(Component& other) override { note("enter", other); }
  void onTriggerStay(Component& other) override { note("stay", other); }
  void onTriggerExit(Component& other) override { note("exit", other); }
  std::vector<std::string> seen;

 private:
  // The shared log also gets the receiver's name in front, so one event reads "enter Crate" in
  // `seen` and "Volume: enter Crate" in the log.
  void note(const char* what, Component& other) {
    std::string line = std::string(what) + " " + other.object().name();
    seen.push_back(line);
    if (log_) log_->push_back(object().name() + ": " + line);
  }
  std::vector<std::string>* log_;
};

using Lines = std::vector<std::string>;

// The crate spans x -0.25 to 0.25 and the volume x 4 to 6, so nothing overlaps until a test calls
// place(). A centre of x = 5 puts the crate wholly inside and x = 10 wholly outside.
class Triggers : public PhysicsFixture {
 protected:
  void SetUp() override {
    volume = trigger("Volume", {4, 0, -1}, {6, 2, 1});
    volumeLog = volume->object().addComponent<Recorder>();
    // Kinematic, so gravity does not pull it out of the volume between steps and only place()
    // moves it.
    body = crate("Crate", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, true);
    bodyLog = body->object().addComponent<Recorder>();
  }
  void place(const Vec3& p) { body->object().transform().setPosition(p); }

  BoxCollider* volume = nullptr;
  Recorder* volumeLog = nullptr;
  Rigidbody* body = nullptr;
  Recorder* bodyLog = nullptr;
};

// Frames 1 and 2 run outside and are silent, frame 3 gives the enter, frame 4 the stay and frame 5
// the exit. Frames 6 and 7 would reveal a repeated exit.
TEST_F(Triggers, EnterStayAndExitComeOnceEachAndInOrderToBothObjects) {
  steps(2);
  place({5, 1, 0});
  steps(2);
  place({10, 1, 0});
  steps(3);
  EXPECT_EQ(volumeLog->seen, (Lines{"enter Crate", "stay Crate", "exit Crate"}));
  EXPECT_EQ(bodyLog->seen, (Lines{"enter Volume", "stay Volume", "exit Volume"}));
}

TEST_F(Triggers, TheDebugSwitchLogsEntersAndExits) {
  physics.logTriggers = true;
  place({5, 1, 0});
  steps(1);
  place({10, 1, 0});
  steps(1);
  // Which of the pair is named first is left open, so either order passes.
  bool entered = world.log().contains("physics: enter Volume / Crate") ||
                 world.log().contains("physics: enter Crate / Volume");
  bool exited = world.log().contains("physics: exit Volume / Crate") ||
                world.log().contains("physics: exit Crate / Volume");
  EXPECT_TRUE(entered && exited);
  auto volumes = physics.debugVolumes();
  auto found = std::find_if(volumes.begin(), volumes.end(),
                            [&](const auto& v) { return v.collider == volume; });
  // An assert rather than an expect, because the lines below dereference `found`, which must not
  // be the end iterator.
  ASSERT_NE(found, volumes.end());
  EXPECT_TRUE(found->trigger);
  EXPECT_NEAR(found->min.x, 4, 0.05f);
  EXPECT_NEAR(found->max.x, 6, 0.05f);
}

// The step that reports the enter reports no stay as well, so five steps give one enter and four
// stays.
TEST_F(Triggers, StayRepeatsEveryStepWhileInside) {
  place({5, 1, 0});
  steps(5);
  EXPECT_EQ(volumeLog->seen,
            (Lines{"enter Crate", "stay Crate", "stay Crate", "stay Crate", "stay Crate"}));
}

TEST_F(Triggers, DeactivatingTheObjectInsideGivesOneExit) {
  place({5, 1, 0});
  steps(2);
  // The whole object goes inactive, so only the volume hears the exit. Switching it back on in the
  // same place counts as a fresh enter, not as a continued stay.
  body->object().setActive(false);
  steps(3);
  EXPECT_EQ(volumeLog->seen, (Lines{"enter Crate", "stay Crate", "exit Crate"}));
  EXPECT_EQ(bodyLog->seen, (Lines{"enter Volume", "stay Volume"}));  // inactive: hears nothing
  body->object().setActive(true);
  steps(1);
  EXPECT_EQ(volumeLog->seen.back(), "enter Crate");
}

TEST_F(Triggers, DisablingTheColliderInsideGivesOneExit) {
  place({5, 1, 0});
  steps(1);
  // Only the collider is switched off here. The crate's object stays active, so unlike a
  // deactivated one its recorder hears the exit too.
  body->object().getComponent<BoxCollider>()->setEnabled(false);
  steps(2);
  EXPECT_EQ(volumeLog->seen, (Lines{"enter Crate", "exit Crate"}));
  EXPECT_EQ(bodyLog->seen, (Lines{"enter Volume", "exit Volume"}));
}

// Destruction happens at the end of the frame, after that frame's stay.
TEST_F(Triggers, DestroyingTheObjectInsideGivesOneExit) {
  place({5, 1, 0});
  steps(1);
  world.destroy(&body->object());
  // After these frames `body` and `bodyLog` point at destroyed components, so only the volume's
  // log may be read.
  steps(3);
  EXPECT_EQ(volumeLog->seen, (Lines{"enter Crate", "stay Crate", "exit Crate"}));
  // The pair itself must be gone too, or the physics world would go on holding an entry for a
  // destroyed crate.
  EXPECT_EQ(physics.stats().triggerPairs, 0u);
}

TEST_F(Triggers, DestroyingTheTriggerTellsTheObjectInside) {
  place({5, 1, 0});
  steps(1);
  // The mirror of the test above: here `volume` and `volumeLog` dangle after the steps, and the
  // crate's log is the one to read.
  world.destroy(&volume->object());
  steps(2);
  EXPECT_EQ(bodyLog->seen, (Lines{"enter Volume", "stay Volume", "exit Volume"}));
}

TEST_F(Triggers, AStaticTriggerCarriedOntoASleepingBodyReportsIt) {
  box("Golv", {-10, -0.3f, -10}, {10, 0, 10});
  // Its centre at y = 0.25 with a half height of 0.25 puts it exactly on the floor's top at y = 0,
  // so it can settle and fall asleep within the 500 steps.
  Rigidbody* resting = crate("Resting", {0, 0.25f, 5}, {0.5f, 0.5f, 0.5f}, false);
  auto* restingLog = resting->object().addComponent<Recorder>();
  ASSERT_TRUE(stepUntil(500, [&] { return resting->isSleeping(); }));
  // The volume now spans z 4 to 6 around the sleeping crate at z = 5. The body does not move, so
  // the pair has to be found from the volume's own move.
  volume->object().transform().setPosition({0, 1, 5});
  steps(2);
  ASSERT_FALSE(restingLog->seen.empty());
  EXPECT_EQ(restingLog->seen.front(), "enter Volume");
}

TEST_F(Triggers, ColliderWithoutABodyIsNotReported) {
  // The shelf lies wholly inside the volume, so the silence comes from neither side having a body
  // and not from a miss.
  box("Shelf", {4.5f, 0.5f, -0.2f}, {5.5f, 1, 0.2f});
  steps(3);
  EXPECT_TRUE(volumeLog->seen.empty());
}

TEST_F(Triggers, TriggerTriggerPairsCountWhenOneSideHasABody) {
  auto* sensor = body->object().getComponent<BoxCollider>();
  // Both sides are now triggers, and the crate's body is what makes the pair count.
  sensor->setTrigger(true);
  place({5, 1, 0});
  steps(1);
  EXPECT_EQ(volumeLog->seen, (Lines{"enter Crate"}));
  // It overlaps Volume from x = 5.6 to 6, but the crate ends at x = 5.25, so the only pair it
  // could report is the one between two static triggers.
  BoxCollider* stopVolume = trigger("StopVolume", {5.6f, 0, -1}, {7, 2, 1});
  auto* stopLog = stopVolume->object().addComponent<Recorder>();
  steps(1);
  EXPECT_TRUE(stopLog->seen.empty());  // static trigger against static trigger
}

// Disabling the Recorder does not stop its callbacks. The inactive half of the name is checked by
// DeactivatingTheObjectInsideGivesOneExit.
TEST_F(Triggers, DisabledBehavioursHearTriggersButInactiveObjectsDoNot) {
  volumeLog->setEnabled(false);
  place({5, 1, 0});
  steps(1);
  EXPECT_EQ(volumeLog->seen, (Lines{"enter Crate"}));
}

TEST_F(Triggers, AFallingBodysTriggerMeetsTheFloor) {
  box("Golv", {-5, -0.3f, -5}, {5, 0, 5}, "golv");
  Rigidbody* vase = crate("Vase", {0, 2, 3}, {0.3f, 0.3f, 0.3f}, false, 1);
  // A second box on the same body, 0.4 m against the solid 0.3 m. Its underside touches the floor
  // when the centre is at y = 0.2, before the solid box comes to rest at 0.15. The floor has no
  // body, but the vase's body is enough for the pair.
  auto* sense = vase->object().addComponent<BoxCollider>();
  sense->size = {0.4f, 0.4f, 0.4f};
  sense->isTrigger = true;
  // The size and trigger flag were written straight to the fields, so refresh() has to follow
  // them.
  sense->refresh();
  auto* vaseLog = vase->object().addComponent<Recorder>();
  ASSERT_TRUE(stepUntil(100, [&] { return !vaseLog->seen.empty(); }));
  EXPECT_EQ(vaseLog->seen.front(), "enter Golv");
  // Guards against an enter reported while the vase is still high up: it starts at y = 2.
  EXPECT_LT(vase->object().transform().position().y, 0.5f);
}

// Switches things off from inside its callbacks, as the game's traps and hints do.
class SelfDestroyer : public Component {
 public:
  const char* typeName() const override { return "TestSelfDestroyer"; }
  // Changes both sides of the pair while it is being reported. The other object must carry a
  // BoxCollider, as the result is used unchecked.
  void onTriggerEnter(Component& other) override {
    other.object().getComponent<BoxCollider>()->setEnabled(false);
    world().destroy(&object());
  }
};

TEST_F(Triggers, CallbacksMaySwitchCollidersOffAndDestroyObjects) {
  std::vector<std::string> log;
  volume->object().addComponent<SelfDestroyer>();
  // Added after SelfDestroyer, so this recorder shows that the volume still hears its enter
  // although destroy() has been called on it.
  auto* ordered = volume->object().addComponent<Recorder>(&log);
  body->object().addComponent<Recorder>(&log);
  (void)ordered;
  place({5, 1, 0});
  steps(3);
  // The sort below reaches to begin() + 2, so the size has to be certain first. The three lines
  // are two enters and one exit: the crate's object is still active to hear its exit, while the
  // volume is gone.
  ASSERT_EQ(log.size(), 3u);
  std::sort(log.begin(), log.begin() + 2);  // which object hears it first is not promised
  EXPECT_EQ(log, (Lines{"Crate: enter Volume", "Volume: enter Crate", "Crate: exit Volume"}));
  EXPECT_EQ(world.find("Volume"), nullptr);
}

}  // namespace
}  // namespace morva::test

namespace morva::test {
namespace {

// The edge of a trigger volume: a crate that overlaps it or meets its face is inside, one
// that stops just short is not. Two volumes that share a face each hear only the crates
// that reach them.
class TriggerEdges : public PhysicsFixture {
 protected:
  void SetUp() override {
    west = trigger("West", {4, 0, -1}, {6, 2, 1});
    westLog = west->object().addComponent<Recorder>();
    east = trigger("East", {6, 0, -1}, {8, 2, 1});
    eastLog = east->object().addComponent<Recorder>();
  }
  // A 0.5 m crate whose east face stands at x = `face`.
  void crateWithEastFaceAt(float face) {
    // A face at 5.9 gives a centre of 5.65 and a crate from x = 5.4 to 5.9.
    crate("Crate", {face - 0.25f, 1, 0}, {0.5f, 0.5f, 0.5f}, true);
    steps(2);
  }
  // Exactly one enter is asked for, so a repeated enter fails as well as a missing one.
  bool entered(const Recorder* r) const {
    return std::count(r->seen.begin(), r->seen.end(), "enter Crate") == 1;
  }
  BoxCollider* west = nullptr;
  BoxCollider* east = nullptr;
  Recorder* westLog = nullptr;
  Recorder* eastLog = nullptr;
};

TEST_F(TriggerEdges, AFaceThatReachesTheVolumeIsInsideAndANearMissIsNot) {
  struct Case {
    const char* what;
    float eastFace;  // of the crate, against its volume's west face at x = 4
    bool inside;
  };
  const Case cases[] = {
      {"overlapping by 5 cm", 4.05f, true},
      {"face to face", 4.0f, true},
      {"2 cm short", 3.98f, false},
      {"10 cm short", 3.90f, false},
  };
  // Each case in a lane of its own, 10 m apart, with its own volume and crate.
  std::vector<Recorder*> logs;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Lanes start at z = 10, not 0, which keeps them clear of the fixture's own West and East
    // volumes at z -1 to 1.
    float z = 10.0f * static_cast<float>(i + 1);
    BoxCollider* v = trigger("Lane" + std::to_string(i), {4, 0, z - 1}, {6, 2, z + 1});
    logs.push_back(v->object().addComponent<Recorder>());
    crate("Crate" + std::to_string(i), {cases[i].eastFace - 0.25f, 1, z}, {0.5f, 0.5f, 0.5f}, true);
  }
  steps(2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const auto& seen = logs[i]->seen;
    // The crate's number is part of the line, so an enter from another lane's crate would not
    // count.
    bool entered = std::count(seen.begin(), seen.end(), "enter Crate" + std::to_string(i)) == 1;
    EXPECT_EQ(entered, cases[i].inside);
  }
}

TEST_F(TriggerEdges, VolumesSharingAFaceHearOnlyTheCratesThatReachThem) {
  crateWithEastFaceAt(5.9f);  // wholly in the west volume, 10 cm from the shared face
  EXPECT_TRUE(entered(westLog));
  EXPECT_FALSE(entered(eastLog));
  // Spans x 5.75 to 6.25, across the shared face at 6. Its z range of 0.4 to 0.6 keeps it clear of
  // the first crate, which ends at z = 0.25.
  crate("Straddler", {6, 1, 0.5f}, {0.5f, 0.5f, 0.2f}, true);
  steps(2);
  auto heard = [](const Recorder* r) {
    return std::count(r->seen.begin(), r->seen.end(), "enter Straddler") == 1;
  };
  EXPECT_TRUE(heard(westLog));
  EXPECT_TRUE(heard(eastLog));
  // Two volumes touching each other, with no body between them, say nothing to each other.
  for (const Recorder* r : {westLog, eastLog})
    for (const std::string& line : r->seen)
      EXPECT_EQ(line.find(r == westLog ? "East" : "West"), std::string::npos) << line;
}

}  // namespace
}  // namespace morva::test
