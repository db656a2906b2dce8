// Anchored layout and the canvas scale.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace morva {
namespace {

// Checks how a canvas turns a screen size into one scale factor, how a RectTransform places itself
// in a parent rect, and how the two combine into a rect in screen pixels. The table-driven tests
// build a bare Canvas or RectTransform and call scaleFactor or layoutIn directly, with no world
// around them. The fixture tests build an object tree and ask screenRectOf, which works through
// the parents and the canvas scale. Rects are x, y, width, height, with y growing upwards from the
// lower-left corner.
struct ScaleCase {
  const char* name;
  Vec2 screen;
  // Weight between the two axis ratios: 0 takes screen width over reference width, 1 takes height
  // over reference height.
  float match;
  float expected;
};

class CanvasScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesTheReferenceResolution) {
  Canvas c;
  c.matchWidthOrHeight = GetParam().match;
  // The tolerance leaves room for rounding in the blend yet still tells the kinds of blend apart:
  // a plain average of 1.875 and 1.5 would be 1.6875, about 0.01 off the expected value.
  EXPECT_NEAR(c.scaleFactor(GetParam().screen), GetParam().expected, 1e-4);
}

// The canvas keeps its default 1280 x 720 reference, so 2400 x 1080 gives 2400 / 1280 = 1.875 by
// width and 1080 / 720 = 1.5 by height. With no screen both ratios are 0, and the factor must be 1
// instead. The case name becomes part of the test name, so it must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    testing::Values(ScaleCase{"reference", {1280, 720}, 1, 1},
                    ScaleCase{"full_hd_by_height", {1920, 1080}, 1, 1.5f},
                    ScaleCase{"wide_phone_by_height", {2400, 1080}, 1, 1.5f},
                    ScaleCase{"wide_phone_by_width", {2400, 1080}, 0, 1.875f},
                    // halfway between 1.875 and 1.5 in log space: sqrt(1.875 * 1.5)
                    ScaleCase{"wide_phone_blended", {2400, 1080}, 0.5f, 1.6770510f},
                    ScaleCase{"no_screen_yet", {0, 0}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct MatchModeCase {
  const char* name;
  const char* mode;
  Vec2 screen;
  float expected;
};

class CanvasMatchModeTest : public testing::TestWithParam<MatchModeCase> {};

// Expand takes the smaller of the two axis ratios and Shrink the larger. At 800 x 600 they are
// 0.625 and 0.8333, so the modes give exactly those two values, while a blend at 0.5 would give
// about 0.7217 and fail both.
TEST_P(CanvasMatchModeTest, ScalesByTheTighterOrLooserSide) {
  Canvas c;
  c.screenMatchMode = GetParam().mode;
  c.matchWidthOrHeight = 0.5f;  // ignored by both modes
  EXPECT_NEAR(c.scaleFactor(GetParam().screen), GetParam().expected, 1e-4);
}

// Expand keeps the whole 1280 x 720 reference area on screen; Shrink keeps the screen covered.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatchModeTest,
                         testing::Values(MatchModeCase{"expand_4_3", "Expand", {800, 600}, 0.625f},
                                         MatchModeCase{"expand_16_9", "Expand", {1280, 720}, 1},
                                         MatchModeCase{"expand_21_9", "Expand", {2560, 1080}, 1.5f},
                                         MatchModeCase{
                                             "shrink_4_3", "Shrink", {800, 600}, 0.8333333f},
                                         MatchModeCase{"shrink_21_9", "Shrink", {2560, 1080}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AspectCase {
  const char* name;
  const char* mode;
  Rect parent;
  Vec3 pivot;
  Rect expected;  // a 2:1 rect
};

class AspectLayoutTest : public testing::TestWithParam<AspectCase> {};

// The ratio is width over height. One side is taken from the parent and the other follows from the
// ratio; the pivot then shares out the space left over, or the overhang when the rect is larger
// than its parent. The anchors stay at their defaults, which the "None" case relies on.
TEST_P(AspectLayoutTest, KeepsTheShapeWhateverTheParent) {
  const AspectCase& c = GetParam();
  RectTransform rt;
  rt.aspectMode = c.mode;
  rt.aspectRatio = 2;
  rt.pivot = c.pivot;
  // The "None" case is the exception: there this size comes through as the 7 x 7 result.
  rt.sizeDelta = {7, 7, 0};  // ignored: the parent decides the size
  Rect r = rt.layoutIn(c.parent);
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.width, c.expected.width);
  EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// Fitting in 400 x 100 is bound by height: 200 x 100, with 200 spare, half of it on the left, so x
// is 10 + 100 = 110. Enveloping the same parent is bound by width: 400 x 200, which is 100 too
// tall, so y is -50. With "None" the 7 x 7 rect is centred on (50, 50), hence 50 - 3.5 = 46.5.
INSTANTIATE_TEST_SUITE_P(Parents, AspectLayoutTest,
                         testing::Values(AspectCase{"fit_in_a_tall_parent",
                                                    "FitInParent",
                                                    {0, 0, 100, 100},
                                                    {.5f, .5f, 0},
                                                    {0, 25, 100, 50}},
                                         AspectCase{"fit_in_a_wide_parent",
                                                    "FitInParent",
                                                    {10, 0, 400, 100},
                                                    {.5f, .5f, 0},
                                                    {110, 0, 200, 100}},
                                         AspectCase{"envelop_a_tall_parent",
                                                    "EnvelopeParent",
                                                    {0, 0, 100, 100},
                                                    {.5f, .5f, 0},
                                                    {-50, 0, 200, 100}},
                                         AspectCase{"envelop_a_wide_parent",
                                                    "EnvelopeParent",
                                                    {10, 0, 400, 100},
                                                    {.5f, .5f, 0},
                                                    {10, -50, 400, 200}},
                                         AspectCase{"fit_at_the_lower_left",
                                                    "FitInParent",
                                                    {0, 0, 100, 100},
                                                    {0, 0, 0},
                                                    {0, 0, 100, 50}},
                                         AspectCase{"none_uses_the_anchors",
                                                    "None",
                                                    {0, 0, 100, 100},
                                                    {.5f, .5f, 0},
                                                    {46.5f, 46.5f, 7, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LayoutCase {
  const char* name;
  Vec3 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // in a parent rect (100, 50, 400, 200)
};

class RectLayoutTest : public testing::TestWithParam<LayoutCase> {};

// The size is the anchor span times the parent's size, plus sizeDelta. The lower-left corner is
// the parent's corner, plus anchorMin times the parent's size, plus anchoredPosition, minus pivot
// times sizeDelta. The parent has an offset and unequal sides so that a forgotten origin or
// swapped axes would show.
TEST_P(RectLayoutTest, PlacesTheRectInItsParent) {
  const LayoutCase& c = GetParam();
  RectTransform rt;
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.position;
  rt.sizeDelta = c.size;
  Rect r = rt.layoutIn(Rect{100, 50, 400, 200});
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.width, c.expected.width);
  EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// For "upper_right_pivot" x is 100 + 400 - 10 - 40 = 450. For "stretched_with_margins" the width
// is 400 - 20 = 380 and x is 100 + 0.5 * 20 = 110, a margin of 10 on both sides. In the negative
// case the corner is worked out from the raw -5, giving 300 + 2.5 = 302.5, and only the size is
// clamped to 0.
INSTANTIATE_TEST_SUITE_P(Anchors, RectLayoutTest,
                         testing::Values(LayoutCase{"centred",
                                                    {.5f, .5f, 0},
                                                    {.5f, .5f, 0},
                                                    {.5f, .5f, 0},
                                                    {0, 0, 0},
                                                    {40, 20, 0},
                                                    {280, 140, 40, 20}},
                                         LayoutCase{"lower_left_corner",
                                                    {0, 0, 0},
                                                    {0, 0, 0},
                                                    {0, 0, 0},
                                                    {10, 5, 0},
                                                    {40, 20, 0},
                                                    {110, 55, 40, 20}},
                                         LayoutCase{"upper_right_pivot",
                                                    {1, 1, 0},
                                                    {1, 1, 0},
                                                    {1, 1, 0},
                                                    {-10, -10, 0},
                                                    {40, 20, 0},
                                                    {450, 220, 40, 20}},
                                         LayoutCase{"stretched_with_margins",
                                                    {0, 0, 0},
                                                    {1, 1, 0},
                                                    {.5f, .5f, 0},
                                                    {0, 0, 0},
                                                    {-20, -10, 0},
                                                    {110, 55, 380, 190}},
                                         LayoutCase{"stretched_across_the_top",
                                                    {0, 1, 0},
                                                    {1, 1, 0},
                                                    {.5f, 1, 0},
                                                    {0, 0, 0},
                                                    {0, 30, 0},
                                                    {100, 220, 400, 30}},
                                         LayoutCase{"negative_size_is_empty",
                                                    {.5f, .5f, 0},
                                                    {.5f, .5f, 0},
                                                    {.5f, .5f, 0},
                                                    {0, 0, 0},
                                                    {-5, -5, 0},
                                                    {302.5f, 152.5f, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenRectTest : public test::UiFixture {};

TEST_F(ScreenRectTest, NestedRectsAreLaidOutUnderTheCanvasInPixels) {
  input.setScreenSize({1920, 1080});
  Object* outer = rect("Outer", {100, 100, 200, 100});
  Object* inner = world.create("Inner", outer);
  auto* rt = inner->addComponent<RectTransform>();
  rt->anchorMin = {1, 1, 0};
  rt->anchorMax = {1, 1, 0};
  rt->pivot = {1, 1, 0};
  rt->sizeDelta = {20, 10, 0};
  auto r = screenRectOf(*inner, {1920, 1080});
  // Stops the test here when there is no rect, since the lines below dereference it.
  ASSERT_TRUE(r);
  // Canvas scale 1.5: the outer rect is (150, 150, 300, 150).
  EXPECT_FLOAT_EQ(r->x, 150 + 300 - 30);
  EXPECT_FLOAT_EQ(r->y, 150 + 150 - 15);
  EXPECT_FLOAT_EQ(r->width, 30);
  EXPECT_FLOAT_EQ(r->height, 15);
}

// The group has no RectTransform, so the leaf is placed against the outer rect: 10 + 1 and 20 + 1.
// The scale is 1 and the numbers are small integers, so exact comparison holds.
TEST_F(ScreenRectTest, AnObjectWithoutRectSharesItsParentsRect) {
  Object* outer = rect("Outer", {10, 20, 30, 40});
  Object* group = world.create("Group", outer);
  Object* leaf = rect("Leaf", {1, 1, 5, 5}, group);
  auto r = screenRectOf(*leaf, {1280, 720});
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (Rect{11, 21, 5, 5}));
}

// If the canvas used its own 10 x 10 rect, centred by the default anchors, its corner would be at
// (635, 355) and the button would land at (640, 360).
TEST_F(ScreenRectTest, TheCanvasCoversTheScreenWhateverItsOwnRectSays) {
  auto* rt = canvasObject->addComponent<RectTransform>();
  rt->sizeDelta = {10, 10, 0};
  Object* r = rect("Button", {5, 5, 10, 10});
  EXPECT_EQ(*screenRectOf(*r, {1280, 720}), (Rect{5, 5, 10, 10}));
}

// The knob has no canvas above it and still gets a rect, straight from its inset. A RectTransform
// without a canvas, or an object with neither, gives an empty result.
TEST_F(ScreenRectTest, ScreenTexturesUseTheirPixelInsetAndOthersHaveNoRect) {
  Object* knob = world.create("Knob");
  knob->addComponent<ScreenTexture>()->setRect({20, 30, 40, 50});
  EXPECT_EQ(*screenRectOf(*knob, {1280, 720}), (Rect{20, 30, 40, 50}));
  Object* free = world.create("Loose");
  free->addComponent<RectTransform>();
  EXPECT_FALSE(screenRectOf(*free, {1280, 720})) << "a rect outside any canvas has no place";
  EXPECT_FALSE(screenRectOf(*world.create("Plain"), {1280, 720}));
}

TEST_F(ScreenRectTest, UnknownModesAreReportedWithTheObjectAndFallBack) {
  // Keeps the expected warnings out of the test output; the log must still remember them for the
  // contains() checks below.
  world.log().setSink([](Log::Level, const std::string&) {});
  Object* o = nullptr;
  {
    // The bad values are set after addComponent, so the check that reports them must run when this
    // scope closes. The expectations therefore stand outside the block, and `o` is declared before
    // it.
    World::Build build(world);
    Object* group = world.create("Menu");
    auto* c = group->addComponent<Canvas>();
    c->screenMatchMode = "Expnad";
    o = world.create("Picture", group);
    auto* rt = o->addComponent<RectTransform>();
    rt->aspectMode = "Cover";
    rt->aspectRatio = 0;
  }
  EXPECT_TRUE(world.log().contains("Canvas on 'Menu': screenMatchMode 'Expnad' is none of"));
  EXPECT_TRUE(world.log().contains("RectTransform on 'Menu/Picture': aspectMode 'Cover'"));
  EXPECT_TRUE(world.log().contains("aspectRatio 0.000000 must be positive"));
  // Besides being reported, the bad values are replaced in the components themselves, so later
  // layout reads valid ones.
  EXPECT_EQ(world.find("Menu")->getComponent<Canvas>()->screenMatchMode, "MatchWidthOrHeight");
  EXPECT_EQ(o->getComponent<RectTransform>()->aspectMode, "None");
  EXPECT_FLOAT_EQ(o->getComponent<RectTransform>()->aspectRatio, 1);
}

}  // namespace
}  // namespace morva
