#include "game/player/player_freeze.h"

#include "engine/physics/character_controller.h"
#include "engine/ui/graphics.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/ice_break_sound.h"
#include "game/player/player_crawl.h"

namespace morva::game {

void PlayerFreeze::declare(Declaration& d) {
  d.field("FreezeScreen", FreezeScreen);
  d.field("FreezeScreenTexture", FreezeScreenTexture);
  d.field("freezeON", freezeON);
  d.field("freezeOFF", freezeOFF);
  d.field("Morva", Morva);
  d.field("MorvaEye", MorvaEye);
  d.field("footstepScriptHolder", footstepScriptHolder);
  d.field("player", player);
  d.field("playerHead", playerHead);
  d.field("crawlButtonParent", crawlButtonParent);
  d.field("joystick", joystick);
  d.field("allBedButtons", allBedButtons);
  d.field("doorRay", doorRay);
  d.field("pickUpRay", pickUpRay);
  d.field("iceBreakSoundHolder", iceBreakSoundHolder);
  d.field("playerStuckTimer", playerStuckTimer);
  d.field("timerCount", timerCount);
  d.operation("playerFreezeStuck", [this] { playerFreezeStuck(); });
  d.operation("playerFreezeFree", [this] { playerFreezeFree(); });
}

void PlayerFreeze::start() {
  use(FreezeScreen, [this](Image& frost) {
    sceneColorAlpha_ = frost.color.a;
    frost.crossFadeAlpha(0, 0, false);
  });
  fadeTarget_ = 0;
  timerCount = kFreezeSeconds;
}

void PlayerFreeze::update() {
  if (playerStuckTimer) runTimer(time().deltaTime);
  if (freezeON) fadeIn();
  if (freezeOFF) fadeOut();
}

void PlayerFreeze::runTimer(float dt) {
  timerCount -= dt;
  if (timerCount > 0) return;
  playerStuckTimer = false;
  freezeOFF = true;
  timerCount = kFreezeSeconds;
  playerFreezeFree();
}

// The frost comes over four seconds; the flag drops once it has nearly covered the screen.
void PlayerFreeze::fadeIn() {
  use(FreezeScreen, [this](Image& frost) {
    if (fadeTarget_ != 1) frost.color.a = sceneColorAlpha_;
    fadeTowards(1, kFadeInSeconds);
    if (frost.crossFadeValue() > 0.9f) freezeON = false;
  });
}

// It thaws over two seconds, and the last faint trace goes at once.
void PlayerFreeze::fadeOut() {
  use(FreezeScreen, [this](Image& frost) {
    fadeTowards(0, kFadeOutSeconds);
    if (frost.crossFadeValue() >= 0.1f) return;
    freezeOFF = false;
    frost.color.a = 0;
  });
}

// A fade runs once towards its end; asking for the same end again lets it run on, so it
// takes the time it was given whatever the frame rate.
void PlayerFreeze::fadeTowards(float alpha, float seconds) {
  if (fadeTarget_ == alpha) return;
  fadeTarget_ = alpha;
  use(FreezeScreen, [&](Image& frost) { frost.crossFadeAlpha(alpha, seconds, false); });
}

void PlayerFreeze::playerFreezeStuck() {
  playerStuckTimer = true;
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) { m.timerSearch = 0; });
  useComponent<Footsteps>(footstepScriptHolder, [](Footsteps& f) { f.stopwalk(); });
  callMorva();
  useComponent<FPSControllerNEW>(player, [](FPSControllerNEW& fps) {
    fps.forwardSpeed = fps.backwardSpeed = fps.sidestepSpeed = 0;
  });
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) {
    m.morvaHearObject = true;
    m.startTimerSearch = false;
    m.MorvaSearching = false;
  });
  for (auto* control : {&joystick, &crawlButtonParent, &allBedButtons, &doorRay, &pickUpRay})
    setActive(*control, false);
  freezeON = true;
}

// An awake Morva gets a long look at the frozen player.
void PlayerFreeze::callMorva() {
  letAwakeMorvaSeeFar(Morva, MorvaEye, kFrozenSeeRange);
}

void PlayerFreeze::playerFreezeFree() {
  bool captured = false;
  useComponent<EnemyAIMorva>(Morva, [&](EnemyAIMorva& m) { captured = m.playerGetCaught; });
  // A capture under way keeps the controls and the speeds as it left them.
  if (!captured) giveLegsBack();
  setActive(doorRay, true);
  setActive(pickUpRay, true);
}

// He walks on in the stance he was frozen in, which the capsule's height tells.
void PlayerFreeze::giveLegsBack() {
  for (auto* control : {&joystick, &crawlButtonParent, &allBedButtons}) setActive(*control, true);
  useComponent<deactivateIceBreakSound>(iceBreakSoundHolder,
                                        [](deactivateIceBreakSound& s) { s.playIceBreak(); });
  Object* body = player.get();
  auto* cc = body ? body->getComponent<CharacterController>() : nullptr;
  auto* fps = body ? body->getComponent<FPSControllerNEW>() : nullptr;
  if (cc && fps) moveAtSpeedsOf(*fps, stanceOfHeight(cc->height));
}

}  // namespace morva::game
