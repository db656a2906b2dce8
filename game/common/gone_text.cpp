/*
 * Adds up frame times while textOnOff is set, then clears flag and timer so the next showing
 * starts from zero.
 */
#include "game/common/gone_text.h"

namespace morva::game {

void MorvaGoneText::declare(Declaration& d) {
  d.field("textOnOff", textOnOff);
  d.field("timer", timer);
  d.field("text", text);
}

void MorvaGoneText::update() {
  if (!textOnOff) return;
  setActive(text, true);
  timer += time().deltaTime;
  if (timer <= kShownFor) return;
  textOnOff = false;
  timer = 0;
  setActive(text, false);
}

}  // namespace morva::game
