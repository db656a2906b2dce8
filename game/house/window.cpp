/*
 * Runs the climb through the window in two steps for either direction. startClimb swaps the player
 * for a climbing camera, then a timed sequence calls standAt, which places him and swaps back.
 * Each direction must give both steps the same camera, or the climbing one would stay on. The
 * volumes at the end are separate and only set flags on openDoors.
 */
#include "game/house/window.h"

#include "engine/anim/animation.h"
#include "game/enemy/morva_flags.h"
#include "game/house/open_doors.h"
#include "game/ui/background_sound.h"

namespace morva::game {

void PlayerWindowController::declare(Declaration& d) {
  d.field("player", player);
  d.field("morva", morva);
  d.field("window", window);
  d.field("camIndoor", camIndoor);
  d.field("camOutdoor", camOutdoor);
  d.field("PlayerOutPos", PlayerOutPos);
  d.field("PlayerInPos", PlayerInPos);
  d.field("crouchButton", crouchButton);
  d.field("holeCollider", holeCollider);
  d.field("SoundOut", SoundOut);
  d.field("SoundIn", SoundIn);
  d.operation("jumpOut", [this] { jumpOut(); });
  d.operation("jumpIn", [this] { jumpIn(); });
}

void PlayerWindowController::jumpOut() {
  startClimb(camIndoor, "CamInToOut", SoundOut, SoundIn);
  startSequence(playerSpawnOutside());
}

void PlayerWindowController::jumpIn() {
  startClimb(camOutdoor, "CamOutToIn", SoundIn, SoundOut);
  startSequence(playerSpawnInside());
}

// She loses him at the window the moment he climbs; the body is off while a camera climbs in
// its place and a box closes the hole behind it.
void PlayerWindowController::startClimb(const Ref<Object>& cam, const char* camClip,
                                        const Ref<Object>& fadingDown,
                                        const Ref<Object>& fadingUp) {
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.seePlayer = false; });
  // The wait that follows runs on this component, not on the player, whose object is off until
  // standAt.
  setActive(player, false);
  setActive(cam, true);
  setActive(holeCollider, true);
  useComponent<Animation>(window, [](Animation& a) { a.play("WindowOpenClose"); });
  useComponent<Animation>(cam, [camClip](Animation& a) { a.play(camClip); });
  useComponent<backgroundSound>(fadingDown, [](backgroundSound& s) { s.fadeDown = true; });
  useComponent<backgroundSound>(fadingUp, [](backgroundSound& s) { s.fadeUp = true; });
}

// The cut back to the player comes when the wait ends, whether or not the camera clip has
// finished, so a change to the clip's length calls for a change to kOutSeconds.
Sequence PlayerWindowController::playerSpawnOutside() {
  co_await seconds(kOutSeconds);
  standAt(PlayerOutPos, -180, camIndoor);
}

Sequence PlayerWindowController::playerSpawnInside() {
  co_await seconds(kInSeconds);
  standAt(PlayerInPos, 0, camOutdoor);
}

// Moves the body while it is still off, so he appears already at the far side. The yaw is local to
// his parent, with pitch and roll zeroed: -180 outside and 0 inside make him face opposite ways.
void PlayerWindowController::standAt(const Ref<Object>& place, float yaw, const Ref<Object>& cam) {
  Object* body = player.get();
  Object* spot = place.get();
  // Without a body or a spot only the move is skipped; the switches below still run, so the camera
  // and the hole's box are not left on.
  if (body && spot) {
    body->transform().setPosition(spot->transform().position());
    body->transform().setLocalEulerAngles({0, yaw, 0});
  }
  setActive(player, true);
  setActive(crouchButton, true);
  setActive(cam, false);
  setActive(holeCollider, false);
}

// --- the volumes

namespace {
// The member pointer lets both volumes share this code, each with its own flag; objects without
// the "Player" tag change nothing.
void setJumpFlag(const Ref<Object>& dooropener, Component& other, bool openDoors::*flag, bool on) {
  if (!other.object().compareTag("Player")) return;
  useComponent<openDoors>(dooropener, [flag, on](openDoors& o) { o.*flag = on; });
}
}  // namespace

void CanJumpIn::declare(Declaration& d) {
  d.field("dooropener", dooropener);
}
void CanJumpIn::onTriggerEnter(Component& other) {
  setJumpFlag(dooropener, other, &openDoors::canJumpIn, true);
}
void CanJumpIn::onTriggerExit(Component& other) {
  setJumpFlag(dooropener, other, &openDoors::canJumpIn, false);
}

// Mirrors CanJumpIn on the other flag; neither volume clears the flag of the other.
void CanJumpOut::declare(Declaration& d) {
  d.field("dooropener", dooropener);
}
void CanJumpOut::onTriggerEnter(Component& other) {
  setJumpFlag(dooropener, other, &openDoors::canJumpOut, true);
}
void CanJumpOut::onTriggerExit(Component& other) {
  setJumpFlag(dooropener, other, &openDoors::canJumpOut, false);
}

}  // namespace morva::game
