#include "game/house/car_parts.h"

#include "engine/physics/rigidbody.h"

namespace morva::game {

namespace {

// Off its parent and under gravity; untagged, the rays no longer take it for a car part.
void dropOff(Object& part) {
  part.setParent(nullptr, true);
  if (auto* body = part.getComponent<Rigidbody>()) body->setKinematic(false);
}

}  // namespace

// --- the bonnet

void motorhuvLoss::declare(Declaration& d) {
  d.field("MotorhuvLoss", MotorhuvLoss);
  d.field("motorhuv", motorhuv);
}

void motorhuvLoss::onTriggerEnter(Component& other) {
  if (MotorhuvLoss || !other.object().compareTag("car")) return;
  MotorhuvLoss = true;
  Object* bonnet = motorhuv.get();
  if (!bonnet) return;
  dropOff(*bonnet);
  bonnet->setTag("Untagged");
  world().destroy(bonnet, kPartLies);
}

// --- the bumper

// Each touch drops it again and sets its own end; the first end that comes takes it.
void carbumberTrigger::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("Player")) return;
  if (auto* body = object().getComponent<Rigidbody>()) body->setKinematic(false);
  object().setParent(nullptr, true);
  world().destroy(&object(), kPartLies);
}

// --- the broken door

void destroyCarDoor::declare(Declaration& d) {
  d.field("brokenCardoorTimer", brokenCardoorTimer);
  d.field("destroyBrokenCardorr", destroyBrokenCardorr);
}

void destroyCarDoor::update() {
  if (!destroyBrokenCardorr) return;
  brokenCardoorTimer -= time().deltaTime;
  if (brokenCardoorTimer <= 0) world().destroy(&object());
}

}  // namespace morva::game
