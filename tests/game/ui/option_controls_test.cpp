// The difficulty and option menus of the main menu, on the real scene: each control shows what
// is stored and stores what the player changes.

#include "game/ui/option_controls.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/render_settings.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/flow/settings_keys.h"
#include "tests/game/ui/menu_test_helpers.h"

namespace morva::testing {
namespace {

class OptionPanel : public MenuTest {
 protected:
  void openPanel() { openDifficultyMenu(); }
  Toggle& toggle(const std::string& name) { return *object(name).getComponent<Toggle>(); }
  Dropdown& dropdown(const std::string& name) { return *object(name).getComponent<Dropdown>(); }
  Slider& slider() { return *object("SensitivitySlider").getComponent<Slider>(); }
  int stored(const char* key) { return settings().getInt(key); }
};

TEST_F(OptionPanel, AFreshInstallShowsTheDefaults) {
  openPanel();
  EXPECT_EQ(dropdown("DifficultyDropdown").value, 2);  // normal, the third entry
  EXPECT_FALSE(toggle("Darker").isOn);
  EXPECT_FALSE(toggle("ExtraLocks").isOn);
  EXPECT_FALSE(toggle("Nightmare").isOn);
  EXPECT_TRUE(world().find("diffNormalText"));
  EXPECT_FALSE(world().find("diffExtremeText"));
  EXPECT_FALSE(world().find("extraScaryText"));

  openOptionMenu();
  EXPECT_TRUE(toggle("Music").isOn);
  EXPECT_EQ(dropdown("QualityDropdown").value, 1);
  EXPECT_TRUE(world().find("varningTextMedium"));
  EXPECT_FALSE(world().find("varningTextHigh"));
  EXPECT_FLOAT_EQ(slider().value, slider().minValue);  // until the player moves it
}

TEST_F(OptionPanel, ExtremeHoldsDarkerAndExtraLocksOnWithoutTouchingTheirKeys) {
  settings().setInt(keys::kFogOnOff, 0);
  settings().setInt(keys::kTwoLocks, 1);
  openPanel();
  EXPECT_TRUE(toggle("ExtraLocks").isOn);
  dropdown("DifficultyDropdown").setValue(0);  // extreme
  frames(1);
  EXPECT_EQ(stored(keys::kDifficulty), 3);
  EXPECT_EQ(stored(keys::kFogOnExtreme), 1);
  EXPECT_TRUE(toggle("Darker").isOn);
  EXPECT_FALSE(toggle("Darker").interactable);
  EXPECT_TRUE(world().find("diffExtremeText"));
  // A tap on a held switch changes nothing.
  tap("Darker");
  EXPECT_TRUE(toggle("Darker").isOn);
  EXPECT_EQ(stored(keys::kFogOnOff), 0);
  EXPECT_EQ(stored(keys::kTwoLocks), 1);

  dropdown("DifficultyDropdown").setValue(2);  // normal again
  frames(2);
  EXPECT_EQ(stored(keys::kFogOnExtreme), 0);
  EXPECT_TRUE(toggle("Darker").interactable);
  EXPECT_FALSE(toggle("Darker").isOn);  // its stored state comes back into view
  EXPECT_TRUE(toggle("ExtraLocks").isOn);
}

TEST_F(OptionPanel, SwitchesStoreWhatThePlayerChooses) {
  openPanel();
  tap("Darker");
  EXPECT_EQ(stored(keys::kFogOnOff), 1);
  tap("Nightmare");
  EXPECT_EQ(stored(keys::kNightmare), 1);
  EXPECT_TRUE(world().find("extraScaryText"));
  tap("Nightmare");
  EXPECT_EQ(stored(keys::kNightmare), 0);
  EXPECT_FALSE(world().find("extraScaryText"));

  openOptionMenu();
  auto* music = object("MenuMusic").getComponent<AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  tap("Music");
  EXPECT_EQ(stored(keys::kMusicOff), 1);
  EXPECT_FALSE(music->isPlaying());
  tap("Music");
  EXPECT_EQ(stored(keys::kMusicOff), 0);
  EXPECT_TRUE(music->isPlaying());
}

// Each switch listens before it shows the stored value, so that showing it counts as a change:
// the nightmare warning comes up with the switch.
TEST_F(OptionPanel, AStoredNightmareShowsTheSwitchOnWithItsWarning) {
  settings().setInt(keys::kNightmare, 1);
  openPanel();
  EXPECT_TRUE(toggle("Nightmare").isOn);
  EXPECT_TRUE(world().find("extraScaryText"));
  EXPECT_EQ(stored(keys::kNightmare), 1);
}

TEST_F(OptionPanel, StoredMusicOffIsAppliedWhenTheMenuStarts) {
  settings().setInt(keys::kMusicOff, 1);
  openOptionMenu();
  EXPECT_FALSE(toggle("Music").isOn);
  EXPECT_FALSE(object("MenuMusic").getComponent<AudioSource>()->isPlaying());
}

// The panel with the music switch may never be opened; the menu's music still keeps quiet.
TEST_F(OptionPanel, StoredMusicOffSilencesTheMenuFromItsFirstFrame) {
  settings().setInt(keys::kMusicOff, 1);
  load("Menu");
  frames(1);
  EXPECT_FALSE(object("MenuMusic").getComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(audio().playCount("menuMusic"), 0u);
  EXPECT_EQ(settings().getInt(keys::kMusicOff), 1);
}

TEST_F(OptionPanel, MenuMusicPlaysFromItsFirstFrameWhenOn) {
  load("Menu");
  frames(1);
  EXPECT_TRUE(object("MenuMusic").getComponent<AudioSource>()->isPlaying());
  runFor(kFadeInSeconds);
  tap("OptionButton");
  EXPECT_TRUE(toggle("Music").isOn);
  EXPECT_EQ(audio().playCount("menuMusic"), 1u) << "opening the menu must not restart it";
}

TEST_F(OptionPanel, QualityIsAppliedStoredAndWarnedOf) {
  openOptionMenu();
  auto* render = world().service<RenderSettings>();
  struct Case {
    int entry, level, stored;
    bool medium, high;
  } cases[] = {{2, 2, 2, false, true}, {0, 0, 1, false, false}, {1, 1, 0, true, false}};
  for (auto c : cases) {
    dropdown("QualityDropdown").setValue(c.entry);
    EXPECT_EQ(render->qualityLevel(), c.level);
    EXPECT_EQ(stored(keys::kGraphics), c.stored);
    EXPECT_EQ(world().find("varningTextMedium") != nullptr, c.medium);
    EXPECT_EQ(world().find("varningTextHigh") != nullptr, c.high);
  }
}

TEST_F(OptionPanel, TheSensitivityIsStoredWholeAtTheEndOfADrag) {
  openOptionMenu();
  // A tap a quarter of the way along: 20 + 0.25 × 380 = 115.
  tap("SensitivitySlider", 0.25f);
  EXPECT_NEAR(slider().value, 115, 1.5f);
  EXPECT_EQ(stored(keys::kSensitivity), static_cast<int>(slider().value));
  // Set in code (as the day start does) and saved: truncated.
  slider().setValue(87.6f);
  object("SensitivitySlider").getComponent<game::SensitivitySlider>()->sensivitysave();
  EXPECT_EQ(stored(keys::kSensitivity), 87);
}

}  // namespace
}  // namespace morva::testing
