/*
 * Takes a spray from the click to Morva's blindness. The button asks the can for a spray, then
 * switches on cloud and hiss for a second; the cloud's trigger marks her as hit if it touches her.
 * sprayTime keeps a second click from spending another spray meanwhile.
 */
#include "game/house/pepper_spray.h"

#include "game/enemy/morva_flags.h"

namespace morva::game {

// --- the button

void sprayPepper::declare(Declaration& d) {
  declareButton(d);
  d.field("spray", spray);
  d.field("soundHolder", soundHolder);
  d.field("sprayTime", sprayTime);
  d.field("checkSpray", checkSpray);
}

void sprayPepper::TaskOnClick() {
  useComponent<checkSprayCounter>(checkSpray, [this](checkSprayCounter& can) {
    // Tested before sprayTime, so a click during the last spray already shows the hint: the count
    // went from 1 to 0 when that spray began.
    if (can.sprayCounter <= 0) return can.checkingSpray();
    if (sprayTime) return;
    setActive(spray, true);
    setActive(soundHolder, true);
    sprayTime = true;
    can.sprayCounter -= 1;
    // A spray cut short (the player hid) must not end the next one early.
    stopSequence(running_);
    running_ = startSequence(sprayTimer());
  });
}

Sequence sprayPepper::sprayTimer() {
  co_await seconds(kSpraySeconds);
  setActive(spray, false);
  setActive(soundHolder, false);
  sprayTime = false;
}

// --- the can

void checkSprayCounter::declare(Declaration& d) {
  d.field("sprayEmptyText", sprayEmptyText);
  d.field("sprayCounter", sprayCounter);
  d.field("textTimerOnOff", textTimerOnOff);
  d.field("textTimer", textTimer);
  d.operation("checkingSpray", [this] { checkingSpray(); });
}

void checkSprayCounter::checkingSpray() {
  setActive(sprayEmptyText, true);
  // Reset here, so a repeated click keeps the text up for a full three seconds more.
  textTimer = 0;
  textTimerOnOff = true;
}

void checkSprayCounter::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer <= kTextSeconds) return;
  setActive(sprayEmptyText, false);
  textTimerOnOff = false;
}

// --- the cloud

void PepperSprayHit::declare(Declaration& d) {
  d.field("morva", morva);
  d.field("spider", spider);
  d.field("MorvaClosetrigger", MorvaClosetrigger);
}

void PepperSprayHit::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("morva")) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    m.hitByPepper = true;
    m.hitByPepperStart = true;
    m.morvaPepperReact = false;
    // Set, not added to: a second hit brings the timer back to 30 and never beyond.
    m.blindTimer = kBlindSeconds;
  });
  setActive(MorvaClosetrigger, true);
}

}  // namespace morva::game
