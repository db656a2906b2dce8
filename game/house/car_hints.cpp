/*
 * Entering the volume switches the hint text on and starts its countdown; the text then moves and
 * hides itself, so the volume can be destroyed at once.
 */
#include "game/house/car_hints.h"

namespace morva::game {

// --- the volume

void NeedToGetOuttrigger::declare(Declaration& d) {
  d.field("needToGetOutText", needToGetOutText);
}

void NeedToGetOuttrigger::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Player")) return;
  setActive(needToGetOutText, true);
  useComponent<TextInactivate>(needToGetOutText, [](TextInactivate& t) { t.travelDown = true; });
  world().destroy(&object());
}

// --- the text

void TextInactivate::declare(Declaration& d) {
  d.field("travelDown", travelDown);
  d.field("timer", timer);
}

void TextInactivate::start() {
  setHeight(kHangsAt);
  travelDown = true;
}

void TextInactivate::update() {
  if (!travelDown) return;
  timer -= time().deltaTime;
  const Vec3 p = transform().localPosition();
  // The step is per frame, not per second: at 60 frames a second, 3 s take the text down about
  // 0.18, from 14.15 to 13.97.
  setHeight(p.y - kSinksBy);
  if (timer >= 0) return;
  travelDown = false;
  timer = kShownFor;
  setHeight(kHangsAt);
  object().setActive(false);
}

void TextInactivate::setHeight(float y) {
  Vec3 p = transform().localPosition();
  p.y = y;
  transform().setLocalPosition(p);
}

}  // namespace morva::game
