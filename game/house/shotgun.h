#pragma once
// The old shotgun: one shell, a loud shot that Morva hears wherever she is, and a reach of
// 13 m. It hurts nobody by itself: what it hits decides by its tag (the table in shotgun.cpp)
// whether Morva falls, a trap snaps, the spider dies or a lock plate gives way.

#include "engine/core/world.h"
#include "game/house/fire_button.h"

namespace morva::game {

class shootGun : public Behaviour {
 public:
  MORVA_COMPONENT(shootGun)
  void declare(Declaration& d) override;
  void update() override;

  static constexpr float kReach = 13.0f;         ///< metres the shot carries
  static constexpr float kFlashSeconds = 0.06f;  ///< the muzzle flash, a few frames

  Ref<Object> SeeRay1;  ///< the shot leaves here along its forward axis
  Ref<Object> Morva, Spider, rat1, rat2, crow;
  Ref<Object> crowBurDead, crowEatDead;  ///< the dead crow in the cage / at the feeding place
  Ref<Object> Skjutplatta;               ///< carries the steel door's SkjutplattaDoor
  Ref<Object> playerShootAnim;           ///< the player's recoil ("shootGun")
  Ref<Object> shotgunAnim;               ///< the gun's own clip ("Shoot")
  Ref<Object> shootButton;
  Ref<Object> ammoCheckHolder;  ///< carries PickUp, which remembers the shell
  Ref<Object> soundHolder;      ///< carries soundEffects
  Ref<Object> morvaHearSound;   ///< the noise template the shot leaves behind
  Ref<Object> noiceDP;          ///< where that noise is dropped
  Ref<Object> muzzleFlash;      ///< shown for kFlashSeconds at each shot
  int power = 0;                ///< push on a hit rigid body
  bool shooting = false;        ///< a shot is pending (the fire button)
  bool shootingOnGascan = false;

  // Acts on what the shot met, by its tag.
  void hit(Object& target);

 private:
  void fire();
  void push(Object& target, const Vec3& point, const Vec3& aim);
  Sequence flash();
};

class shootGunButton : public FireButton<shootGun> {
 public:
  MORVA_COMPONENT(shootGunButton)
};

}  // namespace morva::game
