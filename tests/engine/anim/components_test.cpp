// The scene side: clip names resolved through the library, registration, copies, the
// Animator, and the system's place in the frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "anim_fixture.h"
#include "engine/anim/register.h"
#include "engine/anim/validate.h"

namespace morva::test {
namespace {

// Position tells the time in these tests: InnerdoorOpen moves x by 10 a second and ends at 10,
// while FanSpinn moves it by 1 a second and loops. Registering the types lets the world's registry
// create them by name.
class Components : public AnimWorld {
 protected:
  void SetUp() override {
    AnimWorld::SetUp();
    library.add(slideClip("InnerdoorOpen", 1, 0, 10));
    library.add(slideClip("FanSpinn", 1, 0, 1, WrapMode::Loop));
    registerAnimComponents(world.registry());
  }

  // An Animation whose fields are set before it wakes, as the scene loader does.
  Animation& fromScene(std::vector<std::string> clips, std::string clip, bool automatic) {
    // While this guard lives the new component does not wake. It ends as the function returns,
    // after the fields are set, so the caller gets an Animation that has already woken and looked
    // up its clips.
    World::Build build(world);
    Object* o = world.create("Prop");
    auto* a = o->addComponent<Animation>();
    a->clips = std::move(clips);
    a->clip = std::move(clip);
    a->playAutomatically = automatic;
    return *a;
  }
};

TEST_F(Components, ClipNamesComeFromTheLibrary) {
  Animation& door = fromScene({"InnerdoorOpen"}, "", true);
  EXPECT_FALSE(door.isPlaying());
  ASSERT_TRUE(door.play("InnerdoorOpen"));
  EXPECT_FALSE(door.play("FanSpinn"));  // in the library, but not one of this door's clips
  run(1.1f);
  EXPECT_FLOAT_EQ(x(door), 10);
}

TEST_F(Components, TheDefaultClipPlaysAutomaticallyUnlessTurnedOff) {
  Animation& fan = fromScene({}, "FanSpinn", true);
  Animation& still = fromScene({}, "FanSpinn", false);
  run(0.5f);
  EXPECT_TRUE(fan.isPlaying("FanSpinn"));
  EXPECT_NEAR(x(fan), 0.5f, 1e-3f);
  EXPECT_FALSE(still.isPlaying());
  EXPECT_TRUE(still.play());
}

TEST_F(Components, AnUnknownClipNameIsReportedWithTheObject) {
  fromScene({"InnerdoorOpen", "Typo"}, "", false);
  // No frame has run: the message comes from waking, and contains() still finds it although the
  // fixture's sink discards output.
  EXPECT_TRUE(world.log().contains("animation on \"Prop\": no clip named \"Typo\""));
}

TEST_F(Components, ClipsAddedToTheLibraryAfterWakingArePlayable) {
  Animation& late = fromScene({"Later"}, "", false);
  // The name was unknown at waking. The failure is not final, since the next play looks in the
  // library again.
  EXPECT_FALSE(late.play("Later"));
  library.add(slideClip("Later", 1, 0, 2));
  EXPECT_TRUE(late.play("Later"));
}

TEST_F(Components, TheValidatorCanAskForClipNamesTheLibraryLacks) {
  Animation& door = fromScene({"InnerdoorOpen", "Typo"}, "Default", false);
  // Missing names come in field order, the clips list before the default clip.
  EXPECT_EQ(door.clipsMissingFrom(library), (std::vector<std::string>{"Typo", "Default"}));
  Object* o = world.create("Rat");
  auto* rat = o->addComponent<Animator>();
  rat->states = {"Idle", "Run"};
  rat->clips = {"FanSpinn"};
  // States and clips pair by index: Idle uses FanSpinn, while Run has no clip beside it and so is
  // looked up under its own name.
  EXPECT_EQ(rat->clipsMissingFrom(library), (std::vector<std::string>{"Run"}));
}

TEST_F(Components, TheSceneCheckFindsUnknownClipsAlsoOnInactiveObjectsAndTemplates) {
  Object* hidden = world.create("Hidden");
  hidden->setActive(false);
  hidden->addComponent<Animation>()->clips = {"Nope"};
  world.createTemplate("Trap")->addComponent<Animator>()->states = {"BeartrapLive"};
  fromScene({"InnerdoorOpen"}, "", false);
  std::vector<std::string> texts;
  for (const auto& u : findUnknownClips(world, library)) texts.push_back(u.text());
  // Sorted so that the check does not depend on the order in which objects are visited.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Hidden: Animation names clip \"Nope\", which no clip file has",
                       "Trap: Animator names clip \"BeartrapLive\", which no clip file has"}));
}

TEST_F(Components, TheDebugViewListsPlayingClipsAndCanTraceEvents) {
  Animation& fan = fromScene({}, "FanSpinn", true);
  auto clip = slideClip("Tick", 1, 0, 1, WrapMode::Loop);
  clip->addEvent(0.5f, "tick");
  fan.addClip(clip);
  run(0.5f);
  std::vector<std::string> lines = system.describePlaying();
  // Tick was added but not yet played, so only FanSpinn is listed.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Prop: FanSpinn t 0.50/1.00 speed 1.00 weight 1.00");

  system.setTraceEvents(true);
  fan.play("Tick");
  run(0.6f);
  EXPECT_TRUE(world.log().contains("clip event on \"Prop\": Tick calls tick"));
}

TEST_F(Components, RegisteredTypesDeclareTheirSceneFields) {
  auto animation = world.registry().create("Animation");
  auto animator = world.registry().create("Animator");
  ASSERT_TRUE(animation && animator);
  Declaration a, b;
  animation->declare(a);
  animator->declare(b);
  for (const char* f : {"clips", "clip", "playAutomatically"}) EXPECT_TRUE(a.find(f)) << f;
  for (const char* f : {"states", "clips", "defaultState", "speed"}) EXPECT_TRUE(b.find(f)) << f;
}

TEST_F(Components, ACopyPlaysOnItsOwn) {
  Object* original = world.createTemplate("Drawer");
  auto* a = original->addComponent<Animation>();
  a->clips = {"InnerdoorOpen"};
  a->playAutomatically = false;
  Object* first = world.instantiate(*original);
  Object* second = world.instantiate(*original);
  auto* one = first->getComponent<Animation>();
  auto* two = second->getComponent<Animation>();
  ASSERT_TRUE(one->play("InnerdoorOpen"));
  run(0.5f);
  // Half a second of a one-second slide to 10 gives 5; the second copy names the same library clip
  // but has its own play state.
  EXPECT_NEAR(x(*one), 5, 1e-3f);
  EXPECT_FALSE(two->isPlaying());
  EXPECT_FLOAT_EQ(x(*two), 0);
}

TEST_F(Components, TheSystemTakesInAnimationsEnabledBeforeItWasAttached) {
  World other;
  other.log().setSink([](Log::Level, const std::string&) {});
  auto* a = other.create("Early")->addComponent<Animation>();
  a->addClip(slideClip("Slide", 1, 0, 10));
  a->play("Slide");
  AnimationSystem late;
  // The clip is already playing here, so attaching must collect components enabled earlier. Five
  // frames of 0.02 s then move x to 1.
  late.attach(other);
  for (int i = 0; i < 5; ++i) other.frame(0.02f);
  EXPECT_NEAR(x(*a), 1, 1e-3f);
  // Once detached, another frame must not move the object; a system still attached would bring x
  // to 1.2.
  late.detach(other);
  other.frame(0.02f);
  EXPECT_NEAR(x(*a), 1, 1e-3f);
}

TEST_F(Components, WithoutTheSystemPlayStateIsKeptButNothingMoves) {
  World bare;
  auto* a = bare.create("Headless")->addComponent<Animation>();
  a->addClip(slideClip("Slide", 1, 0, 10));
  EXPECT_TRUE(a->play("Slide"));
  // Two seconds go by for a one-second clip, yet it still counts as playing, because time in a
  // clip advances through the system.
  for (int i = 0; i < 100; ++i) bare.frame(0.02f);
  EXPECT_TRUE(a->isPlaying("Slide"));
  EXPECT_FLOAT_EQ(x(*a), 0);
}

TEST_F(Components, SamplingRunsAfterTheTimedSequences) {
  // A sequence that plays a clip and reads the pose in the same frame sees the old pose; the
  // frame's animation phase moves it.
  class Starter : public Behaviour {
   public:
    const char* typeName() const override { return "Starter"; }
    void start() override { startSequence(run()); }
    Sequence run() {
      co_await seconds(0.1);
      // Play and read happen in one resumption, before the frame's sampling, so x is still 0 on
      // the next line.
      getAnimation().play("Slide");
      seenInSequence = object().transform().localPosition().x;
    }
    Animation& getAnimation() { return *object().getComponent<Animation>(); }
    // Starts at -1 so that a sequence that never ran cannot pass as the expected 0.
    float seenInSequence = -1;
  };
  Animation& a = animated();
  a.addClip(slideClip("Slide", 1, 0, 10));
  auto* starter = a.object().addComponent<Starter>();
  run(0.2f);
  EXPECT_FLOAT_EQ(starter->seenInSequence, 0);
  EXPECT_GT(x(a), 0);
}

class AnimatorStates : public Components {
 protected:
  // An empty entry leaves the first state as the default; the Build guard again delays waking
  // until the fields are set.
  Animator& creature(std::vector<std::string> states, std::vector<std::string> clips = {},
                     std::string entry = {}) {
    World::Build build(world);
    auto* a = world.create("Spider")->addComponent<Animator>();
    a->states = std::move(states);
    a->clips = std::move(clips);
    a->defaultState = std::move(entry);
    return *a;
  }
};

TEST_F(AnimatorStates, EntersItsDefaultStateOrTheFirstOne) {
  EXPECT_EQ(creature({"idle", "Walk"}, {"FanSpinn", "InnerdoorOpen"}).currentState(), "idle");
  Animator& named = creature({"idle", "Walk"}, {"FanSpinn", "InnerdoorOpen"}, "Walk");
  EXPECT_EQ(named.currentState(), "Walk");
  EXPECT_TRUE(named.isPlaying("Walk"));
}

TEST_F(AnimatorStates, PlayAndCrossFadeSwitchTheCurrentState) {
  Animator& spider = creature({"idle", "Walk"}, {"FanSpinn", "InnerdoorOpen"});
  // The target becomes current at once, while the old state keeps playing until the 0.2 s fade is
  // over: present after 0.1 s, gone after 0.3 s.
  ASSERT_TRUE(spider.crossFade("Walk", 0.2f));
  EXPECT_EQ(spider.currentState(), "Walk");
  run(0.1f);
  EXPECT_TRUE(spider.isPlaying("idle"));  // fading out
  run(0.2f);
  EXPECT_FALSE(spider.isPlaying("idle"));
  EXPECT_FALSE(spider.play("attack"));
  EXPECT_EQ(spider.currentState(), "Walk");
  // A plain play does not fade, so Walk stops in the same call.
  EXPECT_TRUE(spider.play("idle"));
  EXPECT_FALSE(spider.isPlaying("Walk"));
}

TEST_F(AnimatorStates, AStateThatRunsOnceHoldsItsLastPose) {
  Animator& spider = creature({"die"}, {"InnerdoorOpen"});
  // The clip ends after one second, but the state stays current and playing, holding x at 10.
  run(2.0f);
  EXPECT_EQ(spider.currentState(), "die");
  EXPECT_TRUE(spider.isPlaying("die"));
  EXPECT_FLOAT_EQ(spider.object().transform().localPosition().x, 10);
}

TEST_F(AnimatorStates, SpeedScalesEveryStateAndStatesHaveTheirOwn) {
  Animator& rat = creature({"Run"}, {"InnerdoorOpen"});
  rat.speed = 2;
  run(0.2f);
  // 0.2 s at speed 2 is 0.4 s of clip, so x reaches 4.
  EXPECT_NEAR(rat.object().transform().localPosition().x, 4, 1e-3f);
  // The two speeds multiply: 2 times 0.5 is 1, so another 0.2 s adds 2.
  rat.state("Run")->setSpeed(0.5f);
  run(0.2f);
  EXPECT_NEAR(rat.object().transform().localPosition().x, 6, 1e-3f);
}

TEST_F(AnimatorStates, StatesComeFromTheLibraryEvenBeforeWaking) {
  Object* hidden = world.create("Crow");
  // Inactive, so the component has not woken; state() must find the clip by itself.
  hidden->setActive(false);
  auto* crow = hidden->addComponent<Animator>();
  crow->states = {"CrowIdle"};
  crow->clips = {"FanSpinn"};
  ASSERT_TRUE(crow->state("CrowIdle"));
  EXPECT_TRUE(crow->play("CrowIdle"));
  EXPECT_EQ(crow->currentState(), "CrowIdle");
}

TEST_F(AnimatorStates, StatesMadeInCode) {
  Animator& crow = creature({});
  // The state is played by its own name, Attack, not the clip's, and needs no library entry. At
  // 1.5 s the one-second clip holds its end at 3.
  crow.addState("Attack", slideClip("CrowAttack", 1, 0, 3));
  EXPECT_TRUE(crow.play("Attack"));
  run(1.5f);
  EXPECT_FLOAT_EQ(crow.object().transform().localPosition().x, 3);
  EXPECT_TRUE(crow.isPlaying("Attack"));
}

}  // namespace
}  // namespace morva::test
