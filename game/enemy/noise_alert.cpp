/*
 * Raises one noise: writes Morva's flags, plays the sound and rotates the two marker names. The
 * sequence suspends only when it has renamed a marker and the rule asks for clean-up.
 */
#include "game/enemy/noise_alert.h"

#include "game/enemy/morva_flags.h"

namespace morva::game::noise {

namespace {

void play(const Noise& noise) {
  if (noise.sound) noise.sound();
}

void placeMarker(World& world, const Noise& noise) {
  if (Object* marker = noise.spawnObject.get())
    world.instantiate(*marker, noise.position, noise.rotation);
}

}  // namespace

void tellMorva(EnemyAIMorva& morva, Flags flags) {
  if (flags == Flags::None) return;
  morva.morvaHearObject = true;
  morva.startTimerSearch = false;
  morva.MorvaSearching = false;
  // The levels are cumulative: Three stops here, Four also zeroes timerSearch, Five goes on to
  // clear resetSafeTimer.
  if (flags == Flags::Three) return;
  morva.timerSearch = 0;
  if (flags == Flags::Four) return;
  morva.resetSafeTimer = false;
}

Sequence alert(World& world, Rule rule, Noise noise) {
  useComponent<EnemyAIMorva>(noise.morva, [&](EnemyAIMorva& m) { tellMorva(m, rule.flags); });
  if (rule.sound == Sound::Before) play(noise);
  bool soundAfter = rule.sound == Sound::After;

  if (Object* current = world.find(kMarker)) {
    // The marker she may be on her way to gets the old name; the new one is her goal now.
    current->setName(kOldMarker);
    // Placed after the rename, so that kMarker finds the new copy and not the previous one.
    placeMarker(world, noise);
    if (soundAfter) play(noise);
    if (!rule.cleanUp) co_return;
    co_await seconds(kOldMarkerLifetime);
    // Looked up again by name, as the marker may have gone during the wait.
    if (Object* old = world.find(kOldMarker)) world.destroy(old);
  } else if (Object* old = world.find(kOldMarker)) {
    world.destroy(old);
    // Leaving here also skips a Sound::After sound.
    if (rule.marker == Marker::OldOnly) co_return;
    placeMarker(world, noise);
    if (soundAfter) play(noise);
  } else {
    placeMarker(world, noise);
    if (soundAfter) play(noise);
  }
}

}  // namespace morva::game::noise
