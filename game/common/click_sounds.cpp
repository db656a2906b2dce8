/*
 * Plays menu clicks in two ways: ButtonClicks asks the audio service for a clip at its own
 * position, while soundEffectsMenu uses the AudioSource on its object. Without that service or
 * source the click is skipped.
 */
#include "game/common/click_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

namespace morva::game {

void ButtonClicks::declare(Declaration& d) {
  d.field("buttonclick", buttonclick);
  d.field("bearTrap", bearTrap);
  d.operation("clickButton", [this] { clickButton(); });
  d.operation("beartrap", [this] { beartrap(); });
}

void ButtonClicks::clickButton() {
  playAtHolder(buttonclick);
}
void ButtonClicks::beartrap() {
  playAtHolder(bearTrap);
}

void ButtonClicks::playAtHolder(const ClipAsset& clip) {
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), clip, transform().position(), 1.0f);
}

void soundEffectsMenu::declare(Declaration& d) {
  d.field("knappLjud", knappLjud);
  d.operation("buttonClick", [this] { buttonClick(); });
}

void soundEffectsMenu::start() {
  // Set outside the audio check, so time runs normally again even without an audio service.
  world().setTimeScale(1);
  if (Audio* audio = world().service<Audio>()) {
    audio->setListenerPaused(false);
    audio->setListenerVolume(1);
  }
}

void soundEffectsMenu::buttonClick() {
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(knappLjud, 1.0f);
}

}  // namespace morva::game
