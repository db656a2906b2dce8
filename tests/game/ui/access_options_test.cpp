// The comfort and access options: each stored under its own key, off or neutral on a fresh
// install, read back by the menu and by what they change.

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/settings.h"
#include "engine/render/render_settings.h"
#include "game/common/scene_look.h"
#include "game/flow/settings_keys.h"
#include "game/ui/access_options.h"
#include "game/ui/captions.h"
#include "tests/game/ui/menu_test_helpers.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// These tests tap the option menu or write the settings store directly, then check that the stored
// value reaches what depends on it: the menu's own controls, the scene's ambient light, the canvas
// scale, the mirrored layout and the caption line. The store is the shared state between them.
// Switches are kept as 0 or 1 and brightness as a signed step count around a neutral 0. Where a
// component picks a setting up at its start, the value is stored first, the scene loaded next, and
// a frame run before the result is read.
class AccessOptions : public MenuTest {
 protected:
  // The named object must carry a Toggle, because the pointer is dereferenced unchecked.
  Toggle& toggle(const std::string& name) { return *object(name).getComponent<Toggle>(); }
};

struct SwitchRow {
  const char* control;
  const char* key;
};
// Pairs each menu control with its key. The fresh install test and the storing test both walk this
// table, so a new row is covered by both.
constexpr SwitchRow kSwitches[] = {{"InvertLook", keys::kInvertLook},
                                   {"NoHeadBob", keys::kHeadBobOff},
                                   {"Captions", keys::kCaptions},
                                   {"LargeHud", keys::kLargeHud},
                                   {"StickOnRight", keys::kStickOnRight}};

TEST_F(AccessOptions, AFreshInstallHasEveryOneOffOrNeutral) {
  openOptionMenu();
  for (auto row : kSwitches) {
    EXPECT_FALSE(toggle(row.control).isOn) << row.control;
    EXPECT_EQ(settings().getInt(row.key), 0) << row.key;
  }
  // Zero is the middle of the slider, not its left end, which stores the negative step count.
  EXPECT_FLOAT_EQ(object("BrightnessSlider").getComponent<Slider>()->value, 0);
  EXPECT_EQ(settings().getInt(keys::kBrightness), 0);
}

TEST_F(AccessOptions, EachSwitchIsStoredUnderItsOwnKeyAndShownAgainNextTime) {
  openOptionMenu();
  constexpr size_t kCount = std::size(kSwitches);
  for (size_t i = 0; i < kCount; ++i) {
    SCOPED_TRACE(kSwitches[i].control);
    // Switches go on in table order. The rows before this one are already on, so only the later
    // keys must still read 0; two switches sharing a key would fail there.
    tap(kSwitches[i].control);
    EXPECT_EQ(settings().getInt(kSwitches[i].key), 1);
    for (size_t later = i + 1; later < kCount; ++later)
      EXPECT_EQ(settings().getInt(kSwitches[later].key), 0) << kSwitches[later].key;
  }
  // Opened again so that the toggles have to be set from the store.
  openOptionMenu();
  for (auto row : kSwitches) EXPECT_TRUE(toggle(row.control).isOn) << row.control;
  tap("Captions");
  EXPECT_EQ(settings().getInt(keys::kCaptions), 0);
}

TEST_F(AccessOptions, BrightnessIsStoredInWholeStepsAndLightsTheSceneAtOnce) {
  openOptionMenu();
  auto* look = world().create("Look")->addComponent<sceneLook>();
  auto* render = world().service<RenderSettings>();
  // A copy taken before the taps, so both ends are compared with the scene's own light and not
  // with an already brightened one.
  const Color base = look->ambientLight;
  tap("BrightnessSlider", 1.0f);  // the right end: brightest
  EXPECT_EQ(settings().getInt(keys::kBrightness), flow::kBrightnessSteps);
  // The ends scale the light by 1.6 and 0.4, so a channel of 0.5 would become 0.8 or 0.2. Alpha is
  // left out of the scaling.
  EXPECT_NEAR(render->ambientLight.r, base.r * 1.6f, 1e-4f);
  tap("BrightnessSlider", 0.0f);
  EXPECT_EQ(settings().getInt(keys::kBrightness), -flow::kBrightnessSteps);
  EXPECT_NEAR(render->ambientLight.g, base.g * 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(render->ambientLight.a, base.a);
}

TEST(Brightness, OutOfRangeValuesAreHeldAtTheEndsAndNeutralChangesNothing) {
  SettingsStore store;
  Color base{0.2f, 0.1f, 0.4f, 1};
  // Nothing is stored yet, so this is the neutral case, and the colour must come back exactly
  // equal.
  EXPECT_EQ(flow::brightenedAmbient(store, base), base);
  store.setInt(keys::kBrightness, 99);
  // Held at the top, blue becomes 0.4 * 1.6 = 0.64; held at the bottom it becomes 0.4 * 0.4 =
  // 0.16. Without the limit, 99 steps would go far beyond that.
  EXPECT_NEAR(flow::brightenedAmbient(store, base).b, 0.4f * 1.6f, 1e-5f);
  store.setInt(keys::kBrightness, -99);
  EXPECT_NEAR(flow::brightenedAmbient(store, base).b, 0.4f * 0.4f, 1e-5f);
}

TEST_F(AccessOptions, ALargerHudDrawsTheCanvasBiggerAndTheUsualOneLeavesIt) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    // Stored before the scene and its canvas are made, so HudSize finds the value when it first
    // runs.
    settings().setInt(keys::kLargeHud, stored);
    load("Menu");
    Object* hud = world().create("Hud");
    auto* canvas = hud->addComponent<Canvas>();
    hud->addComponent<HudSize>();
    frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor({1280, 720}), stored ? 1.25f : 1.0f);
  }
}

TEST_F(AccessOptions, TheLeftHandedLayoutMirrorsWhatItIsGiven) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    settings().setInt(keys::kStickOnRight, stored);
    load("Menu");
    Object* canvas = world().create("Hud");
    canvas->addComponent<Canvas>();
    Object* pad = world().create("swipe", canvas);
    auto* rect = pad->addComponent<RectTransform>();
    // A stretched pad: with no size of its own, its anchors alone place it from 0.36 * 1280 =
    // 460.8 to the right edge. Mirrored, it runs from 0 to 0.64 * 1280 = 819.2.
    rect->anchorMin = {0.36f, 0, 0};
    rect->anchorMax = {1, 1, 0};
    rect->sizeDelta = {0, 0, 0};
    Object* take = world().create("pickUpButton", canvas);
    auto* button = take->addComponent<RectTransform>();
    // A button pinned to one point, the lower right corner, with its centre 158 to the left of it.
    // Mirroring has to flip the offset as well as the anchor, which puts the centre at x = 158.
    button->anchorMin = button->anchorMax = {1, 0, 0};
    button->anchoredPosition = {-158, 262, 0};
    auto* layout = canvas->addComponent<HandedLayout>();
    // The list must be filled before the first frame, when the layout is applied.
    layout->mirrored = {Ref<Object>(pad), Ref<Object>(take)};
    frames(1);
    Rect padRect = *screenRectOf(*pad, {1280, 720});
    Rect takeRect = *screenRectOf(*take, {1280, 720});
    if (stored) {
      EXPECT_NEAR(padRect.x, 0, 1e-3f);
      EXPECT_NEAR(padRect.width, 0.64f * 1280, 1e-2f);
      EXPECT_NEAR(takeRect.center().x, 158, 1e-3f);
    } else {
      EXPECT_NEAR(padRect.x, 0.36f * 1280, 1e-2f);
      EXPECT_NEAR(takeRect.center().x, 1280 - 158, 1e-3f);
    }
  }
}

// --- captions

TEST(CaptionSide, TheSideIsTakenFromWhereTheListenerFaces) {
  // Right is relative to the facing: +x when looking along +z, but -z when looking along +x. The
  // change from ahead to the side lies at 45 degrees, between 4.9 and 5.1 across for 5 ahead.
  // Height does not count, so a sound straight overhead has no side.
  struct Case {
    Vec3 forward, at;
    SoundSide side;
  } cases[] = {
      {{0, 0, 1}, {0, 0, 5}, SoundSide::Ahead},    {{0, 0, 1}, {5, 0, 0}, SoundSide::Right},
      {{0, 0, 1}, {-5, 3, 0}, SoundSide::Left},    {{0, 0, 1}, {0, 0, -5}, SoundSide::Behind},
      {{1, 0, 0}, {0, 0, -5}, SoundSide::Right},   {{1, 0, 0}, {0, 0, 5}, SoundSide::Left},
      {{0, 0, 1}, {4.9f, 0, 5}, SoundSide::Ahead}, {{0, 0, 1}, {5.1f, 0, 5}, SoundSide::Right},
      {{0, 0, 1}, {0, 4, 0}, SoundSide::None},
  };
  for (auto c : cases) EXPECT_EQ(sideOf({0, 0, 0}, c.forward, c.at), c.side);
}

TEST(CaptionText, OnlyTheSoundsThatMatterGetACaption) {
  // The second argument is the path of the object that sounds, and it decides whose steps these
  // are: the next line uses the same clip with another path.
  EXPECT_EQ(captionFor("stepWood2", "MorvaParent/Morva"), "Morva's steps");
  EXPECT_EQ(captionFor("stepWood2", "Player/Main Camera"), "") << "the player's own steps";
  EXPECT_EQ(captionFor("mutter3", "MorvaParent/Morva"), "Morva mutters");
  EXPECT_EQ(captionFor("doorOpen", "House/Door"), "A door opens");
  EXPECT_EQ(captionFor("vaseBreak", "Vase"), "Something breaks");
  EXPECT_EQ(captionFor("huntTheme", "Music"), "Hunt music: Morva is after you");
  EXPECT_EQ(captionFor("buttonclick", "SoundHolder"), "");
  // Left puts its mark before the text and right puts it after, so the mark stands on the side the
  // sound comes from; behind is spelled out in words.
  EXPECT_EQ(withSide("A door opens", SoundSide::Left), "\u00ab A door opens");
  EXPECT_EQ(withSide("A door opens", SoundSide::Right), "A door opens \u00bb");
  EXPECT_EQ(withSide("A door opens", SoundSide::Behind), "A door opens, behind");
}

class Captions : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load("Menu");
    Object* canvas = world().create("Captions");
    canvas->addComponent<Canvas>();
    Object* lineObject = world().create("Line", canvas);
    lineObject->addComponent<RectTransform>();
    line = lineObject->addComponent<Text>();
    captions = canvas->addComponent<SoundCaptions>();
    captions->line.reset(line);
    morva = world().create("MorvaParent");
    morva->transform().setPosition({6, 0, 0});  // right of the camera, which faces +z
    source = morva->addComponent<AudioSource>();
    // Fully spatial, so that where the source stands matters to the caption.
    source->setSpatialBlend(1);
    frames(1);
  }
  // The frame after the sound gives the captions a chance to pick it up before the line is read.
  void step() {
    source->playOneShot(ClipAsset{{"stepWood1"}});
    frames(1);
  }
  Text* line = nullptr;
  SoundCaptions* captions = nullptr;
  Object* morva = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(Captions, MorvasStepsShowWithTheirSideWhileCaptionsAreOn) {
  step();
  EXPECT_EQ(line->text, "") << "off on a fresh install";
  settings().setInt(keys::kCaptions, 1);
  step();
  EXPECT_EQ(line->text, "Morva's steps \u00bb");
  settings().setInt(keys::kCaptions, 0);
  // One frame is enough for switching off to take effect, while the line's time is still running.
  frames(1);
  EXPECT_EQ(line->text, "");
}

TEST_F(Captions, ALineGoesAfterItsTime) {
  settings().setInt(keys::kCaptions, 1);
  step();
  // Checked 0.2 s before and 0.2 s after the limit, which is read from the component so the test
  // follows a change to it.
  runFor(captions->showSeconds - 0.2);
  EXPECT_NE(line->text, "");
  runFor(0.4);
  EXPECT_EQ(line->text, "");
}

}  // namespace
}  // namespace morva::testing
