/*
 * Turns a pending shot into its effects and one ray. The update takes the `shooting` flag, fire
 * plays the clips, noise and flash and casts the ray, push moves the body it met, and hit looks up
 * the target's tag in a table. The table's effects mostly set a flag or call a method on another
 * component, which carries out the rest itself. A new kind of target needs only a new row.
 */
#include "game/house/shotgun.h"

#include <string_view>

#include "engine/anim/animation.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/house/bear_trap.h"
#include "game/house/crow.h"
#include "game/house/gas_can.h"
#include "game/house/rats.h"
#include "game/house/small_devices.h"
#include "game/house/spider.h"
#include "game/house/spider_hatch.h"
#include "game/house/weapon_hits.h"
#include "game/items/pick_up.h"

namespace morva::game {
namespace {

constexpr float kRatStaysStill = 100.0f;

void playClip(const Ref<Object>& holder, const char* clip) {
  useComponent<Animation>(holder, [clip](Animation& a) { a.play(clip); });
}

void stopRat(const Ref<Object>& rat) {
  // Assigned rather than added, so repeated hits do not pile up the wait.
  useComponent<ratController>(rat, [](ratController& r) { r.Waittimer = kRatStaysStill; });
}

// The crow dies where it sits: the live bird goes, the dead one lies in its place. Killing it
// provokes Morva, unless she lies knocked out and cannot know.
void killCrow(shootGun& gun, const Ref<Object>& deadCrow) {
  // There is one live crow but two places for it to die; the table row passes the dead model that
  // belongs to the place that was hit.
  setActive(gun.crow, false);
  setActive(deadCrow, true);
  useComponent<EnemyAIMorva>(gun.Morva, [](EnemyAIMorva& m) {
    if (m.ragdollSpawn) return;
    m.playerHaveTeddy = true;
    m.spiderIsDead = true;
  });
}

// The effect is a plain function pointer, so the lambdas in the table cannot capture anything and
// get the gun and the target as arguments.
struct TagEffect {
  std::string_view tag;
  void (*effect)(shootGun& gun, Object& target);
};

// Some rows act on the object that was struck, others on one linked from the gun, as for the
// spider and the rats, where the struck object need not carry the component.
const TagEffect kTagEffects[] = {
    {"morva", [](shootGun& gun, Object&) { knockDownMorva(gun.Morva, &EnemyAIMorva::hitByGun); }},
    {"beartrap",
     [](shootGun&, Object& trap) {
       if (auto* t = trap.getComponent<BearTrap>()) t->beartrapShot = true;
     }},
    {"shootbutton",
     [](shootGun&, Object& button) {
       if (auto* hatch = button.getComponent<shootSpiderButton>()) hatch->closeSpiderlucka();
     }},
    {"spidernest",
     [](shootGun& gun, Object&) {
       useComponent<spiderControll>(gun.Spider, [](spiderControll& s) {
         // A shot into the nest does not start a new hunt while the spider is already biting.
         if (!s.SpiderBitePlayer) s.huntPlayer = true;
       });
     }},
    {"Spider",
     [](shootGun& gun, Object&) {
       useComponent<spiderControll>(gun.Spider, [](spiderControll& s) { s.spiderIsDead(); });
     }},
    {"gascan",
     [](shootGun& gun, Object& can) {
       // One blast a scene, and a can that cannot explode spends it as well.
       if (gun.shootingOnGascan) return;
       gun.shootingOnGascan = true;
       if (auto* bomb = can.getComponent<explode>()) bomb->explodeNow();
     }},
    {"rat1", [](shootGun& gun, Object&) { stopRat(gun.rat1); }},
    {"rat2", [](shootGun& gun, Object&) { stopRat(gun.rat2); }},
    {"burdoor",
     [](shootGun&, Object& door) {
       // The ray meets the cage door, while CrowControl is looked for among its parents.
       if (auto* cage = componentInParents<CrowControl>(door)) cage->shootInBur = true;
     }},
    {"crowbur", [](shootGun& gun, Object&) { killCrow(gun, gun.crowBurDead); }},
    {"croweat", [](shootGun& gun, Object&) { killCrow(gun, gun.crowEatDead); }},
    {"skjutplatta",
     [](shootGun& gun, Object&) {
       // Only raises the flag; the lock's own update consumes it and opens.
       useComponent<SkjutplattaDoor>(gun.Skjutplatta,
                                     [](SkjutplattaDoor& lock) { lock.doorUnlocked = true; });
     }},
};

}  // namespace

void shootGun::declare(Declaration& d) {
  d.field("SeeRay1", SeeRay1);
  d.field("Morva", Morva);
  d.field("Spider", Spider);
  d.field("rat1", rat1);
  d.field("rat2", rat2);
  d.field("crow", crow);
  d.field("crowBurDead", crowBurDead);
  d.field("crowEatDead", crowEatDead);
  d.field("Skjutplatta", Skjutplatta);
  d.field("playerShootAnim", playerShootAnim);
  d.field("shotgunAnim", shotgunAnim);
  d.field("shootButton", shootButton);
  d.field("ammoCheckHolder", ammoCheckHolder);
  d.field("soundHolder", soundHolder);
  d.field("morvaHearSound", morvaHearSound);
  d.field("noiceDP", noiceDP);
  d.field("muzzleFlash", muzzleFlash);
  d.field("power", power);
  d.field("shooting", shooting);
  d.field("shootingOnGascan", shootingOnGascan);
}

void shootGun::update() {
  if (!shooting) return;
  // Cleared before firing, so one request gives one shot however many frames follow.
  shooting = false;
  fire();
}

// The shot is spent, heard and seen whether or not it meets anything.
void shootGun::fire() {
  playClip(shotgunAnim, "Shoot");
  playClip(playerShootAnim, "shootGun");
  setActive(shootButton, false);
  // The shell is only cleared here, not checked for: whoever sets `shooting` must have made sure
  // there is one.
  useComponent<PickUp>(ammoCheckHolder, [](PickUp& p) { p.oldShotgunLoaded = false; });
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.GunShoot(); });
  use(morvaHearSound, [this](Object& noise) {
    use(noiceDP, [&](Object& at) {
      // Leaves a copy at the pose of noiceDP, so the template remains for another shot.
      world().instantiate(noise, at.transform().position(), at.transform().rotation());
    });
  });
  startSequence(flash());

  Object* eye = SeeRay1.get();
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  // Without an eye or a physics service the shot is still spent, heard and seen, but hits nothing.
  if (!eye || !physics) return;
  const Vec3 aim = eye->transform().forward();
  RaycastHit met;
  if (!physics->raycast(eye->transform().position(), aim, kReach, met) || !met.object) return;
  // The target is held by a reference and tested again after the push, since the bare pointer in
  // `met` could not tell whether the object is still there.
  Ref<Object> target(met.object);
  push(*met.object, met.point, aim);
  if (target) hit(*target);
}

// The force acts at the point of impact, so a hit off centre also spins the body. With the default
// power of 0 it adds nothing.
void shootGun::push(Object& target, const Vec3& point, const Vec3& aim) {
  if (auto* body = target.getComponent<Rigidbody>())
    body->addForceAtPosition(aim * static_cast<float>(power), point);
}

void shootGun::hit(Object& target) {
  // The first matching row ends the search; a target with none of these tags has only been pushed.
  for (const TagEffect& row : kTagEffects)
    if (target.compareTag(row.tag)) return row.effect(*this, target);
}

Sequence shootGun::flash() {
  // With no muzzle flash to switch on there is nothing to wait for or hide.
  if (!setActive(muzzleFlash, true)) co_return;
  co_await seconds(kFlashSeconds);
  setActive(muzzleFlash, false);
}

}  // namespace morva::game
