#pragma once
// The look: the pad's drag yaws the body and pitches the head, scaled by the look sensitivity.

#include "engine/core/world.h"

namespace morva {
class DragPad;
}

namespace morva::game {

class saveSensitivityData;

class CameraFollowExample : public Behaviour {
 public:
  MORVA_COMPONENT(CameraFollowExample)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Ref<DragPad> RotateJoystick;
  float PitchSpeed = 10;
  float YawSpeed = 10;
  Ref<Object> player;
  Ref<Object> playerHead;
  float rotationx = 0;
  Ref<Object> playerActive;
  Ref<Object> senseHolder;

  static constexpr float kPitchLimit = 80;

 private:
  saveSensitivityData* sensData() const;
};

}  // namespace morva::game
