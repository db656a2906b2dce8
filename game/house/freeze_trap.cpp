/*
 * Runs a trap that arms on touching the floor and fires once at Morva, the player or a spider that
 * enters its trigger. Trigger contacts drive it: floor contact sets `trapActivated`, and a later
 * contact with a target goes through a shared firing step that clears it again. That step starts
 * the steam and a timer which ends it and restores the trap's tag.
 */
#include "game/house/freeze_trap.h"

#include "engine/render/mesh_renderer.h"
#include "game/enemy/morva_flags.h"
#include "game/house/trap_parts.h"
#include "game/player/player_freeze.h"

namespace morva::game {

namespace {
// Frozen herself, Morva need not be told: the trap only leaves its marker behind.
constexpr noise::Rule kFreezeNoise{noise::Flags::None, noise::Sound::None, noise::Marker::OldOnly,
                                   false};
}  // namespace

void freezeTrap::declare(Declaration& d) {
  d.field("spawnObject", spawnObject);
  d.field("Morva", Morva);
  d.field("gameController", gameController);
  d.field("trapActivated", trapActivated);
  d.field("MorvaFreeze", MorvaFreeze);
  d.field("steam", steam);
  d.field("red", red);
  d.field("green", green);
  d.field("rend", rend);
  d.field("freezeSound", freezeSound);
}

void freezeTrap::start() {
  Morva.reset(world().find("MorvaParent"));
  gameController.reset(world().find("GameController"));
  show(red);
}

// Floor contact is handled before the `mayFire` test, since an unarmed trap fails that test and
// could never become armed.
void freezeTrap::onTriggerEnter(Component& other) {
  Object& what = other.object();
  if (what.compareTag("golv") || what.compareTag("grus")) {
    arm();
    return;
  }
  if (!mayFire()) return;
  if (what.compareTag("morva"))
    fireOnMorva();
  else if (what.compareTag("Player"))
    fireOnPlayer();
  else if (what.compareTag("Spider"))
    fireOnSpider();
}

// Only a floor arms it: set down on a table it stays as it is.
void freezeTrap::arm() {
  trapActivated = true;
  show(green);
}

bool freezeTrap::mayFire() const {
  if (!trapActivated) return false;
  // Stays false unless the callback runs, so only a Morva who is catching the player holds an
  // armed trap back.
  bool capturing = false;
  useComponent<EnemyAIMorva>(Morva, [&](EnemyAIMorva& m) { capturing = m.playerGetCaught; });
  return !capturing;
}

void freezeTrap::fireOnMorva() {
  startSequence(trapNoise(*this, kFreezeNoise, Morva, spawnObject));
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) { m.freeze = true; });
  MorvaFreeze = true;
  fire(false);
}

void freezeTrap::fireOnPlayer() {
  fire(true);
  useComponent<PlayerFreeze>(gameController, [](PlayerFreeze& f) { f.playerFreezeStuck(); });
}

void freezeTrap::fireOnSpider() {
  fire(true);
}

// Untagged while it steams, so it can neither be picked up nor snap a bear trap.
void freezeTrap::fire(bool holdStillToo) {
  object().setTag("Untagged");
  // One arming gives one shot: a second target entering during the steam fails `mayFire`.
  trapActivated = false;
  if (holdStillToo) holdStill(object());
  setActive(steam, true);
  show(red);
  playOnOwnSource(object(), freezeSound);
  startSequence(releaseTimer());
}

// Gives back the tag but leaves `trapActivated` alone, so firing again takes another floor
// contact.
Sequence freezeTrap::releaseTimer() {
  co_await seconds(kSteamSeconds);
  setActive(steam, false);
  object().setTag("freezetrap");
}

void freezeTrap::show(const TextureAsset& texture) {
  // An unset texture keeps the current look.
  if (texture.empty()) return;
  use(rend, [&](MeshRenderer& r) {
    if (Material* m = r.material(0)) m->setMainTexture(texture.name);
  });
}

}  // namespace morva::game
