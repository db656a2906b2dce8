#pragma once
// Values that outlive a scene, and the quality setting applied at scene start.
//
// Each holder marks its object to survive scene loads. A scene that holds one brings a fresh
// copy every time it is entered while the copy kept from the last visit lives on; left alone
// they would pile up, one per visit, and find-by-name would answer the oldest, stale one. So a
// holder that wakes replaces every earlier survivor of its kind: the newcomer is the one its
// scene's references point at, and the earlier one holds nothing the newcomer lacks.

#include "engine/core/world.h"

namespace morva::game {

// The look sensitivity in effect; the player's camera reads it every frame.
class saveSensitivityData : public Behaviour {
 public:
  MORVA_COMPONENT(saveSensitivityData)
  void declare(Declaration& d) override { d.field("sliderValue", sliderValue); }
  void awake() override;
  void start() override;

  float sliderValue = 0;
};

// Kept across scene loads for the scenes that carry them; nothing reads their values.
class SaveSensitivityData : public Behaviour {
 public:
  MORVA_COMPONENT(SaveSensitivityData)
  void awake() override;

  // The class-wide value, one per World.
  struct Statics {
    float sliderValue = 0;
  };
  // Nothing when the world keeps no holder statics.
  static Statics* statics(const World& world);
};

class BetweenScenesValues : public Behaviour {
 public:
  MORVA_COMPONENT(BetweenScenesValues)
  void awake() override;

  struct Statics {
    bool difficultyEasy = false, difficultyMedium = false, difficultyHard = false;
  };
  static Statics* statics(const World& world);
};

// The holders' class-wide values. They belong to one World, not to the process, so two games
// in one process (tests, tools) share nothing. Whoever builds the World owns one and provides
// it: world.provide<ValueHolderStatics>(&statics).
struct ValueHolderStatics {
  SaveSensitivityData::Statics saveSensitivityData;
  BetweenScenesValues::Statics betweenScenesValues;
};

// Applies the stored graphics quality when its scene starts.
class setGameQuality : public Behaviour {
 public:
  MORVA_COMPONENT(setGameQuality)
  void start() override;
};

}  // namespace morva::game
