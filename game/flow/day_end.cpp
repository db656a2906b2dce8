/*
 * Runs the two timed sequences that close a day and hand over to the next morning. Each fades to
 * black, waits several seconds, then puts the player, Morva, buttons and props back in one
 * uninterrupted step and starts startNewDay::newDay(). DayEndCommon holds the shared references
 * and steps; the two subclasses differ in timing, in the hiding places they clear and in the flags
 * they reset on EnemyAIMorva. The resets must come before the morning starts, because the morning
 * switches the AI and the controls on again without clearing most of this state.
 */
#include "game/flow/day_end.h"

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/flow/player_caught.h"
#include "game/flow/world_reset.h"
#include "game/house/car_controls.h"
#include "game/house/open_doors.h"
#include "game/house/spider.h"
#include "game/items/pick_up.h"
#include "game/player/camera_follow.h"
#include "game/player/fps_controller.h"
#include "game/player/hiding.h"
#include "game/player/player_freeze.h"
#include "game/ui/background_sound.h"
#include "game/ui/music_fades.h"

namespace morva::game {
namespace {

// The rotation is copied only on request: the player takes the whole pose of PlayerStartPos, while
// Morva keeps the way she was facing.
void placeAt(const Ref<Object>& target, const Ref<Object>& point, bool withRotation) {
  use(target, [&](Object& o) {
    use(point, [&](Object& p) {
      o.transform().setPosition(p.transform().position());
      if (withRotation) o.transform().setRotation(p.transform().rotation());
    });
  });
}

// The angles are relative to the parent, so {0, 0, 0} lines the target up with whatever carries
// it.
void setLocalEuler(const Ref<Object>& target, Vec3 euler) {
  use(target, [&](Object& o) { o.transform().setLocalEulerAngles(euler); });
}

void fadeDown(const Ref<Object>& holder) {
  useComponent<backgroundSound>(holder, [](backgroundSound& s) { s.fadeDown = true; });
}

void fadeUp(const Ref<Object>& holder) {
  useComponent<backgroundSound>(holder, [](backgroundSound& s) { s.fadeUp = true; });
}

// Plays "PlayerDie" or "PlayerInBed" backwards at high speed: the rig is back in the clip's
// first pose within a frame, and the next forward play starts from there.
void rewindClip(const Ref<Object>& holder, const char* clip) {
  // The negative speed belongs to the clip and is not undone here. For "PlayerInBed"
  // startNewDay::wakeUp() sets it back to 1 when it starts the bed clip; without that the clip
  // would still run backwards.
  useComponent<Animation>(holder, [clip](Animation& a) {
    a.play(clip);
    a.setSpeed(clip, endDay::kRewind);
  });
}

// Takes addresses because a braced list of Ref values would copy each one. The pointers are used
// only during the call.
void hideAll(std::initializer_list<const Ref<Object>*> objects) {
  for (const Ref<Object>* o : objects) setActive(*o, false);
}

void showAll(std::initializer_list<const Ref<Object>*> objects) {
  for (const Ref<Object>* o : objects) setActive(*o, true);
}

// The callback has to finish before this returns: openPrison() reads a local variable that its
// callback has just written.
void withMorvaAI(const Ref<Object>& morva, const std::function<void(EnemyAIMorva&)>& f) {
  useComponent<EnemyAIMorva>(morva, f);
}

}  // namespace

// --- what both forms share

void DayEndCommon::declareShared(Declaration& d) {
  d.field("blackScreenTexture", blackScreenTexture);
  d.field("daysCountHolder", daysCountHolder);
  d.field("playerBedAnim", playerBedAnim);
  d.field("playerInBedCam", playerInBedCam);
  d.field("Morva", Morva);
  d.field("Player", Player);
  d.field("PlayerStartPos", PlayerStartPos);
  d.field("MorvaStartPos", MorvaStartPos);
  d.field("playerCam", playerCam);
  d.field("playerHead", playerHead);
  d.field("joystick", joystick);
  d.field("joystickTexture", joystickTexture);
  d.field("joystickRingTexture", joystickRingTexture);
  d.field("crouchButton", crouchButton);
  d.field("optionButton", optionButton);
  d.field("mittPrick", mittPrick);
  d.field("furnitureHolder", furnitureHolder);
  d.field("beartraps", beartraps);
  d.field("bedButton1", bedButton1);
  d.field("bedButton2", bedButton2);
  d.field("bedButton3", bedButton3);
  d.field("playerStop", playerStop);
  d.field("playerStopscript", playerStopscript);
  d.field("DoorHolder", DoorHolder);
  d.field("PickUpHolder", PickUpHolder);
  d.field("dropButtonHolder", dropButtonHolder);
  d.field("shootButtonHolder", shootButtonHolder);
  d.field("soundHolder2", soundHolder2);
  d.field("teddyMusicHolder", teddyMusicHolder);
  d.field("morvaHuntMusicHolder", morvaHuntMusicHolder);
  d.field("bastuSteamHolder", bastuSteamHolder);
  d.field("remoteAndSprayButtonParent", remoteAndSprayButtonParent);
  d.operation("beartrapDestroy", [this] { beartrapDestroy(); });
  // The same name that findPlayerLook() searches for; change both together.
  d.looksUp("Main Camera");
}

void DayEndCommon::beartrapDestroy() {
  // The list holds the traps of the latest call only. With no sprung trap in the world it ends up
  // empty.
  beartraps.clear();
  for (Object* trap : world().findAllWithTag("BearTrapActivated")) {
    beartraps.emplace_back(trap);
    world().destroy(trap);
  }
}

void DayEndCommon::fadeOutMusic() {
  // Both tracks are told, whichever of them is playing.
  useComponent<fadeUpDownTeddyMusic>(teddyMusicHolder,
                                     [](fadeUpDownTeddyMusic& m) { m.playerCaught = true; });
  useComponent<fadeUpDownMorvaHunt>(morvaHuntMusicHolder,
                                    [](fadeUpDownMorvaHunt& m) { m.playerCaught = true; });
}

// The look is found by name every time: the camera is the player's, whatever the scene says.
void DayEndCommon::findPlayerLook() {
  // Both references are replaced on each call, also by null when there is no such camera, so no
  // old look survives. endDay::restorePlayer() relies on the result five seconds after it was
  // looked up.
  playerStop.reset(world().find("Main Camera"));
  playerStopscript.reset(playerStop ? playerStop->getComponent<CameraFollowExample>() : nullptr);
  use(playerStopscript, [](CameraFollowExample& look) { look.rotationx = 0; });
}

void DayEndCommon::setPlayerTaken(bool taken) {
  // Doors and pick-ups each keep their own copy of the flag, so they are written together. The
  // regular end of day only clears it; the one under the bed sets it for a moment first.
  useComponent<openDoors>(DoorHolder, [taken](openDoors& o) { o.playerTaken = taken; });
  useComponent<PickUp>(PickUpHolder, [taken](PickUp& p) { p.playerTaken = taken; });
}

void DayEndCommon::layPlayerInBed() {
  // He stays inactive after this. The morning shows him again in startNewDay::hidePlayerInBed(),
  // already standing at the start point.
  setActive(Player, false);
  placeAt(Player, PlayerStartPos, true);
}

// Hidden while she is moved, so nothing of her walk or her senses sees the jump.
void DayEndCommon::putMorvaAtStart() {
  // Her AI is still as the capture left it when she is shown again. Both callers reach stopMorva()
  // later in the same step, with no wait between, so keep it that way or she may act from her
  // start point.
  setActive(Morva, false);
  placeAt(Morva, MorvaStartPos, false);
  setActive(Morva, true);
}

// The stick's two graphics keep their colour; only their alpha changes.
void DayEndCommon::setStickAlpha(float alpha) {
  use(joystickTexture, [alpha](ScreenTexture& t) { t.setAlpha(alpha); });
  use(joystickRingTexture, [alpha](ScreenTexture& t) { t.setAlpha(alpha); });
}

// Her capture is over and her AI stays off until the morning switches it on again.
void DayEndCommon::stopMorva() {
  // The morning only enables the AI and does not touch these three flags, so a capture left
  // standing here would carry over into the new day.
  withMorvaAI(Morva, [](EnemyAIMorva& ai) {
    ai.playerGetCaught = false;
    ai.attackingPlayer = false;
    ai.huntPlayer = false;
    ai.setEnabled(false);
  });
}

void DayEndCommon::rewindBedRig() {
  rewindClip(playerBedAnim, "PlayerInBed");
}

// Both run as this behaviour's sequences; their first steps run here, before what follows.
void DayEndCommon::startCleanUpAndMorning() {
  // The furniture goes first, then the day. newDay() runs up to its first wait inside this call,
  // so daysCounter has already been raised, and on a lost day the loss scene started, by the time
  // shutDoors() follows.
  useComponent<furnitureControlls>(furnitureHolder,
                                   [this](furnitureControlls& f) { startSequence(f.cleanUp()); });
  useComponent<startNewDay>(daysCountHolder,
                            [this](startNewDay& day) { startSequence(day.newDay()); });
}

void DayEndCommon::shutDoors() {
  useComponent<resetDay>(daysCountHolder, [](resetDay& r) { r.resetDays(); });
}

// --- the regular end of a day

void endDay::declare(Declaration& d) {
  declareShared(d);
  d.field("gameController", gameController);
  d.field("brunnsvevButton", brunnsvevButton);
  d.field("sprayButton", sprayButton);
  d.field("remoteButton", remoteButton);
  d.field("trapButton", trapButton);
  d.field("trapBar", trapBar);
  d.field("coffinButton1", coffinButton1);
  d.field("coffinButton2", coffinButton2);
  d.field("carButton", carButton);
  d.field("trapButtonUI", trapButtonUI);
  d.field("swipe", swipe);
  d.field("enDayStart", enDayStart);
  d.field("Sound1", Sound1);
  d.field("Sound2", Sound2);
  d.field("Sound3", Sound3);
  d.field("cameraSee", cameraSee);
  d.field("prisonDoorTrigger", prisonDoorTrigger);
  d.field("prisonDoor", prisonDoor);
  d.field("prisonGaller", prisonGaller);
  d.field("prisonGallerColliders", prisonGallerColliders);
  d.field("spraySoundHolder", spraySoundHolder);
  d.field("Spider", Spider);
  d.field("MorvaEyeLock", MorvaEyeLock);
  d.field("MorvaBlindSensor", MorvaBlindSensor);
  d.operation("EndDay", [this] { startEndDay(); });
}

// Counted from the call, the ambience fades at 0 seconds, the black fade runs from 2 to 2.8, the
// death clip is rewound at 4 and everything else is put back at 7. The rewind and the reset
// therefore happen behind a black screen; a longer kBlackFade or shorter waits could let them
// show.
Sequence endDay::EndDay() {
  // A second capture while one end of day runs changes nothing.
  if (enDayStart) co_return;
  fadeDown(soundHolder2);
  // Set before the first wait, so a second call during the seven seconds already finds it true. It
  // is cleared in the same step that starts the morning and does not cover the morning itself.
  enDayStart = true;
  co_await seconds(2);

  blackOutAndReleaseLook();
  co_await seconds(2);

  rewindClip(playerCam, "PlayerDie");
  co_await seconds(3);

  // From here to the end there is no wait: all of it happens within one step, before any other
  // update can see a half-restored scene.
  restorePlayer();
  resetControls();
  clearHideButtons();
  clearMorva();
  // Checked through the hierarchy, so a spider whose parent is switched off is left alone as well.
  if (Spider && Spider->activeInHierarchy())
    useComponent<spiderControll>(Spider, [](spiderControll& s) { s.morvaCaughtPlayerReset(); });
  openPrison();
  setActive(mittPrick, false);
  rewindBedRig();
  startCleanUpAndMorning();
  shutDoors();
  switchAmbience();
  beartrapDestroy();
  enDayStart = false;
}

void endDay::blackOutAndReleaseLook() {
  // Done before the wait so that playerStopscript is filled in when restorePlayer() enables the
  // look again.
  findPlayerLook();
  fadeOutMusic();
  useComponent<PlayerFreeze>(gameController, [](PlayerFreeze& f) {
    f.freezeON = false;
    f.freezeOFF = true;
  });
  use(blackScreenTexture, [](Image& i) { i.crossFadeAlpha(1, kBlackFade, false); });
}

void endDay::restorePlayer() {
  setActive(playerInBedCam, true);
  use(playerStopscript, [](CameraFollowExample& look) { look.setEnabled(true); });
  useComponent<Camera>(playerCam, [](Camera& c) { c.fieldOfView = 60; });
  setActive(swipe, true);
  setLocalEuler(playerCam, {0, 0, 0});
  // The speeds come from the controller's own constants, so a change to the walking pace there
  // holds after a capture too.
  useComponent<FPSControllerNEW>(Player, [](FPSControllerNEW& fps) {
    fps.forwardSpeed = FPSControllerNEW::kWalkForward;
    fps.backwardSpeed = FPSControllerNEW::kWalkBackward;
    fps.sidestepSpeed = FPSControllerNEW::kWalkSideways;
  });
  setLocalEuler(playerHead, {0, 0, 0});
  setPlayerTaken(false);
  useComponent<playerCaught>(Player, [](playerCaught& c) { c.soundPlaying = false; });
  layPlayerInBed();
  putMorvaAtStart();
}

// Everything stays hidden until the morning shows the controls again.
void endDay::resetControls() {
  setStickAlpha(0);
  hideAll({&joystick, &crouchButton, &optionButton, &brunnsvevButton, &bedButton1, &bedButton2,
           &bedButton3});
  showAll({&dropButtonHolder, &shootButtonHolder});
  hideAll({&bastuSteamHolder, &spraySoundHolder, &sprayButton});
  // The parent is switched on although the spray and remote buttons are off, so that it does not
  // hide a button that is shown later.
  setActive(remoteAndSprayButtonParent, true);
  setActive(remoteButton, false);
}

// A player caught hiding in a coffin or the car wakes with nothing left of the hiding.
void endDay::clearHideButtons() {
  // Each button is a different component type, hence three separate blocks. The flag is cleared
  // whether or not the button is showing, unlike in resetBedButtons().
  useComponent<coffinButton>(coffinButton1, [](coffinButton& b) { b.PlayerHiding = false; });
  setActive(coffinButton1, false);
  useComponent<coffinButtonBackyard>(coffinButton2,
                                     [](coffinButtonBackyard& b) { b.PlayerHiding = false; });
  setActive(coffinButton2, false);
  useComponent<insideCarButton>(carButton, [](insideCarButton& b) { b.PlayerHiding = false; });
  setActive(carButton, false);
  showAll({&trapButton, &trapBar});
  // Only the image is disabled, not the object that carries it.
  use(trapButtonUI, [](Image& i) { i.setEnabled(false); });
}

void endDay::clearMorva() {
  // playerInPrison is missing from the flags below on purpose of order: openPrison() runs after
  // this and still has to read it.
  stopMorva();
  withMorvaAI(Morva, [](EnemyAIMorva& ai) {
    ai.playerFallDeath = false;
    ai.dontHitPlayer = false;
    ai.playerInHole = false;
    ai.spiderIsDead = false;
    ai.hitByPepper = false;
    ai.hitByPepperStart = false;
    ai.morvaPepperReact = false;
    ai.MorvaGonnaSmack = false;
    ai.morvaStandBesideCar = false;
  });
  hideAll({&MorvaEyeLock, &MorvaBlindSensor});
}

// A player locked in the cell wakes with it open: the bars collide again and the door is
// no longer the locked cell's.
void endDay::openPrison() {
  // Stays false when there is no AI to ask, and then the cell is left untouched. The flag is
  // copied out because the callback clears it, while the work on the bars and the door follows
  // outside.
  bool wasInPrison = false;
  withMorvaAI(Morva, [&](EnemyAIMorva& ai) {
    wasInPrison = ai.playerInPrison;
    if (!wasInPrison) return;
    ai.playerInPrison = false;
    ai.prisondoorClosed = false;
  });
  if (!wasInPrison) return;
  hideAll({&cameraSee, &prisonDoorTrigger});
  useComponent<Collider>(prisonGaller, [](Collider& c) { c.setEnabled(true); });
  setActive(prisonGallerColliders, false);
  if (world().find("prisonDoor")) use(prisonDoor, [](Object& door) { door.setTag("Untagged"); });
}

void endDay::switchAmbience() {
  // Sound1 and Sound3 are both sent down, so Sound2 is the one left rising whichever was heard
  // before.
  fadeDown(Sound1);
  fadeDown(Sound3);
  fadeUp(Sound2);
}

// --- the end of a day found under a bed

void playerCaughtUnderBed::declare(Declaration& d) {
  declareShared(d);
  d.field("allBedButtons", allBedButtons);
  d.field("dropButton", dropButton);
  // Spelt with a small h, unlike spraySoundHolder in endDay; the two names are not
  // interchangeable.
  d.field("spraySoundholder", spraySoundholder);
  d.field("bedCam1Holder", bedCam1Holder);
  d.field("bedCam2Holder", bedCam2Holder);
  d.field("bedCam3Holder", bedCam3Holder);
  d.field("bedCam1", bedCam1);
  d.field("bedCam2", bedCam2);
  d.field("bedCam3", bedCam3);
  d.operation("EndDayUnderBed", [this] { startEndDayUnderBed(); });
}

// No guard: Morva's AI starts it once, when she has looked under the bed long enough.
Sequence playerCaughtUnderBed::EndDayUnderBed() {
  // Counted from the call, the black fade starts at 1.7 seconds, the ambience goes at 3.7, the
  // beds are reset at 6.7 and the rest follows at 6.8.
  setActive(mittPrick, false);
  co_await seconds(1.7);

  fadeOutMusic();
  // kBlackFade is this class's own 0.2 here, not the 0.8 of endDay, so the screen is black by 1.9
  // seconds.
  use(blackScreenTexture, [](Image& i) { i.crossFadeAlpha(1, kBlackFade, false); });
  co_await seconds(2);

  fadeDown(soundHolder2);
  co_await seconds(3);

  // The player is shown for a moment so that the look can be found and levelled.
  setActive(allBedButtons, true);
  resetBeds();
  setActive(Player, true);
  // For the 0.1 second he is active, doors and pick-ups are told that he is taken.
  setPlayerTaken(true);
  findPlayerLook();
  setLocalEuler(playerCam, {0, 0, 0});
  co_await seconds(0.1);

  setPlayerTaken(false);
  setActive(Player, false);
  showAll({&dropButtonHolder, &shootButtonHolder});
  setActive(dropButton, false);
  setActive(playerInBedCam, true);
  placeAt(Player, PlayerStartPos, true);
  putMorvaAtStart();
  setStickAlpha(0.5f);
  hideAll({&joystick, &crouchButton, &optionButton, &spraySoundholder});
  showAll({&remoteAndSprayButtonParent, &allBedButtons});
  setActive(bastuSteamHolder, false);
  // Whatever the first pass hid is skipped now, since its activeSelf() is false. This pass only
  // catches a rig or button that was switched on during the 0.1 second wait.
  resetBeds();
  clearMorvaUnderBed();
  setActive(mittPrick, false);
  rewindBedRig();
  startCleanUpAndMorning();
  shutDoors();
  beartrapDestroy();
}

void playerCaughtUnderBed::resetBeds() {
  resetBedRigs();
  resetBedButtons();
}

// Each rig still shown gets its view back: eyes off Morva, look on, facing along the bed.
void playerCaughtUnderBed::resetBedRigs() {
  struct Rig {
    const Ref<Object>& holder;
    const Ref<Object>& cam;
    float yaw;
  };
  // The yaws are absolute local angles, one for each bed; -90 and 270 are the same heading, a full
  // turn apart. The entries refer to members and live only for this call.
  const Rig rigs[] = {
      {bedCam1Holder, bedCam1, -90}, {bedCam2Holder, bedCam2, 90}, {bedCam3Holder, bedCam3, 270}};
  // Generic because the three eye components are separate types that share these two member names.
  auto releaseEyes = [](auto& eyes) {
    eyes.lookAtMorva = false;
    use(eyes.playerStopscript, [](CameraFollowExample& look) { look.setEnabled(true); });
  };
  for (const Rig& rig : rigs) {
    if (!rig.holder || !rig.holder->activeSelf()) continue;
    useComponent<bedEyes>(rig.cam, releaseEyes);
    useComponent<bedEyes2>(rig.cam, releaseEyes);
    useComponent<bedEyes3>(rig.cam, releaseEyes);
    setLocalEuler(rig.cam, {0, rig.yaw, 0});
    setActive(rig.holder, false);
  }
}

void playerCaughtUnderBed::resetBedButtons() {
  auto release = [](const Ref<Object>& button, auto clear) {
    // A button that is not showing keeps its PlayerHiding flag as it is.
    if (!button || !button->activeSelf()) return;
    clear();
    setActive(button, false);
  };
  release(bedButton1, [&] {
    useComponent<game::bedButton>(bedButton1, [](game::bedButton& b) { b.PlayerHiding = false; });
  });
  release(bedButton2, [&] {
    // The game:: prefix is needed: inside this class plain bedButton2 and bedButton3 mean the
    // inherited references, not the component types.
    useComponent<game::bedButton2>(bedButton2, [](auto& b) { b.PlayerHiding = false; });
  });
  release(bedButton3, [&] {
    useComponent<game::bedButton3>(bedButton3, [](auto& b) { b.PlayerHiding = false; });
  });
}

void playerCaughtUnderBed::clearMorvaUnderBed() {
  // Clears the bed flags that endDay::clearMorva() leaves alone; the pepper, prison and car flags
  // are not touched on this path.
  stopMorva();
  withMorvaAI(Morva, [](EnemyAIMorva& ai) {
    ai.morvaLookUnderBed = false;
    ai.hidingUnderBed1 = false;
    ai.hidingUnderBed2 = false;
    ai.hidingUnderBed3 = false;
    ai.playerHidingUnderBed = false;
    ai.playerInHole = false;
    ai.spiderIsDead = false;
  });
}

}  // namespace morva::game
