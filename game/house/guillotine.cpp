/*
 * Answers the blade's entry into the cutting volume: it rests the lever, splits a melon that lies
 * there, raises the noise that calls Morva and starts the lever's timer. The lever's tag is the
 * state shared with the door ray, which offers the lever only as "giljotinspak".
 */
#include "game/house/guillotine.h"

#include "game/house/trap_parts.h"

namespace morva::game {

namespace {
// The blow sounds, then calls her; the marker it replaces goes half a second later.
constexpr noise::Rule kBlowNoise{noise::Flags::Four, noise::Sound::Before, noise::Marker::OldOnly,
                                 true};
}  // namespace

void giljotinTrigger::declare(Declaration& d) {
  d.field("melon", melon);
  d.field("deladMelon", deladMelon);
  d.field("Morva", Morva);
  d.field("spawnObject", spawnObject);
  d.field("ParentObject", ParentObject);
  d.field("ObjectLjud", ObjectLjud);
  d.field("touchGround", touchGround);
  d.field("meloninPlace", meloninPlace);
  d.field("spak", spak);
  d.field("keyShow", keyShow);
}

void giljotinTrigger::start() {
  // A holder given by the scene wins; the name lookup only fills an empty one.
  if (!Morva) Morva.reset(world().find("MorvaParent"));
}

void giljotinTrigger::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("giljotinklinga")) return;
  // The lever rests until the blade is back up.
  use(spak, [](Object& lever) { lever.setTag("Untagged"); });
  // The cut clears meloninPlace, so a later blow without a new melon only makes noise.
  if (meloninPlace) cutTheMelon();
  noise::Noise here{Morva, spawnObject, transform().position(), transform().rotation(),
                    [this] { playOnOwnSource(object(), ObjectLjud); }};
  startSequence(noise::alert(world(), kBlowNoise, std::move(here)));
  startSequence(leverBack());
}

void giljotinTrigger::cutTheMelon() {
  setActive(melon, false);
  setActive(deladMelon, true);
  setActive(keyShow, true);
  meloninPlace = false;
  playOnOwnSource(object(), ObjectLjud);
}

Sequence giljotinTrigger::leverBack() {
  // Counted from the blade's entry here, not from the pull.
  co_await seconds(kLeverBackAfter);
  use(spak, [](Object& lever) { lever.setTag("giljotinspak"); });
}

}  // namespace morva::game
