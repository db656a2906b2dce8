// Hit testing and click rules of the event system, and the drag pad.

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace morva {
namespace {

// A scene-side target for wired operations.
struct Counter : Component {
  const char* typeName() const override { return "Counter"; }
  void declare(Declaration& d) override {
    d.operation("bump", [this] { ++count; });
  }
  int count = 0;
};

class ClickTest : public test::UiFixture {
 protected:
  ClickTest() {
    // The button spans x 100 to 300 and y 100 to 180; the points used in the tests below are
    // chosen against these edges.
    buttonObject = panel("Play", {100, 100, 200, 80});
    button = buttonObject->addComponent<Button>();
    button->addListener([this] { ++clicks; });
  }
  Object* buttonObject;
  Button* button;
  int clicks = 0;
};

// One finger path: press at down, slide to up and lift there. The name becomes part of the test's
// name, so it must be unique and hold nothing but letters, digits and underscores.
struct Stroke {
  const char* name;
  Vec2 down, up;
  int expectedClicks;
};

class ClickRuleTest : public ClickTest, public testing::WithParamInterface<Stroke> {};

TEST_P(ClickRuleTest, AClickIsAPressAndAReleaseInsideTheSameControl) {
  const Stroke& s = GetParam();
  input.fingerDown(1, s.down);
  // Press, slide and lift get a frame each, so they reach the button as separate steps; a press
  // and lift sharing a frame is tested on its own below.
  frame();
  input.fingerMove(1, s.up);
  frame();
  input.fingerUp(1, s.up);
  frame();
  EXPECT_EQ(clicks, s.expectedClicks);
}

// The edge case runs from the lower left corner (100, 100) to the upper right (300, 180), so
// bounds count as inside at both ends. Lifting at x 350 is 50 pixels past the right edge and gives
// no click.
INSTANTIATE_TEST_SUITE_P(Strokes, ClickRuleTest,
                         testing::Values(Stroke{"tap_inside", {150, 130}, {150, 130}, 1},
                                         Stroke{"slide_within", {110, 110}, {290, 170}, 1},
                                         Stroke{"on_the_edge", {100, 100}, {300, 180}, 1},
                                         Stroke{"slide_off_and_lift", {150, 130}, {350, 130}, 0},
                                         Stroke{
                                             "press_outside_lift_inside", {50, 50}, {150, 130}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// When both events arrive before one frame, the lift is held back for the next, so the button sees
// a press before its release and the click needs a second frame.
TEST_F(ClickTest, ATapWithinOneFrameStillClicks) {
  input.fingerDown(1, {150, 130});
  input.fingerUp(1, {150, 130});
  frame();
  EXPECT_EQ(clicks, 0) << "the press lands first";
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, AnotherFingerLiftingOverTheButtonIsNoClick) {
  input.fingerDown(1, {150, 130});
  frame();
  // The press belongs to finger 1, so finger 2 going down and up on the same button neither clicks
  // nor ends the hold; the lift of finger 1 still clicks afterwards.
  input.fingerDown(2, {160, 130});
  frame();
  input.fingerUp(2, {160, 130});
  frame();
  EXPECT_EQ(clicks, 0);
  input.fingerUp(1, {150, 130});
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, SceneOperationsRunBeforeCodeListenersAndRemovedListenersStaySilent) {
  auto* counter = world.create("Sound")->addComponent<Counter>();
  std::vector<std::string> order;
  button->onClick.push_back(OperationRef{Ref<Object>(&counter->object()), "Counter", "bump"});
  // The listener reads the count at the moment it is called: 1 means that the scene operation has
  // already run, 0 would record "before".
  button->addListener([&] { order.push_back(counter->count == 1 ? "after-scene" : "before"); });
  // addListener returns the id that removeListener takes, so code that wants to detach later has
  // to keep it.
  int removed = button->addListener([&] { order.push_back("removed"); });
  button->removeListener(removed);
  tap({150, 130});
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(order, std::vector<std::string>{"after-scene"});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, PointerDownAndUpListenersHearThePressAndTheLift) {
  std::vector<std::string> heard;
  button->pointerDownListeners.add([&] { heard.push_back("down"); });
  button->pointerUpListeners.add([&] { heard.push_back("up"); });
  input.fingerDown(1, {150, 130});
  frame();
  EXPECT_TRUE(button->isPressed());
  // The lift lands outside the button, yet the up listener still fires and the pressed state ends,
  // because both follow the control that took the press and not the place of the lift.
  input.fingerUp(1, {500, 500});
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ClickTest, AHiddenButtonTakesNothingAndTheTouchGoesToWhatIsBeneath) {
  Object* cover = panel("Cover", {100, 100, 200, 80});
  int coverClicks = 0;
  cover->addComponent<Button>()->addListener([&] { ++coverClicks; });
  tap({150, 130});
  EXPECT_EQ(coverClicks, 1) << "the later sibling is drawn on top and takes the touch";
  EXPECT_EQ(clicks, 0);
  // Hiding the cover takes it out of hit testing, so the same tap now reaches the button that was
  // covered.
  cover->setActive(false);
  tap({150, 130});
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, ANonInteractableButtonTakesThePressButDoesNothing) {
  Object* cover = panel("Cover", {100, 100, 200, 80});
  auto* dead = cover->addComponent<Button>();
  // Interactable does not affect hit testing: the dead button still claims the touch and swallows
  // it, which keeps a disabled control from exposing what lies behind it.
  dead->interactable = false;
  int deadClicks = 0;
  dead->addListener([&] { ++deadClicks; });
  tap({150, 130});
  EXPECT_EQ(deadClicks, 0);
  EXPECT_EQ(clicks, 0) << "the press does not fall through to the button beneath";
}

TEST_F(ClickTest, AnImageThatIsNoRaycastTargetLetsTouchesThrough) {
  Object* label = panel("Label", {100, 100, 200, 80});
  // The label has no control of its own, so if its image still took the touch, the tap would be
  // lost instead of reaching the button.
  label->getComponent<Image>()->raycastTarget = false;
  tap({150, 130});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, AChildImageBubblesToTheButtonAbove) {
  // A child's rect is relative to its parent, so the icon spans 110 to 130 on both axes. The tap
  // hits the icon, and the click goes to the nearest control found up the hierarchy.
  panel("Icon", {10, 10, 20, 20}, buttonObject);
  tap({115, 115});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, HidingAHeldButtonCancelsThePress) {
  input.fingerDown(1, {150, 130});
  frame();
  buttonObject->setActive(false);
  // This frame runs while the button is hidden and the finger still down. Showing the button again
  // must not revive the press, even though the lift then falls inside it.
  frame();
  buttonObject->setActive(true);
  input.fingerUp(1, {150, 130});
  frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ClickTest, AHigherCanvasTakesTheTouchFirst) {
  Object* overlay = world.create("Overlay");
  // Both sort orders are set explicitly, so the result does not hang on the default value.
  overlay->addComponent<Canvas>()->sortOrder = 5;
  canvas->sortOrder = 0;
  Object* sheet = panel("Sheet", {0, 0, 1280, 720}, overlay);
  int sheetClicks = 0;
  sheet->addComponent<Button>()->addListener([&] { ++sheetClicks; });
  tap({150, 130});
  EXPECT_EQ(sheetClicks, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ClickTest, RaycastReportsTheTopmostTargetAndItsControl) {
  Object* icon = panel("Icon", {10, 10, 20, 20}, buttonObject);
  UiHit hit = ui.raycast(world, {115, 115}, {1280, 720});
  EXPECT_EQ(hit.object, icon);
  // The object is the image that was hit, while the control and the rect belong to the button
  // above it; code that needs the icon's own area can't take it from the hit.
  EXPECT_EQ(hit.control, button);
  EXPECT_EQ(hit.rect, (Rect{100, 100, 200, 80}));
  EXPECT_EQ(ui.raycast(world, {900, 600}, {1280, 720}).object, nullptr);
}

class DragPadTest : public test::UiFixture {
 protected:
  DragPadTest() {
    Object* o = rect("swipe", {640, 0, 640, 720});
    pad = o->addComponent<DragPad>();
    // The pad is the right half of the screen, and 720 pixels / 7.2 units gives the 100 pixels per
    // unit behind the numbers below.
    pad->screenHeightInUnits = 7.2f;  // 100 pixels per unit
  }
  DragPad* pad;
};

TEST_F(DragPadTest, ReportsEachFramesMovementOfTheFingerThatWentDownOnIt) {
  input.fingerDown(1, {700, 300});
  frame();
  // The frame of the touch-down has no earlier position to measure from, so it reports no
  // movement.
  EXPECT_EQ(pad->axis("Horizontal"), 0);
  // 50 pixels right and 20 down become 0.5 and -0.2 units.
  input.fingerMove(1, {750, 280});
  frame();
  EXPECT_FLOAT_EQ(pad->axis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(pad->axis("Vertical"), -0.2f);
  frame();
  EXPECT_EQ(pad->axis("Horizontal"), 0) << "a finger at rest moves nothing";
  // From 750 to 100 is -650 pixels, or -6.5 units: the axis is a distance, not clamped to -1..1.
  input.fingerMove(1, {100, 280});  // leaving the pad does not let go of it
  frame();
  EXPECT_FLOAT_EQ(pad->axis("Horizontal"), -6.5f);
  // The lift brings a last 100 pixels upward, which are reported in the frame that ends the touch
  // and gone in the next.
  input.fingerUp(1, {100, 380});
  frame();
  EXPECT_FLOAT_EQ(pad->axis("Vertical"), 1.0f) << "the last stretch still counts";
  frame();
  EXPECT_EQ(pad->axis("Vertical"), 0);
  EXPECT_FALSE(pad->fingerDown());
  EXPECT_EQ(pad->axis("Sideways"), 0);
}

TEST_F(DragPadTest, AFingerThatWentDownElsewhereIsNotFollowed) {
  // The finger starts left of the pad at x 100; sliding onto the pad later does not hand it over.
  input.fingerDown(1, {100, 300});
  frame();
  input.fingerMove(1, {800, 300});
  frame();
  EXPECT_EQ(pad->axis("Horizontal"), 0);
  EXPECT_FALSE(pad->fingerDown());
}

TEST_F(DragPadTest, AButtonOnThePadKeepsItsTouches) {
  // The option lies within the pad's area, but the press goes to the button, so the 130 pixels of
  // sliding that follow never reach the pad's axes.
  Object* b = panel("Option", {1200, 650, 60, 60});
  b->addComponent<Button>();
  input.fingerDown(1, {1230, 680});
  frame();
  input.fingerMove(1, {1100, 680});
  frame();
  EXPECT_EQ(pad->axis("Horizontal"), 0);
}

}  // namespace
}  // namespace morva
