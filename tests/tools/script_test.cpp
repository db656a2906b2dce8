// The scenario language: each command's shape is checked before anything runs, `set` and
// `call` reach declared fields and operations, and a wait fails when time stands still.

#include "tools/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace morva {
namespace {

// A component with one field of each kind a script can write, two operations (one of them
// starts a timed sequence) and a pause switch for the wait cases.
class Dial : public Behaviour {
 public:
  MORVA_COMPONENT(Dial)
  void declare(Declaration& d) override {
    // These names are what a script writes after the dot, so "set Box/Dial.count 3" depends on the
    // string here and not on the member's own name. `pausedSince` is not declared, which keeps it
    // out of a script's reach.
    d.field("on", on);
    d.field("count", count);
    d.field("level", level);
    d.field("label", label);
    d.field("offset", offset);
    d.field("spot", spot);
    d.field("tint", tint);
    d.field("target", target);
    d.field("partner", partner);
    d.field("sound", sound);
    // A list field is declared so that a test can show `set` refusing it with "steps is a list".
    d.field("steps", steps);
    d.field("pauseAt", pauseAt);
    d.field("pauseFor", pauseFor);
    d.field("scaleAfter", scaleAfter);
    // Raises `count` by one per call, so a test can read from the field how many calls really ran.
    d.operation("bump", [this] { ++count; });
    // The operation only starts the sequence and returns. The rest of it plays out over later
    // frames, while the script goes on to its next line.
    d.operation("countDown", [this] { startSequence(countDown()); });
  }

  // Pauses the game at scaled time `pauseAt` for `pauseFor` real seconds (forever when
  // negative), then goes on at `scaleAfter`.
  void update() override {
    const Time& t = time();
    // A negative `pauseAt` means no pause is planned. The tolerance lets the pause begin on the
    // intended frame even when the summed frame times fall a hair short of `pauseAt`.
    if (pauseAt >= 0 && t.time >= pauseAt - kTimeTolerance) {
      world().setTimeScale(0);
      // Real time is noted because scaled time stands still at scale 0 and could never measure the
      // length of the pause.
      pausedSince = t.unscaledTime;
      // Disarms the trigger. Scaled time stays at or past `pauseAt`, so without this each update
      // would pause again and move `pausedSince` along, and the pause would never end.
      pauseAt = -1;
    }
    // With `pauseFor` 0 this holds in the very update that began the pause, so the game goes
    // straight to `scaleAfter` without one frame at scale 0.
    if (pausedSince >= 0 && pauseFor >= 0 && t.unscaledTime - pausedSince >= pauseFor) {
      world().setTimeScale(scaleAfter);
      pausedSince = -1;
    }
  }

  // Sets the label on either side of a one-second wait, so a test can tell from `label` whether
  // the sequence has begun or finished.
  Sequence countDown() {
    label = "started";
    co_await seconds(1);
    label = "done";
  }

  bool on = false;
  int count = 0;
  float level = 0;
  std::string label;
  Vec2 offset{0, 0};
  Vec3 spot{0, 0, 0};
  Color tint;
  Ref<Object> target;
  Ref<Dial> partner;
  ClipAsset sound;
  std::vector<float> steps;
  // The defaults mean no pause planned, no end to a pause once begun, and normal speed after one
  // that does end.
  float pauseAt = -1, pauseFor = -1, scaleAfter = 1;
  // Real time at which the current pause began, negative while this component is not holding one.
  double pausedSince = -1;
};

// A small world for the scripts to act on: Box and its child Lid each carry a Dial, while Other
// has none and serves the cases where a component is missing. World and printed text last for the
// whole test, so a second `run` carries on from where the first left off.
class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() {
    box = world.create("Box");
    dial = box->addComponent<Dial>();
    lid = world.create("Lid", box);
    lidDial = lid->addComponent<Dial>();
    other = world.create("Other");
  }

  // Parses and runs `text` as "test.script"; answers the error, empty when it passed.
  std::string run(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::string error;
    // The prefix keeps a parse error apart from a run error, which starts with "test.script:" and
    // the line.
    if (!parseScript(text, lines, error)) return "syntax: " + error;
    ScriptResult result = runScript(world, lines, "test.script", step, printed);
    return result.ok ? "" : result.error;
  }

  World world;
  // These pointers are for looking at results. The objects are made by `world`, and the fixture
  // never deletes them.
  Object* box = nullptr;
  Object* lid = nullptr;
  Object* other = nullptr;
  Dial* dial = nullptr;
  Dial* lidDial = nullptr;
  std::ostringstream printed;
  // One step is 0.02 s of real time, so at normal speed "frames 5" moves the clock by 0.1 s and
  // "wait 1" takes about fifty steps.
  std::function<void()> step = [this] { world.frame(0.02f); };
};

// Parses without a world or a step function, so an error reported here was found before any
// command could run. Empty when the text parses.
std::string syntaxError(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::string error;
  return parseScript(text, lines, error) ? "" : error;
}

TEST(ScriptSyntax, EachCommandsShapeIsCheckedBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* error;  // empty: the text parses
  };
  const Case cases[] = {
      {"wait 1", ""},
      {"# only a comment\n\n   \n", ""},
      {"wait", "line 1: \"wait\" takes 1 argument(s): wait SECONDS"},
      {"frames 1\nwait 1 2", "line 2: \"wait\" takes 1 argument(s): wait SECONDS"},
      {"jump 3", "line 1: unknown command \"jump\""},
      {"\n\nkey press W", "line 3: \"key\" wants down|up, got \"press\""},
      {"key down W", ""},
      {"touch cancel 3 0 0", ""},
      {"touch lift 3 0 0", "line 1: \"touch\" wants down|move|up|cancel, got \"lift\""},
      {"mouse move 1 2", "line 1: \"mouse\" wants motion, got \"move\""},
      {"gamepad down a 0", ""},
      {"tap \"Main Camera", "line 1: a quote is not closed"},
      {"tap \"Main Camera\"", ""},
      {"tap \"Main Camera #2\"  # a comment after a quoted hash", ""},
      {"tap Lamp # tap Lamp twice", ""},
      {"set Box/Dial.count 3", ""},
      {"set Box/Dial.count", "line 1: \"set\" takes 2 argument(s): set OBJECT/Type.field VALUE"},
      {"set \"Box/Dial.label\" \"two words\"", ""},
      {"call Box/Dial.bump", ""},
      {"call Box/Dial.bump now",
       "line 1: \"call\" takes 1 argument(s): call OBJECT/Type.operation"},
      {"expect",
       "line 1: \"expect\" needs one of: scene, time, setting, active, tag, position, "
       "played, field, morva"},
      {"expect weather sunny", "line 1: cannot expect \"weather\""},
      {"print weather", "line 1: cannot print \"weather\""},
      {"expect scene", "line 1: \"expect scene\" takes 1 argument(s): expect scene NAME"},
      {"print scene", ""},
      {"print scene Menu", "line 1: \"print scene\" takes 0 argument(s): print scene"},
      {"expect setting day 3",
       "line 1: \"expect setting\" takes 3 argument(s): expect setting KEY == N"},
      {"expect setting day = 3", "line 1: \"expect setting\" wants ==, got \"=\""},
      {"expect field Box/Dial.count == 3", ""},
      {"expect active Box maybe", "line 1: \"expect active\" wants true|false, got \"maybe\""},
      {"expect position Box 1 2 3",
       "line 1: \"expect position\" takes 5 argument(s): expect "
       "position OBJECT X Y Z TOLERANCE"},
      {"print field Box/Dial.count", ""},
      {"activate Box/Lid false", ""},
      {"activate Box/Lid off", "line 1: \"activate\" wants true|false, got \"off\""},
      {"face Box 90", ""},
      {"print time", ""},
      {"expect time 1.5 0.01", ""},
      {"expect time 1.5",
       "line 1: \"expect time\" takes 2 argument(s): expect time SECONDS TOLERANCE"},
      {"face Box", "line 1: \"face\" takes 2 argument(s): face OBJECT YAW"},
  };
  for (const Case& c : cases) EXPECT_EQ(syntaxError(c.text), c.error) << c.text;
}

TEST_F(ScriptTest, SetParsesTheValueByTheFieldsKind) {
  struct Case {
    const char* line;
    std::function<bool(const Dial&)> holds;
  };
  // Values with spaces need quotes to stay one argument, while "1,2,3" does without. Exact
  // comparison is fine for numbers such as 0.25 and 1.5, which a float holds without rounding.
  const Case cases[] = {
      {"set Box/Dial.on true", [](const Dial& d) { return d.on; }},
      {"set Box/Dial.count -12", [](const Dial& d) { return d.count == -12; }},
      {"set Box/Dial.level 0.25", [](const Dial& d) { return d.level == 0.25f; }},
      {"set Box/Dial.label \"a long label\"",
       [](const Dial& d) { return d.label == "a long label"; }},
      {"set Box/Dial.offset \"(1.5, -2)\"",
       [](const Dial& d) { return d.offset == Vec2(1.5, -2); }},
      {"set Box/Dial.spot 1,2,3", [](const Dial& d) { return d.spot == Vec3(1, 2, 3); }},
      {"set Box/Dial.tint \"(1, 0.5, 0, 0.25)\"",
       [](const Dial& d) {
         return d.tint == Color{1, 0.5f, 0, 0.25f};
       }},
      {"set Box/Dial.tint \"(0, 0, 1)\"",
       [](const Dial& d) {
         // Three numbers leave alpha at 1.
         return d.tint == Color{0, 0, 1, 1};
       }},
      {"set Box/Dial.tint \"#ff000080\"  # half see-through red",
       [](const Dial& d) {
         // The last pair, 80, is hexadecimal for 128, which gives an alpha of 128 / 255, just over
         // a half.
         return d.tint == Color{1, 0, 0, 128 / 255.0f};
       }},
      {"set Box/Dial.tint \"#00ff00\"",
       [](const Dial& d) {
         return d.tint == Color{0, 1, 0, 1};
       }},
      {"set Box/Dial.target Box/Lid", [](const Dial& d) { return d.target.get() != nullptr; }},
      {"set Box/Dial.partner Box/Lid", [](const Dial& d) { return d.partner.get() != nullptr; }},
      {"set Box/Dial.sound creak", [](const Dial& d) { return d.sound.name == "creak"; }},
  };
  // The cases share one Dial and several write the same `tint`, so each is checked straight after
  // its own line and not at the end.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.line), "") << c.line;
    EXPECT_TRUE(c.holds(*dial)) << c.line;
  }
  // The lambdas see only the Dial and can merely tell that a reference is set. Here it is checked
  // which one: both lines named Box/Lid, `target` holds that object and `partner` the Dial on it.
  EXPECT_EQ(dial->target.get(), lid);
  EXPECT_EQ(dial->partner.get(), lidDial);
  // "(none)" is the word for an empty reference, for objects and components alike.
  EXPECT_EQ(run("set Box/Dial.target (none)\nset Box/Dial.partner (none)"), "");
  EXPECT_EQ(dial->target.get(), nullptr);
  EXPECT_EQ(dial->partner.get(), nullptr);
}

TEST_F(ScriptTest, SetReachesAComponentBelowAnActiveObject) {
  // The last slash before the dot parts object from type, so the object is Box/Lid and the type
  // Dial. Box has a Dial too, and its untouched count shows that the path was followed to the end.
  EXPECT_EQ(run("set Box/Lid/Dial.count 4\nexpect field Box/Lid/Dial.count == 4"), "");
  EXPECT_EQ(lidDial->count, 4);
  EXPECT_EQ(dial->count, 0);
}

TEST_F(ScriptTest, ActivateShowsAnInactiveObjectBelowAnActiveOne) {
  EXPECT_EQ(run("activate Box/Lid false\nexpect active Lid false"), "");
  EXPECT_FALSE(lid->activeSelf());
  // Named by its path below the active box, the hidden lid is still not active.
  EXPECT_EQ(run("expect active Box/Lid false"), "");
  EXPECT_EQ(run("expect active Box/Lid true"),
            "test.script:1: expected active Box/Lid true, saw false");
  EXPECT_EQ(run("activate Box/Lid true\nexpect active Lid true\nexpect active Box/Lid true"), "");
  EXPECT_TRUE(lid->activeInHierarchy());
  // With Box itself inactive the path has no active object to start from, so `activate` fails with
  // an error and does not switch the lid on.
  box->setActive(false);
  EXPECT_EQ(run("activate Box/Lid true"),
            "test.script:1: no object \"Box/Lid\" under an active one");
}

TEST_F(ScriptTest, TimeIsTheScaledTimeOfTheRun) {
  // Five frames of 0.02 s make 0.1 s, which is printed with two decimals.
  EXPECT_EQ(run("frames 5\nprint time\nexpect time 0.1 0.001"), "");
  EXPECT_EQ(printed.str(), "time = 0.10\n");
  // The clock is still at 0.1 from the first run, 0.2 away from the 0.3 asked for and so outside
  // the 0.05 allowed. The message repeats the numbers as the script wrote them.
  EXPECT_EQ(run("expect time 0.3 0.05"), "test.script:1: expected time 0.3 within 0.05, saw 0.10");
}

TEST_F(ScriptTest, MorvasMindIsPrintedNotExpected) {
  EXPECT_EQ(run("print morva"), "");
  EXPECT_EQ(printed.str(), "morva = none\n") << "no Morva in this world";
  // "expect morva" gets past the parser and is refused only when its line runs, hence the script
  // name in the error and no "syntax: " in front.
  EXPECT_EQ(run("expect morva"), "test.script:1: Morva's mind is printed, not expected");
}

TEST_F(ScriptTest, FaceTurnsAnObjectAboutTheVertical) {
  // Starts out tilted, so that a forward direction level with the ground shows that `face`
  // replaced the old pitch and did not just add a turn. A yaw of 90 points forward along +x.
  box->transform().setEulerAngles({10, 20, 30});
  EXPECT_EQ(run("face Box 90"), "");
  Vec3 forward = box->transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-5f);
  EXPECT_NEAR(forward.y, 0, 1e-5f);
  EXPECT_NEAR(forward.z, 0, 1e-5f);
}

TEST_F(ScriptTest, WhatPrintShowsSetWritesBack) {
  // Numbers this short print in full, so the text can give back exactly the same floats. One with
  // more digits than the stream prints would come back rounded.
  dial->tint = {0.5f, 0.25f, 1, 0.75f};
  dial->spot = {-1, 2.5f, 3};
  ASSERT_EQ(run("print field Box/Dial.tint\nprint field Box/Dial.spot"), "");
  EXPECT_EQ(printed.str(),
            "field Box/Dial.tint = (0.5, 0.25, 1, 0.75)\nfield Box/Dial.spot = (-1, 2.5, 3)\n");
  const Color tint = dial->tint;
  const Vec3 spot = dial->spot;
  // Clears both fields after copying them, so that the comparison below cannot pass on values left
  // over from before the `set` lines.
  dial->tint = {};
  dial->spot = {};
  EXPECT_EQ(run("set Box/Dial.tint \"(0.5, 0.25, 1, 0.75)\"\nset Box/Dial.spot \"(-1, 2.5, 3)\""),
            "");
  EXPECT_EQ(dial->tint, tint);
  EXPECT_EQ(dial->spot, spot);
}

TEST_F(ScriptTest, CallRunsADeclaredOperation) {
  EXPECT_EQ(run("call Box/Dial.bump\ncall Box/Dial.bump\nexpect field Box/Dial.count == 2"), "");
  EXPECT_EQ(lidDial->count, 0);
}

TEST_F(ScriptTest, CallingATimedOperationStartsIt) {
  // The sequence lasts 1 s. After 0.9 s it must still be waiting, and after 1.1 s it must be done.
  // The 0.1 s on either side is five frames, enough to absorb a wait that ends a frame early or
  // late.
  EXPECT_EQ(run("call Box/Dial.countDown\n"
                "expect field Box/Dial.label == started\n"
                "wait 0.9\n"
                "expect field Box/Dial.label == started\n"
                "wait 0.2\n"
                "expect field Box/Dial.label == done"),
            "");
}

// Each error names the script file and the line, and nothing after that line runs.
TEST_F(ScriptTest, RunErrorsNameTheirLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The errors come without their place, which the loop adds. "nan" reads as a float but is
  // refused for not being finite, 99999999999 does not fit an int, and "on" is declared as a
  // field, which `call` does not accept.
  const Case cases[] = {
      {"set Nobody/Dial.count 3", "no active object \"Nobody\""},
      {"set Other/Dial.count 3", "Other has no Dial"},
      {"set Box/Knob.count 3", "Box has no Knob"},
      {"set Box/Dial.nothing 3", "Dial has no field \"nothing\""},
      {"set BoxDial.count 3", "expected OBJECT/Type.member, got \"BoxDial.count\""},
      {"set Box/Dial. 3", "expected OBJECT/Type.member, got \"Box/Dial.\""},
      {"set Box/Dial.on yes", "\"yes\" is neither true nor false"},
      {"set Box/Dial.count 3.5", "\"3.5\" is not a whole number"},
      {"set Box/Dial.count 99999999999", "\"99999999999\" is not a whole number"},
      {"set Box/Dial.level abc", "\"abc\" is not a number"},
      {"set Box/Dial.level nan", "\"nan\" is not a number"},
      {"set Box/Dial.level 1.5x", "\"1.5x\" is not a number"},
      {"set Box/Dial.offset \"(1, 2, 3)\"", "\"(1, 2, 3)\" is not two numbers"},
      {"set Box/Dial.spot \"(1, , 3)\"", "\"(1, , 3)\" has an empty number"},
      {"set Box/Dial.tint \"(1, 0)\"", "\"(1, 0)\" is not a colour of three or four numbers"},
      {"set Box/Dial.tint \"#ff00\"", "\"#ff00\" is not a colour (#rrggbb or #rrggbbaa)"},
      {"set Box/Dial.target Nobody", "no active object \"Nobody\""},
      {"set Box/Dial.partner Other", "Other has no component partner can hold"},
      {"set Box/Dial.steps 1", "steps is a list"},
      {"call Box/Dial.nothing", "Dial has no operation \"nothing\""},
      {"call Other/Dial.bump", "Other has no Dial"},
      {"call Box/Dial.on", "Dial has no operation \"on\""},
      {"wait soon", "\"soon\" is not a number"},
      {"frames 2.5", "\"2.5\" is not a whole number"},
      {"expect field Box/Dial.count == 9", "expected field Box/Dial.count == 9, saw 0"},
      {"expect active Box false", "expected active Box false, saw true"},
  };
  for (const Case& c : cases) {
    std::string script = std::string("frames 1\n") + c.line + "\ncall Box/Dial.bump\n";
    EXPECT_EQ(run(script), std::string("test.script:2: ") + c.error) << c.line;
  }
  EXPECT_EQ(dial->count, 0) << "a line after a failed one ran";
}

TEST_F(ScriptTest, AWaitWhileTheGameIsPausedFails) {
  world.setTimeScale(0);
  EXPECT_EQ(run("frames 1\nwait 1"), "test.script:2: time is not moving (time scale 0)");
  // It gives up after about a second of standing still, not after a frame bound.
  EXPECT_LT(world.time().frameCount, 100u);
}

TEST_F(ScriptTest, AWaitFailsWhenTheGamePausesDuringIt) {
  // Paused at 0.5 s with 2.5 s to go: it fails once time has stood still that long.
  EXPECT_EQ(run("set Box/Dial.pauseAt 0.5\nwait 3"),
            "test.script:2: time is not moving (time scale 0)");
  // Scaled time stopped where the pause began, while real time ran on for the 2.5 s that the wait
  // still had to go. `pauseFor` keeps its default of -1, so the pause has no end of its own.
  EXPECT_NEAR(world.time().time, 0.5, 0.03);
  EXPECT_NEAR(world.time().unscaledTime, 0.5 + 2.5, 0.05);
}

TEST_F(ScriptTest, AWaitOutlastsAPauseThatEnds) {
  struct Case {
    const char* name;
    float pauseAt, pauseFor, waitFor;
  };
  // The second case is paused for longer than the wait has left to run, but for less than
  // the least stretch a wait allows for a pause.
  const Case cases[] = {{"a long wait", 0.2f, 0.5f, 1.0f}, {"near its end", 0.5f, 0.6f, 0.6f}};
  for (const Case& c : cases) {
    // Both cases run in one world, so the second starts with the clock already advanced. `pauseAt`
    // is a point on that clock and has to be shifted by `start`.
    double start = world.time().time;
    dial->pauseAt = static_cast<float>(start) + c.pauseAt;
    dial->pauseFor = c.pauseFor;
    EXPECT_EQ(run("wait " + std::to_string(c.waitFor)), "") << c.name;
    // Measured in scaled time, the wait comes out at its own length, so the time spent paused did
    // not count towards it.
    EXPECT_NEAR(world.time().time - start, c.waitFor, 0.03) << c.name;
  }
}

TEST_F(ScriptTest, AWaitInSlowMotionPasses) {
  // At 0.2 s the game drops to a tenth of its speed, with no paused frame between. The remaining
  // 0.8 s then takes about 8 s of real time, and the wait must not mistake slow time for time that
  // stands still.
  dial->pauseAt = 0.2f;
  dial->pauseFor = 0;
  dial->scaleAfter = 0.1f;
  EXPECT_EQ(run("wait 1"), "");
  EXPECT_GE(world.time().time, 1 - kTimeTolerance);
}

// A game that quits (its quit button) ends the run, also in the middle of a long drag: the
// finger is lifted where the drag had got to when the game quit.
// A sound heard is asked for by its name, or with "*" by the start of its name, as for one of
// a set of steps whichever the draw picked.
TEST_F(ScriptTest, PlayedAsksForAClipByItsNameOrItsStart) {
  ClipLibrary clips;
  clips.loadText(R"({"clips": {
      "stepGravel2": {"length": 0.2, "layers": [{"wave": "sine", "frequency": 200}]},
      "stepWood1": {"length": 0.2, "layers": [{"wave": "sine", "frequency": 200}]}}})",
                 "steps.json");
  Audio audio(std::make_unique<NullAudioBackend>(), std::move(clips));
  world.provide<Audio>(&audio);
  // Only stepGravel2 is played. stepWood1 is in the library but never heard, so "stepWood*" must
  // fail, and "stepGravel" without the star must fail because it is not the whole name.
  audio.playClipAtPoint(world, ClipAsset{{"stepGravel2"}}, {0, 0, 0});
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"expect played stepGravel2", ""},
      {"expect played stepGravel*", ""},
      {"expect played step*", ""},
      {"expect played stepGravel1", "test.script:1: expected played stepGravel1, saw (not played)"},
      {"expect played stepWood*", "test.script:1: expected played stepWood*, saw (not played)"},
      {"expect played stepGravel", "test.script:1: expected played stepGravel, saw (not played)"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.line), c.error) << c.line;
  // The world belongs to the fixture and outlives the local `audio`, so its pointer is taken back
  // before `audio` is destroyed.
  world.provide<Audio>(nullptr);
}

TEST(ScriptQuit, ALongDragStopsWhenTheGameQuits) {
  // Declared before the world, which is handed a pointer to it, so that it is destroyed after the
  // world.
  Input input;
  World world;
  input.setScreenSize({1280, 720});
  world.provide<Input>(&input);
  world.addSystem(&input);
  Object* canvas = world.create("UI");
  canvas->addComponent<Canvas>();
  world.create("Pad", canvas)->addComponent<RectTransform>();  // centred on the screen
  std::function<void()> step = [&] {
    // Asks to quit once ten frames have passed, just before the eleventh, which still runs. The
    // drag would need far more frames than that.
    if (world.time().frameCount == 10) world.requestQuit();
    world.frame(0.02f);
  };
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(parseScript("drag Pad 100000 0 100000\nframes 5", lines, error)) << error;
  std::ostringstream printed;
  ScriptResult result = runScript(world, lines, "test.script", step, printed);
  // Quitting counts as a pass, although the drag was cut short and "frames 5" never ran: the count
  // stays at 11.
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(world.time().frameCount, 11u);
  world.frame(0.02f);  // lets the lifted finger through
  ASSERT_EQ(input.touchCount(), 1);
  // The drag starts at the pad's centre, x = 640 on a screen 1280 wide, and had moved about 10
  // pixels when the game quit. A finger lifted at the drag's far end would be near 100640.
  EXPECT_NEAR(input.touches()[0].position.x, 640 + 10, 1.5);
}

}  // namespace
}  // namespace morva
