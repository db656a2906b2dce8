#include "game/ui/background_sound.h"

#include "engine/audio/audio_source.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

void backgroundSound::declare(Declaration& d) {
  d.field("fadeUp", fadeUp);
  d.field("fadeDown", fadeDown);
  d.field("knappLjud", knappLjud);
  d.operation("buttonClick", [this] { buttonClick(); });
}

void backgroundSound::update() {
  auto* source = object().getComponent<AudioSource>();
  if (!source) return;
  float dt = time().deltaTime;
  if (fadeUp) {
    source->setVolume(source->volume() + kRate * dt);
    if (source->volume() > kLoudest) {
      fadeUp = false;
      source->setVolume(kLoudest);
    }
  }
  if (fadeDown) {
    // The source caps its volume at 0, so "reads 0" is exact.
    source->setVolume(source->volume() - kRate * dt);
    if (source->volume() == 0) fadeDown = false;
  }
  // A fade up set in the same frame as a fade down wins.
  if (fadeUp)
    fadeDown = false;
  else if (fadeDown)
    fadeUp = false;
}

void backgroundSound::buttonClick() {
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(knappLjud, 1.0f);
}

void stopMusik::declare(Declaration& d) {
  d.field("musicOnOff", musicOnOff);
  d.operation("turnOn", [this] { turnOn(); });
  d.operation("turnOff", [this] { turnOff(); });
}

void stopMusik::start() {
  auto* source = object().getComponent<AudioSource>();
  if (!source) return;
  // "musikOnOff" counts the other way round: 0 means the music is on.
  if (settings().getInt(keys::kMusicOff) == 0)
    source->play();
  else
    source->stop();
}

void stopMusik::turnOn() {
  musicOnOff = true;
  settings().setInt(keys::kMusicOff, 0);
  if (auto* source = object().getComponent<AudioSource>()) source->play();
}

void stopMusik::turnOff() {
  musicOnOff = false;
  settings().setInt(keys::kMusicOff, 1);
  if (auto* source = object().getComponent<AudioSource>()) source->stop();
}

}  // namespace morva::game
