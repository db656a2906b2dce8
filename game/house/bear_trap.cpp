/*
 * Runs a trap that snaps shut once, on certain tagged items, on the player or when shot, and then
 * calls Morva with a noise. beartrapOn marks it as sprung and blocks another snap, while timer
 * counts down to the trap's removal. Catching the player also sets playerStuck, which halts that
 * countdown so the trap stays while it holds him. organicBeartrap sits on the same object and
 * plays an idle clip until the trap is sprung.
 */
#include "game/house/bear_trap.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/anim/animation.h"
#include "engine/physics/character_controller.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/trap_parts.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/player/player_crawl.h"

namespace morva::game {

namespace {

// The bang of a trap calls her like any other noise; its marker is never cleaned up by it.
constexpr noise::Rule kSnapNoise{noise::Flags::Four, noise::Sound::None, noise::Marker::OldOnly,
                                 false};

// Tags must match whole and in case. The 27 is written by hand: one tag too many does not compile,
// but one too few leaves a blank entry that is still compared.
constexpr std::array<std::string_view, 27> kSnappingItems = {
    "vas",       "vas2",     "hammer",     "hanglockkey", "exitkey",      "avbitare",  "safekey",
    "weaponkey", "armborst", "arrow",      "screwdriver", "plankawalk",   "battery",   "kugg1",
    "kugg2",     "melon",    "meat",       "book",        "playhousekey", "wrench",    "specialkey",
    "sparkplug", "gascan",   "carbattery", "topplock",    "shotgun",      "freezetrap"};

}  // namespace

const Vec3 BearTrap::kCaughtHead{0, 0.786f, 0};

bool BearTrap::snapsOnItem(const std::string& tag) {
  return std::find(kSnappingItems.begin(), kSnappingItems.end(), tag) != kSnappingItems.end();
}

void BearTrap::declare(Declaration& d) {
  d.field("beartrapOn", beartrapOn);
  d.field("beartrapShot", beartrapShot);
  d.field("timer", timer);
  d.field("timerStart", timerStart);
  d.field("playerStuck", playerStuck);
  d.field("Morva", Morva);
  d.field("gameController", gameController);
  d.field("joystick", joystick);
  d.field("footstepScriptHolder", footstepScriptHolder);
  d.field("player", player);
  d.field("playerHead", playerHead);
  d.field("MorvaEye", MorvaEye);
  d.field("crawlButtonParent", crawlButtonParent);
  d.field("crawlButton", crawlButton);
  d.field("allBedButtons", allBedButtons);
  d.field("spawnObject", spawnObject);
  d.field("ObjectLjud", ObjectLjud);
  d.field("BeartrapOnFloor", BeartrapOnFloor);
  d.operation("beartrapDestroyed", [this] { beartrapDestroyed(); });
}

void BearTrap::start() {
  Morva.reset(world().find("MorvaParent"));
  gameController.reset(world().find("GameController"));
  // Until this is set the trap neither ages nor catches the player, though items can already
  // spring it.
  timerStart = true;
}

void BearTrap::update() {
  // Comes first so that a shot handled below works with this frame's references.
  lookUpByName();
  runLifetime(time().deltaTime);
  if (beartrapShot) {
    // Cleared before the call, so one shot is handled once.
    beartrapShot = false;
    beartrapDestroyed();
  }
}

// The controls come and go, so the trap asks for them afresh each frame.
void BearTrap::lookUpByName() {
  joystick.reset(world().find("JoystickParent"));
  footstepScriptHolder.reset(world().find("Main Camera"));
  player.reset(world().find("Player"));
  playerHead.reset(world().find("CameraShakeAnim"));
  MorvaEye.reset(world().find("MorvaEyes"));
  crawlButtonParent.reset(world().find("CrouchButtonParent"));
  crawlButton.reset(world().find("PlayerHukarSigButton"));
  allBedButtons.reset(world().find("AllBedButtons"));
}

void BearTrap::runLifetime(float dt) {
  // A timer of 0.01 less a frame of 0.016 gives -0.006 and the trap goes; at exactly 0 it waits
  // for another frame.
  if (!timerStart || playerStuck) return;
  timer -= dt;
  if (timer < 0) world().destroy(&object());
}

void BearTrap::onTriggerEnter(Component& other) {
  Object& what = other.object();
  if (snapsOnItem(what.tag())) {
    if (!beartrapOn) {
      beartrapOn = true;
      timer = kItemSnapLifetime;
      snap();
      callMorva();
    }
  } else if (what.compareTag("Player") && playerInAHole()) {
    // From a crawl hole he only springs it: Morva could not take him out of there.
    if (!beartrapOn) {
      snap();
      // beartrapOn stays false here on purpose: the next update hands over to beartrapDestroyed,
      // which returns at once if it is already set, and would then neither set the timer nor call
      // Morva.
      beartrapShot = true;
    }
  } else if (what.compareTag("Player") && timerStart && !beartrapOn) {
    catchThePlayer();
  }
  // Stands apart from the chain above, so the floor sound plays whether or not the trap is sprung.
  if (what.compareTag("golv")) playOnOwnSource(object(), BeartrapOnFloor);
}

void BearTrap::beartrapDestroyed() {
  // A trap already sprung by an item or holding the player ignores a shot, so its timer is not
  // reset and Morva is not called twice.
  if (beartrapOn) return;
  beartrapOn = true;
  timer = kExpireLifetime;
  snap();
  callMorva();
}

void BearTrap::snap() {
  holdStill(object());
  playOwnClip(object(), "Beartrap");
  playOnOwnSource(object(), ObjectLjud);
}

void BearTrap::catchThePlayer() {
  // Both flags are set before anything else, so further contacts are ignored and the countdown
  // stops even if some of the objects used below are missing.
  beartrapOn = true;
  playerStuck = true;
  snap();
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) { m.timerSearch = 0; });
  useComponent<Footsteps>(footstepScriptHolder, [](Footsteps& f) { f.stopwalk(); });
  rootThePlayer();
  letMorvaSeeHim();
  callMorva();
  useComponent<playerInBeartrap>(gameController, [](playerInBeartrap& b) { b.playerStuck(); });
  // The trap itself gets the new tag, not the player.
  object().setTag("BearTrapActivated");
}

// Caught crouching he is stood up first, so that once free he is not taken for crouching
// while he stands at full height; then the trap holds him lower, with his head where it is
// when he stands.
void BearTrap::rootThePlayer() {
  useComponent<playerCrawl>(crawlButton, [](playerCrawl& crawl) {
    if (crawl.PlayerHukarSig) crawl.standUp();
  });
  useComponent<CharacterController>(player,
                                    [](CharacterController& cc) { cc.setHeight(kCaughtHeight); });
  use(playerHead, [](Object& head) { head.transform().setLocalPosition(kCaughtHead); });
  // The old speeds are not saved here, nor are the height and head position, so whatever frees him
  // must know the values to put back.
  useComponent<FPSControllerNEW>(player, [](FPSControllerNEW& fps) {
    fps.forwardSpeed = fps.backwardSpeed = fps.sidestepSpeed = 0;
  });
  // Find-by-name passes over inactive objects, so after the next update these references no longer
  // lead to the hidden controls, and this trap cannot show them again through them.
  for (auto* control : {&joystick, &crawlButtonParent, &allBedButtons}) setActive(*control, false);
}

// An awake Morva gets a long look at him.
void BearTrap::letMorvaSeeHim() {
  letAwakeMorvaSeeFar(Morva, MorvaEye, kEnemySeesCaught);
}

void BearTrap::callMorva() {
  startSequence(trapNoise(*this, kSnapNoise, Morva, spawnObject));
}

bool BearTrap::playerInAHole() const {
  // Stays false when Morva is missing, so the player then counts as outside a hole and is caught.
  bool inHole = false;
  useComponent<EnemyAIMorva>(Morva, [&](EnemyAIMorva& m) { inHole = m.playerInHole; });
  return inHole;
}

// --- organicBeartrap

void organicBeartrap::start() {
  startSequence(startLive());
}

Sequence organicBeartrap::startLive() {
  co_await seconds(kLiveAfter);
  playOwnClip(object(), "BeartrapLive");
}

void organicBeartrap::update() {
  auto* trap = object().getComponent<BearTrap>();
  if (!trap || !trap->beartrapOn) return;
  // Asked on each frame after the snap, not just once, because startLive does not check the trap
  // and may start the clip when it has already sprung.
  if (auto* animation = object().getComponent<Animation>()) animation->stop("BeartrapLive");
}

}  // namespace morva::game
