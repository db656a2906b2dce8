#include "game/house/crossbow.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/noise_alert.h"
#include "game/house/weapon_hits.h"
#include "game/items/inventory.h"

namespace morva::game {
namespace {

constexpr const char* kResetPoint = "ObjectResetPoint";

// A bolt on the floor: four of her flags, its clatter once the marker lies, and the marker
// before it cleared away half a second later.
constexpr noise::Rule kBoltOnTheFloor{noise::Flags::Four, noise::Sound::After,
                                      noise::Marker::OldOnly, true};

}  // namespace

// --- the rig

void ShootArrow::declare(Declaration& d) {
  d.field("SeeRay", SeeRay);
  d.field("arrow", arrow);
  d.field("bulletSpawn", bulletSpawn);
  d.field("shooting", shooting);
  d.field("shootButton", shootButton);
  d.field("gameController", gameController);
  d.field("laddad", laddad);
  d.field("Oladdad", Oladdad);
  d.field("Arrow", Arrow);
  d.field("soundHolder", soundHolder);
}

// The aim is looked for every frame; a press into empty sky waits for something to aim at.
void ShootArrow::update() {
  Object* aim = SeeRay.get();
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  if (!aim || !physics) return;
  RaycastHit met;
  if (!physics->raycast(aim->transform().position(), aim->transform().forward(), kReach, met))
    return;
  if (!shooting) return;
  shooting = false;
  fireAt(met.point);
}

void ShootArrow::fireAt(const Vec3& point) {
  setActive(shootButton, false);
  setActive(Oladdad, true);
  setActive(laddad, false);
  setActive(Arrow, false);
  useComponent<InventoryController>(gameController, [](InventoryController& inv) {
    inv.armborstArrowOK = false;
    inv.haveArrow = false;
  });
  Object* bolt = arrow.get();
  Object* muzzle = bulletSpawn.get();
  if (bolt && muzzle) {
    const Vec3 from = muzzle->transform().position();
    Object* fired = world().instantiate(*bolt, from, muzzle->transform().rotation());
    const Vec3 toTarget = point - from;
    if (glm::length(toTarget) > 0) {
      const Vec3 velocity = glm::normalize(toTarget) * kBoltSpeed;
      if (auto* body = fired->getComponent<Rigidbody>()) body->setVelocity(velocity);
      fired->transform().setRotation(lookRotation(velocity));
    }
  }
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.CrossbowShoot(); });
}

// --- the bolt in Morva

void arrowHit::declare(Declaration& d) {
  d.field("timer", timer);
  d.field("noMoreHit", noMoreHit);
  d.field("depth", depth);
  d.field("Morva", Morva);
  d.field("arrow", arrow);
  d.looksUp(noise::kMorvaName);
}

void arrowHit::start() {
  startSequence(flightTime());
}

// She comes and goes from the scene's point of view (her knock-outs hide her body).
void arrowHit::update() {
  Morva.reset(world().find(noise::kMorvaName));
}

Sequence arrowHit::flightTime() {
  co_await seconds(kHitsFor);
  timer = true;
}

void arrowHit::onTriggerEnter(Component& other) {
  if (timer || noMoreHit || !other.object().compareTag("morva")) return;
  noMoreHit = true;
  knockDownMorva(Morva, &EnemyAIMorva::hitByArrow);
  stickInto(other.object());
  startSequence(stickThenDrop());
}

// It sinks in and rides along with her until it comes back as a dart.
void arrowHit::stickInto(Object& target) {
  if (auto* body = object().getComponent<Rigidbody>()) body->setKinematic(true);
  transform().translate(transform().forward() * depth, true);
  for (Collider* c : object().getComponentsInChildren<Collider>(true)) world().destroy(c);
  object().setParent(&target, true);
}

Sequence arrowHit::stickThenDrop() {
  co_await seconds(kSticksFor);
  use(arrow, [this](Object& dart) {
    world().instantiate(dart, transform().position(), transform().rotation());
  });
  world().destroy(&object());
}

// --- the bolt on the floor

void arrowFalls::declare(Declaration& d) {
  d.field("Morva", Morva);
  d.field("spawnObject", spawnObject);
  d.field("ParentObject", ParentObject);
  d.field("ObjectLjud", ObjectLjud);
  d.field("objectResetPos", objectResetPos);
  d.field("audioPlayed", audioPlayed);
  d.looksUp(noise::kMorvaName);
  d.looksUp(kResetPoint);
}

void arrowFalls::start() {
  Morva.reset(world().find(noise::kMorvaName));
  objectResetPos.reset(world().find(kResetPoint));
}

void arrowFalls::onTriggerEnter(Component& other) {
  Object& touched = other.object();
  if (touched.compareTag("resetfloor")) return backIntoTheHouse();
  if (!touched.compareTag("golv") || audioPlayed) return;
  audioPlayed = true;
  noise::Noise here{Morva, spawnObject, transform().position(), transform().rotation(), [this] {
                      if (ObjectLjud.empty()) return;
                      if (auto* source = object().getComponent<AudioSource>())
                        source->playOneShot(ObjectLjud);
                    }};
  startSequence(noise::alert(world(), kBoltOnTheFloor, std::move(here)));
}

void arrowFalls::backIntoTheHouse() {
  Object* bolt = ParentObject.get();
  Object* reset = objectResetPos.get();
  if (!bolt || !reset) return;
  bolt->transform().setPosition(reset->transform().position());
  // It fell out of the world: it must not hit the table at that speed.
  if (auto* body = bolt->getComponent<Rigidbody>()) body->setVelocity({0, 0, 0});
}

}  // namespace morva::game
