#include "game/enemy/morva_triggers.h"

#include "engine/audio/audio.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {
namespace {

constexpr const char* kMorvaName = "MorvaParent";

EnemyAIMorva* morvaOf(const Ref<Object>& holder) {
  return holder ? holder->getComponent<EnemyAIMorva>() : nullptr;
}

}  // namespace

// --- carHitMorva

void carHitMorva::declare(Declaration& d) {
  d.field("noMoreHit", noMoreHit);
  d.field("Morva", Morva);
  d.looksUp(kMorvaName);
}

// She is restored and moved about while knocked out, so the reference is taken afresh.
void carHitMorva::update() {
  Morva.reset(world().find(kMorvaName));
}

// Standing in the volume beside the car she is not in its way.
void carHitMorva::onTriggerEnter(Component& other) {
  if (!isMorvasBody(other) || noMoreHit) return;
  EnemyAIMorva* ai = morvaOf(Morva);
  if (!ai || ai->morvaStandBesideCar) return;
  noMoreHit = true;
  ai->hitByCar = true;
}

// --- stopMorva

void stopMorva::declare(Declaration& d) {
  d.field("planka1", planka1);
  d.field("planka2", planka2);
  d.field("planka3", planka3);
  d.field("taBortPlanka", taBortPlanka);
  d.looksUp("PlankaVind");
  d.looksUp("PlankaVind2");
  d.looksUp("PlankaVind3");
}

// A plank the player has knocked off already is gone from the scene, and falls no more.
void stopMorva::onTriggerEnter(Component& other) {
  if (!isMorvasBody(other)) return;
  const std::pair<const char*, Ref<Object>*> planks[] = {
      {"PlankaVind", &planka1}, {"PlankaVind2", &planka2}, {"PlankaVind3", &planka3}};
  for (auto [name, plank] : planks) {
    if (!world().find(name)) continue;
    useComponent<Rigidbody>(*plank, [](Rigidbody& b) { b.setKinematic(false); });
    // A fallen plank is one the player can pick up and lay again.
    if (Collider* c = *plank ? (*plank)->getComponent<Collider>() : nullptr)
      c->object().setTag("plankawalk");
    if (Audio* audio = world().service<Audio>(); audio && !taBortPlanka.empty() && *plank)
      audio->playClipAtPoint(world(), taBortPlanka, (*plank)->transform().position());
  }
  world().destroy(&object());
}

// --- morvaClosePrisondoor

void morvaClosePrisondoor::declare(Declaration& d) {
  d.field("prisonDoor", prisonDoor);
  d.field("morva", morva);
  d.field("morvaEyes", morvaEyes);
  d.field("noiceObjects", noiceObjects);
  d.field("planka1", planka1);
  d.field("planka2", planka2);
  d.field("planka3", planka3);
  d.field("doorClosed", doorClosed);
  d.field("camSound", camSound);
  d.field("firstTime", firstTime);
  d.field("playerEscaped", playerEscaped);
}

void morvaClosePrisondoor::onTriggerEnter(Component& other) {
  EnemyAIMorva* ai = morvaOf(morva);
  if (!ai) return;
  if (other.object().compareTag("Player")) {
    ai->playerInPrison = false;
    ai->playerHiding = false;
    playerEscaped = true;
    return;
  }
  if (!isMorvasBody(other) || playerEscaped) return;
  if (ai->seePlayer) {
    ai->prisondoorClosed = false;
    return;
  }
  if (firstTime) return;
  // She finds the cell shut on a player she did not see: she searches there what is left of
  // a search, and the house's noises and the camera's beeping call her no more.
  firstTime = true;
  ai->prisondoorClosed = true;
  ai->morvaHearObject = false;
  ai->startTimerSearch = true;
  ai->timerSearch = kSearchLeftAtTheCell;
  setActive(noiceObjects, false);
  useComponent<camLampBlink>(camSound, [](camLampBlink& lamp) { lamp.soundOff = true; });
}

void morvaClosePrisondoor::onTriggerStay(Component& other) {
  if (!isMorvasBody(other)) return;
  if (EnemyAIMorva* ai = morvaOf(morva); ai && ai->seePlayer) doorClosed = false;
}

}  // namespace morva::game
