/*
 * Lets a value holder in a newly entered scene take the place of copies kept from earlier ones,
 * and applies the stored graphics quality. A holder clears out its predecessors in awake and marks
 * its own object to survive loads, at once or, for saveSensitivityData, in start. The class-wide
 * values come from a service of the World, so their accessors give null when it is not provided.
 */
#include "game/flow/value_holders.h"

#include "engine/render/render_settings.h"
#include "game/flow/settings_keys.h"

namespace morva::game {
namespace {

// Every earlier survivor carrying a `Holder` goes: deactivated at once, so find-by-name answers
// the newcomer from this moment, and destroyed at the end of the frame.
template <class Holder>
void replaceEarlierSurvivors(Holder& newcomer) {
  World& world = newcomer.world();
  Object* mine = newcomer.object().root();
  // Collected first and removed afterwards, so that deactivating objects cannot disturb the walk
  // over the live holders.
  std::vector<Object*> earlier;
  for (Holder* holder : world.template live<Holder>()) {
    Object* root = holder->object().root();
    if (root != mine && root->survivesLoad()) earlier.push_back(root);
  }
  for (Object* root : earlier) {
    root->setActive(false);
    world.destroy(root);
  }
}

}  // namespace

void saveSensitivityData::awake() {
  replaceEarlierSurvivors(*this);
}

void saveSensitivityData::start() {
  world().markSurvivesLoad(&object());
  sliderValue = flow::loadSensitivity(settings());
}

void SaveSensitivityData::awake() {
  replaceEarlierSurvivors(*this);
  world().markSurvivesLoad(&object());
}

SaveSensitivityData::Statics* SaveSensitivityData::statics(const World& world) {
  auto* all = world.service<ValueHolderStatics>();
  return all ? &all->saveSensitivityData : nullptr;
}

void BetweenScenesValues::awake() {
  replaceEarlierSurvivors(*this);
  world().markSurvivesLoad(&object());
}

BetweenScenesValues::Statics* BetweenScenesValues::statics(const World& world) {
  auto* all = world.service<ValueHolderStatics>();
  return all ? &all->betweenScenesValues : nullptr;
}

void setGameQuality::start() {
  auto level = flow::qualityLevelForStored(settings().getInt(keys::kGraphics));
  // A stored value outside 0..2 leaves the current quality level alone.
  if (!level) return;
  if (auto* render = world().service<RenderSettings>()) render->setQualityLevel(*level);
}

}  // namespace morva::game
