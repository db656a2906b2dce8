// Toggle, dropdown and slider: their events and when they fire.

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace morva {
namespace {

// Drives a toggle, a dropdown and a slider with simulated fingers and with direct setter calls,
// then checks their values, visuals and events. A fixture per control builds it on a panel, wires
// a counted scene operation and a recording code listener to it, and runs a frame before the test
// body acts. Taps pass through the shared input and frame loop, while setters act at once, so a
// test can tell user changes from code changes. Positions are pixels with y growing upward.
struct Counter : Component {
  const char* typeName() const override { return "Counter"; }
  void declare(Declaration& d) override {
    d.operation("bump", [this] { ++count; });
  }
  int count = 0;
};

class ControlTest : public test::UiFixture {
 protected:
  // The handler object is made on first use and reused afterwards, so counter stays null until
  // something is wired and later references add to the same count.
  OperationRef bump() {
    if (!counter) counter = world.create("Handler")->addComponent<Counter>();
    return OperationRef{Ref<Object>(&counter->object()), "Counter", "bump"};
  }
  Counter* counter = nullptr;
};

class ToggleTest : public ControlTest {
 protected:
  ToggleTest() {
    Object* o = panel("Fog", {100, 100, 50, 50});
    toggle = o->addComponent<Toggle>();
    // The check covers 105 to 145 on both axes, so the taps at (120, 120) land on it as well as on
    // the toggle beneath.
    check = panel("Check", {5, 5, 40, 40}, o)->getComponent<Image>();
    toggle->graphic = Ref<Image>(check);
    toggle->onValueChanged.push_back(bump());
    toggle->addListener([this](bool on) { heard.push_back(on); });
    frame();
  }
  Toggle* toggle;
  Image* check;
  std::vector<bool> heard;
};

TEST_F(ToggleTest, ATapFlipsItAndTellsTheSceneAndTheListeners) {
  tap({120, 120});
  EXPECT_TRUE(toggle->isOn);
  tap({120, 120});
  EXPECT_FALSE(toggle->isOn);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(counter->count, 2);
}

TEST_F(ToggleTest, TheCheckMarkShowsExactlyWhileOn) {
  EXPECT_EQ(check->crossFadeValue(), 0);
  toggle->setIsOn(true);
  EXPECT_EQ(check->crossFadeValue(), 1);
}

TEST_F(ToggleTest, SettingTheSameStateIsSilentAndWithoutNotifyIsSilentToo) {
  toggle->setIsOn(false);
  // This turns the toggle on unheard; the later setIsOn(false) is then a real change and accounts
  // for the single entry in heard.
  toggle->setIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(heard.empty());
  toggle->setIsOn(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresTapsButCodeMayStillSetIt) {
  toggle->interactable = false;
  tap({120, 120});
  EXPECT_FALSE(toggle->isOn);
  EXPECT_TRUE(heard.empty());
  // The interactable flag stops touches but not code, and a change made by code still notifies.
  toggle->setIsOn(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

class DropdownTest : public ControlTest {
 protected:
  DropdownTest() {
    Object* o = panel("Difficulty", {100, 500, 300, 40});
    dropdown = o->addComponent<Dropdown>();
    // Five options make 4 the highest valid value.
    dropdown->options = {"Extreme", "Hard", "Normal", "Easy", "Practice"};
    dropdown->itemHeight = 40;
    caption = rect("Label", {0, 0, 300, 40}, o)->addComponent<Text>();
    dropdown->captionText = Ref<Text>(caption);
    dropdown->onValueChanged.push_back(bump());
    dropdown->addListener([this](int v) { heard.push_back(v); });
    frame();
  }
  // Entry i of the open list lies 40 pixels per entry below the control.
  Vec2 entry(int i) { return {200, 500 - 40.0f * static_cast<float>(i) - 20}; }
  Dropdown* dropdown;
  Text* caption;
  std::vector<int> heard;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnAnEntryChoosesIt) {
  EXPECT_EQ(caption->text, "Extreme");
  tap({200, 520});
  EXPECT_TRUE(dropdown->isOpen());
  // entry(2) is at y 500 - 80 - 20 = 400, the middle of the entry spanning 380 to 420.
  tap(entry(2));
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(dropdown->value, 2);
  EXPECT_EQ(caption->text, "Normal");
  EXPECT_EQ(heard, std::vector<int>{2});
  EXPECT_EQ(counter->count, 1);
}

TEST_F(DropdownTest, ChoosingTheSameEntryOrTappingElsewhereChangesNothing) {
  tap({200, 520});
  // The value is still 0, so choosing entry 0 closes the list without an event.
  tap(entry(0));
  tap({200, 520});
  tap({1000, 100});
  EXPECT_FALSE(dropdown->isOpen());
  tap({200, 520});
  tap({200, 520});  // the caption again closes the list
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_TRUE(heard.empty());
}

TEST_F(DropdownTest, TheOpenListTakesTheTouchBeforeWhatLiesUnderIt) {
  // The panel spans y 300 to 500, just where the five entries open, and being a later sibling it
  // would otherwise win the touch.
  Object* under = panel("Under", {100, 300, 300, 200});
  int underClicks = 0;
  under->addComponent<Button>()->addListener([&] { ++underClicks; });
  tap({200, 520});
  tap(entry(3));
  EXPECT_EQ(dropdown->value, 3);
  EXPECT_EQ(underClicks, 0);
}

TEST_F(DropdownTest, AListWithNoRoomBelowOpensAboveInTheSameOrder) {
  // Five entries need 200 pixels but 50 lie below, so they stack upward from the caption's top at
  // 90: the last at 90, the first at 90 + 4 * 40 = 250.
  auto rects = dropdown->itemRects(Rect{100, 50, 300, 40}, 1);
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_EQ(rects[0], (Rect{100, 250, 300, 40})) << "the first entry on top";
  EXPECT_EQ(rects[4], (Rect{100, 90, 300, 40})) << "the last right above the caption";
  EXPECT_EQ(dropdown->itemRects(Rect{100, 500, 300, 40}, 1)[0], (Rect{100, 460, 300, 40}));
}

TEST_F(DropdownTest, CodeSetsAreClampedAndNotifyOnlyOnChange) {
  // 9 is clamped to 4 before the comparison, so the following setValue(4) is no change and stays
  // silent.
  dropdown->setValue(9);
  EXPECT_EQ(dropdown->value, 4);
  dropdown->setValue(4);
  dropdown->setValueWithoutNotify(1);
  EXPECT_EQ(caption->text, "Hard");
  EXPECT_EQ(heard, std::vector<int>{4});
}

class SliderTest : public ControlTest {
 protected:
  SliderTest() {
    Object* o = panel("Sensitivity", {200, 100, 400, 30});
    slider = o->addComponent<Slider>();
    slider->minValue = 50;
    slider->maxValue = 250;
    handle = rect("Handle", {0, 0, 20, 30}, o)->getComponent<RectTransform>();
    slider->handleRect = Ref<RectTransform>(handle);
    slider->onEndDrag.push_back(bump());
    slider->addListener([this](float v) { values.push_back(v); });
    slider->addEndDragListener([this] { ++ends; });
    frame();
  }
  Slider* slider;
  RectTransform* handle;
  std::vector<float> values;
  int ends = 0;
};

TEST_F(SliderTest, StartClampsTheSceneValueIntoTheRangeWithoutAnEvent) {
  // No test code assigns the value, and the listener was already attached when the fixture ran its
  // frame.
  EXPECT_EQ(slider->value, 50);
  EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, PressAndDragFollowTheFingerAndTheLiftEndsTheDrag) {
  input.fingerDown(1, {300, 110});  // a quarter of the way
  frame();
  // (300 - 200) / 400 = 0.25, and 50 + 0.25 * 200 = 100; the handle's anchor takes the same
  // fraction.
  EXPECT_FLOAT_EQ(slider->value, 100);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
  input.fingerMove(1, {900, 110});  // past the right end
  frame();
  EXPECT_FLOAT_EQ(slider->value, 250);
  EXPECT_EQ(ends, 0);
  input.fingerUp(1, {900, 110});
  frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(counter->count, 1);
  // The lift happens where the last move ended, so it adds no third value.
  EXPECT_EQ(values, (std::vector<float>{100, 250}));
}

TEST_F(SliderTest, WholeNumbersRoundAndATapIsADragOfNoLength) {
  slider->wholeNumbers = true;
  tap({200 + 400 * 0.4383f, 110});
  EXPECT_EQ(slider->value, 138);  // 50 + 0.4383 * 200 = 137.66
  EXPECT_EQ(ends, 1);
}

TEST_F(SliderTest, ANonInteractableSliderStaysPut) {
  slider->interactable = false;
  tap({500, 110});
  EXPECT_EQ(slider->value, 50);
  EXPECT_EQ(ends, 0);
}

TEST_F(SliderTest, HidingTheSliderMidDragStillEndsTheDrag) {
  input.fingerDown(1, {300, 110});
  frame();
  // No frame follows before the check, so the end of the drag has to be reported from within
  // setActive.
  slider->object().setActive(false);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace morva
