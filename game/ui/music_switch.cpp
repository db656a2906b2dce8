/*
 * Plays or stops the track on its own object to match the stored music switch. start() only reads
 * the setting; turnOn() and turnOff(), also offered as named operations, write it.
 */
#include "game/ui/music_switch.h"

#include "game/flow/settings_keys.h"
#include "game/ui/volume_fade.h"

namespace morva::game {

void stopMusik::declare(Declaration& d) {
  d.field("musicOnOff", musicOnOff);
  d.operation("turnOn", [this] { turnOn(); });
  d.operation("turnOff", [this] { turnOff(); });
}

void stopMusik::start() {
  AudioSource* source = ownSource(*this);
  if (!source) return;
  // "musikOnOff" counts the other way round: 0 means the music is on.
  if (settings().getInt(keys::kMusicOff) == 0)
    source->play();
  else
    source->stop();
}

void stopMusik::turnOn() {
  musicOnOff = true;
  // The choice is stored before the source is looked up, so it is kept even on an object without
  // one.
  settings().setInt(keys::kMusicOff, 0);
  if (AudioSource* source = ownSource(*this)) source->play();
}

void stopMusik::turnOff() {
  musicOnOff = false;
  settings().setInt(keys::kMusicOff, 1);
  if (AudioSource* source = ownSource(*this)) source->stop();
}

}  // namespace morva::game
