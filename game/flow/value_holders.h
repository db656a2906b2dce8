#pragma once
// Values that outlive a scene, and the quality setting applied at scene start.

#include "engine/core/world.h"

namespace morva::game {

// The look sensitivity in effect; the player's camera reads it every frame.
class saveSensitivityData : public Behaviour {
 public:
  MORVA_COMPONENT(saveSensitivityData)
  void declare(Declaration& d) override { d.field("sliderValue", sliderValue); }
  void start() override;

  float sliderValue = 0;
};

// Kept across scene loads for the scenes that carry them; nothing reads their values.
class SaveSensitivityData : public Behaviour {
 public:
  MORVA_COMPONENT(SaveSensitivityData)
  void awake() override { world().markSurvivesLoad(&object()); }
  static inline float sliderValue = 0;
};

class BetweenScenesValues : public Behaviour {
 public:
  MORVA_COMPONENT(BetweenScenesValues)
  void awake() override { world().markSurvivesLoad(&object()); }
  static inline bool difficultyEasy = false, difficultyMedium = false, difficultyHard = false;
};

// Applies the stored graphics quality when its scene starts.
class setGameQuality : public Behaviour {
 public:
  MORVA_COMPONENT(setGameQuality)
  void start() override;
};

}  // namespace morva::game
