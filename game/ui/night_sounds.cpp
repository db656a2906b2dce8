/*
 * Fades two outdoor loops by changing their sources' volume each frame. fadeUp() and fadeDown()
 * only leave a request, which update() works off until the target level is reached. The crickets
 * wait in a coroutine that raises their flag.
 */
#include "game/ui/night_sounds.h"

#include "game/ui/volume_fade.h"

namespace morva::game {

void FadeNightSound::declare(Declaration& d) {
  d.field("nightSound", nightSound);
  d.field("volume", volume);
  d.field("fading", fading);
  d.field("soundLow", soundLow);
  d.field("soundHigh", soundHigh);
  d.field("gameStart", gameStart);
  d.operation("fadeUp", [this] { fadeUp(); });
  d.operation("fadeDown", [this] { fadeDown(); });
  d.operation("stopAudio", [this] { stopAudio(); });
}

void FadeNightSound::start() {
  gameStart = true;
}

void FadeNightSound::update() {
  // Without a source the requests stay set and wait.
  AudioSource* source = ownSource(*this);
  if (!source) return;
  float dt = time().deltaTime;
  if (soundHigh && source->volume() < kOutdoor) rise(*source, dt);
  if (soundLow && source->volume() <= kOutdoor) drop(*source, dt);
  // Both asked in one frame: going in wins, the quieter of the two.
  if (soundLow)
    soundHigh = false;
  else if (soundHigh)
    soundLow = false;
  if (gameStart) riseAtGameStart(*source, dt);
}

void FadeNightSound::rise(AudioSource& source, float dt) {
  if (fadeBy(source, kStepRate, dt) <= kOutdoor) return;
  soundHigh = false;
  source.setVolume(kOutdoor);
}

void FadeNightSound::drop(AudioSource& source, float dt) {
  // From 0.4 down to 0.15 at 0.4 per second takes 0.625 s. The step that passes the target is
  // pulled back to exactly 0.15, and the request ends.
  if (fadeBy(source, -kStepRate, dt) >= kIndoor) return;
  soundLow = false;
  source.setVolume(kIndoor);
}

void FadeNightSound::riseAtGameStart(AudioSource& source, float dt) {
  if (fadeBy(source, kGameStartRate, dt) < kOutdoor) return;
  // Cleared once the outdoor level is reached, so this slow rise happens once per start().
  gameStart = false;
  source.setVolume(kOutdoor);
}

void FadeNightSound::stopAudio() {
  // Only playback stops; the volume and the pending requests are left alone.
  if (AudioSource* source = ownSource(*this)) source->stop();
}

void fadecrickers::declare(Declaration& d) {
  d.field("volume", volume);
  d.field("startFade", startFade);
}

void fadecrickers::start() {
  startSequence(startAfterSilence());
}

Sequence fadecrickers::startAfterSilence() {
  co_await seconds(kSilentSeconds);
  startFade = true;
}

void fadecrickers::update() {
  if (!startFade) return;
  // startFade stays set, so this goes on every frame; no upper limit is checked here.
  if (AudioSource* source = ownSource(*this)) fadeBy(*source, kRate, time().deltaTime);
}

}  // namespace morva::game
