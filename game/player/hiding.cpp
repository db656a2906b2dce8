#include "game/player/hiding.h"

#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/player/camera_follow.h"

namespace morva::game {

namespace {

// Under a bed the view looks along the bed; each bed lets the player out to the side its room
// leaves free.
constexpr HidingPlace underBed(bool EnemyAIMorva::*bed, float comeOutYaw) {
  return {&EnemyAIMorva::playerHidingUnderBed, bed, -90, comeOutYaw, "underBed", "fromBed"};
}

// In a coffin the view looks up the coffin, and the player climbs out facing the way the
// house is built.
constexpr HidingPlace inACoffin(bool EnemyAIMorva::*kind, bool EnemyAIMorva::*coffin) {
  return {kind, coffin, -180, 0, "CoffinIn", "CoffinUt"};
}

constexpr HidingPlace kBed1 = underBed(&EnemyAIMorva::hidingUnderBed1, 90);
constexpr HidingPlace kBed2 = underBed(&EnemyAIMorva::hidingUnderBed2, 0);
constexpr HidingPlace kBed3 = underBed(&EnemyAIMorva::hidingUnderBed3, -90);
constexpr HidingPlace kHouseCoffin =
    inACoffin(&EnemyAIMorva::playerHidingInCoffin, &EnemyAIMorva::hidingInCoffin4);
constexpr HidingPlace kBackyardCoffin =
    inACoffin(&EnemyAIMorva::playerHidingInCoffinBackyard, &EnemyAIMorva::hidingInCoffinBY);

}  // namespace

// --- the hide buttons

void BedHideButton::declare(Declaration& d) {
  HideButton::declare(d);
  d.field("underBed", underBed);
}

bedButton::bedButton() : BedHideButton(kBed1) {}
bedButton2::bedButton2() : BedHideButton(kBed2) {}
bedButton3::bedButton3() : BedHideButton(kBed3) {}

void CoffinHideButton::declare(Declaration& d) {
  HideButton::declare(d);
  d.field("inCoffin", inCoffin);
  d.field("coffinLock", coffinLock);
  d.field("lockRotXNer", lockRotXNer);
  d.field("lockRotXUpp", lockRotXUpp);
}

void CoffinHideButton::tiltTheLid(float pitch) {
  use(coffinLock, [pitch](Object& lid) { lid.transform().setLocalEulerAngles({pitch, 0, 0}); });
}

coffinButton::coffinButton() : CoffinHideButton(kHouseCoffin) {}
coffinButtonBackyard::coffinButtonBackyard() : CoffinHideButton(kBackyardCoffin) {}

// --- the views from under the beds

void BedView::declare(Declaration& d) {
  d.field("lookAtMorva", lookAtMorva);
  d.field("morva", morva);
  d.field("speed", speed);
  d.field("playerStop", playerStop);
  d.field("playerStopscript", playerStopscript);
  d.looksUp(cameraName_);
}

void BedView::start() {
  transform().setLocalEulerAngles({0, -90, 0});
  playerStop.reset(world().find(cameraName_));
  playerStopscript.reset(playerStop ? playerStop->getComponent<CameraFollowExample>() : nullptr);
}

// The look pad would turn the view back the moment she came into it, so it lets go for as
// long as she is being watched.
void BedView::update() {
  if (!lookAtMorva) return;
  use(morva, [this](Object& her) { turnToMorva(her); });
  use(playerStopscript, [](CameraFollowExample& look) { look.setEnabled(false); });
}

void BedView::turnToMorva(const Object& her) {
  const Vec3 toHer = her.transform().position() - transform().position();
  if (glm::dot(toHer, toHer) < 1e-8f) return;
  const Vec3 ahead = rotateTowards(transform().forward(), toHer, speed * time().deltaTime, 0.0f);
  transform().setRotation(lookRotation(ahead));
}

}  // namespace morva::game
