/*
 * Ties the comfort options to the stored settings. The switch and the slider show the stored value
 * and write each change back, while the HUD size and the stick's side are read once in `start` and
 * change the layout in place.
 */
#include "game/ui/access_options.h"

#include <cmath>

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "game/common/scene_look.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

void OptionSwitch::start() {
  auto* toggle = object().getComponent<Toggle>();
  if (!toggle || key.empty()) return;
  toggle->addListener([this](bool on) { settings().setInt(key, on ? 1 : 0); });
  // Anything but 0 shows as on, and an unset key reads 0, so it starts off.
  toggle->setIsOn(settings().getInt(key) != 0);
}

void BrightnessSlider::declare(Declaration& d) {
  d.field("slider", slider);
}

void BrightnessSlider::start() {
  use(slider, [this](Slider& s) {
    s.addListener([this](float v) { changed(v); });
    s.setValueWithoutNotify(static_cast<float>(settings().getInt(keys::kBrightness)));
  });
}

void BrightnessSlider::changed(float value) {
  // Rounds to the nearest whole step, halves away from zero: 1.5 gives 2, -1.5 gives -2.
  int steps = static_cast<int>(std::lround(value));
  settings().setInt(keys::kBrightness,
                    std::clamp(steps, -flow::kBrightnessSteps, flow::kBrightnessSteps));
  // applyBrightness is handed no value, so the setting is stored before this.
  for (sceneLook* look : world().live<sceneLook>()) look->applyBrightness();
}

void HudSize::start() {
  if (settings().getInt(keys::kLargeHud) != 1 || largeScale <= 0) return;
  if (auto* canvas = object().getComponent<Canvas>()) {
    // A smaller reference makes everything larger: 1000 units at 1.25 become 800.
    canvas->referenceWidth /= largeScale;
    canvas->referenceHeight /= largeScale;
  }
}

void HandedLayout::start() {
  if (settings().getInt(keys::kStickOnRight) != 1) return;
  for (const Ref<Object>& ref : mirrored)
    useComponent<RectTransform>(ref, [](RectTransform& r) {
      // Kept because the next line overwrites it. Anchors 0.1 to 0.3 become 0.7 to 0.9, still in
      // order. An object listed twice would be mirrored back.
      float min = r.anchorMin.x;
      r.anchorMin.x = 1 - r.anchorMax.x;
      r.anchorMax.x = 1 - min;
      r.pivot.x = 1 - r.pivot.x;
      r.anchoredPosition.x = -r.anchoredPosition.x;
    });
}

}  // namespace morva::game
