#pragma once
// A message that shows for five seconds: whoever wants it shown sets `textOnOff`, and it hides
// itself again. Morva's knock-outs announce how long she is gone with it, the painting the
// extra day.

#include "engine/core/world.h"

namespace morva::game {

class MorvaGoneText : public Behaviour {
 public:
  MORVA_COMPONENT(MorvaGoneText)
  void declare(Declaration& d) override;
  void update() override;

  bool textOnOff = false;  ///< the message is up
  float timer = 0;         ///< seconds it has been up
  Ref<Object> text;        ///< the message's image

  static constexpr float kShownFor = 5;
};

}  // namespace morva::game
