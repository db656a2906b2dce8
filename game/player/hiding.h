#pragma once
// The hiding places' state that the rest of the house reads and clears: the hide buttons of
// the three beds and the two coffins, and the eyes of the three under-bed views.

#include "engine/core/world.h"

namespace morva::game {

class CameraFollowExample;

// A hide button: PlayerHiding is set while the player hides behind it.
#define MORVA_HIDE_BUTTON(Name)                                                      \
  class Name : public Behaviour {                                                    \
   public:                                                                           \
    MORVA_COMPONENT(Name)                                                            \
    void declare(Declaration& d) override { d.field("PlayerHiding", PlayerHiding); } \
    bool PlayerHiding = false;                                                       \
  };

MORVA_HIDE_BUTTON(bedButton)
MORVA_HIDE_BUTTON(bedButton2)
MORVA_HIDE_BUTTON(bedButton3)
MORVA_HIDE_BUTTON(coffinButton)
MORVA_HIDE_BUTTON(coffinButtonBackyard)
#undef MORVA_HIDE_BUTTON

// The view from under a bed: lookAtMorva turns it toward her; playerStopscript is the look
// that is switched off meanwhile.
#define MORVA_BED_EYES(Name)                         \
  class Name : public Behaviour {                    \
   public:                                           \
    MORVA_COMPONENT(Name)                            \
    void declare(Declaration& d) override {          \
      d.field("lookAtMorva", lookAtMorva);           \
      d.field("playerStopscript", playerStopscript); \
    }                                                \
    bool lookAtMorva = false;                        \
    Ref<CameraFollowExample> playerStopscript;       \
  };

MORVA_BED_EYES(bedEyes)
MORVA_BED_EYES(bedEyes2)
MORVA_BED_EYES(bedEyes3)
#undef MORVA_BED_EYES

}  // namespace morva::game
