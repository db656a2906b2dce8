/*
 * Turns the player's walk through a trigger volume into a change of ambience. The volumes fade
 * nothing themselves: they set flags on a backgroundSound, call a FadeNightSound or switch a sound
 * object, and those do the rest. Each handler first drops whatever is not the player.
 */
#include "game/ui/ambience_triggers.h"

#include "game/common/player_tag.h"
#include "game/ui/background_sound.h"
#include "game/ui/night_sounds.h"

namespace morva::game {

void fadeBGsounds::declare(Declaration& d) {
  d.field("Sound1", Sound1);
  d.field("Sound2", Sound2);
}

void fadeBGsounds::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  // Only raises the flag; backgroundSound carries the fade out over its next updates and clears it
  // when done.
  useComponent<backgroundSound>(Sound1, [](backgroundSound& s) { s.fadeDown = true; });
  useComponent<backgroundSound>(Sound2, [](backgroundSound& s) { s.fadeUp = true; });
}

void fadeBGsoundsBR::declare(Declaration& d) {
  fadeBGsounds::declare(d);
  d.field("landSoundTrigger", landSoundTrigger);
}

void fadeBGsoundsBR::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  // The base makes the same player check, but the one above is still needed, or anything falling
  // through would switch the landing trigger on.
  fadeBGsounds::onTriggerEnter(other);
  setActive(landSoundTrigger, true);
}

void TriggerNightSoundHigh::declare(Declaration& d) {
  d.field("nightSoundHolder", nightSoundHolder);
}

void TriggerNightSoundHigh::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  useComponent<FadeNightSound>(nightSoundHolder, [](FadeNightSound& n) { n.fadeUp(); });
}

void TriggerNightSoundLow::declare(Declaration& d) {
  d.field("nightSoundHolder", nightSoundHolder);
}

void TriggerNightSoundLow::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  useComponent<FadeNightSound>(nightSoundHolder, [](FadeNightSound& n) { n.fadeDown(); });
}

void triggerForestSound::declare(Declaration& d) {
  d.field("soundHolder", soundHolder);
}

void triggerForestSound::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  setActive(soundHolder, true);
  startSequence(silenceLater());
}

// Entries do not extend each other. Coming in at 0 and again at 20 seconds, he hears the forest
// stop at 30; the second wait ends at 50 and would cut short a sound started at 40.
Sequence triggerForestSound::silenceLater() {
  co_await seconds(kSoundSeconds);
  setActive(soundHolder, false);
}

}  // namespace morva::game
