/*
 * Each frame takes the speeds from the sensitivity slider, adds the pad's vertical drag to the
 * pitch kept in rotationx and writes that to the head, while the horizontal drag turns the body by
 * increments. Without a pad the speeds still refresh but nothing turns.
 */
#include "game/player/camera_follow.h"

#include <algorithm>

#include "engine/ui/drag_pad.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"

namespace morva::game {

void CameraFollowExample::declare(Declaration& d) {
  d.field("RotateJoystick", RotateJoystick);
  d.field("PitchSpeed", PitchSpeed);
  d.field("YawSpeed", YawSpeed);
  d.field("player", player);
  d.field("playerHead", playerHead);
  d.field("rotationx", rotationx);
  d.field("playerActive", playerActive);
  d.field("senseHolder", senseHolder);
}

saveSensitivityData* CameraFollowExample::sensData() const {
  return senseHolder ? senseHolder->getComponent<saveSensitivityData>() : nullptr;
}

void CameraFollowExample::start() {
  if (auto* sens = sensData()) {
    PitchSpeed = sens->sliderValue * 0.5f;
    YawSpeed = sens->sliderValue;
  }
}

void CameraFollowExample::update() {
  // The pitch factor comes from the previous frame's yaw factor.
  PitchSpeed = playerActive && playerActive->activeSelf() ? YawSpeed * 0.5f : 0;
  if (auto* sens = sensData()) YawSpeed = sens->sliderValue;
  DragPad* pad = RotateJoystick.get();
  if (!pad) return;
  float dt = time().deltaTime;
  float h = pad->axis("Horizontal"), v = pad->axis("Vertical");
  if (settings().getInt(keys::kInvertLook) == 1) v = -v;
  // At PitchSpeed 5, a full axis of 1 over a 0.02 s frame adds 0.5 degrees.
  rotationx += dt * v * PitchSpeed * 5;
  use(player, [&](Object& body) { body.transform().rotate({0, dt * h * YawSpeed * 5, 0}, true); });
  // Clamps the stored angle itself, so drag past the limit does not pile up and reversing moves
  // the head at once.
  rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);
  use(playerHead, [&](Object& head) {
    float e = head.transform().localEulerAngles().y;
    head.transform().setLocalEulerAngles({-rotationx, 0, e});
  });
}

}  // namespace morva::game
