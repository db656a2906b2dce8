#pragma once
// A scene's own night: its fog and ambient light, for as long as the scene lives. The render
// settings outlive scenes, so a scene that cares how it looks says so itself rather than
// inheriting whatever the last scene left, and gives back what it found when it goes: a film
// that closes its fog in to nothing must not leave the next game blind.

#include <optional>

#include "engine/core/world.h"

namespace morva::game {

class sceneLook : public Behaviour {
 public:
  MORVA_COMPONENT(sceneLook)
  void declare(Declaration& d) override;
  void awake() override;
  void onDestroy() override;
  // Lights the scene with its own ambient at the player's stored brightness.
  void applyBrightness();

  bool fog = false;
  float fogStart = 0;  ///< metres from the camera
  float fogEnd = 300;  ///< metres from the camera
  Color fogColor{0.05f, 0.05f, 0.06f, 1};
  Color ambientLight{0.12f, 0.12f, 0.14f, 1};

 private:
  struct Look {
    bool fog;
    float fogStart, fogEnd;
    Color fogColor, ambientLight;
  };
  std::optional<Look> found_;  ///< what the scene found, given back when it goes
};

}  // namespace morva::game
