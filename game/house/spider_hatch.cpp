/*
 * Works the hatch button once, with the outcome picked from the spider's own flags. A hit by an
 * "arrow" and the closeSpiderlucka operation take the same path: a spider in its nest is shut in,
 * one that is out is sent hunting. Both outcomes go through dropHatch, which uses up the button by
 * setting buttonShot.
 */
#include "game/house/spider_hatch.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "game/house/spider.h"

namespace morva::game {

void shootSpiderButton::declare(Declaration& d) {
  d.field("buttonShot", buttonShot);
  d.field("luckaAnim", luckaAnim);
  d.field("spider", spider);
  d.field("spiderTrigger1", spiderTrigger1);
  d.field("spiderTrigger2", spiderTrigger2);
  d.field("leaveTrigger", leaveTrigger);
  d.field("shootbutton", shootbutton);
  d.field("foodPos", foodPos);
  d.field("spiderNestpos", spiderNestpos);
  d.field("spiderStartpos", spiderStartpos);
  d.field("luckaFaller", luckaFaller);
  d.operation("closeSpiderlucka", [this] { closeSpiderlucka(); });
}

void shootSpiderButton::onTriggerEnter(Component& other) {
  if (other.object().compareTag("arrow")) closeSpiderlucka();
}

void shootSpiderButton::closeSpiderlucka() {
  // A call that finds no spiderControll, or finds the spider out and biting, returns with
  // buttonShot still false, so a later hit can work the button.
  if (buttonShot) return;
  spiderControll* s = spider ? spider->getComponent<spiderControll>() : nullptr;
  if (!s) return;
  if (s->spiderInNest) return shutSpiderIn();
  // A spider at the player's throat is not distracted by the hatch.
  if (s->SpiderBitePlayer) return;
  sendSpiderHunting();
}

void shootSpiderButton::dropHatch() {
  buttonShot = true;
  use(luckaAnim, [this](Object& hatch) {
    if (auto* clip = hatch.getComponent<Animation>()) clip->play("SpiderLuckaClose");
    if (auto* source = hatch.getComponent<AudioSource>(); source && !luckaFaller.empty())
      source->playOneShot(luckaFaller);
  });
}

void shootSpiderButton::shutSpiderIn() {
  dropHatch();
  for (const Ref<Object>* gone : {&spider, &spiderTrigger1, &spiderTrigger2, &leaveTrigger,
                                  &foodPos, &spiderNestpos, &shootbutton})
    setActive(*gone, false);
}

// Unlike shutSpiderIn, this leaves the spider, its nest point and the button active, and
// buttonShot alone turns away later hits.
void shootSpiderButton::sendSpiderHunting() {
  dropHatch();
  use(spiderNestpos, [](Object& p) { p.transform().setLocalPosition(kNestWhileOut); });
  use(spiderStartpos, [](Object& p) { p.transform().setLocalPosition(kStartWhileOut); });
  // Clearing foodTime drops a pending run to the meat as the hunt begins.
  useComponent<spiderControll>(spider, [](spiderControll& s) {
    s.huntPlayer = true;
    s.foodTime = false;
  });
  for (const Ref<Object>* gone : {&spiderTrigger1, &spiderTrigger2, &leaveTrigger})
    setActive(*gone, false);
}

}  // namespace morva::game
