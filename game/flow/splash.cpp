/*
 * Runs the splash as one timed sequence begun at scene start: a sound after 3.4 s, a picture
 * swapped for 0.05 s two seconds later, and the menu 5 s after that.
 */
#include "game/flow/splash.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"

namespace morva::game {

void splashScreenStart::declare(Declaration& d) {
  d.field("sound", sound);
  d.field("sound2", sound2);
  d.field("trelvikVanlig", trelvikVanlig);
  d.field("trelvikUtsmetad", trelvikUtsmetad);
  d.field("trelvik", trelvik);
}

void splashScreenStart::start() {
  startSequence(splash());
}

// Takes no input: it always runs its whole course, about 10.45 s of scaled time.
Sequence splashScreenStart::splash() {
  co_await seconds(3.4);
  // Without an AudioSource on this object the sound is skipped and the sequence goes on.
  if (auto* player = object().getComponent<AudioSource>()) player->playOneShot(sound2, 1.0f);
  co_await seconds(2);
  use(trelvik, [this](Image& image) { image.sprite = trelvikUtsmetad; });
  co_await seconds(0.05);
  use(trelvik, [this](Image& image) { image.sprite = trelvikVanlig; });
  co_await seconds(5);
  world().loadScene("Menu");
}

}  // namespace morva::game
