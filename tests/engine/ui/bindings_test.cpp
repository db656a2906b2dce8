// The bindings table and how keys, mouse and gamepad drive the on-screen controls.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/core/full_disk.h"
#include "tests/engine/ui/ui_fixture.h"

namespace morva {
namespace {

namespace fs = std::filesystem;

// Asks the engine for the file's place under the assets folder, so the tests and the engine agree
// on its name.
fs::path shippedTable() {
  return defaultBindingsFile(fs::path(MORVA_SOURCE_DIR) / "assets");
}

// Reads the file unchanged into one string. A file that cannot be opened gives an empty string, so
// a comparison of two missing files would pass.
std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BindingsTableTest, TheShippedTableSaysWhatTheBuiltInDefaultsSay) {
  std::vector<std::string> problems;
  InputBindings read =
      InputBindings::parse(readAll(shippedTable()), "default_bindings.txt", {}, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(read, InputBindings::defaults());
  // The debug key is written out in the shipped table, not only left to its default.
  InputBindings unbound;
  // parse() keeps the value it was handed for any entry the text leaves out. With the debug key
  // emptied first, F3 can come from nowhere but the file.
  unbound.morvaDebug.clear();
  EXPECT_EQ(InputBindings::parse(readAll(shippedTable()), "default_bindings.txt", unbound,
                                 problems)
                .morvaDebug,
            std::vector<std::string>{"F3"});
}

TEST(BindingsTableTest, ReadsEveryKindOfEntry) {
  std::vector<std::string> problems;
  // The text mixes a trailing comment, a blank line, lists, single values and "none", all of which
  // must pass without a problem being noted.
  InputBindings b = InputBindings::parse(
      "stick.up = I   # comment\n"
      "\n"
      "stick.gamepad = right\n"
      "stick.jump = J, gamepad.leftstick\n"
      "lookpad = gamepad.left\n"
      "lookpad.object = lookArea\n"
      "lookpad.mouseScale = 2.5\n"
      "gamepad.deadZone = 0\n"
      "debug.morva = F5, gamepad.back\n"
      "button.openDoorButton = Space, gamepad.rightshoulder\n"
      "button.hitDoorButton = none\n",
      "bindings.txt", InputBindings::defaults(), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(b.stickUp, std::vector<std::string>{"I"});
  // stick.down is not in the text, so the default handed in must survive.
  EXPECT_EQ(b.stickDown, InputBindings::defaults().stickDown);
  EXPECT_EQ(b.stickGamepad, "right");
  EXPECT_EQ(b.stickJump, (std::vector<std::string>{"J", "gamepad.leftstick"}));
  // The lookpad line lists its sources in full: naming the gamepad alone turns the mouse off.
  EXPECT_FALSE(b.lookMouse);
  EXPECT_EQ(b.lookGamepad, "left");
  EXPECT_EQ(b.lookObjects, std::vector<std::string>{"lookArea"});
  EXPECT_EQ(b.lookMouseScale, 2.5f);
  // Zero is the allowed lower end of the dead zone, while the bad-line cases below show that 1 is
  // refused.
  EXPECT_EQ(b.gamepadDeadZone, 0);
  EXPECT_EQ(b.morvaDebug, (std::vector<std::string>{"F5", "gamepad.back"}));
  EXPECT_EQ(b.buttons["openDoorButton"],
            (std::vector<std::string>{"Space", "gamepad.rightshoulder"}));
  // "none" leaves the button in the table with no keys, which differs from leaving the line out,
  // where the defaults stay as for pickUpButton.
  EXPECT_TRUE(b.buttons["hitDoorButton"].empty());
  EXPECT_EQ(b.buttons["pickUpButton"], InputBindings::defaults().buttons["pickUpButton"]);
}

// One faulty line: name becomes the test's suffix, and message is a fragment that the reported
// problem must contain.
struct BadLine {
  const char* name;
  const char* line;
  const char* message;
};

class BadBindingTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadBindingTest, IsReportedWithFileAndLineAndTheDefaultIsKept) {
  std::vector<std::string> problems;
  std::string text = std::string("stick.down = K\n") + GetParam().line + "\n";
  InputBindings b =
      InputBindings::parse(text, "/home/p/input_bindings.txt", InputBindings::defaults(), problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("/home/p/input_bindings.txt:2: ", 0), 0u) << problems[0];
  EXPECT_NE(problems[0].find(GetParam().message), std::string::npos) << problems[0];
  // Comparing the whole table shows that a faulty line changes nothing at all. For "W, Upp" this
  // means the entire entry is dropped: keeping the W alone would lose the default Up key.
  InputBindings expected = InputBindings::defaults();
  expected.stickDown = {"K"};
  EXPECT_EQ(b, expected) << "the good line before it still counts";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadBindingTest,
    testing::Values(BadLine{"no_equals", "stick.up W", "expected 'name = value'"},
                    BadLine{"no_value", "stick.up =", "has no value"},
                    BadLine{"no_name", "= W", "missing a name"},
                    BadLine{"unknown_key_name", "stick.up = W, Upp", "'Upp' is not a key"},
                    BadLine{"unknown_pad_button", "button.pickUpButton = gamepad.z", "gamepad.z"},
                    BadLine{"unknown_entry", "stick.fly = Space", "unknown binding 'stick.fly'"},
                    BadLine{"bad_stick", "stick.gamepad = middle", "left, right or none"},
                    BadLine{"bad_look_source", "lookpad = trackball", "'trackball' is not a look"},
                    BadLine{"bad_number", "lookpad.mouseScale = fast", "positive number"},
                    BadLine{"negative_number", "lookpad.gamepadSpeed = -3", "positive number"},
                    BadLine{"dead_zone_too_big", "gamepad.deadZone = 1", "0..1"},
                    BadLine{"empty_object", "stick.object = a, , b", "an empty object name"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test a folder path of its own that does not exist yet. Tests that need something in
// it create it themselves, and the others check that the loader manages without.
class BindingsFileTest : public testing::Test {
 protected:
  BindingsFileTest() {
    // The random seed and the test's name are both in the path, so two tests of one run never
    // share a table.
    folder =
        fs::temp_directory_path() /
        ("morva_bindings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    // An empty sink keeps the expected complaints off the test output; the tests look them up with
    // log.contains() instead.
    log.setSink([](Log::Level, const std::string&) {});
  }
  ~BindingsFileTest() override { fs::remove_all(folder); }
  fs::path folder;
  Log log;
};

TEST_F(BindingsFileTest, TheFirstRunCopiesTheShippedTableForThePlayerToEdit) {
  // The folder does not exist at this point, so the loader has to create it before it can copy the
  // table.
  InputBindings b = loadInputBindings(folder, shippedTable(), log);
  EXPECT_EQ(b, InputBindings::defaults());
  EXPECT_EQ(readAll(folder / "input_bindings.txt"), readAll(shippedTable()));
}

TEST_F(BindingsFileTest, ThePlayersEditedTableIsReadAndItsBadLinesReported) {
  fs::create_directories(folder);
  std::ofstream(folder / "input_bindings.txt") << "stick.up = I\nstick.left = ???\n";
  InputBindings b = loadInputBindings(folder, shippedTable(), log);
  EXPECT_EQ(b.stickUp, std::vector<std::string>{"I"});
  EXPECT_EQ(b.stickLeft, InputBindings::defaults().stickLeft);
  EXPECT_TRUE(log.contains((folder / "input_bindings.txt").string() + ":2:"));
}

TEST_F(BindingsFileTest, AMissingShippedTableFallsBackToTheBuiltInOne) {
  // Neither the player's table nor the shipped one exists, which leaves the built-in defaults as
  // the last resort, with the missing file named in the log.
  InputBindings b = loadInputBindings(folder, folder / "nowhere.txt", log);
  EXPECT_EQ(b, InputBindings::defaults());
  EXPECT_TRUE(log.contains("nowhere.txt"));
}

// A full disk on the first run must not leave an empty table that is then kept for good.
TEST_F(BindingsFileTest, AFirstRunOnAFullDiskLeavesNoTableAndTheNextRunCopiesIt) {
  fs::create_directories(folder);
  {
    // The full disk lasts until the end of this block, so the second load further down can write
    // again. The player still gets working bindings while the copy fails.
    test::FullDisk full(0);
    EXPECT_EQ(loadInputBindings(folder, shippedTable(), log), InputBindings::defaults());
  }
  EXPECT_TRUE(log.contains("could not copy"));
  EXPECT_FALSE(fs::exists(folder / "input_bindings.txt"));
  // A copy that broke off must not leave its temporary file behind either, so no name in the
  // folder may begin with the temporary prefix.
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().filename().string().rfind("input_bindings.txt.tmp", 0), 0u)
        << entry.path();
  loadInputBindings(folder, shippedTable(), log);
  EXPECT_EQ(readAll(folder / "input_bindings.txt"), readAll(shippedTable()));
}

TEST_F(BindingsFileTest, AnEmptyTableLeftByAnOlderRunIsCopiedAgain) {
  fs::create_directories(folder);
  // Opening the stream for writing is enough to create the file, and nothing is put in it, so the
  // table exists with a length of zero.
  std::ofstream(folder / "input_bindings.txt").flush();
  EXPECT_EQ(loadInputBindings(folder, shippedTable(), log), InputBindings::defaults());
  EXPECT_EQ(readAll(folder / "input_bindings.txt"), readAll(shippedTable()));
}

TEST_F(BindingsFileTest, AFifoInPlaceOfTheTableIsReportedAndLeftAlone) {
  fs::create_directories(folder);
  fs::path table = folder / "input_bindings.txt";
  // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
  // here, so a loader that opened the table that way without checking its kind would hang the
  // test.
  ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
  EXPECT_EQ(loadInputBindings(folder, shippedTable(), log), InputBindings::defaults());
  EXPECT_TRUE(log.contains("'" + table.string() + "' cannot be read (a FIFO)"));
  // The loader must not replace the player's FIFO with a copy of the shipped table, as it does
  // with an empty file.
  EXPECT_TRUE(fs::is_fifo(table));
}

// The game's stick and look pad are not engine code; the test reads the touches they would
// see: the knob at (116, 94) sized 166 as a 16:9 stick lays itself out.
class BindingDriveTest : public test::UiFixture {
 protected:
  BindingDriveTest() {
    knob = world.create("MoveJoystick", canvasObject)->addComponent<ScreenTexture>();
    // The first two numbers are the corner and the last two the size, so the knob's centre, where
    // the finger lands, is (116 + 83, 94 + 83) = (199, 177).
    knob->setRect({116, 94, 166, 166});
    // The pad covers the right half of a 1280 by 720 screen, so the knob on the left lies outside
    // it.
    pad = rect("LookPad", {640, 0, 640, 720})->addComponent<DragPad>();
    // 720 pixels to 7.2 units makes 100 pixels a unit, the scale behind the axis values the tests
    // expect.
    pad->screenHeightInUnits = 7.2f;
    pickUp = panel("pickUpButton", {1100, 300, 100, 100});
    pickUp->addComponent<Button>()->addListener([this] { ++pickUps; });
    input.setBindings(InputBindings::defaults());
  }
  // The stick's finger has the first virtual id. The result is null while no finger is on the
  // stick, so tests check it before reading through it.
  const Touch* stickTouch() const { return input.touchById(Input::kFirstVirtualFingerId); }
  Vec2 knobCentre() const { return knob->rect().center(); }

  ScreenTexture* knob;
  DragPad* pad;
  Object* pickUp;
  int pickUps = 0;
};

// Keys held together and the push they should add up to, with y pointing up; the test multiplies
// the direction by the knob's size in pixels.
struct StickCase {
  const char* name;
  std::vector<const char*> keys;
  Vec2 direction;
};

// The base fixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class StickKeysTest : public BindingDriveTest, public testing::WithParamInterface<StickCase> {};

TEST_P(StickKeysTest, KeysTouchTheKnobThenDragItToTheEdge) {
  for (const char* k : GetParam().keys) input.keyDown(k);
  // Frame one puts the finger on the knob and frame two drags it. The stick has to see the touch
  // begin on itself before a drag means anything to it.
  frame();
  ASSERT_NE(stickTouch(), nullptr);
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Began);
  EXPECT_EQ(stickTouch()->position, knobCentre()) << "the finger lands on the knob";
  frame();
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Moved);
  // A key pushes by the knob's full width: W moves the finger from (199, 177) to (199, 343).
  // Diagonals are not shortened, so W and D together reach (365, 343).
  EXPECT_EQ(stickTouch()->position, knobCentre() + GetParam().direction * 166.0f);
  frame();
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Stationary);
  for (const char* k : GetParam().keys) input.keyUp(k);
  // The lifted finger is shown as Ended for one frame and is gone in the next.
  frame();
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(stickTouch(), nullptr);
}

// Opposite keys add up to zero on their axis, so W, S and D together leave a push to the right.
// The lambda takes the test name from the case, in letters, digits and underscores as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Keys, StickKeysTest,
    testing::Values(StickCase{"w_forward", {"W"}, {0, 1}}, StickCase{"up_arrow", {"Up"}, {0, 1}},
                    StickCase{"s_back", {"S"}, {0, -1}}, StickCase{"a_left", {"A"}, {-1, 0}},
                    StickCase{"right_arrow", {"Right"}, {1, 0}},
                    StickCase{"w_and_d", {"W", "D"}, {1, 1}},
                    StickCase{"w_and_s_cancel_sideways", {"W", "S", "D"}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindingDriveTest, AfterLosingFocusTheNextKeyPressTouchesTheStickAgain) {
  input.keyDown("W");
  frame();
  frame();
  input.releaseAll();
  input.keyDown("W");  // pressed again before the next frame
  frame();
  // The cancelled touch is delivered first and the new press waits a frame. Were the two merged,
  // the stick would miss that its old finger is gone.
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Canceled);
  frame();
  ASSERT_NE(stickTouch(), nullptr);
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Began) << "a new touch on the knob";
  EXPECT_EQ(stickTouch()->position, knobCentre());
}

TEST_F(BindingDriveTest, OpposingKeysAloneLeaveTheStickAlone) {
  input.keyDown("W");
  input.keyDown("S");
  // Up and down add up to no push at all, so no finger is put down, not even one resting on the
  // knob.
  frame();
  EXPECT_EQ(stickTouch(), nullptr);
}

TEST_F(BindingDriveTest, TheGamepadStickDragsTheKnobInProportion) {
  input.gamepadAxis("leftx", 0.1f);  // inside the dead zone
  frame();
  EXPECT_EQ(stickTouch(), nullptr);
  input.gamepadAxis("leftx", 0);
  // The axis is negative when pushed up, while screen y grows upwards, so the sign turns round.
  // The dead zone is cut off and the rest stretched: with 0.2 cut off, (0.6 - 0.2) / (1 - 0.2) =
  // 0.5.
  input.gamepadAxis("lefty", -0.6f);  // pushed up half of the live range
  frame();
  frame();
  ASSERT_NE(stickTouch(), nullptr);
  Vec2 offset = stickTouch()->position - knobCentre();
  EXPECT_NEAR(offset.x, 0, 1e-3);
  // The gamepad's full push is half the knob's size, 83 pixels, not the 166 that keys use, so half
  // a push is 41.5 pixels.
  EXPECT_NEAR(offset.y, 0.5f * 83, 1e-3) << "half way out of the knob's half size";
  input.gamepadAxis("lefty", 0);
  frame();
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Ended);
}

TEST_F(BindingDriveTest, AHiddenStickGetsNoFinger) {
  knob->object().setActive(false);
  input.keyDown("W");
  // Two frames, so that a finger put down late would be noticed as well.
  frame();
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(BindingDriveTest, MouseMotionDragsTheLookPad) {
  input.mouseMotion({5, 0});
  frame();  // the finger lands on the pad; its motion comes with the next frame's
  EXPECT_EQ(pad->axis("Horizontal"), 0);
  input.mouseMotion({30, -10});
  frame();
  // The 5 pixels that came while the finger landed are added to the 30 of this frame: 35 pixels at
  // 100 a unit is 0.35.
  EXPECT_FLOAT_EQ(pad->axis("Horizontal"), 0.35f);
  EXPECT_FLOAT_EQ(pad->axis("Vertical"), -0.1f);
  frame();
  EXPECT_EQ(pad->axis("Horizontal"), 0);
  // The finger stays for a while after the last motion, so that a short pause does not end the
  // drag; ten still frames are enough for it to lift.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(pad->fingerDown()) << "a mouse at rest lets go of the pad";
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(BindingDriveTest, TheLookFingerNeverLeavesThePad) {
  input.mouseMotion({1, 0});
  frame();
  // 40 steps of 50 pixels make 2000, over three times the pad's width of 640, so the finger must
  // lift and land again several times on the way.
  for (int i = 0; i < 40; ++i) {
    input.mouseMotion({-50, 0});
    frame();
    for (const Touch& t : input.touches()) {
      if (t.phase != TouchPhase::Ended) {
        EXPECT_GE(t.position.x, 640);
      }
    }
  }
}

TEST_F(BindingDriveTest, TheLookFingerLandsBesideAButtonLyingOnThePadsCentre) {
  // The button spans 900 to 1020 across and 300 to 420 up, right over the pad's centre at (960,
  // 360), where the finger would otherwise land.
  Object* map = panel("mapButton", {900, 300, 120, 120});
  int mapClicks = 0;
  map->addComponent<Button>()->addListener([&] { ++mapClicks; });
  input.mouseMotion({1, 0});
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_FALSE(Rect({900, 300, 120, 120}).contains(input.touches()[0].position));
  EXPECT_TRUE(pad->fingerDown());
  // Waits until the resting finger has lifted, because a click is counted on release: a finger on
  // the button would show up now.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(mapClicks, 0);
}

TEST_F(BindingDriveTest, TheRightGamepadStickTurnsTheLookPadAtItsSpeed) {
  input.gamepadAxis("rightx", 1);
  // The first frame lands the finger; the drag that the axis reports comes after it.
  frame();
  frame();
  frame();
  // 900 pixels a second for a 60th of a second, 100 pixels per unit
  EXPECT_NEAR(pad->axis("Horizontal"), 0.15f, 1e-4);
}

// However large a motion, the look pad sees all of it: what would carry the finger off the
// pad, and what arrives while it lands at the centre again, comes with the following frames.
TEST_F(BindingDriveTest, NoMouseMotionIsLostHoweverLarge) {
  // The cases run from a motion that fits on the pad to one of 2500 pixels each way in a single
  // frame, which needs several strokes.
  struct Case {
    Vec2 perFrame;
    int frames;
  } cases[] = {{{30, 0}, 5}, {{900, 0}, 3}, {{-700, 500}, 4}, {{2500, -2500}, 1}};
  for (auto c : cases) {
    Vec2 seen{0, 0};
    // The 60 frames after the last motion give the finger time to deliver what is still owed and
    // then to lift.
    for (int i = 0; i < c.frames + 60; ++i) {
      if (i < c.frames) input.mouseMotion(c.perFrame);
      frame();
      // Adds up what the pad reported and turns units back into pixels, so the sum can be set
      // against the motion sent.
      seen += Vec2(pad->axis("Horizontal"), pad->axis("Vertical")) * 100.0f;
    }
    Vec2 sent = c.perFrame * float(c.frames);
    EXPECT_NEAR(seen.x, sent.x, 0.05f) << sent.x << "," << sent.y;
    EXPECT_NEAR(seen.y, sent.y, 0.05f) << sent.x << "," << sent.y;
    EXPECT_FALSE(pad->fingerDown());
  }
}

TEST_F(BindingDriveTest, AButtonKeyTapsItsControlLikeAFinger) {
  // Pressed as "e" and released as "E": both must name the same key, or the finger would stay down
  // and the tap would not arrive.
  input.keyDown("e");
  frame();
  // Putting the finger down does not count as a click; the button reacts when it lifts.
  EXPECT_EQ(pickUps, 0);
  ASSERT_EQ(input.touchCount(), 1);
  const Touch* t = &input.touches()[0];
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->position, Vec2(1150, 350));
  input.keyUp("E");
  frame();
  EXPECT_EQ(pickUps, 1);
  input.gamepadButtonDown("a");
  frame();
  input.gamepadButtonUp("a");
  frame();
  EXPECT_EQ(pickUps, 2);
}

TEST_F(BindingDriveTest, GamepadNamesInAnyCaseDriveTheirButton) {
  InputBindings b = InputBindings::defaults();
  // Replaces the button's whole list, so the E key and the pad's "a" no longer play a part. The
  // table's mixed case must match the lower-case name the event carries.
  b.buttons["pickUpButton"] = {"GAMEPAD.RightShoulder"};
  input.setBindings(b);
  input.gamepadButtonDown("rightshoulder");
  frame();
  input.gamepadButtonUp("rightshoulder");
  frame();
  EXPECT_EQ(pickUps, 1);
}

TEST_F(BindingDriveTest, OneEscapeOpensTheMenuAndTheNextOneResumes) {
  Object* open = panel("OptionButton", {1200, 640, 60, 60});
  Object* menu = world.create("OptionMenu", canvasObject);
  Object* resume = panel("ResumeButton", {540, 300, 200, 80}, menu);
  menu->setActive(false);
  // Opening and resuming swap which of the two buttons is shown, so that one Escape key can serve
  // both in turn.
  open->addComponent<Button>()->addListener([&] {
    open->setActive(false);
    menu->setActive(true);
  });
  resume->addComponent<Button>()->addListener([&] {
    menu->setActive(false);
    open->setActive(true);
  });
  // Two frames with the key down and two after its release let the whole touch play out, and give
  // a wrong second tap time to show.
  auto pressEscape = [&] {
    input.keyDown("Escape");
    frame();
    frame();
    input.keyUp("Escape");
    frame();
    frame();
  };
  // One press must reach one control. If the held key also tapped the resume button that has just
  // appeared, the menu would close again at once.
  pressEscape();
  EXPECT_TRUE(menu->activeSelf()) << "the resume button that appeared under the held key stays";
  pressEscape();
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_TRUE(open->activeSelf());
}

// A key that goes down and up between two frames is still a press: the quick Escape a
// player taps opens the menu.
TEST_F(BindingDriveTest, AKeyPressedAndReleasedWithinOneFrameStillTaps) {
  for (int press = 1; press <= 3; ++press) {
    input.keyDown("E");
    input.keyUp("E");
    // One frame shows the finger down and the next shows it lifted, although the key was already
    // up before the first.
    frame();
    frame();
    EXPECT_EQ(pickUps, press);
  }
  input.gamepadButtonDown("a");
  input.gamepadButtonUp("a");
  frame();
  frame();
  EXPECT_EQ(pickUps, 4);
}

// Presses are counted, not read off whether the key is down at frame time: both edges of a
// press may fall between two frames.
TEST_F(BindingDriveTest, HeldKeyReleasedAndPressedAgainBetweenFramesTapsTwice) {
  input.keyDown("E");
  frame();
  frame();
  // Up and down again with no frame between: at both frames the key looks held, yet the first tap
  // must end and a second begin.
  input.keyUp("E");
  input.keyDown("E");
  frame();
  frame();
  input.keyUp("E");
  frame();
  frame();
  EXPECT_EQ(pickUps, 2);
}

TEST_F(BindingDriveTest, TwoPressesWithinOneFrameTapTwice) {
  input.keyDown("E");
  input.keyUp("E");
  input.keyDown("E");
  input.keyUp("E");
  // Two taps need four frames, down and up for each, so the second press has to wait its turn. The
  // two frames left over would show a tap too many.
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_EQ(pickUps, 2);
  input.gamepadButtonDown("a");
  input.gamepadButtonUp("a");
  input.gamepadButtonDown("a");
  input.gamepadButtonUp("a");
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_EQ(pickUps, 4);
}

TEST_F(BindingDriveTest, AfterFocusLossAHeldButtonKeyPressedAgainTaps) {
  input.keyDown("E");
  frame();
  frame();
  // Losing focus cancels the touch instead of lifting it, so the first press is not counted as a
  // click.
  input.releaseAll();
  input.keyDown("E");
  frame();
  frame();
  input.keyUp("E");
  frame();
  frame();
  EXPECT_EQ(pickUps, 1) << "the cancelled touch taps nothing, the new press taps once";
}

TEST_F(BindingDriveTest, AJumpKeyPressedAgainBetweenFramesJumpsAgain) {
  // Touches that begin on the knob over six frames: a jump is two.
  auto knobTaps = [this] {
    int began = 0;
    for (int i = 0; i < 6; ++i) {
      frame();
      // No finger is on the knob between jumps, so the pointer is tested before its phase is read.
      if (stickTouch() && stickTouch()->phase == TouchPhase::Began) ++began;
    }
    return began;
  };
  input.keyDown("Space");
  EXPECT_EQ(knobTaps(), 2);
  // Both edges fall between frames, so the jump must be started by the press itself and not by
  // finding Space newly down at frame time.
  input.keyUp("Space");
  input.keyDown("Space");
  EXPECT_EQ(knobTaps(), 2) << "a second jump";
  input.releaseAll();
  input.keyDown("Space");
  EXPECT_EQ(knobTaps(), 2) << "a jump after the window lost focus";
}

TEST_F(BindingDriveTest, TheJumpKeyDoubleTapsTheKnobAtRest) {
  input.keyDown("Space");
  input.keyUp("Space");
  std::vector<Vec2> downs;
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 6; ++i) {
    frame();
    const Touch* t = stickTouch();
    // Stationary stands in for "no finger" here, since a tap goes straight from Began to Ended.
    phases.push_back(t ? t->phase : TouchPhase::Stationary);
    if (t && t->phase == TouchPhase::Began) downs.push_back(t->position);
  }
  using P = TouchPhase;
  // Each tap takes two frames, so the double tap fills frames one to four and the last two stay
  // empty.
  EXPECT_EQ(phases,
            (std::vector<P>{P::Began, P::Ended, P::Began, P::Ended, P::Stationary, P::Stationary}));
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], knobCentre());
  EXPECT_EQ(downs[1], knobCentre());
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(BindingDriveTest, JumpingWhileWalkingLetsGoOfTheKnobAndTakesItAgain) {
  input.keyDown("W");
  frame();
  frame();
  ASSERT_EQ(stickTouch()->phase, TouchPhase::Moved);
  input.keyDown("Space");
  std::vector<TouchPhase> phases;
  // Seven frames hold the whole order: one to let go of the walking finger, four for the two taps,
  // then one to land and one to drag, as W is still held.
  for (int i = 0; i < 7; ++i) {
    frame();
    phases.push_back(stickTouch() ? stickTouch()->phase : TouchPhase::Stationary);
  }
  using P = TouchPhase;
  EXPECT_EQ(phases,
            (std::vector<P>{P::Ended, P::Began, P::Ended, P::Began, P::Ended, P::Began, P::Moved}))
      << "let go, two taps, then walking again";
  // Releasing Space must not disturb the finger that W holds, so the stick is at rest at full push
  // two frames later.
  input.keyUp("Space");
  frame();
  frame();
  EXPECT_EQ(stickTouch()->phase, TouchPhase::Stationary) << "holding Space taps once only";
}

TEST_F(BindingDriveTest, TheFirstShownOfSeveralStickObjectsIsUsed) {
  knob->object().setActive(false);
  // The default table names more than one stick object. With the first hidden, the finger must go
  // to this one, at the centre of its rectangle, (50, 50).
  auto* other = world.create("joystickTexture")->addComponent<ScreenTexture>();
  other->setRect({0, 0, 100, 100});
  input.keyDown("W");
  frame();
  ASSERT_NE(stickTouch(), nullptr);
  EXPECT_EQ(stickTouch()->position, Vec2(50, 50));
}

TEST_F(BindingDriveTest, AKeyForAHiddenOrMissingControlDoesNothing) {
  // A hidden button and one that does not exist are treated alike: the key finds no control and no
  // finger is put down.
  pickUp->setActive(false);
  input.keyDown("E");
  input.keyDown("F");  // no "openDoorButton" in this scene
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace morva
