/*
 * Plays the generator's start-up once and, two seconds later, switches the same object's audio
 * source to the running sound. `runGen` can also be called by itself to go straight to running.
 */
#include "game/ui/generator_sound.h"

#include "game/ui/volume_fade.h"

namespace morva::game {

void generatorSound::declare(Declaration& d) {
  d.field("generatorStart", generatorStart);
  d.field("generatorRun", generatorRun);
  d.operation("startGen", [this] { startGen(); });
  d.operation("runGen", [this] { runGen(); });
}

void generatorSound::startGen() {
  AudioSource* source = ownSource(*this);
  if (!source) return;
  source->playOneShot(generatorStart, 1.0f);
  startSequence(runAfterStart());
}

Sequence generatorSound::runAfterStart() {
  co_await seconds(kStartSeconds);
  runGen();
}

void generatorSound::runGen() {
  AudioSource* source = ownSource(*this);
  if (!source) return;
  // With no running clip set, the source plays the one it already has.
  if (!generatorRun.empty()) source->setClip(generatorRun);
  source->play();
}

}  // namespace morva::game
