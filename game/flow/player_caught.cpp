/*
 * Turns a capture into a short scripted ending. Each frame update forgets old hiding places,
 * starts the sequence of a trigger that is raised alone, and then advances the camera zoom. A
 * sequence turns the view if there is an attacker to face, has disarm take the controls away,
 * waits briefly, and then clears the triggers and ends the day in one step. A deadly fall comes in
 * through the fallingDead operation instead and shares the explosion's sequence.
 */
#include "game/flow/player_caught.h"

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/ads/ads.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_end.h"
#include "game/flow/morva_restart.h"
#include "game/flow/settings_keys.h"
#include "game/house/open_doors.h"
#include "game/house/player_in_beartrap.h"
#include "game/items/inventory.h"
#include "game/items/pick_up.h"
#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/player_crawl.h"

namespace morva::game {

void playerCaught::declare(Declaration& d) {
  d.field("morvaTakePlayer", morvaTakePlayer);
  d.field("spiderBitePlayer", spiderBitePlayer);
  d.field("explodingPlayer", explodingPlayer);
  d.field("morva", morva);
  d.field("morvaEye", morvaEye);
  d.field("spiderPos", spiderPos);
  d.field("playerEye", playerEye);
  d.field("speed", speed);
  d.field("joystick", joystick);
  d.field("swipe", swipe);
  d.field("duckaKnapp", duckaKnapp);
  d.field("playerHukaKnapp", playerHukaKnapp);
  d.field("optionButton", optionButton);
  d.field("footstepScriptHolder", footstepScriptHolder);
  d.field("player", player);
  d.field("dooropener", dooropener);
  d.field("seeHolder", seeHolder);
  d.field("removeBar", removeBar);
  d.field("trapButton", trapButton);
  d.field("trapBar", trapBar);
  d.field("MainCam", MainCam);
  d.field("soundHolder", soundHolder);
  d.field("gameController", gameController);
  d.field("bedButton1", bedButton1);
  d.field("bedButton2", bedButton2);
  d.field("bedButton3", bedButton3);
  d.field("CoffinButton1", CoffinButton1);
  d.field("CoffinButton2", CoffinButton2);
  d.field("CarButton", CarButton);
  d.field("stopFOV", stopFOV);
  d.field("startFOV", startFOV);
  d.field("timer", timer);
  d.field("soundPlaying", soundPlaying);
  d.field("ShowAds", ShowAds);
  d.field("fallingDeadRunning", fallingDeadRunning);
  d.looksUp("Main Camera");
  d.operation("fallingDead", [this] { startFallingDead(); });
}

// The camera is found by name instead of being bound as a field, so its object must be called Main
// Camera when this runs; otherwise both references are left null.
void playerCaught::start() {
  Object* cam = world().find("Main Camera");
  playerStop.reset(cam);
  playerStopscript.reset(cam ? cam->getComponent<CameraFollowExample>() : nullptr);
}

void playerCaught::update() {
  clearHidingFlags();
  startFromTriggers();
  zoomIn();
}

// A player on his feet hides nowhere: whatever hiding place she remembers is forgotten.
void playerCaught::clearHidingFlags() {
  Object* body = player.get();
  if (!body || !body->activeInHierarchy()) return;
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    m.playerHidingUnderBed = m.playerHidingInCoffin = m.playerHidingInCoffinBackyard = false;
    m.playerHidingInCar = false;
    m.hidingUnderBed1 = m.hidingUnderBed2 = m.hidingUnderBed3 = false;
    m.hidingInCoffin4 = m.hidingInCoffinBY = m.hidingInCar = false;
  });
}

// Two triggers at once start nothing until one of them is cleared.
void playerCaught::startFromTriggers() {
  if (morvaTakePlayer && !spiderBitePlayer && !explodingPlayer) startSequence(faceMorva());
  if (spiderBitePlayer && !morvaTakePlayer && !explodingPlayer) {
    startSequence(faceSpider());
    useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.dontHitPlayer = true; });
  }
  if (explodingPlayer && !morvaTakePlayer && !spiderBitePlayer) {
    startSequence(playerExplode());
    useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.dontHitPlayer = true; });
  }
}

void playerCaught::zoomIn() {
  if (!startFOV) return;
  useComponent<Camera>(playerStop, [this](Camera& cam) {
    // The limit is tested before the step, so the last step may end slightly under it: from 60
    // degrees at 100 per second the zoom takes about 0.3 s. stopFOV then stays up and blocks
    // another zoom until it is lowered.
    if (cam.fieldOfView <= kZoomedFov) {
      stopFOV = true;
      startFOV = false;
    } else if (!stopFOV) {
      cam.fieldOfView -= kZoomRate * time().deltaTime;
    }
  });
}

Sequence playerCaught::faceMorva() {
  // Raised on each start, but the first sequence to finish lowers it in the step that also clears
  // the triggers, so the starts still waiting behind it show no second advert.
  ShowAds = true;
  turnToward(morvaEye);
  disarm(true, [](playerCaught& self) {
    useComponent<playerInBeartrap>(self.gameController, [](playerInBeartrap& t) { t.playerHit(); });
  });
  playCaptureSound();
  // The last capture waits 1 s in all instead of 0.2 s, with the death clip starting at 0.8 s. The
  // triggers stay up for that time too, so the view goes on turning.
  if (lastCapture()) {
    co_await seconds(0.8);
    // The zoom may have narrowed the view to 30 degrees by now; the clip is shown at 60.
    useComponent<Camera>(playerStop, [](Camera& cam) { cam.fieldOfView = kLastCaptureFov; });
    playDeathClip();
  }
  co_await seconds(0.2);
  clearTriggers();
  showAdvertOnce();
  endTheDay();
}

Sequence playerCaught::fallingDead() {
  return fallOrExplosion();
}

Sequence playerCaught::playerExplode() {
  return fallOrExplosion();
}

// A fall and a blast end alike: the player drops where he is, and a Morva lying knocked out
// meanwhile is brought back at once rather than after her countdown.
Sequence playerCaught::fallOrExplosion() {
  fallingDeadRunning = true;
  disarm(false, [](playerCaught& self) {
    useComponent<playerInBeartrap>(self.gameController,
                                   [](playerInBeartrap& t) { t.playerStuck(); });
    useComponent<playerCrawl>(self.playerHukaKnapp, [](playerCrawl& c) { c.standUp(); });
  });
  playDeathClip();
  bool knockedOut = false;
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) { knockedOut = m.ragdollSpawn; });
  // playerFallDead also makes RagdollFade fade the body without its wait, so it is raised only
  // while she is knocked out.
  if (knockedOut)
    useComponent<morvaRestart>(gameController, [](morvaRestart& r) { r.playerFallDead = true; });
  co_await seconds(0.2);
  clearTriggers();
  endTheDay();
  // Lowered only after the day's end has been started, so a reader of the flag sees the fall as
  // under way up to that point.
  fallingDeadRunning = false;
}

Sequence playerCaught::faceSpider() {
  turnToward(spiderPos);
  disarm(true, nullptr);
  // Latches the capture sound without playing it, so playCaptureSound stays silent after a bite
  // until the latch is cleared.
  soundPlaying = true;
  if (lastCapture()) playDeathClip();
  co_await seconds(0.2);
  clearTriggers();
  endTheDay();
}

// One frame's turn of the view toward the attacker; repeated starts make it a steady turn.
void playerCaught::turnToward(const Ref<Object>& target) {
  Object* eye = playerEye.get();
  Object* at = target.get();
  if (!eye || !at) return;
  Transform& t = eye->transform();
  Vec3 toTarget = at->transform().position() - t.position();
  if (glm::length(toTarget) < 1e-6f) return;
  // At 6 radians per second, the 0.2 s of repeated starts in an ordinary grab turn the view by up
  // to 1.2 radians, about 69 degrees; the last capture's full second is enough for a half turn.
  Vec3 facing = rotateTowards(t.forward(), toTarget, speed * time().deltaTime, 0);
  t.setRotation(lookRotation(facing));
}

// Takes every control away and lets go of what the player holds.
void playerCaught::disarm(bool hideCoffinAndCar, void (*extra)(playerCaught&)) {
  useComponent<Footsteps>(footstepScriptHolder, [](Footsteps& f) { f.stopwalk(); });
  useComponent<FPSControllerNEW>(player, [](FPSControllerNEW& fps) {
    fps.forwardSpeed = fps.backwardSpeed = fps.sidestepSpeed = 0;
  });
  // The caller's own step depends on the kind of capture: a grab calls playerHit, a fall or blast
  // calls playerStuck and stands a crawling player up, and a bite passes none.
  if (extra) extra(*this);
  for (auto* control : {&joystick, &swipe, &duckaKnapp, &optionButton}) setActive(*control, false);
  use(playerStopscript, [](CameraFollowExample& look) { look.setEnabled(false); });
  setActive(trapButton, false);
  use(removeBar, [](Image& bar) { bar.fillAmount = 0; });
  setActive(trapBar, false);
  for (auto* bed : {&bedButton1, &bedButton2, &bedButton3}) setActive(*bed, false);
  if (hideCoffinAndCar)
    for (auto* hide : {&CoffinButton1, &CoffinButton2, &CarButton}) setActive(*hide, false);
  useComponent<openDoors>(dooropener, [](openDoors& o) { o.playerTaken = true; });
  useComponent<PickUp>(seeHolder, [](PickUp& p) { p.playerTaken = true; });
  useComponent<InventoryController>(gameController,
                                    [](InventoryController& inv) { inv.CheckInventory(); });
}

void playerCaught::playDeathClip() {
  useComponent<Animation>(MainCam, [](Animation& a) {
    a.setSpeed("PlayerDie", 1);
    a.crossFade("PlayerDie");
  });
}

void playerCaught::playCaptureSound() {
  if (soundPlaying) return;
  soundPlaying = true;
  bool nightmare = settings().getInt(keys::kNightmare) == 1;
  useComponent<soundEffects>(soundHolder, [nightmare](soundEffects& s) {
    if (nightmare)
      s.playerCaughtNightmare();
    else
      s.playerCaught();
  });
}

void playerCaught::showAdvertOnce() {
  if (!ShowAds) return;
  // Lowered before the readiness check: an advert that is not ready is given up for this capture,
  // not tried again by the next sequence to finish.
  ShowAds = false;
  auto* advertising = world().service<ads::Ads>();
  if (!advertising || !advertising->interstitialReady()) return;
  log().info("dead player show ads");
  advertising->showInterstitial();
}

// All three go down together, whichever sequence ends first, so a second trigger raised during the
// wait is dropped instead of starting another capture.
void playerCaught::clearTriggers() {
  morvaTakePlayer = spiderBitePlayer = explodingPlayer = false;
}

void playerCaught::endTheDay() {
  useComponent<endDay>(gameController, [](endDay& e) { e.startEndDay(); });
}

bool playerCaught::lastCapture() const {
  bool last = false;
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) { last = m.playerCaughtLastTime; });
  return last;
}

}  // namespace morva::game
