#pragma once
// The security camera's lamp: once started it blinks grey and red, a beep with every red,
// twice a second, until it is silenced (the camera's last call, or the prison door falling
// out of the cell); silenced, it stops on grey. Its point light shines only while it is red.

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace morva::game {

class camLampBlink : public Behaviour {
 public:
  MORVA_COMPONENT(camLampBlink)
  void declare(Declaration& d) override;
  void update() override;

  Sequence blink();

  static constexpr float kHalfBlink = 0.5f;  ///< seconds grey, then as long red

  bool startBlink = false;  ///< the next frame starts the next blink
  bool soundOff = false;    ///< the lamp beeps no more and stops on grey
  TextureAsset red, grey;
  ClipAsset pipljud;  ///< the beep

  bool showingRed = false;  ///< what the lamp shows now
  int beeps = 0;            ///< how many times it has beeped

 private:
  void show(bool redLamp);
};

}  // namespace morva::game
