#include "game/flow/value_holders.h"

#include "engine/render/render_settings.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

void saveSensitivityData::start() {
  world().markSurvivesLoad(&object());
  sliderValue = flow::loadSensitivity(settings());
}

void setGameQuality::start() {
  auto level = flow::qualityLevelForStored(settings().getInt(keys::kGraphics));
  if (!level) return;
  if (auto* render = world().service<RenderSettings>()) render->setQualityLevel(*level);
}

}  // namespace morva::game
