/*
 * Plays short timed effects that begin with a trigger entry, an object being enabled or a polled
 * flag. The usual path is an event that starts a sequence, which waits and then switches or
 * destroys an object. Where something changes frame by frame, as in the ghost's fade and the
 * mannequin's turn, the sequence only flips flags and update does the work from them.
 */
#include "game/house/scares.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/player_tag.h"
#include "game/common/sound_effects.h"

namespace morva::game {
// --- kelmiraAppear

void kelmiraAppear::declare(Declaration& d) {
  d.field("kelmiraTexture", kelmiraTexture);
  d.field("kelmiraHairTexture", kelmiraHairTexture);
  d.field("particleSys", particleSys);
  d.field("fadeSpeed", fadeSpeed);
  d.field("KelmiraAppear", KelmiraAppear);
  d.field("fadeUpDown", fadeUpDown);
}

void kelmiraAppear::onEnable() {
  startSequence(appear());
}

// In, out, in again, the motes stop, and the ghost is gone.
Sequence kelmiraAppear::appear() {
  // With the default fadeSpeed of 10 alpha moves 0.01 * 10 = 0.1 a second: up 0.5 in five seconds,
  // down 0.4 in four, up 0.5 in five, a gain of 0.6. The last fade out lasts 3 + 4 = 7 seconds and
  // can take 0.7, so the ghost has faded before it is destroyed.
  KelmiraAppear = true;
  co_await seconds(5.0);
  fadeUpDown = true;
  co_await seconds(4.0);
  fadeUpDown = false;
  co_await seconds(5.0);
  fadeUpDown = true;
  co_await seconds(3.0);
  setActive(particleSys, false);
  co_await seconds(4.0);
  world().destroy(&object());
}

void kelmiraAppear::update() {
  if (!KelmiraAppear) return;
  float change = time().deltaTime * kFadeRate * fadeSpeed;
  if (fadeUpDown) change = -change;
  fade(kelmiraTexture, change);
  fade(kelmiraHairTexture, change);
}

void kelmiraAppear::fade(const Ref<Object>& part, float change) {
  useComponent<MeshRenderer>(part, [change](MeshRenderer& r) {
    // Each slot steps from its own current alpha, so the materials need not start out equal; slots
    // without a material are skipped.
    for (int slot = 0; slot < r.materialSlots(); ++slot)
      if (Material* m = r.material(slot)) m->setAlpha(m->color.a + change);
  });
}

// --- deactivateKelmira

void deactivateKelmira::declare(Declaration& d) {
  d.field("kelmira", kelmira);
}

void deactivateKelmira::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  setActive(kelmira, false);
  // The ghost is only switched off; it is this trigger that is destroyed, so it works once.
  world().destroy(&object());
}

// --- manikinMove

void manikinMove::declare(Declaration& d) {
  d.field("Player", Player);
  d.field("gameController", gameController);
  d.field("sounds", sounds);
  d.field("damping", damping);
  d.field("startStopMoving", startStopMoving);
  d.field("manakinLookPlayed", manakinLookPlayed);
}

// Looks its links up by name in place of what the scene set. Without a "SoundEffects" object
// `sounds` becomes null.
void manikinMove::start() {
  Player.reset(world().find("Player"));
  gameController.reset(world().find("GameController"));
  Object* holder = world().find("SoundEffects");
  sounds.reset(holder ? holder->getComponent<soundEffects>() : nullptr);
}

void manikinMove::onTriggerEnter(Component& other) {
  if (!isPlayer(other)) return;
  startStopMoving = true;
  // The turning starts at every entry, the sound at the first one only.
  if (!manakinLookPlayed) {
    manakinLookPlayed = true;
    use(sounds, [](soundEffects& s) { s.manakinLook(); });
  }
  startSequence(lookTimer());
}

// The mannequin itself stays; only its looking ends.
Sequence manikinMove::lookTimer() {
  co_await seconds(kLooking);
  startStopMoving = false;
  co_await seconds(kThenGone);
  // Destroys this component alone, 5 + 30 = 35 seconds after the first entry.
  world().destroy(this);
}

void manikinMove::update() {
  if (!startStopMoving) return;
  use(Player, [this](Object& player) {
    Vec3 to = player.transform().position() - transform().position();
    // Without the height difference only the heading turns, and the mannequin stays upright when
    // the player is higher or lower. A remainder of almost zero length has no heading, so that
    // frame is skipped.
    to.y = 0;
    if (glm::length(to) < 1e-4f) return;
    transform().setRotation(
        slerp(transform().rotation(), lookRotation(to), time().deltaTime * damping));
  });
}

// --- MomHead

void MomHead::declare(Declaration& d) {
  d.field("momFaceScare", momFaceScare);
  d.field("faceReady", faceReady);
  d.field("faceNot", faceNot);
}

void MomHead::update() {
  // A request made after the flash stays set but is ignored, as nothing here clears faceNot.
  if (!faceReady || faceNot) return;
  faceReady = false;
  startSequence(flash());
}

// Marked as flashed at once, so the scene asking again during the flash cannot start another.
Sequence MomHead::flash() {
  faceNot = true;
  setActive(momFaceScare, true);
  co_await seconds(kFlash);
  setActive(momFaceScare, false);
}

// --- startMomHead

void startMomHead::declare(Declaration& d) {
  d.field("head", head);
}

void startMomHead::onEnable() {
  startSequence(showHead());
}

Sequence startMomHead::showHead() {
  co_await seconds(kDelay);
  setActive(head, true);
}

// --- selfDestructMomFly

void selfDestructMomFly::declare(Declaration& d) {
  d.field("head", head);
}

void selfDestructMomFly::onEnable() {
  startSequence(destroyHead());
}

Sequence selfDestructMomFly::destroyHead() {
  co_await seconds(kDelay);
  use(head, [this](Object& h) { world().destroy(&h); });
}

// --- skullTrigger

void skullTrigger::declare(Declaration& d) {
  d.field("skull", skull);
  d.field("skullFallen", skullFallen);
}

void skullTrigger::onTriggerEnter(Component& other) {
  if (!isPlayer(other) || skullFallen) return;
  skullFallen = true;
  // No longer kinematic, the skull is left to gravity and collisions.
  useComponent<Rigidbody>(skull, [](Rigidbody& body) { body.setKinematic(false); });
}

// --- TriggerBats

void TriggerBats::declare(Declaration& d) {
  d.field("bats", bats);
  d.field("triggerHolder", triggerHolder);
}

void TriggerBats::onTriggerEnter(Component& other) {
  // The volume reacts to the floor, not to the player.
  if (!other.object().compareTag("floor")) return;
  setActive(bats, true);
  use(triggerHolder, [this](Object& holder) { world().destroy(&holder); });
}

// --- destroyBats

void destroyBats::declare(Declaration& d) {
  d.field("bats", bats);
  d.field("timer", timer);
}

void destroyBats::update() {
  // The countdown runs only while the bats are visible. It is set back to kShown as they are
  // hidden, so another showing gets its full two seconds.
  if (!bats || !bats->activeInHierarchy()) return;
  timer -= time().deltaTime;
  if (timer >= 0) return;
  bats->setActive(false);
  timer = kShown;
}

}  // namespace morva::game
