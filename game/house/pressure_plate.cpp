/*
 * Moves a sliding door between two x positions as a floor plate is pressed or released. The
 * plate's trigger events write plattaTryck on the door and start its sound; the door's own update
 * then moves it a step each frame and notes when it has reached an end, which stops the sound. An
 * iron weight on the plate overrides the player and holds plattaTryck true.
 */
#include "game/house/pressure_plate.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

namespace morva::game {

// --- doorSlide

void doorSlide::declare(Declaration& d) {
  d.field("plattaTryck", plattaTryck);
  d.field("maxH", maxH);
  d.field("maxV", maxV);
  d.field("slidingDoor", slidingDoor);
  d.field("stopsound", stopsound);
  d.field("startsound", startsound);
  d.operation("StartSound", [this] { StartSound(); });
  d.operation("StopSound", [this] { StopSound(); });
}

void doorSlide::start() {
  Vec3 at = transform().position();
  at.x = kClosedX;
  transform().setPosition(at);
}

void doorSlide::update() {
  // The way is 20.607349 - 16.31, about 4.3 m, so a full run takes about 1.43 s; a frame of 0.02 s
  // moves the door 0.06 m.
  float step = kSpeed * time().deltaTime;
  if (plattaTryck && !maxH)
    slide(-step);
  else if (!plattaTryck && !maxV)
    slide(step);
  // Runs after the step, so the end flags match the place the door has just been moved to.
  noteWhereItIs();
}

// It stops at its ends rather than run a frame's step into the wall or out of its frame.
void doorSlide::slide(float dx) {
  Vec3 at = transform().position();
  // The clamp returns the end value itself, which is what lets the tests in noteWhereItIs hold.
  at.x = std::clamp(at.x + dx, kOpenX, kClosedX);
  transform().setPosition(at);
}

void doorSlide::noteWhereItIs() {
  float x = transform().position().x;
  if (x <= kOpenX) {
    maxH = true;
    StopSound();
  } else if (x >= kClosedX) {
    maxV = true;
    StopSound();
  } else {
    // Between the ends both flags drop, so the door can turn back halfway, and StopSound is armed
    // for the next stop.
    maxH = maxV = false;
    stopsound = false;
  }
}

void doorSlide::StartSound() {
  auto* source = object().getComponent<AudioSource>();
  if (!source) return;
  if (!slidingDoor.empty()) source->setClip(slidingDoor);
  source->play();
  startsound = true;
}

void doorSlide::StopSound() {
  // A resting door calls this every frame; the flag lets only the first call reach the source.
  if (stopsound) return;
  stopsound = true;
  startsound = false;
  if (auto* source = object().getComponent<AudioSource>()) source->stop();
}

// --- tryckplatta

void tryckplatta::declare(Declaration& d) {
  d.field("slideDoor", slideDoor);
  d.field("ironKlumpOnPlace", ironKlumpOnPlace);
  d.field("bildVit", bildVit);
  d.field("bildGreen", bildGreen);
  d.field("standOnPlatta", standOnPlatta);
  d.field("tryckplattaLjud", tryckplattaLjud);
  d.field("soundHolder", soundHolder);
}

void tryckplatta::update() {
  if (!ironKlumpOnPlace) return;
  useComponent<doorSlide>(slideDoor, [](doorSlide& door) { door.plattaTryck = true; });
}

// With the iron weight on it the plate stays down whoever steps on or off.
void tryckplatta::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Player") || ironKlumpOnPlace) return;
  // Comes before the sound checks, so a plate without a click still works the door.
  press(true);
  if (tryckplattaLjud.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), tryckplattaLjud, transform().position());
}

void tryckplatta::onTriggerExit(Component& other) {
  if (!other.object().compareTag("Player") || ironKlumpOnPlace) return;
  press(false);
}

void tryckplatta::press(bool down) {
  useComponent<doorSlide>(slideDoor, [down](doorSlide& door) { door.plattaTryck = down; });
  useComponent<haveObjects>(standOnPlatta,
                            [down](haveObjects& have) { have.playerStandOnPlatta = down; });
  // Runs for a press and a release alike, since the door moves either way.
  useComponent<doorSlide>(soundHolder, [](doorSlide& door) { door.StartSound(); });
}

}  // namespace morva::game
