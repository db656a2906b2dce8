/*
 * Keeps one clip for each listed name and plays it by that name at the object's position. The name
 * list drives the rest: declare() makes a clip field and an operation from each entry, and play()
 * looks the clip up under the same name, so one new entry gives a sound both.
 */
#include "game/common/sound_effects.h"

#include "engine/audio/audio.h"

namespace morva::game {

const std::vector<std::string>& soundEffects::soundNames() {
  // Each string is also a declared field and operation name, so respelling one cuts it off from
  // data that uses the old spelling.
  static const std::vector<std::string> names = {"playerCaught",
                                                 "playerCaughtNightmare",
                                                 "hukarSig",
                                                 "standUp",
                                                 "underBed",
                                                 "fromBed",
                                                 "CoffinIn",
                                                 "CoffinUt",
                                                 "openExitDoor",
                                                 "GunShoot",
                                                 "CrossbowShoot",
                                                 "CrossbowLoad",
                                                 "loadShotgun",
                                                 "loadedPickup",
                                                 "emptyShotgun",
                                                 "playerLandSound",
                                                 "playerLandBRSound",
                                                 "playerFallFloor",
                                                 "playerGetHit",
                                                 "CarIn",
                                                 "CarOut",
                                                 "clickRemote",
                                                 "tavelbitPlace",
                                                 "manakinLook"};
  return names;
}

void soundEffects::declare(Declaration& d) {
  for (const auto& name : soundNames()) {
    // Indexing creates an empty entry on first use, which gives the field a clip to refer to.
    d.field(name.c_str(), clips_[name]);
    // The name is captured by value, so each operation keeps its own sound.
    d.operation(name.c_str(), [this, name] { play(name); });
  }
}

void soundEffects::play(const std::string& sound) {
  auto it = clips_.find(sound);
  // An unknown name and a clip left empty are both passed over without a log.
  if (it == clips_.end() || it->second.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), it->second, transform().position(), 1.0f);
}

}  // namespace morva::game
