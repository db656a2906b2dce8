#pragma once
// The option controls of the menus. Each shows the stored value when it starts (the switches
// also every frame) and stores a change the moment it happens.

#include "engine/core/world.h"

namespace morva {
class Dropdown;
class Slider;
class Toggle;
}  // namespace morva

namespace morva::game {

// The difficulty dropdown: extreme, hard, normal, easy, practice.
class dropDownOptions : public Behaviour {
 public:
  MORVA_COMPONENT(dropDownOptions)
  void declare(Declaration& d) override;
  void start() override;
  void diffOptions();

  Ref<Dropdown> dropdownOptions;
};

// Shows the text of the chosen level, and holds the darker and extra-lock switches on while
// the level is extreme.
class DiffEasyTextCheck : public Behaviour {
 public:
  MORVA_COMPONENT(DiffEasyTextCheck)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Ref<Object> diffNormalText, diffEasyText, diffHardText, diffExtremeText, diffPractiseText;
  Ref<Toggle> darkerToggle, extraLockToggle;

 private:
  void holdForcedSwitches(bool extreme);
};

// A switch backed by a settings key, on the toggle of its own object.
class KeySwitch : public Behaviour {
 public:
  void start() override;
  void update() override;

 protected:
  Toggle* m_Toggle() const;
  // What the stored value says the switch shows: on, off, or leave it; at start and in every
  // later frame.
  virtual std::optional<bool> shown() const = 0;
  virtual std::optional<bool> shownAtStart() const { return shown(); }
  virtual void changed(bool on) = 0;
  virtual bool readsEveryFrame() const { return true; }
  // After each reading, with the state the toggle now shows.
  virtual void applied(bool /*on*/) {}

 private:
  void apply(std::optional<bool> on);
};

// The "darker" option (fog and a short view) and the extra locks; both held on by extreme.
class FogOnOff : public KeySwitch {
 public:
  MORVA_COMPONENT(FogOnOff)

 protected:
  virtual const char* key() const;
  std::optional<bool> shown() const override;
  void changed(bool on) override;
};

class LocksOnOff : public FogOnOff {
 public:
  MORVA_COMPONENT(LocksOnOff)

 protected:
  const char* key() const override;
};

class nightmareOnOff : public KeySwitch {
 public:
  MORVA_COMPONENT(nightmareOnOff)
  void declare(Declaration& d) override { d.field("extraScaryText", extraScaryText); }

  Ref<Object> extraScaryText;

 protected:
  std::optional<bool> shown() const override;
  std::optional<bool> shownAtStart() const override;
  void changed(bool on) override;
  // The warning shows exactly while the switch is on, whoever switched it.
  void applied(bool on) override { setActive(extraScaryText, on); }
};

// Music on or off ("musikOnOff" is inverted: 0 means on); read only when it starts.
class ClickOnOffMusic : public KeySwitch {
 public:
  MORVA_COMPONENT(ClickOnOffMusic)
  void declare(Declaration& d) override { d.field("musicHolder", musicHolder); }

  Ref<Object> musicHolder;

 protected:
  std::optional<bool> shown() const override;
  void changed(bool on) override;
  bool readsEveryFrame() const override { return false; }
};

// The quality dropdown: low, medium, high.
class graphicsSettings : public Behaviour {
 public:
  MORVA_COMPONENT(graphicsSettings)
  void declare(Declaration& d) override;
  void start() override;
  void SetQuality(int level);

  Ref<Dropdown> dropdownOptions;
  Ref<Object> varningTextMedium, varningTextHigh;

 private:
  void showWarnings(int level);
};

class SensitivitySlider : public Behaviour {
 public:
  MORVA_COMPONENT(SensitivitySlider)
  void declare(Declaration& d) override;
  void start() override;
  void sensivitysave();
  void LoadMenu() { world().loadScene("Menu"); }

  Ref<Slider> sensitivityslide;
  Ref<Object> senseHolder;
  // In the house the slider opens at the look speed in effect, which the morning loaded with
  // its default, rather than at the raw key, which a fresh game has never written.
  bool startsAtLookSpeed = false;

 private:
  float startingValue() const;
};

}  // namespace morva::game
