#pragma once
// The volumes at the doors, the window, the cellar stairs and the back fence that change what
// the player hears as he walks between inside and outside. Each reacts to the player's body
// only: Morva, thrown items and the car pass through them unheard.

#include "engine/core/world.h"

namespace morva::game {

// Cross-fades from the ambience of `Sound1` to the one of `Sound2` as he walks in.
class fadeBGsounds : public Behaviour {
 public:
  MORVA_COMPONENT(fadeBGsounds)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> Sound1;  ///< with the backgroundSound he leaves
  Ref<Object> Sound2;  ///< with the backgroundSound he enters
};

// The same cross-fade under the hole he falls through, which also sets up his landing sound.
class fadeBGsoundsBR : public fadeBGsounds {
 public:
  MORVA_COMPONENT(fadeBGsoundsBR)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> landSoundTrigger;  ///< switched on
};

// Turns the night ambience up (out into the yard) or down (back into the house).
class TriggerNightSoundHigh : public Behaviour {
 public:
  MORVA_COMPONENT(TriggerNightSoundHigh)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> nightSoundHolder;  ///< with the FadeNightSound
};

class TriggerNightSoundLow : public Behaviour {
 public:
  MORVA_COMPONENT(TriggerNightSoundLow)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> nightSoundHolder;  ///< with the FadeNightSound
};

// The forest behind the back fence sounds for a while each time he comes near it. Every
// entry starts its own half-minute, so the first one running out silences the forest even if
// he came back meanwhile.
class triggerForestSound : public Behaviour {
 public:
  MORVA_COMPONENT(triggerForestSound)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> soundHolder;  ///< the forest sound, switched on and off

  static constexpr float kSoundSeconds = 30;  ///< of scaled time after an entry

 private:
  Sequence silenceLater();
};

}  // namespace morva::game
