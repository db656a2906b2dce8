#include "game/ui/background_sound.h"

#include "game/ui/volume_fade.h"

namespace morva::game {

void backgroundSound::declare(Declaration& d) {
  d.field("fadeUp", fadeUp);
  d.field("fadeDown", fadeDown);
  d.field("knappLjud", knappLjud);
  d.operation("buttonClick", [this] { buttonClick(); });
}

void backgroundSound::update() {
  AudioSource* source = ownSource(*this);
  if (!source) return;
  if (fadeUp) fadeIn(*source);
  if (fadeDown) fadeOut(*source);
  // Walking out and straight back in asks for both in one frame: the way in wins, so the
  // ambience of the room he stands in never dies away.
  if (fadeUp)
    fadeDown = false;
  else if (fadeDown)
    fadeUp = false;
}

void backgroundSound::fadeIn(AudioSource& source) {
  if (fadeBy(source, kRate, time().deltaTime) <= kLoudest) return;
  fadeUp = false;
  source.setVolume(kLoudest);
}

void backgroundSound::fadeOut(AudioSource& source) {
  // The source holds its volume at 0, so silence reads exactly 0.
  if (fadeBy(source, -kRate, time().deltaTime) == 0) fadeDown = false;
}

void backgroundSound::buttonClick() {
  if (AudioSource* source = ownSource(*this)) source->playOneShot(knappLjud, 1.0f);
}

}  // namespace morva::game
