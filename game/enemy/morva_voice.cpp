/*
 * Plays Morva's lines, cackle and footfalls through named operations that other parts can trigger.
 * Lines and steps go through the AudioSource on the component's own object and are silently
 * skipped without a clip or a source.
 */
#include "game/enemy/morva_voice.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

namespace morva::game {
namespace {

// The bound passed to range is the size, so it has to be exclusive: three clips give index 0, 1 or
// 2. The pointer refers into the caller's vector.
const ClipAsset* anyOf(World& world, const std::vector<ClipAsset>& clips) {
  if (clips.empty()) return nullptr;
  return &clips[static_cast<size_t>(world.random().range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void MorvaSounds::declare(Declaration& d) {
  d.field("Mlaugh", Mlaugh);
  d.field("skratt", skratt);
  d.operation("startMorvaSound", [this] { startMorvaSound(); });
  d.operation("morvaSkrattar", [this] { morvaSkrattar(); });
}

void MorvaSounds::startMorvaSound() {
  const ClipAsset* line = anyOf(world(), Mlaugh);
  auto* source = object().getComponent<AudioSource>();
  if (!line || !source) return;
  source->setClip(*line);
  source->play();
}

// Needs no AudioSource here, since the Audio service plays the clip at her position.
void MorvaSounds::morvaSkrattar() {
  Audio* audio = world().service<Audio>();
  if (audio && !skratt.empty()) audio->playClipAtPoint(world(), skratt, transform().position());
}

void MorvaFootstep::declare(Declaration& d) {
  d.field("footstepMorva", footstepMorva);
  d.field("footstepGrusMorva", footstepGrusMorva);
  d.field("walkGrus", walkGrus);
  d.operation("step", [this] { step(); });
}

void MorvaFootstep::step() {
  const ClipAsset* footfall = anyOf(world(), walkGrus ? footstepGrusMorva : footstepMorva);
  auto* source = object().getComponent<AudioSource>();
  if (footfall && source) source->playOneShot(*footfall, 1.0f);
}

}  // namespace morva::game
