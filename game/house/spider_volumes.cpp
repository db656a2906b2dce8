/*
 * Turns trigger contacts into flags on the spiderControll that the volumes reach through Spider.
 * Walking in raises huntPlayer; getting away swaps it for spiderResetNow and switches on the
 * back-off point; arriving there swaps that for spiderBackoff; reaching the nest sets
 * spiderInNest. The player's side of this checks SpiderBitePlayer, so walking in or out cannot
 * disturb a bite under way.
 */
#include "game/house/spider_volumes.h"

#include "game/common/player_tag.h"
#include "game/flow/player_caught.h"
#include "game/house/spider.h"

namespace morva::game {
namespace {

bool isSpider(const Component& other) {
  return other.object().compareTag("Spider");
}

}  // namespace

// --- SpiderVolume

void SpiderVolume::declare(Declaration& d) {
  // The shared spiderbackOfPoint is not declared here; the volumes that use it declare it
  // themselves.
  d.field("Spider", Spider);
}

// Looked up afresh on each call, and null without the object or its component, so callers must
// test the result.
spiderControll* SpiderVolume::spider() const {
  return Spider ? Spider->getComponent<spiderControll>() : nullptr;
}

void SpiderVolume::playerLeft() {
  spiderControll* s = spider();
  if (!s || s->SpiderBitePlayer || s->spiderInNest) return;
  s->huntPlayer = false;
  s->spiderResetNow = true;
  setActive(spiderbackOfPoint, true);
}

// --- spiderTrigger

void spiderTrigger::declare(Declaration& d) {
  SpiderVolume::declare(d);
  d.field("spiderbackOfPoint", spiderbackOfPoint);
}

void spiderTrigger::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  if (spiderControll* s = spider(); s && !s->SpiderBitePlayer) s->huntPlayer = true;
}

void spiderTrigger::onTriggerExit(Component& other) {
  if (isPlayer(other)) playerLeft();
}

// --- playerLeaveSpider

void playerLeaveSpider::declare(Declaration& d) {
  SpiderVolume::declare(d);
  d.field("SpiderTrigger1", SpiderTrigger1);
  d.field("SpiderTrigger2", SpiderTrigger2);
  d.field("spiderbackOfPoint", spiderbackOfPoint);
}

void playerLeaveSpider::onTriggerEnter(Component& other) {
  if (isPlayer(other)) playerLeft();
}

// --- spiderHuntPlayer

void spiderHuntPlayer::declare(Declaration& d) {
  SpiderVolume::declare(d);
  d.field("largeTrigger", largeTrigger);
  d.field("startTrigger", startTrigger);
}

// Only swaps the volumes and leaves huntPlayer alone. During a bite the swap is skipped and needs
// another entry.
void spiderHuntPlayer::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  if (spiderControll* s = spider(); !s || s->SpiderBitePlayer) return;
  setActive(largeTrigger, true);
  setActive(startTrigger, false);
}

// --- SpiderBackoff

void SpiderBackoff::onTriggerEnter(Component& other) {
  if (!isSpider(other)) return;
  if (spiderControll* s = spider()) {
    s->spiderResetNow = false;
    s->spiderBackoff = true;
    s->foodTime = false;
    s->idle();
  }
  // The point switches itself off after one arrival; playerLeft switches it on again for the next
  // escape.
  object().setActive(false);
}

// --- resetSpider

void resetSpider::declare(Declaration& d) {
  SpiderVolume::declare(d);
  d.field("SpiderTrigger1", SpiderTrigger1);
  d.field("SpiderTrigger2", SpiderTrigger2);
  d.field("spiderbackOfPoint", spiderbackOfPoint);
}

void resetSpider::onTriggerEnter(Component& other) {
  if (!isSpider(other)) return;
  spiderControll* s = spider();
  if (!s) return;
  s->spiderInNest = true;
  s->spiderRunToNest = false;
  s->foodTime = false;
  s->idle();
  setActive(SpiderTrigger1, true);
  setActive(SpiderTrigger2, false);
  // Covers a spider that came home without touching the back-off point, which would otherwise stay
  // active.
  setActive(spiderbackOfPoint, false);
}

// --- spiderHitPlayer

void spiderHitPlayer::declare(Declaration& d) {
  SpiderVolume::declare(d);
  d.field("Player", Player);
}

void spiderHitPlayer::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  spiderControll* s = spider();
  if (!s) return;
  s->huntPlayer = false;
  // Only a bite that starts takes the player: the body brushing the volume again while the
  // spider waits beside it must not start his capture a second time.
  bool alreadyBiting = s->SpiderBitePlayer;
  s->playerDead();
  // Only a flag that was false before playerDead and is true after it marks a new bite. True
  // before means a repeated contact; false after means no bite began, and the player is not taken.
  if (alreadyBiting || !s->SpiderBitePlayer) return;
  useComponent<playerCaught>(Player, [](playerCaught& c) { c.spiderBitePlayer = true; });
}

}  // namespace morva::game
