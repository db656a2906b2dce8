#include "game/items/creature_props.h"

#include "engine/audio/audio_source.h"
#include "game/house/spider.h"

namespace morva::game {

// --- spiderFoodTrigger

void spiderFoodTrigger::declare(Declaration& d) {
  d.field("Spider", Spider);
}

void spiderFoodTrigger::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Spider")) return;
  useComponent<spiderControll>(Spider, [](spiderControll& spider) {
    spider.foodTime = false;
    spider.idle();
    spider.spiderStartEat = true;
  });
}

// --- crowArrowShotEat

void crowArrowShotEat::declare(Declaration& d) {
  d.field("crowShootLjud", crowShootLjud);
}

void crowArrowShotEat::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("arrow")) return;
  // A fired bolt comes in with its body and with the tip that feels what it meets: one cry.
  if (lastArrow.get() == &other.object()) return;
  lastArrow.reset(&other.object());
  if (auto* source = object().getComponent<AudioSource>())
    source->playOneShot(crowShootLjud, kVolume);
}

}  // namespace morva::game
