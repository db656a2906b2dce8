#include "game/house/exit_door.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/settings_keys.h"
#include "game/house/open_doors.h"
#include "game/items/pick_up.h"
#include "game/player/camera_follow.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"

namespace morva::game {

using flow::Difficulty;

void CheckExitDoor::declare(Declaration& d) {
  d.field("lampa1ok", lampa1ok);
  d.field("lampa2ok", lampa2ok);
  d.field("planka1Bort", planka1Bort);
  d.field("planka2Bort", planka2Bort);
  d.field("hangLockBort", hangLockBort);
  d.field("DpadlockBort", DpadlockBort);
  d.field("batteryLockOk", batteryLockOk);
  d.field("extremeLockOk", extremeLockOk);
  d.field("extraLockPlaced", extraLockPlaced);
  d.field("counter", counter);
  d.field("extraLock", extraLock);
  d.field("extraLockHard", extraLockHard);
  d.field("extraLockExtreme", extraLockExtreme);
  d.field("padlockCodePL1", padlockCodePL1);
  d.field("padlockCodePL2", padlockCodePL2);
  d.field("padlockCodePL3", padlockCodePL3);
  d.field("padlockCodePL4", padlockCodePL4);
  d.field("padlockCodePL5", padlockCodePL5);
  d.field("battery1", battery1);
  d.field("battery2", battery2);
  d.field("battery3", battery3);
  d.field("battery4", battery4);
  d.field("battery5", battery5);
  d.field("easyDiff", easyDiff);
  d.field("normalDiff", normalDiff);
  d.field("hardDiff", hardDiff);
  d.field("extremeDiff", extremeDiff);
  d.field("practiseDiff", practiseDiff);
  d.field("blackScreenTexture", blackScreenTexture);
  d.field("Morva", Morva);
  d.field("MorvaSkin", MorvaSkin);
  d.field("MorvaBone", MorvaBone);
  d.field("player", player);
  d.field("playerStop", playerStop);
  d.field("playerStopscript", playerStopscript);
  d.field("swipe", swipe);
  d.field("joystick", joystick);
  d.field("crouchButton", crouchButton);
  d.field("trapButton", trapButton);
  d.field("trapBar", trapBar);
  d.field("removeBar", removeBar);
  d.field("footstepScriptHolder", footstepScriptHolder);
  d.field("dooropener", dooropener);
  d.field("seeHolder", seeHolder);
  d.field("soundHolder", soundHolder);
  d.field("CantopenDoorYetText", CantopenDoorYetText);
  d.field("gameController", gameController);
  d.looksUp("Main Camera");
  d.operation("openExitdoor", [this] { startSequence(openExitdoor()); });
  d.operation("ExtralockTimer", [this] { ExtralockTimer(); });
  d.operation("ExtralockTimerHard", [this] { ExtralockTimerHard(); });
}

// The day start has chosen the placement group when the scene started, so the first frame
// lays the extra locks out; each level's guard keeps it to once a game.
void CheckExitDoor::update() {
  putOnExtraLocks();
}

// --- the extra locks

void CheckExitDoor::putOnExtraLocks() {
  const auto level = flow::readDifficulty(settings());
  if (!level) return;
  const bool twoLocks = settings().getInt(keys::kTwoLocks) == 1;
  switch (*level) {
    case Difficulty::Easy:
      // Easy has no extra lock of its own: with the option off it looks again next frame.
      if (easyDiff || !twoLocks) return;
      ExtralockTimerHard();
      putOnExtremeLock();
      ExtralockTimer();
      easyDiff = true;
      return;
    case Difficulty::Normal:
      if (normalDiff) return;
      normalDiff = true;
      if (twoLocks) {
        ExtralockTimerHard();
        putOnExtremeLock();
      }
      ExtralockTimer();
      return;
    case Difficulty::Hard:
      if (hardDiff) return;
      hardDiff = true;
      if (twoLocks) putOnExtremeLock();
      ExtralockTimer();
      ExtralockTimerHard();
      return;
    case Difficulty::Extreme:
      // Extreme always has every lock; the option changes nothing.
      if (extremeDiff) return;
      extremeDiff = true;
      ExtralockTimer();
      ExtralockTimerHard();
      putOnExtremeLock();
      return;
    case Difficulty::Practice:
      if (practiseDiff) return;
      practiseDiff = true;
      if (twoLocks) {
        ExtralockTimerHard();
        putOnExtremeLock();
      }
      ExtralockTimer();
      takeMorvaOutOfTheHouse();
      return;
  }
}

void CheckExitDoor::ExtralockTimer() {
  extraLockPlaced = true;
  setActive(extraLock, true);
  layOutAtPlacementGroup(
      {&padlockCodePL1, &padlockCodePL2, &padlockCodePL3, &padlockCodePL4, &padlockCodePL5});
}

void CheckExitDoor::ExtralockTimerHard() {
  setActive(extraLockHard, true);
  layOutAtPlacementGroup({&battery1, &battery2, &battery3, &battery4, &battery5});
}

void CheckExitDoor::putOnExtremeLock() {
  setActive(extraLockExtreme, true);
}

// Group 1 takes the second place, on to group 4 the fifth; group 5 wraps round to the first.
// Without a group (a stored value outside 1..5) nothing is laid out and the lock stays shut.
void CheckExitDoor::layOutAtPlacementGroup(const std::array<Ref<Object>*, 5>& places) {
  const int group = settings().getInt(keys::kPlacementGroup);
  if (group < 1 || group > flow::kPlacementGroups) return;
  setActive(*places[group % flow::kPlacementGroups], true);
}

// Practice is played in an empty house: she can neither be met nor seen.
void CheckExitDoor::takeMorvaOutOfTheHouse() {
  useComponent<Collider>(Morva, [](Collider& body) { body.setEnabled(false); });
  useComponent<MeshRenderer>(MorvaSkin, [](MeshRenderer& skin) { skin.setEnabled(false); });
  setActive(MorvaBone, false);
}

// --- the opening rule

// Base: both lamp cables cut, both planks off and the padlock open. Full: Base and every
// extra lock as well. With the option on every level needs Full; without it only extreme
// does, hard adds the code padlock and the battery lock, and the others the code padlock
// when it was put on.
std::optional<bool> CheckExitDoor::locksAreOff() const {
  const auto level = flow::readDifficulty(settings());
  if (!level) return std::nullopt;
  const bool base = lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort;
  const bool full = base && extraLockPlaced && DpadlockBort && batteryLockOk && extremeLockOk;
  if (settings().getInt(keys::kTwoLocks) == 1) return full;
  switch (*level) {
    case Difficulty::Extreme:
      return full;
    case Difficulty::Hard:
      return base && extraLockPlaced && DpadlockBort && batteryLockOk;
    case Difficulty::Easy:
    case Difficulty::Normal:
    case Difficulty::Practice:
      return base && (!extraLockPlaced || DpadlockBort);
  }
  return std::nullopt;
}

// --- the way out

Sequence CheckExitDoor::openExitdoor() {
  const auto open = locksAreOff();
  if (!open) co_return;
  if (!*open) {
    showCannotOpenYet();
    co_return;
  }
  stopThePlayer();
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.openExitDoor(); });
  use(blackScreenTexture, [](Image& black) { black.crossFadeAlpha(1, kBlackFade, false); });
  co_await seconds(kEndSceneAfter);
  world().loadScene("EndScene");
}

// From here on the only way on is the ending: Morva, the legs, the look, the on-screen
// controls and both rays stop.
void CheckExitDoor::stopThePlayer() {
  Object* cam = world().find("Main Camera");
  playerStop.reset(cam);
  playerStopscript.reset(cam ? cam->getComponent<CameraFollowExample>() : nullptr);
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& morva) { morva.setEnabled(false); });
  useComponent<Footsteps>(footstepScriptHolder, [](Footsteps& f) { f.stopwalk(); });
  useComponent<FPSControllerNEW>(player, [](FPSControllerNEW& fps) {
    fps.forwardSpeed = fps.backwardSpeed = fps.sidestepSpeed = 0;
  });
  use(playerStopscript, [](CameraFollowExample& look) { look.setEnabled(false); });
  for (auto* control : {&swipe, &joystick, &crouchButton, &trapButton}) setActive(*control, false);
  use(removeBar, [](Image& bar) { bar.fillAmount = 0; });
  setActive(trapBar, false);
  useComponent<openDoors>(dooropener, [](openDoors& o) { o.playerTaken = true; });
  useComponent<PickUp>(seeHolder, [](PickUp& p) { p.playerTaken = true; });
}

// The look-ray's hint timer hides the text again.
void CheckExitDoor::showCannotOpenYet() {
  setActive(CantopenDoorYetText, true);
  useComponent<PickUp>(seeHolder, [](PickUp& p) {
    p.textTimerOnOff = true;
    p.textTimer = 0;
  });
}

}  // namespace morva::game
