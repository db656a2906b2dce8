/*
 * Moves the volume of looping tracks a little each frame, steered by flags that other code sets.
 * Each update() picks one branch by priority, and the shared MusicFade steps do the fading,
 * starting and stopping. A request stays set until its fade has finished, so a fade runs over many
 * frames without a timer.
 */
#include "game/ui/music_fades.h"

#include "game/ui/volume_fade.h"

namespace morva::game {

void MusicFade::declareMusic(Declaration& d) {
  d.field("playerCaught", playerCaught);
  d.field("startFade", startFade);
  d.field("musicOn", musicOn);
  d.field("startMusic", startMusic);
  d.field("stopMusic", stopMusic);
  d.field("volume", volume);
}

bool MusicFade::fadeOutForGood(AudioSource& source, float perSecond) {
  // Clearing startMusic makes the next fadeIn() call play() again, which it must, since the source
  // may have been stopped by then.
  musicOn = startMusic = false;
  if (fadeBy(source, -perSecond, time().deltaTime) > 0) return false;
  // The hunt that asked for it is over with the capture; she asks again on her next one.
  startFade = false;
  silence(source);
  return true;
}

void MusicFade::fadeIn(AudioSource& source) {
  if (!startMusic) {
    startMusic = true;
    source.play();
  }
  if (musicOn) return;
  if (fadeBy(source, kFadeInRate, time().deltaTime) >= kLoudest) {
    musicOn = true;
    // The last step can overshoot, say from 0.69 to 0.71, so the volume is set back to exactly
    // 0.7.
    source.setVolume(kLoudest);
  }
}

void MusicFade::fadeOutWhenIdle(AudioSource& source) {
  musicOn = startMusic = false;
  if (fadeBy(source, -kIdleOutRate, time().deltaTime) <= 0) silence(source);
}

void MusicFade::silence(AudioSource& source) {
  source.setVolume(0);
  source.stop();
}

void fadeUpDownMorvaHunt::declare(Declaration& d) {
  declareMusic(d);
  d.field("morvaSmackPlayer", morvaSmackPlayer);
  d.field("morvaDead", morvaDead);
}

// A capture comes before her knock-out, which comes before the hunt itself.
void fadeUpDownMorvaHunt::update() {
  AudioSource* source = ownSource(*this);
  if (!source) return;
  if (playerCaught) {
    // The strike rate counts only together with playerCaught. From half-way up, at 0.35, a strike
    // takes a third of a second and a plain capture 7 s.
    if (fadeOutForGood(*source, morvaSmackPlayer ? kStrikeRate : kCaughtRate))
      playerCaught = morvaSmackPlayer = false;
  } else if (morvaDead) {
    if (fadeOutForGood(*source, kCaughtRate)) morvaDead = playerCaught = false;
  } else if (startFade) {
    fadeIn(*source);
  } else {
    fadeOutWhenIdle(*source);
  }
}

void fadeUpDownTeddyMusic::declare(Declaration& d) {
  declareMusic(d);
}

void fadeUpDownTeddyMusic::update() {
  AudioSource* source = ownSource(*this);
  if (!source) return;
  if (playerCaught) {
    if (fadeOutForGood(*source, kCaughtRate)) playerCaught = false;
  } else if (startFade) {
    fadeIn(*source);
  } else {
    fadeOutWhenIdle(*source);
  }
}

}  // namespace morva::game
