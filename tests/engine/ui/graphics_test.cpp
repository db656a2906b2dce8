// What the draw list holds: order, colour, cross-fades, fill, text and screen textures.

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/ui_fixture.h"

namespace morva {
namespace {

// Checks the quads that the UI produces for a frame, without rendering them, and the font and
// screen texture code behind them. Most tests place graphics on the fixture's canvas, change a
// field or advance the world, then rebuild the draw list and compare positions, texture
// coordinates and alpha. Fades depend on world frames, while field changes such as fill show up in
// the next list built. Font tests call the loader, decoder and line breaker directly, and the
// overlay tests need an input frame before a touch can be marked.
class DrawListTest : public test::UiFixture {
 protected:
  UiDrawList draw() { return buildUiDrawList(world, {1280, 720}); }
  // Leaves out glyph quads and keeps the order of the rest, so a test can index images by their
  // drawing position. It builds a new list on each call, so later changes to the world don't alter
  // a result already taken.
  std::vector<UiQuad> plainQuads() {
    std::vector<UiQuad> out;
    for (const auto& q : draw().quads)
      if (!q.glyph) out.push_back(q);
    return out;
  }
};

// One clock setup for a fade from 1 to 0 over one second; the last field is the fade value after
// half a second of real time, before the image's own alpha is applied.
struct FadeCase {
  const char* name;
  bool ignoreTimeScale;
  float timeScale;
  float expectedAfterHalfASecond;
};

class CrossFadeTest : public DrawListTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFadeTest, TweensOverTheChosenClock) {
  const FadeCase& c = GetParam();
  auto* img = panel("Black", {0, 0, 100, 100})->getComponent<Image>();
  img->color.a = 0.5f;
  frame();
  world.setTimeScale(c.timeScale);
  img->crossFadeAlpha(0, 1.0f, c.ignoreTimeScale);
  EXPECT_FLOAT_EQ(img->crossFadeValue(), 1);
  // Five frames of 0.1 s make half a second of real time. At half speed the scaled clock has moved
  // 0.25 s, so the fade stands at 0.75; at time scale 0 it stays at 1 unless the fade ignores the
  // scale.
  for (int i = 0; i < 5; ++i) world.frame(0.1f);
  EXPECT_NEAR(img->crossFadeValue(), c.expectedAfterHalfASecond, 1e-4);
  auto quads = plainQuads();
  ASSERT_EQ(quads.size(), 1u);
  // At half speed this is 0.5 * 0.75 = 0.375.
  EXPECT_NEAR(quads[0].color.a, 0.5f * c.expectedAfterHalfASecond, 1e-4)
      << "the fade multiplies the colour's own alpha";
}

INSTANTIATE_TEST_SUITE_P(Clocks, CrossFadeTest,
                         testing::Values(FadeCase{"scaled_time", false, 1, 0.5f},
                                         FadeCase{"scaled_time_while_paused", false, 0, 1},
                                         FadeCase{"scaled_time_at_half_speed", false, 0.5f, 0.75f},
                                         FadeCase{"unscaled_time_while_paused", true, 0, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, AFadeEndsAtItsTargetAndANewOneStartsFromWhereTheOldOneWas) {
  auto* img = panel("Black", {0, 0, 100, 100})->getComponent<Image>();
  img->crossFadeAlpha(0, 1, false);
  // 1.5 s overshoots the one-second fade, so this also shows that the value stops at its target
  // instead of running below 0.
  for (int i = 0; i < 15; ++i) world.frame(0.1f);
  EXPECT_EQ(img->crossFadeValue(), 0);
  img->crossFadeAlpha(1, 2, false);
  // The new fade goes from 0 to 1 over two seconds, so half a second brings it to 0.5 / 2 = 0.25.
  world.frame(0.5f);
  EXPECT_NEAR(img->crossFadeValue(), 0.25f, 1e-4);
  img->crossFadeAlpha(0, 0, false);
  EXPECT_EQ(img->crossFadeValue(), 0) << "no duration is at once";
  EXPECT_TRUE(plainQuads().empty()) << "an invisible image is left out";
}

TEST_F(DrawListTest, ImagesDrawInHierarchyOrderWithTheirSpriteAndColour) {
  Object* back = panel("Back", {0, 0, 200, 200});
  back->getComponent<Image>()->sprite.name = "menuBackground";
  back->getComponent<Image>()->color = {1, 0, 0, 1};
  panel("Child", {10, 10, 20, 20}, back);
  panel("Front", {50, 50, 20, 20});
  auto quads = plainQuads();
  // The order is depth first: Back, its Child, then Front, which is Back's later sibling.
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].texture, "menuBackground");
  EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(quads[0].max, Vec2(200, 200));
  EXPECT_EQ(quads[1].min, Vec2(10, 10)) << "children draw right after their parent";
  EXPECT_EQ(quads[2].min, Vec2(50, 50));
}

TEST_F(DrawListTest, HiddenObjectsAndDisabledImagesDrawNothing) {
  Object* a = panel("A", {0, 0, 10, 10});
  panel("UnderA", {0, 0, 5, 5}, a);
  // Two separate ways to hide: A's inactive state also silences its child, while B stays active
  // and just its image component is off.
  a->setActive(false);
  panel("B", {0, 0, 10, 10})->getComponent<Image>()->setEnabled(false);
  EXPECT_TRUE(plainQuads().empty());
}

// The quad and texture coordinates expected for a quarter fill from one side; the origin doubles
// as the test's name.
struct FillCase {
  const char* origin;
  Vec2 min, max, uvMin, uvMax;
};

class FillTest : public DrawListTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillAmountClipsTheQuadAndItsTexture) {
  auto* img = panel("Bar", {100, 100, 200, 40})->getComponent<Image>();
  // A quarter of the 200 by 40 bar is 50 pixels wide or 10 high. From the right that leaves x 250
  // to 300 with u 0.75 to 1. The texture is cut by the same fraction, so the picture is revealed
  // and not squeezed.
  img->fillAmount = 0.25f;
  img->fillOrigin = GetParam().origin;
  auto quads = plainQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].min, GetParam().min);
  EXPECT_EQ(quads[0].max, GetParam().max);
  EXPECT_EQ(quads[0].uvMin, GetParam().uvMin);
  EXPECT_EQ(quads[0].uvMax, GetParam().uvMax);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, FillTest,
    testing::Values(FillCase{"Left", {100, 100}, {150, 140}, {0, 0}, {0.25f, 1}},
                    FillCase{"Right", {250, 100}, {300, 140}, {0.75f, 0}, {1, 1}},
                    FillCase{"Bottom", {100, 100}, {300, 110}, {0, 0}, {1, 0.25f}},
                    FillCase{"Top", {100, 130}, {300, 140}, {0, 0.75f}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.origin); });

TEST_F(DrawListTest, AnEmptyFillDrawsNothing) {
  panel("Bar", {100, 100, 200, 40})->getComponent<Image>()->fillAmount = 0;
  EXPECT_TRUE(plainQuads().empty());
}

TEST_F(DrawListTest, ADisabledButtonIsDrawnDimmed) {
  Object* b = panel("Play", {0, 0, 10, 10});
  b->addComponent<Button>()->interactable = false;
  auto quads = plainQuads();
  ASSERT_EQ(quads.size(), 1u);
  // The check asks for some dimming without fixing how much, so the disabled tint can change
  // without touching this test.
  EXPECT_LT(quads[0].color.a, 1);
}

TEST_F(DrawListTest, ScreenTexturesDrawTwiceTheirColourInPixelsAndComeFirst) {
  panel("OnCanvas", {0, 0, 10, 10});
  // The knob is created after the panel and outside the canvas, yet it comes first in the list, so
  // canvas graphics are drawn over it.
  Object* knob = world.create("joystickTexture");
  auto* st = knob->addComponent<ScreenTexture>();
  st->setRect({116, 94, 166, 166});
  st->sprite.name = "knob";
  st->setAlpha(0.15f);
  auto quads = plainQuads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture, "knob");
  EXPECT_EQ(quads[0].min, Vec2(116, 94));
  // The rect holds a position and a size, the quad two corners: 116 + 166 = 282 and 94 + 166 =
  // 260.
  EXPECT_EQ(quads[0].max, Vec2(282, 260));
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.3f);
  EXPECT_FLOAT_EQ(quads[0].color.r, 1.0f);
}

TEST_F(DrawListTest, ScreenTextureHitTestUsesThePixelRectEdgesIncluded) {
  // The hit test works on a component that belongs to no world, since its rect was set directly in
  // pixels. The far corner is (10 + 30, 20 + 40) = (40, 60).
  ScreenTexture st;
  st.setRect({10, 20, 30, 40});
  EXPECT_TRUE(st.hitTest({10, 20}));
  EXPECT_TRUE(st.hitTest({40, 60}));
  EXPECT_TRUE(st.hitTest({25, 30}));
  EXPECT_FALSE(st.hitTest({9.9f, 30}));
  EXPECT_FALSE(st.hitTest({25, 60.1f}));
}

TEST(ScreenTextureAnchor, AnAnchoredInsetFollowsTheScreenSize) {
  World world;
  Input input;
  // The texture finds the screen size through the world's Input, so this has to be provided before
  // rect() can follow setScreenSize.
  world.provide<Input>(&input);
  auto* st = world.create("QuitCorner")->addComponent<ScreenTexture>();
  // Anchor (1, 1) is the upper right corner and the inset is measured from it: on 1280 by 720 the
  // rect starts at (1200, 640), on 800 by 600 at (720, 520).
  st->anchor = {1, 1};
  st->pixelInset = {-80, -80, 64, 64};
  for (Vec2 screen : {Vec2(1280, 720), Vec2(800, 600)}) {
    input.setScreenSize(screen);
    EXPECT_EQ(st->rect(), (Rect{screen.x - 80, screen.y - 80, 64, 64}));
    EXPECT_TRUE(st->hitTest(screen - Vec2(50, 50)));
  }
  // Placing it by its on-screen rect keeps it anchored.
  st->setRect({700, 500, 64, 64});
  // The loop left the screen at 800 by 600, so the inset becomes 700 - 800 and 500 - 600; the
  // anchor itself is unchanged.
  EXPECT_EQ(st->pixelInset, (std::vector<float>{-100, -100, 64, 64}));
}

TEST_F(DrawListTest, AMalformedPixelInsetIsReportedAndEmpty) {
  // The empty sink keeps the expected message out of the test output; contains() can still find
  // it.
  world.log().setSink([](Log::Level, const std::string&) {});
  ScreenTexture* st = nullptr;
  {
    // The bad field is assigned while the build is still open, and the report is looked for after
    // the scope has closed. Keep the assignment inside the block.
    World::Build build(world);
    st = world.create("Knob")->addComponent<ScreenTexture>();
    st->pixelInset = {1, 2, 3};
  }
  EXPECT_TRUE(world.log().contains("ScreenTexture on 'Knob': pixelInset needs 4 numbers"));
  EXPECT_EQ(st->rect(), Rect{});
}

// One invalid field: add() puts the component with the bad value on the object, message is a
// fragment to find in the log, and fellBack() tells whether the default has taken its place.
struct BadField {
  const char* name;
  std::function<void(Object&)> add;
  const char* message;
  std::function<bool(Object&)> fellBack;
};

class BadGraphicFieldTest : public DrawListTest, public testing::WithParamInterface<BadField> {};

TEST_P(BadGraphicFieldTest, IsReportedWithTheObjectAndReplacedByTheDefault) {
  world.log().setSink([](Log::Level, const std::string&) {});
  Object* o = nullptr;
  {
    World::Build build(world);
    o = rect("Caption", {0, 0, 10, 10});
    GetParam().add(*o);
  }
  EXPECT_TRUE(world.log().contains(GetParam().message)) << GetParam().message;
  // The log names the object by its path from the canvas, so a report can be traced to the right
  // one of several captions.
  EXPECT_TRUE(world.log().contains("'UI/Caption'"));
  EXPECT_TRUE(GetParam().fellBack(*o));
}

// Names are matched exactly, including case: "left" is rejected although "Left" is valid. A font
// size of 0 falls back to 14.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadGraphicFieldTest,
    testing::Values(
        BadField{"alignment", [](Object& o) { o.addComponent<Text>()->alignment = "Centre"; },
                 "alignment 'Centre' is not one of",
                 [](Object& o) { return o.getComponent<Text>()->alignment == "UpperLeft"; }},
        BadField{"font_size", [](Object& o) { o.addComponent<Text>()->fontSize = 0; },
                 "fontSize 0 must be positive",
                 [](Object& o) { return o.getComponent<Text>()->fontSize == 14; }},
        BadField{"fill_origin", [](Object& o) { o.addComponent<Image>()->fillOrigin = "left"; },
                 "fillOrigin 'left' is none of",
                 [](Object& o) { return o.getComponent<Image>()->fillOrigin == "Left"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, TextIsGlyphQuadsFromTheFontAtlasPlacedByAlignment) {
  ASSERT_NE(ui.font(), nullptr) << "DejaVu Sans comes with fonts-dejavu-core";
  Object* o = rect("Title", {100, 100, 400, 100});
  auto* t = o->addComponent<Text>();
  t->text = "Morva";
  t->fontSize = 40;
  t->color = {1, 1, 1, 1};
  // Sets the alignment, rebuilds the list and returns the lower left and upper right corners of
  // all glyphs together. It measures the ink and not the line box, which is why the checks below
  // allow some slack.
  auto glyphBox = [&](const std::string& alignment) {
    t->alignment = alignment;
    UiDrawList list = draw();
    EXPECT_NE(list.fontAtlas, nullptr);
    EXPECT_GT(list.fontAtlasWidth, 0);
    // The corners start far out on the wrong side, so the first glyph replaces both.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    int n = 0;
    for (const auto& q : list.quads) {
      EXPECT_TRUE(q.glyph);
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
      ++n;
    }
    // Five letters give five quads; there is no image on the object, so nothing else may appear in
    // the list.
    EXPECT_EQ(n, 5);
    return std::make_pair(lo, hi);
  };
  // The text rect spans x 100 to 500 and y 100 to 200, so upper left means ink near x 100 with its
  // top just under 200.
  auto [ulLo, ulHi] = glyphBox("UpperLeft");
  EXPECT_NEAR(ulLo.x, 100, 5);
  EXPECT_LE(ulHi.y, 200);
  EXPECT_GT(ulHi.y, 180);
  auto [mcLo, mcHi] = glyphBox("MiddleCenter");
  EXPECT_NEAR((mcLo.x + mcHi.x) / 2, 300, 4);
  // The vertical tolerance is wider because the ink of a word need not sit in the middle of its
  // line.
  EXPECT_NEAR((mcLo.y + mcHi.y) / 2, 150, 8);
  auto [lrLo, lrHi] = glyphBox("LowerRight");
  EXPECT_NEAR(lrHi.x, 500, 5);
  EXPECT_GE(lrLo.y, 100);
  // The advance width includes the side bearings the ink leaves out.
  EXPECT_NEAR(ui.font()->lineWidth("Morva", 40), ulHi.x - ulLo.x, 10);
}

TEST_F(DrawListTest, TextFollowsTheCanvasScaleAndSkipsUnknownCharactersSafely) {
  input.setScreenSize({1920, 1080});
  auto* t = rect("Title", {0, 0, 400, 100})->addComponent<Text>();
  // One letter of two UTF-8 bytes followed by a byte that is not valid UTF-8. The second is drawn
  // as a question mark, hence two quads and not one or three.
  t->text = "å\xff";
  t->fontSize = 20;
  UiDrawList list = buildUiDrawList(world, {1920, 1080});
  ASSERT_EQ(list.quads.size(), 2u);
  // The canvas scale is 1920 / 1280 = 1.5, so 20 units become 30 pixels.
  float h = list.quads[0].max.y - list.quads[0].min.y;
  EXPECT_GT(h, 20) << "20 canvas units are 30 pixels on this screen";
}

TEST(FontTest, AMissingFontFileIsReportedByName) {
  Log log;
  log.setSink([](Log::Level, const std::string&) {});
  EXPECT_FALSE(Font::load("/nonexistent/font.ttf", &log));
  EXPECT_TRUE(log.contains("/nonexistent/font.ttf"));
  // This file exists but holds no font, so loading fails at a later step and must be reported with
  // a different message.
  EXPECT_FALSE(Font::load(MORVA_SOURCE_DIR "/CMakeLists.txt", &log));
  EXPECT_TRUE(log.contains("is not a TrueType font"));
}

TEST(FontTest, CoverageCentresOneLineInItsBoxAndCopiesShareTheFace) {
  std::optional<Font> loaded = Font::load(Font::kBoldPath, nullptr);
  ASSERT_TRUE(loaded);
  Font copy = *loaded;
  // Destroying the original before the copy is used shows that the copy does not borrow from it.
  loaded.reset();  // the copy keeps the file open for itself
  // The text may fill 0.8 of the 64 pixel box, about 51, which leaves a margin of some 6 pixels on
  // each side; the corner samples below lie in it.
  std::vector<float> ink = copy.coverage("X", 64, 64, 0.8f);
  ASSERT_EQ(ink.size(), 64u * 64u);
  // Coverage is stored row by row, so a pixel is found at y * width + x.
  auto at = [&](int x, int y) { return ink[size_t(y) * 64 + size_t(x)]; };
  EXPECT_GT(at(32, 32), 0.5f) << "the cross's middle";
  EXPECT_EQ(at(1, 1), 0.0f) << "the margin the fill leaves";
  EXPECT_EQ(at(62, 62), 0.0f);
  EXPECT_EQ(copy.coverage("", 8, 8, 1), std::vector<float>(64, 0.0f));
  // A box of no width has 0 * 8 samples, so the result is an empty vector.
  EXPECT_TRUE(copy.coverage("X", 0, 8, 1).empty());
}

TEST(FontTest, Utf8DecodingTurnsBrokenBytesIntoQuestionMarks) {
  EXPECT_EQ(decodeUtf8("aö"), (std::vector<unsigned>{'a', 0xF6}));
  EXPECT_EQ(decodeUtf8("\xc3"), (std::vector<unsigned>{'?'}));
  // A lead byte without its continuation turns into one question mark and does not swallow the
  // letter after it.
  EXPECT_EQ(decodeUtf8("\xc3z"), (std::vector<unsigned>{'?', 'z'}));
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

class DebugOverlayTest : public test::UiFixture {};

TEST_F(DebugOverlayTest, ShadesTouchTargetsAndMarksTouchesOnlyWhenOn) {
  panel("Play", {100, 100, 50, 50})->getComponent<Image>()->color = {0, 0, 0, 1};
  input.fingerDown(1, {400, 300});
  frame();
  // With the overlay off the list holds just the panel's image; the touch at (400, 300) adds
  // nothing.
  EXPECT_EQ(buildUiDrawList(world, {1280, 720}).quads.size(), 1u);
  ui.debugOverlay = true;
  // No frame has run since the touch began, so it is still in its first phase, as the green mark
  // requires. The mark starts at 388 = 400 - 12, so it reaches 12 pixels from the touch.
  auto quads = buildUiDrawList(world, {1280, 720}).quads;
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[1].min, Vec2(100, 100)) << "the button's rect, shaded";
  EXPECT_EQ(quads[2].min, Vec2(388, 288)) << "a mark centred on the touch";
  EXPECT_EQ(quads[2].color.g, 1) << "green while it begins";
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

class LineBreakTest : public testing::Test {
 protected:
  // The font is loaded once for the whole suite and shared by its tests; breakLines and lineWidth
  // are used here without changing it between tests.
  static void SetUpTestSuite() { font = new Font(*Font::load(Font::kDefaultPath, nullptr)); }
  static void TearDownTestSuite() { delete font; }
  static Font* font;
};
Font* LineBreakTest::font = nullptr;

TEST_F(LineBreakTest, BreaksBetweenWordsToFitAndKeepsExplicitBreaks) {
  std::string text = "Morva runs to every noise you make\nHide";
  // The width is measured from the font itself plus one pixel of slack, so the first break falls
  // after "to" whatever the font's metrics are.
  float width = font->lineWidth("Morva runs to", 20) + 1;
  auto lines = font->breakLines(text, 20, width);
  // How many lines the middle words take depends on the font, so the count has a lower bound and
  // just the first and last lines are fixed.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "Morva runs to");
  EXPECT_EQ(lines.back(), "Hide");
  for (const auto& l : lines) EXPECT_LE(font->lineWidth(l, 20), width) << l;
}

TEST_F(LineBreakTest, AWordTooLongForTheWidthKeepsALineOfItsOwn) {
  auto lines = font->breakLines("a sauna b", 20, 5);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "sauna", "b"}));
  // A width of 0 means no wrapping, not a line per word.
  EXPECT_EQ(font->breakLines("no wrap here", 20, 0), std::vector<std::string>{"no wrap here"});
}

}  // namespace
}  // namespace morva
