/*
 * Plays the audio source on its own object and moves that source's volume by a rate times the
 * frame's delta time.
 */
#include "game/ui/play_music.h"

#include "game/ui/volume_fade.h"

namespace morva::game {

void PlayMusic::declare(Declaration& d) {
  d.field("screenSound", screenSound);
  d.field("volume", volume);
  d.field("fading", fading);
  d.operation("fadeUp", [this] { fadeUp(); });
  d.operation("fadeDown", [this] { fadeDown(); });
  d.operation("stopAudio", [this] { stopAudio(); });
}

void PlayMusic::start() {
  if (AudioSource* source = ownSource(*this)) source->play();
}

void PlayMusic::step(float perSecond) {
  // At 0.2 per second a 0.02 s frame moves the volume by 0.004, so silence to full takes five
  // seconds.
  if (AudioSource* source = ownSource(*this)) fadeBy(*source, perSecond, time().deltaTime);
}

void PlayMusic::stopAudio() {
  if (AudioSource* source = ownSource(*this)) source->stop();
}

}  // namespace morva::game
