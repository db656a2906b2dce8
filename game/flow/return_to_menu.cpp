#include "game/flow/return_to_menu.h"

#include "engine/audio/audio.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/ui/background_sound.h"

namespace morva::game {

void FetchAds::declare(Declaration& d) {
  d.field("blackScreen", blackScreen);
  d.field("optionMenu", optionMenu);
  d.field("morva", morva);
  d.operation("toMainMenu", [this] { toMainMenu(); });
  d.operation("readyToMainMenu", [this] { readyToMainMenu(); });
}

// Losses, the car ending and the menu button all end here; a missing picture must not keep
// the player in the house, so each show or hide is skipped when its object is missing.
void FetchAds::toMainMenu() {
  world().setTimeScale(1);
  setActive(blackScreen, true);
  setActive(optionMenu, false);
  setActive(morva, false);
  world().loadScene("Menu");
}

void FetchAds::readyToMainMenu() {
  world().setTimeScale(1);
  world().loadScene("Menu");
}

void BackToMenu::declare(Declaration& d) {
  declareButton(d);
  d.field("savedValue", savedValue);
  d.field("soundHolder", soundHolder);
  d.field("gameController", gameController);
}

void BackToMenu::TaskOnClick() {
  if (!useComponent<saveSensitivityData>(savedValue, [this](saveSensitivityData& s) {
        flow::saveSensitivity(settings(), s.sliderValue);
      }))
    return;
  if (!useComponent<backgroundSound>(soundHolder, [](backgroundSound& b) { b.buttonClick(); }))
    return;
  if (!useComponent<FetchAds>(gameController, [](FetchAds& f) { f.toMainMenu(); })) return;
  // A teddy placed in this game is forgotten once the player leaves it.
  settings().setInt(keys::kTeddyInPlace, 0);
}

void backToMenu::start() {
  world().setTimeScale(1);
  if (Audio* audio = world().service<Audio>()) audio->setListenerVolume(1);
}

void StopAllSound::declare(Declaration& d) {
  d.operation("stopSounds", [this] { stopSounds(); });
  d.operation("startSounds", [this] { startSounds(); });
}

void StopAllSound::stopSounds() {
  if (Audio* audio = world().service<Audio>()) audio->setListenerPaused(true);
}

void StopAllSound::startSounds() {
  if (Audio* audio = world().service<Audio>()) audio->setListenerPaused(false);
}

}  // namespace morva::game
