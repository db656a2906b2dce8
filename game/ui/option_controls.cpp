/*
 * Ties dropdowns, toggles and a slider to the stored settings in both directions. On start each
 * control takes its value from the settings, and its listener writes later changes back. Extreme
 * difficulty overrides two switches: DiffEasyTextCheck forces their toggles on, while FogOnOff and
 * LocksOnOff keep the player's own choice in the settings. KeySwitch holds the common cycle of
 * reading, showing and reacting, and its subclasses decide what a stored number means.
 */
#include "game/ui/option_controls.h"

#include "engine/audio/audio_source.h"
#include "engine/render/render_settings.h"
#include "engine/ui/controls.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"

namespace morva::game {

// --- difficulty

void dropDownOptions::declare(Declaration& d) {
  d.field("dropdownOptions", dropdownOptions);
  d.operation("diffOptions", [this] { diffOptions(); });
}

void dropDownOptions::start() {
  // Time runs at normal speed from here on, whatever scale was in force before.
  world().setTimeScale(1);
  use(dropdownOptions, [this](Dropdown& dd) {
    // The listener has to be in place before setValue() below, or selecting the stored level would
    // not write it again.
    dd.addListener([this](int) { diffOptions(); });
    // Selecting the stored level counts as a choice: it is stored again, with "fogOnExtreme".
    if (auto index = flow::dropdownIndexForStored(settings().getInt(keys::kDifficulty)))
      dd.setValue(*index);
  });
}

void dropDownOptions::diffOptions() {
  use(dropdownOptions, [this](Dropdown& dd) {
    // An index with no matching difficulty stores nothing.
    if (auto stored = flow::storedForDropdownIndex(dd.value))
      flow::writeDifficulty(settings(), *stored);
  });
}

void DiffEasyTextCheck::declare(Declaration& d) {
  d.field("diffNormalText", diffNormalText);
  d.field("diffEasyText", diffEasyText);
  d.field("diffHardText", diffHardText);
  d.field("diffExtremeText", diffExtremeText);
  d.field("diffPractiseText", diffPractiseText);
  d.field("darkerToggle", darkerToggle);
  d.field("extraLockToggle", extraLockToggle);
}

void DiffEasyTextCheck::start() {
  // The first pass goes by the extreme flag; update() goes by the difficulty itself.
  bool extreme = settings().getInt(keys::kFogOnExtreme) == 1;
  holdForcedSwitches(extreme);
}

void DiffEasyTextCheck::update() {
  int stored = settings().getInt(keys::kDifficulty);
  // Index = stored value: normal, easy, hard, extreme, practice.
  const Ref<Object>* texts[] = {&diffNormalText, &diffEasyText, &diffHardText, &diffExtremeText,
                                &diffPractiseText};
  // Outside 0 to 4 the texts stay as they are. A stored 3 shows the extreme text and hides the
  // other four.
  if (stored >= 0 && stored < 5)
    for (int i = 0; i < 5; ++i) setActive(*texts[i], i == stored);
  holdForcedSwitches(stored == static_cast<int>(flow::Difficulty::Extreme));
}

void DiffEasyTextCheck::holdForcedSwitches(bool extreme) {
  for (auto* toggle : {&darkerToggle, &extraLockToggle})
    use(*toggle, [extreme](Toggle& t) {
      // Forcing the toggle on can run its switch's changed(true). FogOnOff::changed() does not
      // store that while the extreme flag is set, so the player's own setting survives.
      if (extreme) t.setIsOn(true);
      t.interactable = !extreme;
    });
}

// --- switches

Toggle* KeySwitch::m_Toggle() const {
  return object().getComponent<Toggle>();
}

void KeySwitch::start() {
  // The change operation comes first, so applying the stored state runs it like a player's
  // change would.
  if (Toggle* t = m_Toggle()) t->addListener([this](bool on) { changed(on); });
  apply(shownAtStart());
}

void KeySwitch::update() {
  // Reading again every frame lets the toggle follow a key that another control has changed.
  if (readsEveryFrame()) apply(shown());
}

void KeySwitch::apply(std::optional<bool> on) {
  Toggle* t = m_Toggle();
  if (!t) return;
  // With no value the toggle keeps its state, but applied() still runs with it, so whatever
  // depends on the switch is brought into line.
  if (on) t->setIsOn(*on);
  applied(t->isOn);
}

const char* FogOnOff::key() const {
  return keys::kFogOnOff;
}
const char* LocksOnOff::key() const {
  return keys::kTwoLocks;
}

std::optional<bool> FogOnOff::shown() const {
  int stored = settings().getInt(key());
  if (stored == 1) return true;
  // Take a stored 0. Under extreme the result is empty and the forced toggle stays on; once the
  // extreme flag is back at 0, the same stored 0 turns the switch off.
  if (stored == 0 && settings().getInt(keys::kFogOnExtreme) == 0) return false;
  return std::nullopt;  // extreme holds it on; the stored value waits
}

void FogOnOff::changed(bool on) {
  // Off is stored at any level, on only outside extreme, because there the on state may come from
  // the force and not from the player.
  if (!on)
    settings().setInt(key(), 0);
  else if (settings().getInt(keys::kFogOnExtreme) == 0)
    settings().setInt(key(), 1);
}

std::optional<bool> nightmareOnOff::shown() const {
  // Any value but 0 counts as on here, so a 2 shows the switch on from the first update, although
  // start() leaves the toggle alone for it.
  return settings().getInt(keys::kNightmare) != 0;
}

// At start only the two values the switch writes are read; anything else leaves the scene's.
std::optional<bool> nightmareOnOff::shownAtStart() const {
  int stored = settings().getInt(keys::kNightmare);
  if (stored == 0 || stored == 1) return stored == 1;
  return std::nullopt;
}

void nightmareOnOff::changed(bool on) {
  settings().setInt(keys::kNightmare, on ? 1 : 0);
  setActive(extraScaryText, on);
}

std::optional<bool> ClickOnOffMusic::shown() const {
  int stored = settings().getInt(keys::kMusicOff);
  if (stored == 0) return true;
  if (stored == 1) return false;
  return std::nullopt;
}

void ClickOnOffMusic::changed(bool on) {
  // The key is inverted, so on is written as 0. The running track is then played or stopped
  // directly, since a track that reads the key only at its start would not notice.
  settings().setInt(keys::kMusicOff, on ? 0 : 1);
  useComponent<AudioSource>(musicHolder, [on](AudioSource& s) {
    if (on)
      s.play();
    else
      s.stop();
  });
}

// --- quality

void graphicsSettings::declare(Declaration& d) {
  d.field("dropdownOptions", dropdownOptions);
  d.field("varningTextMedium", varningTextMedium);
  d.field("varningTextHigh", varningTextHigh);
}

void graphicsSettings::start() {
  use(dropdownOptions, [this](Dropdown& dd) {
    dd.addListener([this](int level) { SetQuality(level); });
    if (auto level = flow::qualityLevelForStored(settings().getInt(keys::kGraphics))) {
      // Set silently, so that SetQuality() does not run and store the level again. The warnings
      // would normally come from there, so they are updated by hand.
      dd.setValueWithoutNotify(*level);
      showWarnings(*level);
    }
  });
}

void graphicsSettings::SetQuality(int level) {
  auto stored = flow::storedForQualityLevel(level);
  // An unknown level leaves the render quality, the stored key and the warnings untouched.
  if (!stored) return;
  if (auto* render = world().service<RenderSettings>()) render->setQualityLevel(level);
  settings().setInt(keys::kGraphics, *stored);
  showWarnings(level);
}

// Medium and high warn that the phone may struggle; low warns of nothing.
void graphicsSettings::showWarnings(int level) {
  // Level 0 matches neither line, so both warnings are hidden.
  setActive(varningTextMedium, level == 1);
  setActive(varningTextHigh, level == 2);
}

// --- sensitivity

void SensitivitySlider::declare(Declaration& d) {
  d.field("sensitivityslide", sensitivityslide);
  d.field("senseHolder", senseHolder);
  d.field("startsAtLookSpeed", startsAtLookSpeed);
  d.operation("sensivitysave", [this] { sensivitysave(); });
  d.operation("LoadMenu", [this] { LoadMenu(); });
}

void SensitivitySlider::start() {
  use(sensitivityslide, [this](Slider& s) {
    // startingValue() may read the holder's sliderValue, so it must come before the holder is
    // overwritten below.
    s.setValue(startingValue());
    // Saving waits for the end of a drag, so the positions passed on the way are not stored.
    s.addEndDragListener([this] { sensivitysave(); });
    // The holder receives the value the slider really has after setValue(), not the one asked for.
    useComponent<saveSensitivityData>(
        senseHolder, [&s](saveSensitivityData& sens) { sens.sliderValue = s.value; });
  });
}

// The main menu's slider has no default: a key never written puts it at the bottom of its range.
float SensitivitySlider::startingValue() const {
  float value = static_cast<float>(settings().getInt(keys::kSensitivity));
  // If the holder has no saveSensitivityData, the stored key remains the starting value.
  if (startsAtLookSpeed)
    useComponent<saveSensitivityData>(
        senseHolder, [&value](saveSensitivityData& sens) { value = sens.sliderValue; });
  return value;
}

void SensitivitySlider::sensivitysave() {
  use(sensitivityslide, [this](Slider& s) {
    // The setting and the holder are written together, so the look speed in use and the stored one
    // stay in step.
    flow::saveSensitivity(settings(), s.value);
    useComponent<saveSensitivityData>(
        senseHolder, [&s](saveSensitivityData& sens) { sens.sliderValue = s.value; });
  });
}

}  // namespace morva::game
