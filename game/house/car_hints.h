#pragma once
// The floating hint inside the garage entry: the first time the player walks in, a line of
// text hangs in the air over the car and sinks slowly for a few seconds, then goes.

#include "engine/core/world.h"

namespace morva::game {

// The volume: one walk-in shows the text, then the volume is gone.
class NeedToGetOuttrigger : public Behaviour {
 public:
  MORVA_COMPONENT(NeedToGetOuttrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> needToGetOutText;  ///< carries TextInactivate
};

// On the floating text: it sinks while `travelDown` is set and hides itself when its time is up.
class TextInactivate : public Behaviour {
 public:
  MORVA_COMPONENT(TextInactivate)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  bool travelDown = false;
  float timer = kShownFor;

  static constexpr float kHangsAt = 14.15f;  ///< the text's local height where it starts
  static constexpr float kSinksBy = 0.001f;  ///< of local height, every frame
  static constexpr float kShownFor = 3.0f;

 private:
  void setHeight(float y);
};

}  // namespace morva::game
